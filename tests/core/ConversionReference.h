#pragma once
// The text <-> number conversions as they were first written: every number
// goes through the C library (strtold, and printf rounding toward zero for
// the 16 digits). The reading is the tests' reference of the faster one; both
// are the benchmarks' yardstick. The writing shares its rounding with the
// program's, so the tests check that against the C library instead.

#include <string>
#include <string_view>

namespace reference {

long double StrToFloat(std::u16string_view text, char16_t separator);
std::u16string FloatToStr(long double value, char16_t separator);

}  // namespace reference

#pragma once
// Text <-> number conversions of the user interface. The grammar is our own
// and fixed; the host's locale never changes what is accepted, except for the
// decimal separator, which is taken from the user's settings once at start-up.

#include <string>
#include <string_view>

// The decimal separator used by StrToFloat and FloatToStr.
char16_t DecimalSeparator();
void SetDecimalSeparator(char16_t separator);
// The separator of the user's locale (LC_NUMERIC / LANG), a full stop when
// it cannot be told or is not a single character.
char16_t SystemDecimalSeparator();

// Reads one decimal number, blanks (U+0020) allowed around it, into the
// extended format. Raises EConvertError ("'<text>' は浮動小数点数ではありません").
long double StrToFloat(std::u16string_view text);

// Reads a signed 32-bit whole number (decimal, or hexadecimal with $, 0x, x),
// blanks allowed only before it. Raises EConvertError.
int StrToInt(std::u16string_view text);

// General format with 15 significant digits, rounded half up on the 16th.
std::u16string FloatToStr(long double value);

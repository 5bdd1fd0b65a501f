// The conversions on large random samples that crowd where the fast paths
// begin and end: around powers of ten, at 19 and 20 digits, at exponents ±27
// and ±28. The reading against the first implementation in
// ConversionReference.cpp (strtold), bit for bit; the writing against the C
// library's own rounding to 15 digits, and at the fast path's edges against
// texts recorded from the exact decimal expansions.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <string>

#include "../support/DecimalSeparatorScope.h"
#include "ConversionReference.h"
#include "Exceptions.h"
#include "TextConversion.h"

namespace {

std::string Narrow(std::u16string_view text)
{
    std::string result;
    for (const char16_t c : text) result += c < 0x80 ? char(c) : '?';
    return result;
}

// The ten bytes of an extended value, so that -0 and the NaNs compare too.
std::string Bits(long double value)
{
    return std::string(reinterpret_cast<const char*>(&value), 10);
}

std::optional<long double> Read(std::u16string_view text, char16_t separator, bool byReference)
{
    try {
        return byReference ? reference::StrToFloat(text, separator) : StrToFloat(text);
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}

const char16_t separators[] = {u'.', u',', u'\u066B'};

// The value of a written text, whatever its separator.
long double ValueOf(std::u16string text, char16_t separator)
{
    for (char16_t& c : text)
        if (c == separator) c = u'.';
    return std::strtold(Narrow(text).c_str(), nullptr);
}

// Whether the exact decimal expansion of value ends in a 5 at the 16th
// significant digit: a tie, which the C library rounds to even and FloatToStr
// away from zero. A double's or these extended values' expansions have fewer
// than 800 digits.
bool TiesAtTheSixteenthDigit(long double value)
{
    static char exact[1024];
    std::snprintf(exact, sizeof exact, "%.800Le", fabsl(value));
    const std::string digits = std::string(1, exact[0]) + std::string(exact + 2, 800);
    return digits[15] == '5' && digits.find_first_not_of('0', 16) == std::string::npos;
}

TEST(ConversionAgainstReference, FloatToStrWritesTheCLibrarysFifteenDigits)
{
    std::mt19937_64 random(20261216);
    std::uniform_int_distribution<int> powerOfTen(-30, 40);
    std::uniform_int_distribution<int> ulps(-3, 3);
    int ties = 0;
    for (const char16_t separator : separators) {
        const DecimalSeparatorScope scope{separator};
        for (int i = 0; i < 300000; ++i) {
            long double value;
            switch (i % 4) {
            case 0: {  // any bit pattern of a double
                const std::uint64_t bits = random();
                double d;
                std::memcpy(&d, &bits, sizeof d);
                value = d;
                break;
            }
            case 1: {  // any normal extended value of moderate size
                const long double fraction =
                    1 + std::ldexp(static_cast<long double>(random() >> 1), -63);
                value = std::ldexp(fraction, int(random() % 200) - 100);
                break;
            }
            case 2: {  // a few units in the last place from a power of ten
                long double v = std::pow(10.0L, powerOfTen(random));
                for (int k = ulps(random); k != 0; k += k < 0 ? 1 : -1)
                    v = std::nextafter(v, k < 0 ? 0.0L : HUGE_VALL);
                value = v;
                break;
            }
            default: {  // a value of 15 or 16 digits, and its neighbours
                const long double digits =
                    static_cast<long double>(random() % 10000000000000000ULL);
                value = std::nextafter(digits * std::pow(10.0L, powerOfTen(random) - 16),
                                       random() % 2 ? 0.0L : HUGE_VALL);
                break;
            }
            }
            if (random() % 2) value = -value;
            if (!std::isfinite(value) || value == 0) continue;
            char rounded[64];
            std::snprintf(rounded, sizeof rounded, "%.14Le", value);
            const std::u16string text = FloatToStr(value);
            const long double written = ValueOf(text, separator);
            if (written == std::strtold(rounded, nullptr)) continue;
            ASSERT_TRUE(TiesAtTheSixteenthDigit(value)) << rounded << " " << Narrow(text);
            ASSERT_GT(fabsl(written), fabsl(value)) << Narrow(text);
            ++ties;
        }
    }
    EXPECT_GT(ties, 0) << "the samples never made a tie";
}

// Where the fast path ends (at 1e-4 and at 2^64) and where the rounding
// carries or meets a tie. The texts are the exact binary values' decimal
// expansions rounded half up to 15 significant digits (Python's decimal
// module), positional for exponents -4 to 14.
TEST(ConversionAgainstReference, FloatToStrAtTheEdgesOfItsFastPath)
{
    const struct {
        long double value;
        const char* text;
    } cases[] = {
        {0x1p64L, "1.84467440737096E19"},
        {0x1.fffffffffffffffep63L, "1.84467440737096E19"},  // 2^64 - 1
        {0x1.0000000000000002p64L, "1.84467440737096E19"},  // 2^64 + 4
        {0xd.1b71758e219652bp-17L, "0.0001"},               // the extended value below 1e-4
        {0xd.1b71758e219652cp-17L, "0.0001"},               // the one nearest
        {0xd.1b71758e219652dp-17L, "0.0001"},
        {1000000000000005.0L, "1.00000000000001E15"},  // a tie, rounded up
        {9999999999999995.0L, "1E16"},                 // a tie that carries
        {-9999999999999995.0L, "-1E16"},
        {999999999999999.5L, "1E15"},
        {123456789012345.5L, "123456789012346"},
        {0.5L, "0.5"},
    };
    for (const char16_t separator : separators) {
        const DecimalSeparatorScope scope{separator};
        for (const auto& c : cases) {
            std::u16string expected;
            for (const char* p = c.text; *p != '\0'; ++p)
                expected += *p == '.' ? separator : char16_t(*p);
            EXPECT_EQ(Narrow(FloatToStr(c.value)), Narrow(expected)) << c.text;
        }
    }
}

TEST(ConversionAgainstReference, StrToFloatReadsTheSameValues)
{
    std::mt19937_64 random(20261217);
    const char16_t others[] = {u'.', u',', u'x', u' ', u'E', u'+', u'-'};
    for (const char16_t separator : separators) {
        const DecimalSeparatorScope scope{separator};
        for (int i = 0; i < 300000; ++i) {
            std::u16string text;
            if (random() % 8 == 0) text += u' ';
            if (random() % 3 == 0) text += random() % 2 ? u'-' : u'+';
            const int digits = int(random() % 24);
            const int separatorAt = random() % 3 ? int(random() % (digits + 1)) : -1;
            for (int k = 0; k < digits; ++k) {
                if (k == separatorAt) text += separator;
                // Leading zeros now and then, and mostly nines near the 64-bit limit.
                const unsigned digit = random() % 5 == 0   ? 0
                                       : random() % 5 == 0 ? 9
                                                           : random() % 10;
                text += char16_t(u'0' + digit);
            }
            if (separatorAt == digits) text += separator;
            if (random() % 2) {
                text += random() % 2 ? u'E' : u'e';
                if (random() % 2) text += random() % 2 ? u'-' : u'+';
                const int exponent = random() % 4 == 0 ? int(random() % 6000) : int(random() % 40);
                for (const char c : std::to_string(exponent)) text += char16_t(c);
            }
            if (random() % 50 == 0)
                text.insert(random() % (text.size() + 1), 1, others[random() % 7]);
            if (random() % 8 == 0) text += u' ';

            const auto value = Read(text, separator, false);
            const auto expected = Read(text, separator, true);
            ASSERT_EQ(value.has_value(), expected.has_value()) << Narrow(text);
            if (value) {
                ASSERT_EQ(Bits(*value), Bits(*expected)) << Narrow(text);
            }
        }
    }
}

}  // namespace

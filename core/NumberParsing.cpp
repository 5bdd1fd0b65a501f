#include "NumberParsing.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <locale.h>
#include <string>

#include "DecimalSeparator.h"
#include "Exceptions.h"
#include "Translation.h"
#include "Utf8.h"

namespace {

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The value of a hexadecimal digit, -1 for any other character.
int HexDigitValue(char16_t c)
{
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}

[[noreturn]] void RaiseNotAFloat(std::u16string_view text)
{
    throw EConvertError(i18n::Arg(
        FromUtf8(i18n::translate("NumberParsing", "'%1' は浮動小数点数ではありません")), text));
}

[[noreturn]] void RaiseNotAnInteger(std::u16string_view text)
{
    throw EConvertError(
        i18n::Arg(FromUtf8(i18n::translate("NumberParsing", "'%1' は整数ではありません")), text));
}

// The "C" locale, so that strtold reads a full stop whatever the host's
// LC_NUMERIC says.
locale_t ClassicLocale()
{
    static const locale_t classic = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return classic;
}

// 10^0 to 10^27: every power of ten whose odd factor 5^k fits the extended
// format's 64-bit significand, so that each is held exactly.
constexpr int ExactPowersOfTen = 27;
constexpr long double PowerOfTen[ExactPowersOfTen + 1] = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
    1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L,
    1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};

// The parts of a number that has passed the grammar.
struct DecimalText {
    bool negative = false;
    // The digits as one whole number, while they fit in 64 bits.
    std::uint64_t significand = 0;
    bool significandFits = true;
    // The power of ten of the significand's last digit.
    long long exponent = 0;
    bool exponentFits = true;
};

// The correctly rounded value when the significand and its power of ten are
// both held exactly in the extended format: then one multiplication or
// division rounds once, as strtold does. False for the other numbers.
bool ExactValue(const DecimalText& number, long double& value)
{
    if (!number.significandFits || !number.exponentFits) return false;
    if (number.exponent < -ExactPowersOfTen || number.exponent > ExactPowersOfTen) return false;
    const long double whole = static_cast<long double>(number.significand);
    const long double scaled = number.exponent >= 0 ? whole * PowerOfTen[number.exponent]
                                                    : whole / PowerOfTen[-number.exponent];
    value = number.negative ? -scaled : scaled;
    return true;
}

}  // namespace

long double StrToFloat(std::u16string_view text)
{
    const char16_t sep = DecimalSeparator();
    std::size_t i = 0;
    const std::size_t n = text.size();
    DecimalText number;

    while (i < n && text[i] == u' ') ++i;
    const std::size_t start = i;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) number.negative = text[i++] == u'-';

    std::size_t digits = 0;
    bool separatorSeen = false;
    for (; i < n; ++i) {
        if (IsDigit(text[i])) {
            ++digits;
            const unsigned digit = text[i] - u'0';
            if (number.significandFits) {
                if (number.significand > (UINT64_MAX - digit) / 10)
                    number.significandFits = false;
                else
                    number.significand = number.significand * 10 + digit;
            }
            if (separatorSeen) --number.exponent;
        } else if (text[i] == sep && !separatorSeen) {
            separatorSeen = true;
        } else {
            break;
        }
    }
    if (digits == 0) RaiseNotAFloat(text);

    if (i < n && (text[i] == u'E' || text[i] == u'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == u'+' || text[i] == u'-')) negativeExponent = text[i++] == u'-';
        long long exponent = 0;
        std::size_t exponentDigits = 0;
        for (; i < n && IsDigit(text[i]); ++i, ++exponentDigits) {
            if (exponent < 1000000)
                exponent = exponent * 10 + (text[i] - u'0');
            else
                number.exponentFits = false;
        }
        if (exponentDigits == 0) RaiseNotAFloat(text);
        number.exponent += negativeExponent ? -exponent : exponent;
    }
    const std::size_t end = i;

    while (i < n && text[i] == u' ') ++i;
    if (i != n) RaiseNotAFloat(text);

    long double value;
    if (ExactValue(number, value)) return value;

    // Any other number goes to the C library in its C form ("." as separator).
    std::string c;
    c.reserve(end - start);
    for (std::size_t k = start; k < end; ++k) c += text[k] == sep ? '.' : char(text[k]);
    value = strtold_l(c.c_str(), nullptr, ClassicLocale());
    // Too small a value becomes a denormal or zero, as the arithmetic would
    // make it; only one beyond the largest extended value is refused.
    if (std::isinf(value)) RaiseNotAFloat(text);
    return value;
}

int StrToInt(std::u16string_view text)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == u' ') ++i;

    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';

    int base = 10;
    if (i < n && text[i] == u'$') {
        base = 16;
        ++i;
    } else if (i < n && (text[i] == u'x' || text[i] == u'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }

    // The magnitude may reach 2^31 only for a negative number.
    const long long limit = negative ? 2147483648LL : 2147483647LL;
    long long magnitude = 0;
    std::size_t digits = 0;
    for (; i < n; ++i, ++digits) {
        const int digit = HexDigitValue(text[i]);
        if (digit < 0 || digit >= base) break;
        magnitude = magnitude * base + digit;
        if (magnitude > limit) RaiseNotAnInteger(text);
    }
    if (digits == 0 || i != n) RaiseNotAnInteger(text);
    return int(negative ? -magnitude : magnitude);
}

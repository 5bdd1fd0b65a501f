// libFuzzer target for the text <-> number conversions. Built and run by
// scripts/fuzz.sh. Every check aborts, so libFuzzer keeps the input.
//
// Input: byte 0 picks the conversion and the decimal separator, the rest is
// the text (one byte per character, a few bytes standing for characters
// outside ASCII; or two bytes per UTF-16 unit) or the bits of a value.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <regex>
#include <string>

#include "Exceptions.h"
#include "TextConversion.h"

namespace {

[[noreturn]] void Fail(const char* what, const std::u16string& text)
{
    std::fprintf(stderr, "%s:", what);
    for (const char16_t c : text) std::fprintf(stderr, " %04X", unsigned(c));
    std::fprintf(stderr, "\n");
    std::abort();
}

void Check(bool condition, const char* what, const std::u16string& text)
{
    if (!condition) Fail(what, text);
}

const char16_t separators[] = {u'.', u',', u'\u066B'};

// Bytes that stand for characters a user may paste: full-width digits and
// full stop, no-break space, ideographic space, tab, Arabic-Indic digit.
char16_t CharacterOf(std::uint8_t byte)
{
    switch (byte) {
    case 0x80:
        return u'\uFF10';
    case 0x81:
        return u'\uFF11';
    case 0x82:
        return u'\uFF0E';
    case 0x83:
        return u'\u00A0';
    case 0x84:
        return u'\u3000';
    case 0x85:
        return u'\u066B';
    case 0x86:
        return u'\u0661';
    default:
        return char16_t(byte);
    }
}

std::u16string TextOf(const std::uint8_t* data, std::size_t size, bool wide)
{
    std::u16string text;
    if (wide) {
        for (std::size_t i = 0; i + 1 < size; i += 2) text += char16_t(data[i] | data[i + 1] << 8);
    } else {
        for (std::size_t i = 0; i < size; ++i) text += CharacterOf(data[i]);
    }
    return text;
}

// The grammar written once more, as regular expressions over a copy in
// which the separator is 'S' and every character outside the grammar is '?'.
std::string Skeleton(const std::u16string& text, char16_t separator)
{
    std::string result;
    for (const char16_t c : text) {
        if (c == separator)
            result += 'S';
        else if (c < 0x80 && std::strchr("0123456789+-eExX$abcdfABCDF ", char(c)) && c != 0)
            result += char(c);
        else
            result += '?';
    }
    return result;
}

const std::regex realNumber(R"(^ *[+-]?([0-9]+S?[0-9]*|S[0-9]+)([eE][+-]?[0-9]+)? *$)");
const std::regex wholeNumber(R"(^ *[+-]?([0-9]+|(\$|0[xX]|[xX])[0-9a-fA-F]+)$)");

void FuzzStrToFloat(const std::u16string& text)
{
    const std::string skeleton = Skeleton(text, DecimalSeparator());
    const bool grammatical = std::regex_match(skeleton, realNumber);
    try {
        const long double value = StrToFloat(text);
        Check(grammatical, "StrToFloat accepted a text outside the grammar", text);
        Check(std::isfinite(value), "StrToFloat gave a value that is not finite", text);
        Check(std::signbit(value) == (skeleton.find('-') < skeleton.find_first_of("eE")),
              "StrToFloat lost the sign", text);
    } catch (const EConvertError& error) {
        Check(error.Message() == u"'" + text + u"' は浮動小数点数ではありません",
              "StrToFloat's message does not quote the text", text);
        // A grammatical text is refused only for a magnitude beyond the extended range.
        if (grammatical) {
            const std::size_t e = skeleton.find_first_of("eE");
            Check(e != std::string::npos && skeleton.find('-', e) == std::string::npos,
                  "StrToFloat refused a grammatical number", text);
        }
    }
}

void FuzzStrToInt(const std::u16string& text)
{
    const std::string skeleton = Skeleton(text, u'\0');
    const bool grammatical = std::regex_match(skeleton, wholeNumber);
    // The value by a different road: all digits in a wide integer, capped.
    __int128 magnitude = 0;
    bool negative = false;
    if (grammatical) {
        std::size_t i = skeleton.find_first_not_of(' ');
        negative = skeleton[i] == '-';
        if (skeleton[i] == '-' || skeleton[i] == '+') ++i;
        int base = 10;
        if (skeleton[i] == '$' || skeleton[i] == 'x' || skeleton[i] == 'X') {
            base = 16;
            ++i;
        } else if (skeleton.size() > i + 1 && (skeleton[i + 1] == 'x' || skeleton[i + 1] == 'X')) {
            base = 16;
            i += 2;
        }
        for (; i < skeleton.size(); ++i) {
            const char c = skeleton[i];
            const int digit = c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
            magnitude = magnitude * base + digit;
            if (magnitude > (__int128(1) << 40)) magnitude = __int128(1) << 40;
        }
    }
    const __int128 expected = negative ? -magnitude : magnitude;
    const bool inRange = grammatical && expected >= std::numeric_limits<int>::min() &&
                         expected <= std::numeric_limits<int>::max();
    try {
        const int value = StrToInt(text);
        Check(inRange, "StrToInt accepted a text outside the grammar or the range", text);
        Check(value == expected, "StrToInt gave a different value", text);
    } catch (const EConvertError& error) {
        Check(!inRange, "StrToInt refused a whole number in range", text);
        Check(error.Message() == u"'" + text + u"' は整数ではありません",
              "StrToInt's message does not quote the text", text);
    }
}

void FuzzFloatToStr(long double value)
{
    const std::u16string text = FloatToStr(value);
    if (std::isnan(value)) return Check(text == u"NAN", "NaN", text);
    if (std::isinf(value)) return Check(text == (value < 0 ? u"-INF" : u"INF"), "infinity", text);
    if (value == 0) return Check(text == u"0", "zero", text);

    const std::string skeleton = Skeleton(text, DecimalSeparator());
    static const std::regex fixed(R"(^-?(0|[1-9][0-9]*)(S[0-9]*[1-9])?$)");
    static const std::regex scientific(R"(^-?[1-9](S[0-9]*[1-9])?E-?[1-9][0-9]*$)");
    const bool isFixed = std::regex_match(skeleton, fixed);
    Check(isFixed || std::regex_match(skeleton, scientific), "FloatToStr's format", text);
    // Significant digits: those of the mantissa without sign, separator and
    // the zeros at either end.
    std::string mantissa;
    for (const char c : skeleton.substr(0, skeleton.find('E')))
        if (c >= '0' && c <= '9') mantissa += c;
    mantissa.erase(0, mantissa.find_first_not_of('0'));
    mantissa.erase(mantissa.find_last_not_of('0') + 1);
    Check(mantissa.size() <= 15, "FloatToStr wrote more than 15 significant digits", text);

    long double read = 0;
    try {
        read = StrToFloat(text);
    } catch (const EConvertError&) {
        Fail("StrToFloat refused FloatToStr's text", text);
    }
    Check(std::signbit(read) == std::signbit(value), "the sign did not come back", text);
    const long double magnitude = fabsl(read);
    Check(isFixed == (magnitude >= 1e-4L && magnitude < 1e15L), "notation for the magnitude", text);
    // Half a unit of the 15th digit is at most 5e-15 of the value; the
    // reading back adds its own rounding, and denormals have fewer bits.
    const long double error = fabsl(read - value);
    Check(error <= fabsl(value) * 5.0001e-15L + std::numeric_limits<long double>::denorm_min(),
          "FloatToStr's text is further from the value than the rounding allows", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1) return 0;
    const std::uint8_t mode = data[0];
    SetDecimalSeparator(separators[(mode >> 2) % 3]);
    ++data;
    --size;
    switch (mode & 3) {
    case 0:
    case 1: {
        // Long texts only make the regular expressions recurse deeply.
        if (size > 512) return 0;
        const std::u16string text = TextOf(data, size, mode & 0x80);
        if (mode & 1)
            FuzzStrToInt(text);
        else
            FuzzStrToFloat(text);
        break;
    }
    case 2: {
        // Only the encodings that arithmetic can produce: the explicit integer
        // bit is set exactly when the exponent is not zero.
        std::uint8_t bits[sizeof(long double)] = {};
        std::memcpy(bits, data, std::min<std::size_t>(size, 10));
        const bool normal = (bits[8] | (bits[9] & 0x7F)) != 0;
        bits[7] = normal ? bits[7] | 0x80 : bits[7] & 0x7F;
        long double value;
        std::memcpy(&value, bits, sizeof value);
        FuzzFloatToStr(value);
        break;
    }
    case 3: {
        double value = 0;
        std::memcpy(&value, data, std::min<std::size_t>(size, sizeof value));
        FuzzFloatToStr(value);
        break;
    }
    }
    return 0;
}

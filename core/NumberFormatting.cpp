#include "NumberFormatting.h"

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>

#include "DecimalSeparator.h"

namespace {

// The significant digits of a magnitude, first digit first, and the power of
// ten of the first one.
struct Decimal {
    char digits[16]{};
    int count = 16;
    int exponent = 0;
};

// Restores the rounding mode however the formatting ends.
class RoundingModeScope {
public:
    explicit RoundingModeScope(int mode) : saved_(std::fegetround()) { std::fesetround(mode); }
    ~RoundingModeScope() { std::fesetround(saved_); }
    RoundingModeScope(const RoundingModeScope&) = delete;
    RoundingModeScope& operator=(const RoundingModeScope&) = delete;

private:
    int saved_;
};

// The "C" locale for the C library's formatting.
locale_t ClassicLocale()
{
    static const locale_t classic = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return classic;
}

// Lets the C library format in the "C" locale on this thread: the window
// system sets the process locale from the user's settings, whose separator
// can be several bytes long and would shift the digits read back below.
class ClassicLocaleScope {
public:
    ClassicLocaleScope() : saved_(uselocale(ClassicLocale())) {}
    ~ClassicLocaleScope() { uselocale(saved_); }
    ClassicLocaleScope(const ClassicLocaleScope&) = delete;
    ClassicLocaleScope& operator=(const ClassicLocaleScope&) = delete;

private:
    locale_t saved_;
};

constexpr std::uint64_t PowerOfTen[20] = {1ULL,
                                          10ULL,
                                          100ULL,
                                          1000ULL,
                                          10000ULL,
                                          100000ULL,
                                          1000000ULL,
                                          10000000ULL,
                                          100000000ULL,
                                          1000000000ULL,
                                          10000000000ULL,
                                          100000000000ULL,
                                          1000000000000ULL,
                                          10000000000000ULL,
                                          100000000000000ULL,
                                          1000000000000000ULL,
                                          10000000000000000ULL,
                                          100000000000000000ULL,
                                          1000000000000000000ULL,
                                          10000000000000000000ULL};

// The first 16 significant digits of a normal magnitude from 10^-4 up to
// 2^64, by exact integer arithmetic: with the magnitude m · 2^q (m the 64-bit
// significand) and its leading power of ten e, the digits are
// ⌊m · 2^q · 10^(15−e)⌋, which needs at most 128 bits in that range. False
// for any other magnitude.
bool SixteenDigitsExactly(long double magnitude, Decimal& decimal)
{
    struct {
        std::uint64_t significand;
        std::uint16_t signAndExponent;
    } bits;
    static_assert(sizeof(long double) >= 10);
    std::memcpy(&bits, &magnitude, 10);
    const int biased = bits.signAndExponent & 0x7FFF;
    // Normal numbers have the explicit leading bit; the others (zero,
    // denormals, unnormals, infinities and NaNs) are not handled here.
    if (biased == 0 || biased == 0x7FFF || !(bits.significand >> 63)) return false;
    const int binaryExponent = biased - 16383;  // magnitude in [2^b, 2^(b+1))
    if (binaryExponent < -14 || binaryExponent > 63) return false;

    // ⌊b · log10 2⌋ (78913 / 2^18 ≈ log10 2), which is e or e − 1.
    const int lower = (binaryExponent * 78913) >> 18;
    const int scale = 15 - lower;           // the power of ten to multiply by
    const int shift = 63 - binaryExponent;  // m · 2^-shift is the magnitude
    __extension__ typedef unsigned __int128 U128;
    std::uint64_t digits;
    if (scale >= 0) {
        if (scale > 19 || shift < 0) return false;
        const U128 product = U128(bits.significand) * PowerOfTen[scale];
        digits = std::uint64_t(product >> shift);
    } else {
        if (-scale > 19) return false;
        // ⌊⌊m / 2^shift⌋ / 10^−scale⌋ = ⌊m / (2^shift · 10^−scale)⌋.
        const U128 whole =
            shift >= 0 ? U128(bits.significand >> shift) : U128(bits.significand) << -shift;
        digits = std::uint64_t(whole / PowerOfTen[-scale]);
    }
    int exponent = lower;
    // One digit too many when the estimate was e − 1: ⌊⌊x⌋ / 10⌋ = ⌊x / 10⌋.
    if (digits >= PowerOfTen[16]) {
        digits /= 10;
        ++exponent;
    }
    if (digits < PowerOfTen[15] || digits >= PowerOfTen[16]) return false;
    for (int k = 15; k >= 0; --k) {
        decimal.digits[k] = char('0' + digits % 10);
        digits /= 10;
    }
    decimal.count = 16;
    decimal.exponent = exponent;
    return true;
}

// The same 16 digits from the C library, cut off by formatting toward zero,
// for every magnitude. False for the encodings that the processor refuses as
// operands (printed as "nan").
bool SixteenDigitsFromTheCLibrary(long double magnitude, Decimal& decimal)
{
    char buffer[64];
    {
        const RoundingModeScope towardZero(FE_TOWARDZERO);
        const ClassicLocaleScope classic;
        std::snprintf(buffer, sizeof buffer, "%.15Le", magnitude);
    }
    if (buffer[0] < '0' || buffer[0] > '9') return false;
    // buffer: d.ddddddddddddddde±x
    decimal.digits[0] = buffer[0];
    std::memcpy(decimal.digits + 1, buffer + 2, 15);
    decimal.count = 16;
    decimal.exponent = std::atoi(buffer + 18);
    return true;
}

// The first 16 significant digits of the exact magnitude, cut off rather than
// rounded, so that the 16th digit decides the rounding half up.
bool ReadSixteenDigits(long double magnitude, Decimal& decimal)
{
    return SixteenDigitsExactly(magnitude, decimal) ||
           SixteenDigitsFromTheCLibrary(magnitude, decimal);
}

// Keeps 15 digits, rounded half up on the 16th; a carry out of the first digit
// (9.99…95) gives 1 and raises the exponent.
void RoundHalfUpOnTheSixteenth(Decimal& decimal)
{
    decimal.count = 15;
    if (decimal.digits[15] < '5') return;
    int k = 14;
    while (k >= 0 && decimal.digits[k] == '9') decimal.digits[k--] = '0';
    if (k >= 0) {
        ++decimal.digits[k];
    } else {
        decimal.digits[0] = '1';
        ++decimal.exponent;
    }
}

// At least one digit stays.
void DropTrailingZeros(Decimal& decimal)
{
    while (decimal.count > 1 && decimal.digits[decimal.count - 1] == '0') --decimal.count;
}

// The text is built in a buffer long enough for the longest form,
// "-0.0000" and 15 digits, or "-d." with 14 digits and "E-4951".
class Text {
public:
    void Add(char16_t c) { buffer_[size_++] = c; }
    void AddDigits(const Decimal& decimal, int first, int last)
    {
        for (int k = first; k < last; ++k) Add(char16_t(decimal.digits[k]));
    }
    void AddZeros(int count)
    {
        for (int k = 0; k < count; ++k) Add(u'0');
    }
    std::u16string String() const { return std::u16string(buffer_, std::size_t(size_)); }

private:
    char16_t buffer_[32];
    int size_ = 0;
};

// 0.000ddd for exponents -4 to -1; ddd, ddd00 or dd.ddd for 0 to 14.
void AddPositional(Text& text, const Decimal& decimal, char16_t separator)
{
    if (decimal.exponent < 0) {
        text.Add(u'0');
        text.Add(separator);
        text.AddZeros(-decimal.exponent - 1);
        text.AddDigits(decimal, 0, decimal.count);
        return;
    }
    for (int k = 0; k <= decimal.exponent; ++k)
        text.Add(k < decimal.count ? char16_t(decimal.digits[k]) : u'0');
    if (decimal.count > decimal.exponent + 1) {
        text.Add(separator);
        text.AddDigits(decimal, decimal.exponent + 1, decimal.count);
    }
}

// d.dddE±x, the exponent without leading zeros or plus sign.
void AddScientific(Text& text, const Decimal& decimal, char16_t separator)
{
    text.Add(char16_t(decimal.digits[0]));
    if (decimal.count > 1) {
        text.Add(separator);
        text.AddDigits(decimal, 1, decimal.count);
    }
    text.Add(u'E');
    int exponent = decimal.exponent;
    if (exponent < 0) {
        text.Add(u'-');
        exponent = -exponent;
    }
    char reversed[8];
    int count = 0;
    do {
        reversed[count++] = char('0' + exponent % 10);
        exponent /= 10;
    } while (exponent > 0);
    while (count > 0) text.Add(char16_t(reversed[--count]));
}

}  // namespace

std::u16string FloatToStr(long double value)
{
    if (std::isnan(value)) return u"NAN";
    if (std::isinf(value)) return value < 0 ? u"-INF" : u"INF";
    if (value == 0) return u"0";

    Decimal decimal;
    if (!ReadSixteenDigits(fabsl(value), decimal)) return u"NAN";
    RoundHalfUpOnTheSixteenth(decimal);
    DropTrailingZeros(decimal);

    const char16_t separator = DecimalSeparator();
    Text result;
    if (value < 0) result.Add(u'-');
    if (decimal.exponent >= -4 && decimal.exponent < 15)
        AddPositional(result, decimal, separator);
    else
        AddScientific(result, decimal, separator);
    return result.String();
}

#pragma once
// Extended-precision arithmetic with deterministic fault detection.
//
// Every calculation of the program runs in the x87 80-bit format and must end
// at once, with an error of its own kind, on an invalid operation, a division
// by zero or an overflow, instead of going on with an infinity or a NaN.
// Signals and the <cfenv> flags are not reliable for this under an optimising
// compiler, so each operation inspects its own operands and result: a finite
// result is always fault-free, and only a non-finite one is examined further.
//
// Quiet NaNs that already flow into an operation pass through silently, as do
// infinities that were already there. The square root and the logarithm of a
// negative number give a quiet NaN rather than a fault.

#include <cfloat>
#include <cmath>
#include <limits>

#include "Exceptions.h"

static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384,
              "long double must be the x87 80-bit extended format");

namespace fpfault {

// Slow paths, entered only when a result is not finite.
[[noreturn]] void RaiseInvalid();
[[noreturn]] void RaiseZeroDivide();
[[noreturn]] void RaiseOverflow();

inline void CheckSum(long double a, long double b, long double r)
{
    if (std::isnan(a) || std::isnan(b)) return;
    if (std::isnan(r)) RaiseInvalid();  // inf - inf
    if (std::isinf(a) || std::isinf(b)) return;
    RaiseOverflow();
}

inline void CheckProduct(long double a, long double b, long double r)
{
    if (std::isnan(a) || std::isnan(b)) return;
    if (std::isnan(r)) RaiseInvalid();  // 0 * inf
    if (std::isinf(a) || std::isinf(b)) return;
    RaiseOverflow();
}

inline void CheckQuotient(long double a, long double b, long double r)
{
    if (std::isnan(a) || std::isnan(b)) return;
    if (std::isnan(r)) RaiseInvalid();  // 0 / 0, inf / inf
    if (std::isinf(a)) return;
    if (b == 0) RaiseZeroDivide();
    RaiseOverflow();
}

}  // namespace fpfault

// A value of the 80-bit extended type whose arithmetic raises EInvalidOp,
// EZeroDivide or EOverflow where the processor would trap. Rounding to double
// is explicit (ToDouble) so that every place that rounds is visible.
class Extended {
public:
    constexpr Extended() = default;
    constexpr Extended(long double value) : value_(value) {}

    constexpr long double Value() const { return value_; }

    // Rounds to double; a finite value beyond the double range overflows.
    double ToDouble() const
    {
        const double rounded = static_cast<double>(value_);
        if (std::isinf(rounded) && std::isfinite(value_)) [[unlikely]]
            fpfault::RaiseOverflow();
        return rounded;
    }

    friend Extended operator+(Extended a, Extended b)
    {
        const long double r = a.value_ + b.value_;
        if (!std::isfinite(r)) [[unlikely]] fpfault::CheckSum(a.value_, b.value_, r);
        return r;
    }
    friend Extended operator-(Extended a, Extended b)
    {
        const long double r = a.value_ - b.value_;
        if (!std::isfinite(r)) [[unlikely]] fpfault::CheckSum(a.value_, b.value_, r);
        return r;
    }
    friend Extended operator*(Extended a, Extended b)
    {
        const long double r = a.value_ * b.value_;
        if (!std::isfinite(r)) [[unlikely]] fpfault::CheckProduct(a.value_, b.value_, r);
        return r;
    }
    friend Extended operator/(Extended a, Extended b)
    {
        const long double r = a.value_ / b.value_;
        if (!std::isfinite(r)) [[unlikely]] fpfault::CheckQuotient(a.value_, b.value_, r);
        return r;
    }
    friend Extended operator-(Extended a) { return -a.value_; }

    // Comparisons never fault, also when a NaN takes part (they are then false,
    // except !=).
    friend bool operator<(Extended a, Extended b) { return std::isless(a.value_, b.value_); }
    friend bool operator>(Extended a, Extended b) { return std::isgreater(a.value_, b.value_); }
    friend bool operator<=(Extended a, Extended b) { return std::islessequal(a.value_, b.value_); }
    friend bool operator>=(Extended a, Extended b) { return std::isgreaterequal(a.value_, b.value_); }
    friend bool operator==(Extended a, Extended b) { return a.value_ == b.value_; }
    friend bool operator!=(Extended a, Extended b) { return a.value_ != b.value_; }

private:
    long double value_ = 0.0L;
};

// The extended-precision mathematical functions, with the same fault rules.

inline Extended Sqrt(Extended x)
{
    const long double v = x.Value();
    if (std::isless(v, 0.0L)) return std::numeric_limits<long double>::quiet_NaN();
    return sqrtl(v);
}

inline Extended Ln(Extended x)
{
    const long double v = x.Value();
    if (std::isless(v, 0.0L)) return std::numeric_limits<long double>::quiet_NaN();
    if (v == 0) fpfault::RaiseZeroDivide();  // ln 0 is a pole
    return logl(v);
}

// The processor's own sine. It takes a few dozen cycles where the library's
// sinl spends most of a coil calculation on its argument reduction, and it
// handles every |x| < 2^63; beyond that the library's reduction is used.
inline Extended Sin(Extended x)
{
    const long double v = x.Value();
    if (std::isinf(v)) fpfault::RaiseInvalid();
    if (std::isnan(v) || !(fabsl(v) < 0x1p63L)) return sinl(v);
    long double result;
    asm("fsin" : "=t"(result) : "0"(v));
    return result;
}

inline Extended ArcTan(Extended x) { return atanl(x.Value()); }

inline Extended Abs(Extended x) { return fabsl(x.Value()); }

// Real power. A negative base with a fractional exponent is a domain error and
// gives a quiet NaN, like the square root of a negative number.
inline Extended Power(Extended base, Extended exponent)
{
    const long double b = base.Value();
    const long double e = exponent.Value();
    const long double r = powl(b, e);
    if (!std::isfinite(r)) [[unlikely]] {
        if (std::isnan(b) || std::isnan(e) || std::isnan(r)) return r;
        if (std::isinf(b) || std::isinf(e)) return r;
        if (b == 0) fpfault::RaiseZeroDivide();
        fpfault::RaiseOverflow();
    }
    return r;
}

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

// True for an infinity or a NaN: r − r is 0 for every finite r and NaN for
// the others. This costs one subtraction and one compare of the result with
// itself, where testing |r| against the largest finite value first loads that
// 80-bit constant from memory at every operation.
inline bool IsNonFinite(long double r)
{
    const long double difference = r - r;
    return difference != difference;
}

// Called with the operands of an operation whose result r came out infinite or
// NaN: raises the fault that made it so, or returns when a NaN or an infinity
// was already among the operands and r merely carries it on. Kept out of line
// so that the finite path holds nothing but the one test of the result.
[[gnu::cold, gnu::noinline]] void RaiseIfSumFaulted(long double a, long double b, long double r);
[[gnu::cold, gnu::noinline]] void RaiseIfProductFaulted(long double a, long double b,
                                                        long double r);
[[gnu::cold, gnu::noinline]] void RaiseIfQuotientFaulted(long double a, long double b,
                                                         long double r);
[[gnu::cold, gnu::noinline]] void RaiseIfPowerFaulted(long double base, long double exponent,
                                                      long double r);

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
        if (fpfault::IsNonFinite(r)) [[unlikely]]
            fpfault::RaiseIfSumFaulted(a.value_, b.value_, r);
        return r;
    }
    friend Extended operator-(Extended a, Extended b)
    {
        const long double r = a.value_ - b.value_;
        if (fpfault::IsNonFinite(r)) [[unlikely]]
            fpfault::RaiseIfSumFaulted(a.value_, b.value_, r);
        return r;
    }
    friend Extended operator*(Extended a, Extended b)
    {
        const long double r = a.value_ * b.value_;
        if (fpfault::IsNonFinite(r)) [[unlikely]]
            fpfault::RaiseIfProductFaulted(a.value_, b.value_, r);
        return r;
    }
    friend Extended operator/(Extended a, Extended b)
    {
        const long double r = a.value_ / b.value_;
        if (fpfault::IsNonFinite(r)) [[unlikely]]
            fpfault::RaiseIfQuotientFaulted(a.value_, b.value_, r);
        return r;
    }
    friend Extended operator-(Extended a) { return -a.value_; }

    // Comparisons never fault, also when a NaN takes part (they are then false,
    // except !=).
    friend bool operator<(Extended a, Extended b) { return std::isless(a.value_, b.value_); }
    friend bool operator>(Extended a, Extended b) { return std::isgreater(a.value_, b.value_); }
    friend bool operator<=(Extended a, Extended b) { return std::islessequal(a.value_, b.value_); }
    friend bool operator>=(Extended a, Extended b)
    {
        return std::isgreaterequal(a.value_, b.value_);
    }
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

// The library's extended sine. The processor's fsin is faster but rounds
// differently from sinl for about one angle in seventy of [0, π/2].
inline Extended Sin(Extended x)
{
    const long double v = x.Value();
    if (std::isinf(v)) fpfault::RaiseInvalid();
    return sinl(v);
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
    if (fpfault::IsNonFinite(r)) [[unlikely]]
        fpfault::RaiseIfPowerFaulted(b, e, r);
    return r;
}

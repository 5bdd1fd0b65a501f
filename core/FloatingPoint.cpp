#include "FloatingPoint.h"

namespace fpfault {

void RaiseInvalid() { throw EInvalidOp(); }
void RaiseZeroDivide() { throw EZeroDivide(); }
void RaiseOverflow() { throw EOverflow(); }

void RaiseIfSumFaulted(long double a, long double b, long double r)
{
    if (std::isnan(a) || std::isnan(b)) return;
    if (std::isnan(r)) RaiseInvalid();  // inf - inf
    if (std::isinf(a) || std::isinf(b)) return;
    RaiseOverflow();
}

void RaiseIfProductFaulted(long double a, long double b, long double r)
{
    if (std::isnan(a) || std::isnan(b)) return;
    if (std::isnan(r)) RaiseInvalid();  // 0 * inf
    if (std::isinf(a) || std::isinf(b)) return;
    RaiseOverflow();
}

void RaiseIfQuotientFaulted(long double a, long double b, long double r)
{
    if (std::isnan(a) || std::isnan(b)) return;
    if (std::isnan(r)) RaiseInvalid();  // 0 / 0, inf / inf
    if (std::isinf(a)) return;
    if (b == 0) RaiseZeroDivide();
    RaiseOverflow();
}

// A negative base with a fractional exponent has already given a quiet NaN.
void RaiseIfPowerFaulted(long double base, long double exponent, long double r)
{
    if (std::isnan(base) || std::isnan(exponent) || std::isnan(r)) return;
    if (std::isinf(base) || std::isinf(exponent)) return;
    if (base == 0) RaiseZeroDivide();
    RaiseOverflow();
}

}  // namespace fpfault

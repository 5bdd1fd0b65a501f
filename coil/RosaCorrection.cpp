// Rosa's round-wire corrections, B by Barnes' G function.

#include "RosaCorrection.h"

#include <cmath>

#include "Translation.h"
#include "WindingError.h"

namespace winding {

namespace {

constexpr long double kPiL = 3.141592653589793238462643383279502884L;

// ζ'(−1) = 1/12 − ln A, A Glaisher's constant.
constexpr long double kZetaPrimeMinusOne = -0.16542114370045092921391966024278064L;

// Σ B_{2k+2} / (4k(k+1) z^{2k}) for k = 1 … 6, the tail of the asymptotic
// series of ln G(z+1); the next term is below 0.04 / z^14, 3e-20 from z = 20.
long double BarnesTail(long double z)
{
    const long double w = 1 / (z * z);
    return w * (-1.0L / 240 +
                w * (1.0L / 1008 +
                     w * (-1.0L / 1440 + w * (1.0L / 1056 + w * (-691.0L / 327600 + w / 144)))));
}

// Where the asymptotic series of ln G is used directly.
constexpr long double kBarnesSeriesFrom = 20;

// ln G(z+1) for z ≥ kBarnesSeriesFrom by its asymptotic series.
long double LogBarnesGAsymptotic(long double z)
{
    const long double lnz = std::log(z);
    return z * z / 2 * lnz - 0.75L * z * z + z / 2 * std::log(2 * kPiL) - lnz / 12 +
           kZetaPrimeMinusOne + BarnesTail(z);
}

// ln Γ(x) as std::lgamma gives it, without its store of the sign in the
// global signgam, which the threads of a search would otherwise all write.
long double LogGamma(long double x)
{
#ifdef __GLIBC__
    int sign;
    return lgammal_r(x, &sign);
#else
    return std::lgamma(x);
#endif
}

// Rosa's B by its closed form, for N ≥ 1.
double RosaBClosedForm(double turns)
{
    const long double n = turns;
    if (n >= kBarnesSeriesFrom) {
        // The closed form with ln G expanded: the N² and N terms cancel exactly.
        return static_cast<double>(std::log(2 * kPiL) - 1.5L - std::log(n) / (6 * n) +
                                   2 * kZetaPrimeMinusOne / n + 2 * BarnesTail(n) / n);
    }
    // G(z+1) = Γ(z)·G(z) carries ln G(N+1) up to where its series holds.
    const int shift = static_cast<int>(std::ceil(kBarnesSeriesFrom - n));
    long double logG = LogBarnesGAsymptotic(n + shift);
    for (int j = 1; j <= shift; ++j) logG -= LogGamma(n + j);
    return static_cast<double>(2 / n * (logG + 0.75L * n * (n - 1) - 0.5L * n * n * std::log(n)));
}

}  // namespace

double RosaA(double pitch, double bareDiameter)
{
    return static_cast<double>(1.25L - std::log(2.0L * pitch / bareDiameter));
}

double RosaB(double turns)
{
    if (!(turns >= 1))
        Refuse(i18n::translate("Winding", "巻数は 1 以上にしてください。"), WindingQuantity::Turns);
    // Every design asks first at one turn, which takes the longest shift
    // (nineteen ln Γ); the closed form gives it the same double every time.
    if (turns == 1) {
        static const double oneTurn = RosaBClosedForm(1);
        return oneTurn;
    }
    return RosaBClosedForm(turns);
}

}  // namespace winding

// Copper's resistivity and the skin effect of a round wire.

#include "Copper.h"

#include <cmath>
#include <complex>

namespace winding {

namespace {

constexpr long double kPiL = 3.141592653589793238462643383279502884L;
constexpr long double kMu0L = 4e-7L * kPiL;

// |term| < 1e-22 |sum| for a real or imaginary term of modulus |term|,
// decided as by the complex moduli. Each modulus costs more than a step of the
// series, so the squared moduli (exact to about 1e-18) decide wherever |term|²
// lies more than 1e-4 away from 1e-44 |sum|², where the moduli (exact to about
// 1e-19) answer the same; only nearer do they decide.
bool Negligible(long double term, std::complex<long double> sum)
{
    const long double sumSquared = sum.real() * sum.real() + sum.imag() * sum.imag();
    if (term * term > 1.0001e-44L * sumSquared) return false;
    if (term * term < 0.9999e-44L * sumSquared) return true;
    return std::abs(std::complex<long double>(term, 0)) < 1e-22L * std::abs(sum);
}

// J0(z)/J1(z) for z = x(1 − j) by the power series (x below about 20, where the
// cancellation costs at most four of the extended format's digits), as complex
// arithmetic sums it, to the last bit. The ratio of successive terms is q/k²,
// q = −z²/4 = (+0, x²/2) exactly, so the terms are alternately real and
// imaginary, t_k = j^k·|t_k|; their other part is a zero, which leaves every
// part of a sum as it is (none is ever −0). So only the nonzero parts are
// carried: the complex product t·(+0, w) gives them as ±(|t|·w).
std::complex<long double> BesselRatioBySeries(long double x)
{
    const std::complex<long double> z(x, -x);
    const long double q = (-z * z / 4.0L).imag();
    const long double modulus = std::abs(z);
    std::complex<long double> j0 = 1, j1 = 1;
    long double t0 = 1, t1 = 1;  // the nonzero parts of the terms, signs included
    for (int k = 1; k < 400; ++k) {
        const long double w0 = q / static_cast<long double>(k * k);
        const long double w1 = q / static_cast<long double>(k * (k + 1));
        if (k % 2 == 1) {  // from real to imaginary: (t, ±0)·(+0, w) = (±0, t·w)
            t0 *= w0;
            t1 *= w1;
            j0.imag(j0.imag() + t0);
            j1.imag(j1.imag() + t1);
        } else {  // from imaginary to real: (±0, t)·(+0, w) = (−t·w, ±0)
            t0 = -(t0 * w0);
            t1 = -(t1 * w1);
            j0.real(j0.real() + t0);
            j1.real(j1.real() + t1);
        }
        if (k > modulus && Negligible(t0, j0) && Negligible(t1, j1)) break;
    }
    return j0 / (z / 2.0L * j1);
}

// J0(z)/J1(z) for Im z ≤ −20 by Hankel's expansion: J_ν is then
// √(2/πz)·e^{jχ}/2·Σ j^k a_k(ν) / z^k (the e^{−jχ} half is e^{−40} smaller),
// χ0 − χ1 = π/2.
std::complex<long double> BesselRatioAsymptotic(std::complex<long double> z)
{
    const std::complex<long double> j(0, 1);
    std::complex<long double> s0 = 1, s1 = 1, term0 = 1, term1 = 1;
    for (int k = 1; k <= 24; ++k) {
        const long double odd = static_cast<long double>(2 * k - 1);
        term0 *= j * ((0 - odd * odd) / (8.0L * k)) / z;
        term1 *= j * ((4 - odd * odd) / (8.0L * k)) / z;
        s0 += term0;
        s1 += term1;
    }
    return j * s0 / s1;
}

}  // namespace

double CopperResistivity(double temperatureCelsius)
{
    return kCopperResistivity20 * (1 + kCopperTemperatureCoefficient * (temperatureCelsius - 20));
}

double SkinDepth(double resistivity, double frequency)
{
    return static_cast<double>(std::sqrt(resistivity / (kPiL * frequency * kMu0L)));
}

double SkinEffectRatio(double radius, double skinDepth)
{
    const long double x = static_cast<long double>(radius) / skinDepth;
    if (x == 0) return 1;
    const std::complex<long double> z(x, -x);  // k·r with k = (1 − j)/δ
    const std::complex<long double> ratio =
        x < 20 ? BesselRatioBySeries(x) : BesselRatioAsymptotic(z);
    return static_cast<double>((z / 2.0L * ratio).real());
}

}  // namespace winding

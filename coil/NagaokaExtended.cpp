// The coefficient by the arithmetic-geometric mean as NagaokaCoefficient.cpp
// takes it for l/2r from 1/4 on (K − E = K · Σ 2^(n−1) c_n², Abramowitz and
// Stegun 17.6.3–17.6.4), in the extended format, with a running bound on the
// error of every value (the error analysis of each operation, as in Higham,
// "Accuracy and Stability of Numerical Algorithms", 2002, chapter 3).

#include "NagaokaExtended.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#ifdef __FAST_MATH__
#error "The error bounds need every operation rounded as IEEE 754 says."
#endif

namespace nagaoka_extended {

namespace {

// The unit roundoff of the extended format's 64-bit significand.
constexpr double kUnit = 0x1p-64;
constexpr long double kPi = 3.141592653589793238462643383279502884L;

// The mean stops once c_{n+1}² is below 2^-70 a_{n+1}²; the rest of M and
// of the sum is then bounded, below 2^-72 of them.
constexpr long double kConverged = 0x1p-70L;
constexpr int kMostSteps = 40;

}  // namespace

// Beside each value (in the extended format) goes a bound on its distance
// from the exact value of the same expression (in double): relative, rel,
// for products, quotients and roots, where rel(xy) = rel x + rel y + u and
// rel √x = rel x / 2 + u, and absolute, err, where a difference may cancel,
// err(x ± y) = err x + err y + u |x ± y|; u is the unit roundoff. The bounds
// are first-order: what they leave out, the products of two of them and
// their own rounding in double, is below 1e-14 of them, and the last one is
// widened by 2^-40 for it.
std::optional<Estimate> EstimateCoefficient(double ratio, double diameter, double magnitude)
{
    if (!(ratio >= 0.25 && ratio < 0x1p60 && diameter >= 0x1p-900)) return std::nullopt;
    // q = l/2r: the ratio and the quotient of the exact remainder of its
    // division, that quotient within 2^-106 q (its rounding, and an
    // underflow of the remainder divided by a diameter from 2^-900 on).
    const long double q =
        ratio + static_cast<long double>(std::fma(-ratio, diameter, magnitude) / diameter);
    const double relQ = kUnit + 0x1p-104;
    const long double q2 = q * q;
    const double relQ2 = 2 * relQ + kUnit;
    const long double secant = std::sqrt(1 + q2);  // 1 / k, after 1 + q² with relQ2 + u
    const double relSecant = (relQ2 + kUnit) / 2 + kUnit;
    const long double k = 1 / secant;
    const double relK = relSecant + kUnit;
    const long double kSquared = k * k;
    const double relKSquared = 2 * relK + kUnit;

    // The arithmetic-geometric mean M of 1 and k' = qk, and
    // S = Σ 2^(n−1) c_n² from c_0² = k².
    long double a = 1, b = q * k, c = 0;
    double relA = 0, relB = relQ + relK + kUnit, errC = 0;
    long double sum = kSquared / 2;
    double errSum = relKSquared * static_cast<double>(sum);
    long double weight = 0.5;
    bool converged = false;
    for (int step = 0; step < kMostSteps && !converged; ++step) {
        if (step == 0) {
            // c_1 = (1 − k') / 2 = k² / 2(1 + k'), without the cancellation of 1 − k'.
            c = kSquared / (1 + b) / 2;
            errC = (relKSquared + relB + 3 * kUnit) * static_cast<double>(c);
        } else {
            c = (a - b) / 2;
            errC = (relA * static_cast<double>(a) + relB * static_cast<double>(b)) / 2 +
                   kUnit * std::fabs(static_cast<double>(c));
        }
        const long double next = (a + b) / 2;
        const double relNext = std::max(relA, relB) + kUnit;
        b = std::sqrt(a * b);
        relB = (relA + relB + kUnit) / 2 + kUnit;
        a = next;
        relA = relNext;
        weight *= 2;
        const long double term = weight * (c * c);
        const double absC = std::fabs(static_cast<double>(c));
        sum += term;
        errSum += static_cast<double>(weight) * (2 * absC * errC + errC * errC) +
                  kUnit * static_cast<double>(term) + kUnit * static_cast<double>(sum);
        converged = c * c <= kConverged * a * a;
    }
    if (!converged) return std::nullopt;
    // M = a_{n+1} − c_{n+2} − c_{n+3} − …, with c_{n+2} = c_{n+1}² / 4a_{n+2}
    // and a_{n+2} ≥ M ≥ b_{n+1}, each further c below 2^-70 of the one before;
    // the sum's rest 2^(n+1) c_{n+2}² + … as much again at most.
    const double largestC = std::fabs(static_cast<double>(c)) + errC;
    const double nextC = largestC * largestC / (4 * static_cast<double>(b) * (1 - relB));
    const double relMean = relA + 2 * nextC / static_cast<double>(a);
    errSum += 4 * static_cast<double>(weight) * nextC * nextC;
    const double relSum = errSum / static_cast<double>(sum);

    const long double K = kPi / (2 * a);
    const double relKOfk = relMean + 2 * kUnit;  // π's rounding and the quotient's
    const long double kMinusE = K * sum;         // K(k) − E(k)
    const double relKMinusE = relKOfk + relSum + kUnit;
    // E = K(1 − S), whose bound K − (K − E) would make three times as wide.
    const long double oneMinusSum = 1 - sum;
    const long double E = K * oneMinusSum;
    const double relE = relKOfk + errSum / static_cast<double>(oneMinusSum) + 2 * kUnit;
    // (k'² / k²)(K − E) + E − k with k'² / k² = q², and
    // 4 / (3π k') = 4 / (3π) · (1/k) / q.
    const long double shapePart = q2 * kMinusE;
    const long double rest = E - k;
    const long double bracket = shapePart + rest;
    const double errBracket = (relQ2 + relKMinusE + kUnit) * static_cast<double>(shapePart) +
                              relE * static_cast<double>(E) + relK * static_cast<double>(k) +
                              kUnit * std::fabs(static_cast<double>(rest)) +
                              kUnit * std::fabs(static_cast<double>(bracket));
    const long double coefficient = 4 / (3 * kPi) * secant / q * bracket;
    // 4 / (3π) within 3u, then the product, the quotient and the product.
    const double relCoefficient =
        6 * kUnit + relSecant + relQ + errBracket / std::fabs(static_cast<double>(bracket));
    return Estimate{coefficient, (1 + 0x1p-40) * relCoefficient * static_cast<double>(coefficient)};
}

std::optional<double> RoundedCoefficient(double ratio, double diameter, double magnitude)
{
    const std::optional<Estimate> estimate = EstimateCoefficient(ratio, diameter, magnitude);
    if (!estimate) return std::nullopt;
    const double rounded = static_cast<double>(estimate->coefficient);
    // The midpoints between the double and its neighbours (a positive
    // double's neighbours are one unit of its bits away), exact in the
    // extended format; the double-double arithmetic's error, about 1e-29 of
    // the coefficient, is left far more room.
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(rounded);
    const long double below =
        (rounded + static_cast<long double>(std::bit_cast<double>(bits - 1))) / 2;
    const long double above =
        (rounded + static_cast<long double>(std::bit_cast<double>(bits + 1))) / 2;
    const long double slack = estimate->error + 0x1p-80L * estimate->coefficient;
    if (estimate->coefficient - slack > below && estimate->coefficient + slack < above)
        return rounded;
    return std::nullopt;
}

}  // namespace nagaoka_extended

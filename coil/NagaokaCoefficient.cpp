// The complete elliptic integrals come from Gauss's arithmetic-geometric mean
// (Abramowitz and Stegun 17.6.1–17.6.4; King, "On the direct numerical
// calculation of elliptic functions and integrals", 1924) in double-double
// arithmetic (Dekker, "A floating-point technique for extending the available
// precision", 1971), which carries about 32 digits: a double rounded from it
// is the correctly rounded coefficient but for a true value within about
// 1e-29 of the midpoint of two doubles.

#include "NagaokaCoefficient.h"

#include <cfloat>
#include <cmath>
#include <limits>

#include "FloatingPoint.h"

#ifdef __FAST_MATH__
#error "The double-double arithmetic needs every operation rounded as IEEE 754 says."
#endif
static_assert(FLT_EVAL_METHOD == 0, "The double-double arithmetic needs double rounded to double.");

namespace {

// hi + lo with |lo| at most half a unit in the last place of hi. The
// operations are short chains of dependent roundings, always inlined: a call
// between them would cost as much as one of them.
struct DoubleDouble {
    double hi;
    double lo;
};

// The error-free transformations: a + b = s + e and a · b = p + e exactly.
[[gnu::always_inline]] inline DoubleDouble TwoSum(double a, double b)
{
    const double s = a + b;
    const double v = s - a;
    return {s, (a - (s - v)) + (b - v)};
}

// For |a| ≥ |b|.
[[gnu::always_inline]] inline DoubleDouble FastTwoSum(double a, double b)
{
    const double s = a + b;
    return {s, b - (s - a)};
}

// Veltkamp's split into two halves of 26 bits, for |a| below 2^995.
[[gnu::always_inline]] inline DoubleDouble Split(double a)
{
    const double t = 134217729.0 * a;  // 2^27 + 1
    const double high = t - (t - a);
    return {high, a - high};
}

[[gnu::always_inline]] inline DoubleDouble TwoProduct(double a, double b)
{
    const double p = a * b;
    const DoubleDouble x = Split(a);
    const DoubleDouble y = Split(b);
    return {p, ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo};
}

[[gnu::always_inline]] inline DoubleDouble operator+(DoubleDouble a, DoubleDouble b)
{
    DoubleDouble s = TwoSum(a.hi, b.hi);
    const DoubleDouble t = TwoSum(a.lo, b.lo);
    s = FastTwoSum(s.hi, s.lo + t.hi);
    return FastTwoSum(s.hi, s.lo + t.lo);
}

[[gnu::always_inline]] inline DoubleDouble operator-(DoubleDouble a, DoubleDouble b)
{
    return a + DoubleDouble{-b.hi, -b.lo};
}

// Dekker's shorter sum, as exact as the one above for two positive numbers.
[[gnu::always_inline]] inline DoubleDouble AddPositive(DoubleDouble a, DoubleDouble b)
{
    const DoubleDouble s = TwoSum(a.hi, b.hi);
    return FastTwoSum(s.hi, s.lo + (a.lo + b.lo));
}

[[gnu::always_inline]] inline DoubleDouble operator*(DoubleDouble a, DoubleDouble b)
{
    const DoubleDouble p = TwoProduct(a.hi, b.hi);
    return FastTwoSum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

// Dekker's div2: the quotient of the high parts, corrected by the exact
// remainder of its product with b.hi.
[[gnu::always_inline]] inline DoubleDouble operator/(DoubleDouble a, DoubleDouble b)
{
    const double first = a.hi / b.hi;
    const DoubleDouble product = TwoProduct(first, b.hi);
    return FastTwoSum(first, ((((a.hi - product.hi) - product.lo) + a.lo) - first * b.lo) / b.hi);
}

// Multiplication by a power of two, exact.
[[gnu::always_inline]] inline DoubleDouble Scaled(DoubleDouble a, double powerOfTwo)
{
    return {a.hi * powerOfTwo, a.lo * powerOfTwo};
}

[[gnu::always_inline]] inline DoubleDouble Sqrt(DoubleDouble a)
{
    const double root = std::sqrt(a.hi);
    const DoubleDouble square = TwoProduct(root, root);
    return FastTwoSum(root, (((a.hi - square.hi) - square.lo) + a.lo) / (2 * root));
}

constexpr DoubleDouble kOne{1, 0};
constexpr DoubleDouble kHalfPi{0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54};
constexpr DoubleDouble kOneOverPi{0x1.45f306dc9c883p-2, -0x1.6b01ec5417056p-56};
constexpr DoubleDouble kFourOverThreePi{0x1.b2995e7b7b604p-2, -0x1.e40290701eb1ep-56};

// A mean stops once c_{n+1}² is below 2^-54 a_{n+1}² (times c_0² for the
// complementary mean, whose M − k is about c_0² / 4). The rest of
// M = a_{n+1} − c_{n+2} − c_{n+3} − … is then c_{n+2} ≈ c_{n+1}² / 4a_{n+1},
// below 2^-56 of M and taken to 2^-52 of itself in double, and c_{n+3},
// below 2^-114.
constexpr double kConverged = 0x1p-54;
// Far more steps than the slowest mean needs (b = 2^-1074 takes 13).
constexpr int kMostSteps = 40;

struct Mean {
    DoubleDouble mean;  // or M − k for the complementary mean
    DoubleDouble sum;
};

// The arithmetic-geometric mean M of 1 and b = k', with
// S = Σ 2^(n−1) c_n² from c_0² = k² = 1 − b²: K(k) = π / 2M and
// K(k) − E(k) = K(k) · S (Abramowitz and Stegun 17.6.3–17.6.4). c_0² is
// taken as given, where 1 − b² would cancel for a small k; the later
// c_{n+1} = (a_n − b_n) / 2 do cancel, but their share of S is too small
// for it to show.
Mean ArithmeticGeometricMean(DoubleDouble b, DoubleDouble c0Squared)
{
    DoubleDouble a = kOne;
    DoubleDouble c{};
    DoubleDouble sum = Scaled(c0Squared, 0.5);
    double weight = 0.5;
    for (int step = 0; step < kMostSteps; ++step) {
        c = Scaled(a - b, 0.5);
        const DoubleDouble next = a - c;
        b = Sqrt(a * b);
        a = next;
        weight *= 2;
        const DoubleDouble cSquared = c * c;
        sum = AddPositive(sum, Scaled(cSquared, weight));
        if (cSquared.hi <= kConverged * a.hi * a.hi) break;
    }
    const double rest = c.hi * c.hi / (4 * a.hi);
    return {a - DoubleDouble{rest, 0}, AddPositive(sum, {2 * weight * rest * rest, 0})};
}

// The mean of 1 and k for k near 1, given 1 − k, as M − k, with its sum S'
// from c'_0² = k'². By Legendre's relation E(k) = M + K(k) · S', and
// E(k) − k = (M − k) + K(k) · S' has no cancellation where E(k) − k has.
// The distances x = a_n − k and y = b_n − k are carried beside a_n and b_n,
// with b_{n+1} − k = (a_n b_n − k²) / (b_{n+1} + k) and
// a_n b_n − k² = x y + k (x + y).
Mean ComplementaryMeanAboveModulus(DoubleDouble k, DoubleDouble oneMinusK, DoubleDouble c0Squared)
{
    DoubleDouble a = kOne;
    DoubleDouble b = k;
    DoubleDouble x = oneMinusK;
    DoubleDouble y{};
    DoubleDouble c{};
    DoubleDouble sum = Scaled(c0Squared, 0.5);
    double weight = 0.5;
    const double enough = kConverged * c0Squared.hi;
    for (int step = 0; step < kMostSteps; ++step) {
        c = Scaled(x - y, 0.5);
        const DoubleDouble xPlusY = AddPositive(x, y);
        const DoubleDouble next = a - c;
        b = Sqrt(a * b);
        a = next;
        y = AddPositive(x * y, k * xPlusY) / AddPositive(b, k);
        x = Scaled(xPlusY, 0.5);
        weight *= 2;
        const DoubleDouble cSquared = c * c;
        sum = AddPositive(sum, Scaled(cSquared, weight));
        if (cSquared.hi <= enough * a.hi * a.hi) break;
    }
    const double rest = c.hi * c.hi / (4 * a.hi);
    return {x - DoubleDouble{rest, 0}, AddPositive(sum, {2 * weight * rest * rest, 0})};
}

// Below this q the coefficient is (2q / π)(K(k) − 1/2) to a relative
// O(q² ln q), under 1e-34; above the other end it rounds to 1.
constexpr double kShortestRatio = 0x1p-60;
constexpr double kLongestRatio = 0x1p60;
// Below this q, E(k) − k would lose more than five bits to cancellation.
constexpr double kShortRatio = 0.125;

}  // namespace

double FastNagaokaCoefficient(double radius, double length)
{
    if (radius == 0) return 1;
    const double diameter = std::fabs(2 * radius);
    const double magnitude = std::fabs(length);
    const double ratio = magnitude / diameter;
    // A NaN has no coefficient, nor has an endless coil (l / 2r beyond the
    // doubles), as with the 50 digits.
    if (std::isnan(ratio)) return ratio;
    if (std::isinf(ratio)) return std::numeric_limits<double>::quiet_NaN();
    if (ratio == 0) fpfault::RaiseZeroDivide();
    if (ratio >= kLongestRatio) return 1;
    // q = l / 2r to double-double from the exact remainder of the division.
    const DoubleDouble q = FastTwoSum(ratio, std::fma(-ratio, diameter, magnitude) / diameter);

    if (ratio < kShortestRatio) {
        // k' = q to a relative q² / 2.
        const DoubleDouble mean = ArithmeticGeometricMean(q, kOne).mean;
        const DoubleDouble coefficient = q * (kOne / mean - kOneOverPi);
        return coefficient.hi + coefficient.lo;
    }

    const DoubleDouble q2 = q * q;
    const DoubleDouble secant = Sqrt(AddPositive(kOne, q2));  // 1 / k
    const DoubleDouble k = kOne / secant;
    const DoubleDouble inverseKPrime = secant / q;
    const Mean mean = ArithmeticGeometricMean(q * k, k * k);
    const DoubleDouble K = kHalfPi / mean.mean;
    const DoubleDouble kMinusE = K * mean.sum;  // K(k) − E(k)

    // (k'² / k²)(K − E) + E − k with k'² / k² = q².
    DoubleDouble bracket;
    if (ratio >= kShortRatio) {
        bracket = q2 * kMinusE + ((K - kMinusE) - k);
    } else {
        const DoubleDouble oneMinusK = q2 * k / AddPositive(kOne, secant);
        const Mean complementary = ComplementaryMeanAboveModulus(k, oneMinusK, q2 * (k * k));
        bracket = AddPositive(q2 * kMinusE, AddPositive(complementary.mean, K * complementary.sum));
    }
    const DoubleDouble coefficient = kFourOverThreePi * inverseKPrime * bracket;
    return coefficient.hi + coefficient.lo;
}

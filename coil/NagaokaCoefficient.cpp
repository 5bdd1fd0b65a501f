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
#include <optional>

#include "FloatingPoint.h"
#include "NagaokaExtended.h"

#ifdef __FAST_MATH__
#error "The double-double arithmetic needs every operation rounded as IEEE 754 says."
#endif
static_assert(FLT_EVAL_METHOD == 0, "The double-double arithmetic needs double rounded to double.");

// The processor's fused multiply-add, where the compiler can build a function
// for it and ask at run time whether the processor has it.
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#define SPIRELO_FUSED_PRODUCTS
#endif

namespace {

// hi + lo with |lo| at most half a unit in the last place of hi, whose exact
// products come from Dekker's split or from the processor's fused
// multiply-add (ExactProducts). The operations are short chains of dependent
// roundings, always inlined, the means as well: a call between them would cost
// as much as one of them, and the fused products exist only inside a function
// compiled for them.
template <ExactProducts products>
struct DoubleDouble {
    double hi;
    double lo;
};

// The error-free transformations: a + b = s + e and a · b = p + e exactly.
template <ExactProducts P>
[[gnu::always_inline]] inline DoubleDouble<P> TwoSum(double a, double b)
{
    const double s = a + b;
    const double v = s - a;
    return {s, (a - (s - v)) + (b - v)};
}

// For |a| ≥ |b|.
template <ExactProducts P>
[[gnu::always_inline]] inline DoubleDouble<P> FastTwoSum(double a, double b)
{
    const double s = a + b;
    return {s, b - (s - a)};
}

// Veltkamp's split into two halves of 26 bits, for |a| below 2^995.
struct Halves {
    double high;
    double low;
};
[[gnu::always_inline]] inline Halves Split(double a)
{
    const double t = 134217729.0 * a;  // 2^27 + 1
    const double high = t - (t - a);
    return {high, a - high};
}

// Both ways give the exact a · b − p, so the same double, where it is
// representable and the split does not overflow: for |a|, |b| below 2^995 and
// |a · b| from 2^-969 on, or a · b = 0 (then both give +0).
template <ExactProducts P>
[[gnu::always_inline]] inline DoubleDouble<P> TwoProduct(double a, double b)
{
    const double p = a * b;
    if constexpr (P == ExactProducts::Fused) {
        return {p, __builtin_fma(a, b, -p)};
    } else {
        const Halves x = Split(a);
        const Halves y = Split(b);
        return {p, ((x.high * y.high - p) + x.high * y.low + x.low * y.high) + x.low * y.low};
    }
}

template <ExactProducts P>
[[gnu::always_inline]] inline DoubleDouble<P> operator+(DoubleDouble<P> a, DoubleDouble<P> b)
{
    DoubleDouble<P> s = TwoSum<P>(a.hi, b.hi);
    const DoubleDouble<P> t = TwoSum<P>(a.lo, b.lo);
    s = FastTwoSum<P>(s.hi, s.lo + t.hi);
    return FastTwoSum<P>(s.hi, s.lo + t.lo);
}

template <ExactProducts P>
[[gnu::always_inline]] inline DoubleDouble<P> operator-(DoubleDouble<P> a, DoubleDouble<P> b)
{
    return a + DoubleDouble<P>{-b.hi, -b.lo};
}

// Dekker's shorter sum, as exact as the one above for two positive numbers.
template <ExactProducts P>
[[gnu::always_inline]] inline DoubleDouble<P> AddPositive(DoubleDouble<P> a, DoubleDouble<P> b)
{
    const DoubleDouble<P> s = TwoSum<P>(a.hi, b.hi);
    return FastTwoSum<P>(s.hi, s.lo + (a.lo + b.lo));
}

template <ExactProducts P>
[[gnu::always_inline]] inline DoubleDouble<P> operator*(DoubleDouble<P> a, DoubleDouble<P> b)
{
    const DoubleDouble<P> p = TwoProduct<P>(a.hi, b.hi);
    return FastTwoSum<P>(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

// Dekker's div2: the quotient of the high parts, corrected by the exact
// remainder of its product with b.hi.
template <ExactProducts P>
[[gnu::always_inline]] inline DoubleDouble<P> operator/(DoubleDouble<P> a, DoubleDouble<P> b)
{
    const double first = a.hi / b.hi;
    const DoubleDouble<P> product = TwoProduct<P>(first, b.hi);
    return FastTwoSum<P>(first,
                         ((((a.hi - product.hi) - product.lo) + a.lo) - first * b.lo) / b.hi);
}

// Multiplication by a power of two, exact.
template <ExactProducts P>
[[gnu::always_inline]] inline DoubleDouble<P> Scaled(DoubleDouble<P> a, double powerOfTwo)
{
    return {a.hi * powerOfTwo, a.lo * powerOfTwo};
}

template <ExactProducts P>
[[gnu::always_inline]] inline DoubleDouble<P> Sqrt(DoubleDouble<P> a)
{
    const double root = std::sqrt(a.hi);
    const DoubleDouble<P> square = TwoProduct<P>(root, root);
    return FastTwoSum<P>(root, (((a.hi - square.hi) - square.lo) + a.lo) / (2 * root));
}

template <ExactProducts P>
constexpr DoubleDouble<P> kOne{1, 0};
template <ExactProducts P>
constexpr DoubleDouble<P> kHalfPi{0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54};
template <ExactProducts P>
constexpr DoubleDouble<P> kOneOverPi{0x1.45f306dc9c883p-2, -0x1.6b01ec5417056p-56};
template <ExactProducts P>
constexpr DoubleDouble<P> kFourOverThreePi{0x1.b2995e7b7b604p-2, -0x1.e40290701eb1ep-56};

// A mean stops once c_{n+1}² is below 2^-54 a_{n+1}² (times c_0² for the
// complementary mean, whose M − k is about c_0² / 4). The rest of
// M = a_{n+1} − c_{n+2} − c_{n+3} − … is then c_{n+2} ≈ c_{n+1}² / 4a_{n+1},
// below 2^-56 of M and taken to 2^-52 of itself in double, and c_{n+3},
// below 2^-114.
constexpr double kConverged = 0x1p-54;
// Far more steps than the slowest mean needs (b = 2^-1074 takes 13).
constexpr int kMostSteps = 40;

template <ExactProducts P>
struct Mean {
    DoubleDouble<P> mean;  // or M − k for the complementary mean
    DoubleDouble<P> sum;
};

// The arithmetic-geometric mean M of 1 and b = k', with
// S = Σ 2^(n−1) c_n² from c_0² = k² = 1 − b²: K(k) = π / 2M and
// K(k) − E(k) = K(k) · S (Abramowitz and Stegun 17.6.3–17.6.4). c_0² is
// taken as given, where 1 − b² would cancel for a small k; the later
// c_{n+1} = (a_n − b_n) / 2 do cancel, but their share of S is too small
// for it to show.
template <ExactProducts P>
[[gnu::always_inline]] inline Mean<P> ArithmeticGeometricMean(DoubleDouble<P> b,
                                                              DoubleDouble<P> c0Squared)
{
    DoubleDouble<P> a = kOne<P>;
    DoubleDouble<P> c{};
    DoubleDouble<P> sum = Scaled(c0Squared, 0.5);
    double weight = 0.5;
    for (int step = 0; step < kMostSteps; ++step) {
        c = Scaled(a - b, 0.5);
        const DoubleDouble<P> next = a - c;
        b = Sqrt(a * b);
        a = next;
        weight *= 2;
        const DoubleDouble<P> cSquared = c * c;
        sum = AddPositive(sum, Scaled(cSquared, weight));
        if (cSquared.hi <= kConverged * a.hi * a.hi) break;
    }
    const double rest = c.hi * c.hi / (4 * a.hi);
    return {a - DoubleDouble<P>{rest, 0}, AddPositive(sum, {2 * weight * rest * rest, 0})};
}

// The mean of 1 and k for k near 1, given 1 − k, as M − k, with its sum S'
// from c'_0² = k'². By Legendre's relation E(k) = M + K(k) · S', and
// E(k) − k = (M − k) + K(k) · S' has no cancellation where E(k) − k has.
// The distances x = a_n − k and y = b_n − k are carried beside a_n and b_n,
// with b_{n+1} − k = (a_n b_n − k²) / (b_{n+1} + k) and
// a_n b_n − k² = x y + k (x + y).
template <ExactProducts P>
[[gnu::always_inline]] inline Mean<P> ComplementaryMeanAboveModulus(DoubleDouble<P> k,
                                                                    DoubleDouble<P> oneMinusK,
                                                                    DoubleDouble<P> c0Squared)
{
    DoubleDouble<P> a = kOne<P>;
    DoubleDouble<P> b = k;
    DoubleDouble<P> x = oneMinusK;
    DoubleDouble<P> y{};
    DoubleDouble<P> c{};
    DoubleDouble<P> sum = Scaled(c0Squared, 0.5);
    double weight = 0.5;
    const double enough = kConverged * c0Squared.hi;
    for (int step = 0; step < kMostSteps; ++step) {
        c = Scaled(x - y, 0.5);
        const DoubleDouble<P> xPlusY = AddPositive(x, y);
        const DoubleDouble<P> next = a - c;
        b = Sqrt(a * b);
        a = next;
        y = AddPositive(x * y, k * xPlusY) / AddPositive(b, k);
        x = Scaled(xPlusY, 0.5);
        weight *= 2;
        const DoubleDouble<P> cSquared = c * c;
        sum = AddPositive(sum, Scaled(cSquared, weight));
        if (cSquared.hi <= enough * a.hi * a.hi) break;
    }
    const double rest = c.hi * c.hi / (4 * a.hi);
    return {x - DoubleDouble<P>{rest, 0}, AddPositive(sum, {2 * weight * rest * rest, 0})};
}

// Below this q the coefficient is (2q / π)(K(k) − 1/2) to a relative
// O(q² ln q), under 1e-34; above the other end it rounds to 1.
constexpr double kShortestRatio = 0x1p-60;
constexpr double kLongestRatio = 0x1p60;
// Below this q, E(k) − k would lose more than five bits to cancellation.
constexpr double kShortRatio = 0.125;

// The coefficient for q = ratio (l / 2r, positive and finite, below
// kLongestRatio) with |l| and 2r given.
template <ExactProducts P>
[[gnu::always_inline]] inline double CoefficientOfRatio(double ratio, double diameter,
                                                        double magnitude)
{
    // q = l / 2r to double-double from the exact remainder of the division.
    const DoubleDouble<P> q =
        FastTwoSum<P>(ratio, std::fma(-ratio, diameter, magnitude) / diameter);

    if (ratio < kShortestRatio) {
        // k' = q to a relative q² / 2.
        const DoubleDouble<P> mean = ArithmeticGeometricMean(q, kOne<P>).mean;
        const DoubleDouble<P> coefficient = q * (kOne<P> / mean - kOneOverPi<P>);
        return coefficient.hi + coefficient.lo;
    }

    const DoubleDouble<P> q2 = q * q;
    const DoubleDouble<P> secant = Sqrt(AddPositive(kOne<P>, q2));  // 1 / k
    const DoubleDouble<P> k = kOne<P> / secant;
    const DoubleDouble<P> inverseKPrime = secant / q;
    const Mean<P> mean = ArithmeticGeometricMean(q * k, k * k);
    const DoubleDouble<P> K = kHalfPi<P> / mean.mean;
    const DoubleDouble<P> kMinusE = K * mean.sum;  // K(k) − E(k)

    // (k'² / k²)(K − E) + E − k with k'² / k² = q².
    DoubleDouble<P> bracket;
    if (ratio >= kShortRatio) {
        bracket = q2 * kMinusE + ((K - kMinusE) - k);
    } else {
        const DoubleDouble<P> oneMinusK = q2 * k / AddPositive(kOne<P>, secant);
        const Mean<P> complementary = ComplementaryMeanAboveModulus(k, oneMinusK, q2 * (k * k));
        bracket = AddPositive(q2 * kMinusE, AddPositive(complementary.mean, K * complementary.sum));
    }
    const DoubleDouble<P> coefficient = kFourOverThreePi<P> * inverseKPrime * bracket;
    return coefficient.hi + coefficient.lo;
}

double SplitCoefficientOfRatio(double ratio, double diameter, double magnitude)
{
    return CoefficientOfRatio<ExactProducts::Split>(ratio, diameter, magnitude);
}

#ifdef SPIRELO_FUSED_PRODUCTS
[[gnu::target("fma")]] double FusedCoefficientOfRatio(double ratio, double diameter,
                                                      double magnitude)
{
    return CoefficientOfRatio<ExactProducts::Fused>(ratio, diameter, magnitude);
}
#endif

// The coefficient with the products forced, or else with the fused ones
// wherever they give the split ones' double.
double Coefficient(double radius, double length, std::optional<ExactProducts> forced)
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
    // From l/2r = 1/4 on the extended format's estimate gives the same double
    // but where it cannot tell which, at two thirds of the cost.
    if (!forced)
        if (const std::optional<double> rounded =
                nagaoka_extended::RoundedCoefficient(ratio, diameter, magnitude))
            return *rounded;
#ifdef SPIRELO_FUSED_PRODUCTS
    // From kShortestRatio up to kLongestRatio every product the coefficient
    // forms lies between 2^-600 and 2^125 or is 0, where the two ways give the
    // same double; below, the mean of 1 and q comes near the subnormals.
    const bool fused = forced ? *forced == ExactProducts::Fused : ratio >= kShortestRatio;
    if (fused && ProcessorHasFusedMultiplyAdd())
        return FusedCoefficientOfRatio(ratio, diameter, magnitude);
#else
    (void)forced;
#endif
    return SplitCoefficientOfRatio(ratio, diameter, magnitude);
}

}  // namespace

bool ProcessorHasFusedMultiplyAdd()
{
#ifdef SPIRELO_FUSED_PRODUCTS
    static const bool fused = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("fma") != 0;
    }();
    return fused;
#else
    return false;
#endif
}

double FastNagaokaCoefficient(double radius, double length)
{
    return Coefficient(radius, length, std::nullopt);
}

double FastNagaokaCoefficientWith(ExactProducts products, double radius, double length)
{
    return Coefficient(radius, length, products);
}

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "../support/NumericChecks.h"
#include "KaMath.h"

namespace {

using FirstKind = TKaCompleteEllipticIntegral_FirstKind<double>;
using SecondKind = TKaCompleteEllipticIntegral_SecondKind<double>;
using Simpson = TKaSimpsonsRule<double>;

struct ModulusCase {
    double k;
    const char* K;
    const char* E;
};

// With 100 subintervals, to twelve significant digits. Near k = 1 the fixed
// subdivision no longer follows the peak of K's integrand, and these are the
// values it gives, not the exact integrals.
const ModulusCase references[] = {
    {0, "1.57079632679", "1.57079632679"},
    {0.5, "1.68575035481", "1.46746220934"},
    {0.7071067811865476, "1.85407467730", "1.35064388105"},
    {0.9, "2.28054913842", "1.17169705278"},
    {0.99, "3.35660052336", "1.02847580903"},
    {0.999, "4.49556056280", "1.00399441841"},
};

// Objects made for one modulus, and one pair of objects that serves every
// modulus in turn, give the same reference values.
TEST(CompleteEllipticIntegral, GivesTheReferenceValuesFromFreshAndReusedObjects)
{
    FirstKind reusedFirst;
    SecondKind reusedSecond;
    for (const ModulusCase& c : references) {
        SCOPED_TRACE("k = " + std::to_string(c.k));
        FirstKind freshFirst;
        SecondKind freshSecond;
        for (auto [first, second] :
             {std::pair{&freshFirst, &freshSecond}, std::pair{&reusedFirst, &reusedSecond}}) {
            EXPECT_TRUE(AgreesTo(first->Calculate(c.k, 100), c.K));
            EXPECT_TRUE(AgreesTo(second->Calculate(c.k, 100), c.E));
        }
    }
}

// To the last bit: the step rounded to double, the points j·h + 0, the
// product sin θ × k squared, and the panels weighted by h × 0.3333333333333333
// with the sum rounded after each one. Twelve digits cannot tell these apart.
// The exact doubles are recomputed independently, in 64-bit arithmetic with
// mpmath, by tools/reference_values.py.
TEST(CompleteEllipticIntegral, AgreesWithTheIndependentRecomputationToTheLastBit)
{
    const struct {
        double k, K, E;
    } cases[] = {
        {0.5, 1.6857503548125956, 1.4674622093394272},
        {0.9, 2.2805491384227703, 1.171697052781614},
        {0.999, 4.4955605628046156, 1.0039944184149625},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("k = " + std::to_string(c.k));
        EXPECT_EQ(FirstKind().Calculate(c.k, 100), c.K);
        EXPECT_EQ(SecondKind().Calculate(c.k, 100), c.E);
    }
}

// A fine sweep of the moduli the solenoid meets, (0, 1), and a few beyond: a
// wrong sine or a wrongly shared root at any sample moves some of these sums.
std::vector<double> SweptModuli()
{
    std::vector<double> moduli = {0.7071067811865476, 0.999, 0.9999, 0.99999999, -0.5, 1.25};
    for (int i = 0; i < 256; ++i) moduli.push_back(i / 256.0 + 1.0 / 4096);
    return moduli;
}

const int counts[] = {2, 10, TabulatedSubintervals};

// Equal values, or both not-a-number (a modulus above 1 takes the root of a
// negative number).
::testing::AssertionResult Same(double a, double b)
{
    if (a == b || (std::isnan(a) && std::isnan(b))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << std::setprecision(17) << a << " differs from " << b;
}

TEST(CompleteEllipticIntegral, TabulatedSinesAreTheLibrarySineOfEachSampledAngle)
{
    std::vector<double> angles;
    Simpson rule;
    rule.SetIntegratee(
        [&angles](double theta) {
            angles.push_back(theta);
            return 0.0;
        },
        0.0, HalfPi(), TabulatedSubintervals);

    EXPECT_EQ(HalfPi(), 1.5707963267948966);
    const auto& sines = TabulatedSines();
    ASSERT_EQ(angles.size(), sines.size());
    for (std::size_t j = 0; j < angles.size(); ++j)
        EXPECT_EQ(sines[j], sinl(angles[j])) << "angle " << j << " = " << angles[j];
}

// Calculate looks the sines up (for the tabulated count) where Integratee
// takes them afresh: both must give the same samples and so the same sum.
template <typename Kind>
void ExpectCalculateIsTheSumOfItsIntegrand(double k, int n)
{
    Kind kind;
    const double calculated = kind.Calculate(k, n);
    Simpson rule;
    rule.SetIntegratee([&kind](double theta) { return kind.Integratee(theta); }, 0.0, HalfPi(), n);
    EXPECT_TRUE(Same(calculated, rule.Calculate()));
}

TEST(CompleteEllipticIntegral, CalculateIsTheSimpsonSumOfItsIntegrand)
{
    for (int n : counts) {
        for (double k : SweptModuli()) {
            SCOPED_TRACE("k = " + std::to_string(k) + ", n = " + std::to_string(n));
            ExpectCalculateIsTheSumOfItsIntegrand<FirstKind>(k, n);
            ExpectCalculateIsTheSumOfItsIntegrand<SecondKind>(k, n);
        }
    }
}

TEST(CompleteEllipticIntegral, BothKindsAtOnceGiveEachKindsOwnValue)
{
    for (int n : counts) {
        for (double k : SweptModuli()) {
            SCOPED_TRACE("k = " + std::to_string(k) + ", n = " + std::to_string(n));
            const auto both = TKaCompleteEllipticIntegral<double>::CalculateBothKinds(k, n);
            EXPECT_TRUE(Same(both.K, FirstKind().Calculate(k, n)));
            EXPECT_TRUE(Same(both.E, SecondKind().Calculate(k, n)));
        }
    }
}

TEST(CompleteEllipticIntegral, BothKindsAtOnceEndAsTheFirstKindAlone)
{
    const double infinity = std::numeric_limits<double>::infinity();
    const struct {
        double k;
        Fault fault;
    } cases[] = {{1, Fault::ZeroDivide}, {-1, Fault::ZeroDivide}, {infinity, Fault::InvalidOp}};
    for (const auto& c : cases) {
        SCOPED_TRACE("k = " + std::to_string(c.k));
        EXPECT_EQ(FaultOf([&] { FirstKind().Calculate(c.k, 100); }), c.fault);
        EXPECT_EQ(
            FaultOf([&] { TKaCompleteEllipticIntegral<double>::CalculateBothKinds(c.k, 100); }),
            c.fault);
    }
    EXPECT_THROW(TKaCompleteEllipticIntegral<double>::CalculateBothKinds(0.5, 3),
                 Simpson::EKaSimpsonError);
}

TEST(CompleteEllipticIntegral, FirstKindDividesByZeroAtModulusOne)
{
    FirstKind first;
    bool returned = false;
    EXPECT_EQ(FaultOf([&] {
                  first.Calculate(1, 100);
                  returned = true;
              }),
              Fault::ZeroDivide);
    EXPECT_FALSE(returned);
}

TEST(CompleteEllipticIntegral, SecondKindIsRegularAtModulusOne)
{
    SecondKind second;
    EXPECT_TRUE(AgreesTo(second.Calculate(1, 100), "1.00000000034"));
}

TEST(CompleteEllipticIntegral, IntegrandsUseTheStoredModulus)
{
    FirstKind first;
    SecondKind second;
    first.Calculate(0.6, 2);
    second.Calculate(0.6, 2);
    const double halfPi = 1.5707963267948966;
    // At π/2 the sine is 1: the integrands are 1/√(1 − k²) = 1.25 and 0.8.
    EXPECT_TRUE(AgreesTo(first.Integratee(halfPi), "1.250000000000000"));
    EXPECT_TRUE(AgreesTo(second.Integratee(halfPi), "0.8000000000000000"));
    EXPECT_EQ(first.Integratee(0), 1.0);
    EXPECT_EQ(second.Integratee(0), 1.0);
}

TEST(CompleteEllipticIntegral, CountErrorPassesThrough)
{
    const int oddOrNonPositive[] = {0, 3, -100};
    for (int n : oddOrNonPositive) {
        SCOPED_TRACE("n = " + std::to_string(n));
        FirstKind first;
        SecondKind second;
        EXPECT_THROW(first.Calculate(0.5, n), TKaSimpsonsRule<double>::EKaSimpsonError);
        EXPECT_THROW(second.Calculate(0.5, n), TKaSimpsonsRule<double>::EKaSimpsonError);
    }
}

}  // namespace

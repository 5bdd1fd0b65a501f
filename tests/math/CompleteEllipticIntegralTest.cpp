#include <gtest/gtest.h>

#include <string>

#include "../support/NumericChecks.h"
#include "KaMath.h"

namespace {

using FirstKind = TKaCompleteEllipticIntegral_FirstKind<double>;
using SecondKind = TKaCompleteEllipticIntegral_SecondKind<double>;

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

TEST(CompleteEllipticIntegral, GivesTheReferenceValues)
{
    for (const ModulusCase& c : references) {
        SCOPED_TRACE("k = " + std::to_string(c.k));
        FirstKind first;
        SecondKind second;
        EXPECT_TRUE(AgreesTo(first.Calculate(c.k, 100), c.K));
        EXPECT_TRUE(AgreesTo(second.Calculate(c.k, 100), c.E));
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

TEST(CompleteEllipticIntegral, OneObjectServesManyModuli)
{
    FirstKind first;
    SecondKind second;
    for (const ModulusCase& c : references) {
        SCOPED_TRACE("k = " + std::to_string(c.k));
        EXPECT_TRUE(AgreesTo(first.Calculate(c.k, 100), c.K));
        EXPECT_TRUE(AgreesTo(second.Calculate(c.k, 100), c.E));
    }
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
    const int counts[] = {0, 3, -100};
    for (int n : counts) {
        SCOPED_TRACE("n = " + std::to_string(n));
        FirstKind first;
        SecondKind second;
        EXPECT_THROW(first.Calculate(0.5, n), TKaSimpsonsRule<double>::EKaSimpsonError);
        EXPECT_THROW(second.Calculate(0.5, n), TKaSimpsonsRule<double>::EKaSimpsonError);
    }
}

}  // namespace

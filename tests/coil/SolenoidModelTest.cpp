/*
 * Checks the inductance of a round solenoid and its Nagaoka coefficient against reference values,
 * exact doubles, rules of sign and scale, and the floating-point faults of degenerate coils. The
 * two helpers set up a new object for each call, so no state passes from one check to the next.
 * Tests of the modulus, the pitch, the set-up order and repeated calls drive an object themselves.
 * Values quoted as text go through AgreesTo, while EXPECT_EQ is used where the result must be the
 * same double.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "../support/CoilChecks.h"
#include "../support/NumericChecks.h"
#include "KaInductanceCalculator.h"

namespace {

using Coefficient = TKaNagaokaCoefficient<double>;
using Calculator = TKaInductanceCalculator<double>;

// 4π × 10⁻⁷ H/m as a double, used to build the expected value of the long solenoid.
const double mu0 = 1.2566370614359173e-06;
const double pi = 3.141592653589793;

// Runs set-up and calculation in one call, so it can be wrapped in a lambda when a fault is
// expected.
double NagaokaOf(double radius, double length)
{
    Coefficient coefficient;
    coefficient.SetRadius(radius);
    coefficient.SetLength(length);
    return coefficient.Calculate();
}

double InductanceOf(double radius, double length, double turns)
{
    Calculator calculator;
    calculator.SetRadius(radius);
    calculator.SetLengthAndTurns(length, turns);
    return calculator.Calculate();
}

struct RatioCase {
    double ratio;  // length over diameter
    // As text the value keeps the digits it is quoted to: ten up to l/2r = 10, seven for 100 and
    // 1000.
    const char* nagaoka;
};

const RatioCase ratios[] = {
    {0.1, "0.2033235175"}, {0.5, "0.5255100243"}, {1, "0.6884226073"}, {2, "0.8181357519"},
    {5, "0.9200926708"},   {10, "0.9588071242"},  {100, "0.9957684"},  {1000, "0.9995757"},
};

TEST(NagaokaCoefficient, GivesTheReferenceValuesWhateverTheSize)
{
    const double radii[] = {0.5, 0.01, 3.7e-4, 12.0};
    for (const RatioCase& c : ratios) {
        for (double radius : radii) {
            SCOPED_TRACE("l/2r = " + std::to_string(c.ratio) + ", r = " + std::to_string(radius));
            // The coefficient depends on l/2r alone. Radius 12 with ratio 0.1 means a length of
            // 2.4, and it must give the same 0.20332 as radius 0.5 with length 0.1.
            EXPECT_TRUE(AgreesTo(NagaokaOf(radius, 2 * radius * c.ratio), c.nagaoka));
        }
    }
}

// To the last bit: k rounded to double before the bracket, k² formed as k × k,
// π × 3 first, the area rounded to double, the product formed left to right
// from K_N × μ0. The ten-digit reference values cannot tell these apart. The
// exact doubles are recomputed independently, in 64-bit arithmetic with
// mpmath, by tools/reference_values.py.
TEST(NagaokaCoefficient, AgreesWithTheIndependentRecomputationToTheLastBit)
{
    // These are the model's own doubles, not the mathematical values. At l/2r = 0.1 the exact
    // coefficient is 0.203323517522, while the model's numerical integration gives 0.203323517506.
    // A more accurate integration would therefore fail here.
    const struct {
        double ratio, nagaoka;
    } cases[] = {{0.1, 0.20332351750584968}, {1, 0.68842260732037674}, {1000, 0.99957571197704043}};
    for (const auto& c : cases)
        EXPECT_EQ(NagaokaOf(0.5, c.ratio), c.nagaoka) << "l/2r = " << c.ratio;
    EXPECT_EQ(InductanceOf(0.01, 0.02, 10), 1.3588917590037203e-06);
    EXPECT_EQ(InductanceOf(0.005, 0.05, 25), 1.1351188341764864e-06);
}

TEST(NagaokaCoefficient, ModulusIsLeftInExtendedPrecision)
{
    Coefficient coefficient;
    coefficient.SetRadius(0.5);
    coefficient.SetLength(1);
    const long double k = coefficient.Modulus().Value();
    EXPECT_NEAR(k, 0.70710678118654752440L, 1e-18L);
    EXPECT_TRUE(AgreesTo(static_cast<double>(k), "0.7071067812"));
    // A double could not hold it: the modulus is not rounded on the way out.
    EXPECT_NE(k, static_cast<long double>(static_cast<double>(k)));
}

TEST(NagaokaCoefficient, ZeroLengthHasModulusOne)
{
    Coefficient coefficient;
    coefficient.SetRadius(0.02);
    coefficient.SetLength(0);
    // The modulus itself is defined at zero length, 1 / √(0 + 1). It is Calculate that ends in a
    // fault there, as ZeroLengthEndsInDivisionByZero shows.
    EXPECT_EQ(coefficient.Modulus().Value(), 1.0L);
}

TEST(NagaokaCoefficient, NearlyZeroRadiusGivesOne)
{
    const double radii[] = {0, 1e-17, -1e-17, 2.2e-16, -2.2e-16};
    for (double radius : radii) {
        EXPECT_EQ(NagaokaOf(radius, 0.03), 1.0) << "r = " << radius;
        // The radius decides before the length: within the zero band even length 0 gives 1 and no
        // fault. The band is measured on |r| itself, not on l/2r, and its edge lies between
        // 2.2e-16 and 2.3e-16.
        EXPECT_EQ(NagaokaOf(radius, 0), 1.0) << "r = " << radius << ", l = 0";
    }
    // Just outside the zero band the coefficient of a long, thin coil is no
    // longer exactly 1.
    EXPECT_LT(NagaokaOf(2.3e-16, 0.03), 1.0);
}

TEST(NagaokaCoefficient, IsRepeatable)
{
    Coefficient coefficient;
    coefficient.SetRadius(0.01);
    coefficient.SetLength(0.02);
    const double first = coefficient.Calculate();
    // Calculate must leave the stored dimensions as they were; the modulus read afterwards
    // confirms it.
    EXPECT_EQ(coefficient.Calculate(), first);
    // l = 2r: q = 1 and k = 1/√2, unrounded.
    EXPECT_EQ(coefficient.Modulus().Value(), 1.0L / sqrtl(2.0L));
}

// k = 1 / √(q² + 1) in extended precision: q = 3/4 gives exactly 4/5, and
// a zero length gives 1.
TEST(NagaokaCoefficient, ModulusOfExactRatios)
{
    // The first case passes through exact numbers, 0.75² + 1 = 1.5625 with root 1.25, so only the
    // last division rounds. In the third q = 1.5 / 0.5 = 3, hence 1/√10.
    const struct {
        double radius, length;
        long double modulus;
    } cases[] = {{0.5, 0.75, 0.8L}, {0.01, 0.0, 1.0L}, {0.25, 1.5, 1.0L / sqrtl(10.0L)}};
    for (const auto& c : cases) {
        Coefficient coefficient;
        coefficient.SetRadius(c.radius);
        coefficient.SetLength(c.length);
        EXPECT_EQ(coefficient.Modulus().Value(), c.modulus) << c.radius << ", " << c.length;
    }
}

struct CoilCase {
    double radius;
    double length;
    double turns;
    const char* inductance;
};

TEST(SolenoidInductance, GivesTheReferenceValues)
{
    const CoilCase cases[] = {
        {0.01, 0.02, 10, "1.358891759e-06"},
        {0.005, 0.05, 25, "1.135118834e-06"},
    };
    for (const CoilCase& c : cases) {
        SCOPED_TRACE(c.inductance);
        EXPECT_TRUE(AgreesTo(InductanceOf(c.radius, c.length, c.turns), c.inductance));
    }
}

TEST(SolenoidInductance, PitchGivesTheTurnsOfLengthOverPitch)
{
    Calculator byPitch;
    byPitch.SetRadius(0.01);
    // 0.02 / 0.002 gives the 10 turns of the other call, so both must agree to the last bit.
    byPitch.SetLengthAndPitch(0.02, 0.002);
    EXPECT_EQ(byPitch.Calculate(), InductanceOf(0.01, 0.02, 10));

    // Fractional turns are kept as they are.
    Calculator fractional;
    fractional.SetRadius(0.01);
    fractional.SetLengthAndPitch(0.025, 0.002);
    EXPECT_EQ(fractional.Calculate(), InductanceOf(0.01, 0.025, 12.5));
}

TEST(SolenoidInductance, SetUpOrderDoesNotMatterAndCalculateIsRepeatable)
{
    Calculator calculator;
    // The reverse of the order in InductanceOf: neither setter may depend on the other having run
    // first.
    calculator.SetLengthAndTurns(0.02, 10);
    calculator.SetRadius(0.01);
    const double first = calculator.Calculate();
    EXPECT_EQ(first, InductanceOf(0.01, 0.02, 10));
    EXPECT_EQ(calculator.Calculate(), first);
}

TEST(SolenoidInductance, CoilWithoutCrossSectionIsTheLongSolenoid)
{
    EXPECT_EQ(InductanceOf(0, 0.03, 40), 0.0);
    // Within the zero band the coefficient is exactly 1, but the area keeps the true radius. The
    // result is therefore μ0 N² π r² / l, about 2.1e-35 H, and not 0.
    const double radius = 1e-17;
    const double expected = mu0 * 40 * 40 * (pi * radius * radius) / 0.03;
    EXPECT_NEAR(InductanceOf(radius, 0.03, 40), expected, expected * 1e-15);
}

TEST(SolenoidInductance, FollowsTheSignsAndScalesOfItsInputs)
{
    const double r = 0.0123;
    const double l = 0.0456;
    const double n = 17;
    const double base = InductanceOf(r, l, n);

    // Both dimensions enter the coefficient through squares, so their signs vanish there. In the
    // inductance the radius and the turns are squared too, but the length divides once, which is
    // why only a negative length changes the sign.
    EXPECT_EQ(NagaokaOf(-r, l), NagaokaOf(r, l));
    EXPECT_EQ(InductanceOf(-r, l, n), base);
    EXPECT_EQ(NagaokaOf(r, -l), NagaokaOf(r, l));
    EXPECT_EQ(InductanceOf(r, -l, n), -base);
    EXPECT_EQ(InductanceOf(r, l, -n), base);
    EXPECT_EQ(InductanceOf(r, l, 2 * n), 4 * base);

    // Powers of two scale without rounding; other factors to within rounding.
    EXPECT_EQ(NagaokaOf(4 * r, 4 * l), NagaokaOf(r, l));
    // L goes with r² / l: 16 / 4 = 4.
    EXPECT_EQ(InductanceOf(4 * r, 4 * l, n), 4 * base);
    EXPECT_NEAR(NagaokaOf(10 * r, 10 * l), NagaokaOf(r, l), 1e-15);
    EXPECT_NEAR(InductanceOf(10 * r, 10 * l, n), 10 * base, 10 * base * 1e-14);
}

TEST(SolenoidInductance, DegenerateCoilsEndInTheirFault)
{
    // Turns of nullopt select the set-up by pitch. In the second row q = 1e-9 / 0.095 = 1.05e-8,
    // so k lies about 5.5e-17 below 1 and rounds to 1, as if the length were 0. With radius 0 the
    // coefficient is 1 and the area 0, so length 0 means 0/0, an invalid operation; a tiny radius
    // leaves a nonzero numerator and thus a division by zero, unless there are no turns.
    ExpectFaults(&Calculator::SetRadius,
                 {
                     {"length 0", 0.01, 0, 10, 0, Fault::ZeroDivide},
                     {"modulus rounds to 1", 0.0475, 1e-9, 10, 0, Fault::ZeroDivide},
                     {"radius 0 and length 0", 0, 0, 10, 0, Fault::InvalidOp},
                     {"radius nearly 0 and length 0", 1e-17, 0, 10, 0, Fault::ZeroDivide},
                     {"radius nearly 0, length 0, no turns", 1e-17, 0, 0, 0, Fault::InvalidOp},
                     {"pitch 0", 0.01, 0.02, std::nullopt, 0, Fault::ZeroDivide},
                     {"pitch 0 and length 0", 0.01, 0, std::nullopt, 0, Fault::InvalidOp},
                 });
}

TEST(SolenoidInductance, CalculationBeforeSetUpIsAnInvalidOperation)
{
    // With no setter called, the outcome is the same as for radius 0 with length 0.
    EXPECT_TRUE(EndsInFault(Fault::InvalidOp, [] { return Calculator().Calculate(); }));
}

TEST(NagaokaCoefficient, ZeroLengthEndsInDivisionByZero)
{
    // The coefficient faults by itself, without the inductance's own division by the length.
    EXPECT_TRUE(EndsInFault(Fault::ZeroDivide, [] { return NagaokaOf(0.01, 0); }));
}

}  // namespace

/*
 * Checks the inductance of a coil with square cross-section and its shape coefficient, which
 * depends only on length over side. Helpers build a new object for each call; the pitch test
 * drives the calculator directly to vary the order of the setters. The edge cases differ from the
 * round coil: a ratio near zero gives coefficient 0, a negative ratio gives NaN without a fault,
 * and only a zero divisor or 0/0 ends in one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "../support/CoilChecks.h"
#include "../support/NumericChecks.h"
#include "KaInductanceCalculator_Square.h"

namespace {

using Coefficient = TKaNagaokaCoefficient_Square<double>;
using Calculator = TKaInductanceCalculator_Square<double>;

double CoefficientOf(double side, double length)
{
    Coefficient coefficient;
    coefficient.SetSide(side);
    coefficient.SetLength(length);
    return coefficient.Calculate();
}

// The result is μ0 N² a² / l times the coefficient. For a = 0.01, l = 0.02 and 10 turns that is
// 6.2832e-7 × 0.80168 = 5.0371e-7 H.
double InductanceOf(double side, double length, double turns)
{
    Calculator calculator;
    calculator.SetSide(side);
    calculator.SetLengthAndTurns(length, turns);
    return calculator.Calculate();
}

struct RatioCase {
    double ratio;  // length over side
    const char* coefficient;
};

TEST(SquareCoefficient, GivesTheReferenceValuesWhateverTheSize)
{
    const RatioCase ratios[] = {
        {0.1, "0.1949223664"}, {0.5, "0.5040779620"}, {1, "0.6666666667"},
        {2, "0.8016838472"},   {10, "0.9542688076"},  {1000, "0.9995269582"},
    };
    const double sides[] = {1, 0.01, 2.5e-3, 40};
    for (const RatioCase& c : ratios) {
        for (double side : sides) {
            SCOPED_TRACE("l/a = " + std::to_string(c.ratio) + ", a = " + std::to_string(side));
            // The same ratio at sides from 2.5 mm to 40 m must give the same coefficient.
            EXPECT_TRUE(AgreesTo(CoefficientOf(side, side * c.ratio), c.coefficient));
        }
    }
}

// To the last bit: x, s1 and s2 rounded to double, Q multiplied by
// 0.3333333333333333, the sum of the terms multiplied by 2 ÷ π, the side
// squared rounded to double (which the 7 mm coil shows). The ten-digit
// reference values cannot tell these apart. The exact doubles are recomputed
// independently, in 64-bit arithmetic with mpmath, by tools/reference_values.py.
TEST(SquareCoefficient, AgreesWithTheIndependentRecomputationToTheLastBit)
{
    const struct {
        double ratio, coefficient;
    } cases[] = {
        {0.1, 0.19492236635911939}, {0.5, 0.50407796202547517},  {2, 0.80168384721116226},
        {10, 0.95426880761290467},  {1000, 0.99952695815058501},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CoefficientOf(1, c.ratio), c.coefficient) << "l/a = " << c.ratio;
    // Exact equality fixes the order of operations and each rounding; regrouping the product can
    // change the last bit even where the formula stays the same.
    EXPECT_EQ(InductanceOf(0.01, 0.02, 10), 5.0371281698003792e-07);
    EXPECT_EQ(InductanceOf(0.007, 0.01, 10), 4.5652487166647057e-07);
}

TEST(SquareCoefficient, IsTwoThirdsForACubicCoil)
{
    EXPECT_NEAR(CoefficientOf(0.02, 0.02), 2.0 / 3.0, 1e-15);
}

TEST(SquareCoefficient, NearlyZeroRatioGivesZero)
{
    // The band is measured on |l/a|, not on either dimension: 1e-3 / 1e14 = 1e-17 lies inside
    // although neither number is tiny. The sign of the ratio does not matter here, so these
    // negative ratios give 0 and not NaN.
    const struct {
        double side;
        double length;
    } cases[] = {{0.01, 0}, {1e14, 1e-3}, {1e14, -1e-3}, {1, 2.2e-16}, {-1, 2.2e-16}};
    for (const auto& c : cases)
        EXPECT_EQ(CoefficientOf(c.side, c.length), 0.0) << c.side << ", " << c.length;
    // Just outside the band the formula is evaluated (and cancels badly there).
    EXPECT_NE(CoefficientOf(1, 2.3e-16), 0.0);
    // The zero coefficient carries through, since the length that divides is not zero.
    EXPECT_EQ(InductanceOf(1e14, 1e-3, 10), 0.0);
}

TEST(SquareCoilInductance, GivesTheReferenceValue)
{
    EXPECT_TRUE(AgreesTo(InductanceOf(0.01, 0.02, 10), "5.037128e-07"));
}

TEST(SquareCoilInductance, PitchGivesTheTurnsOfLengthOverPitch)
{
    Calculator byPitch;
    byPitch.SetSide(0.01);
    byPitch.SetLengthAndPitch(0.02, 0.002);
    EXPECT_EQ(byPitch.Calculate(), InductanceOf(0.01, 0.02, 10));

    Calculator fractional;
    // Length before side this time, the reverse of the first calculator, so the order of the
    // setters is covered as well.
    fractional.SetLengthAndPitch(0.025, 0.002);
    fractional.SetSide(0.01);
    const double first = fractional.Calculate();
    EXPECT_EQ(first, InductanceOf(0.01, 0.025, 12.5));
    EXPECT_EQ(fractional.Calculate(), first);
}

TEST(SquareCoilInductance, ScalesWithSideSquaredTurnsSquaredOverLength)
{
    const double a = 0.0123;
    const double l = 0.0456;
    const double n = 17;
    EXPECT_EQ(CoefficientOf(2 * a, 2 * l), CoefficientOf(a, l));
    // L goes with a² N² / l: 4 × 4 / 2 = 8. Doubling is exact in binary, so the comparison can be
    // exact.
    EXPECT_EQ(InductanceOf(2 * a, 2 * l, 2 * n), 8 * InductanceOf(a, l, n));
    EXPECT_EQ(InductanceOf(a, l, -n), InductanceOf(a, l, n));
}

TEST(SquareCoilInductance, NegativeRatioGivesNotANumberWithoutFault)
{
    const struct {
        double side;
        double length;
    } cases[] = {{-0.01, 0.02}, {0.01, -0.02}, {0.01, -1e-3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.side) + ", " + std::to_string(c.length));
        // Start at 0 so that a NaN found below must have been written by the lambda. FaultOf
        // returns only the fault, so the values come out by reference.
        double coefficient = 0;
        double inductance = 0;
        EXPECT_EQ(FaultOf([&] {
                      coefficient = CoefficientOf(c.side, c.length);
                      inductance = InductanceOf(c.side, c.length, 10);
                  }),
                  Fault::None);
        EXPECT_TRUE(std::isnan(coefficient));
        EXPECT_TRUE(std::isnan(inductance));
    }
}

TEST(SquareCoilInductance, BothDimensionsNegativeGiveANegativeInductance)
{
    EXPECT_EQ(CoefficientOf(-0.01, -0.02), CoefficientOf(0.01, 0.02));
    // The two signs cancel in the ratio, 2 as for the positive coil, and in the squared side.
    // Dividing by the negative length leaves the minus.
    EXPECT_EQ(InductanceOf(-0.01, -0.02, 10), -InductanceOf(0.01, 0.02, 10));
}

TEST(SquareCoilInductance, DegenerateCoilsEndInTheirFault)
{
    // Side 0 divides the length by zero, or 0 by 0 when the length is zero too. Length 0 alone
    // gives coefficient 0 and then 0/0, so it is an invalid operation here, whereas the round coil
    // reports a division by zero. The pitch rows fail in length / pitch.
    ExpectFaults(&Calculator::SetSide,
                 {
                     {"side 0", 0, 0.02, 10, 0, Fault::ZeroDivide},
                     {"side 0 and length 0", 0, 0, 10, 0, Fault::InvalidOp},
                     {"length 0", 0.01, 0, 10, 0, Fault::InvalidOp},
                     {"pitch 0", 0.01, 0.02, std::nullopt, 0, Fault::ZeroDivide},
                     {"pitch 0 and length 0", 0.01, 0, std::nullopt, 0, Fault::InvalidOp},
                 });
}

TEST(SquareCoilInductance, CalculationBeforeSetUpIsAnInvalidOperation)
{
    // Same outcome as side 0 with length 0.
    EXPECT_TRUE(EndsInFault(Fault::InvalidOp, [] { return Calculator().Calculate(); }));
}

TEST(SquareCoefficient, ZeroSideEndsInDivisionByZero)
{
    // The ratio 0.02 / 0 faults in the coefficient already, before any inductance is formed.
    EXPECT_TRUE(EndsInFault(Fault::ZeroDivide, [] { return CoefficientOf(0, 0.02); }));
}

}  // namespace

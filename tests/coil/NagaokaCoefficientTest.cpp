// The winding model's Nagaoka coefficient without multiprecision against the
// 50-digit one (ExactNagaokaCoefficient, Boost.Math's Carlson integrals).
//
// Method: K(k) and E(k) by Gauss's arithmetic-geometric mean, K = π / 2M and
// K − E = K · Σ 2^(n−1) c_n² (Abramowitz and Stegun, Handbook of Mathematical
// Functions, 17.6.1–17.6.4; L. V. King, On the Direct Numerical Calculation
// of Elliptic Functions and Integrals, 1924), for short coils E(k) − k from
// the mean of 1 and k through Legendre's relation (A&S 17.3.13), all in
// double-double arithmetic (T. J. Dekker, A floating-point technique for
// extending the available precision, Numer. Math. 18, 1971).
//
// Where a rare shape's two doubles could differ by a unit in the last place,
// the inductance the program shows (FloatToStr) must still be the same; the
// references beyond the 50-digit coefficient's reach come from
// tools/reference_values.py (mpmath, Carlson's R_F and R_D).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

#include "../support/NumericChecks.h"
#include "KaSolenoidInductance.h"
#include "NagaokaCoefficient.h"
#include "NumberFormatting.h"
#include "Winding.h"

namespace {

constexpr double kTurns = 25;

template <class Coefficient>
double InductanceWith(double radius, double length)
{
    SolenoidInductance<double, Coefficient> calculator;
    calculator.SetRadius(radius);
    calculator.SetLengthAndTurns(length, kTurns);
    return calculator.Calculate();
}

// The same double as the exact coefficient, or a neighbour of it that leaves
// the shown inductance as it is. Returns whether the doubles differ.
bool ExpectAsExact(double radius, double length)
{
    const double exact = ExactNagaokaCoefficient(radius, length);
    const double fast = FastNagaokaCoefficient(radius, length);
    if (fast == exact) return false;
    EXPECT_EQ(fast, std::nextafter(exact, fast)) << "more than one unit from the exact " << exact;
    EXPECT_EQ(FloatToStr(InductanceWith<FastNagaoka>(radius, length)),
              FloatToStr(InductanceWith<ExactNagaoka>(radius, length)));
    return true;
}

TEST(FastNagaoka, GivesTheExactCoefficientFromAThousandthToAThousandDiameters)
{
    // D = 1 m, where l / D is the length itself, and the winding benchmark's
    // 20.86 mm current sheet, where the ratio is rounded once more.
    for (const double diameter : {1.0, 20.86e-3}) {
        constexpr int points = 3000;
        int differing = 0;
        for (int i = 0; i <= points; ++i) {
            const double lengthToDiameter = std::pow(10.0, -3 + 6.0 * i / points);
            SCOPED_TRACE(::testing::Message() << "D " << diameter << ", l/D " << lengthToDiameter);
            differing += ExpectAsExact(diameter / 2, lengthToDiameter * diameter);
        }
        EXPECT_LE(differing, 3) << "of " << points + 1 << " shapes with D " << diameter;
    }
}

TEST(FastNagaoka, GivesTheExactCoefficientAtAwkwardShapes)
{
    const double one = 1;
    const double eighth = 0.125;  // where E(k) − k changes its form
    const double ratios[] = {1e-3, 1e3, one, std::nextafter(one, 0.0), std::nextafter(one, 2.0),
                             eighth, std::nextafter(eighth, 0.0), std::nextafter(eighth, 1.0),
                             1.0 / 3, 0.1, 10,
                             // One turn of 0.05 mm wire on a 1 m former; 29 turns of 0.86 mm on 20
                             // mm; 2000 turns of 0.1 mm on 5 mm.
                             5e-5, 29 * 0.86 / 20.86, 2000 * 0.1 / 5.1, 1e-6, 1e-9, 1e-12, 1e6, 1e9,
                             1e12, 1e15, 5e15, 1e16};
    for (const double radius : {0.5, 1.5e-3, 2e-7, 1e3}) {
        for (const double ratio : ratios) {
            SCOPED_TRACE(::testing::Message() << "r " << radius << ", l/D " << ratio);
            EXPECT_FALSE(ExpectAsExact(radius, ratio * 2 * radius));
        }
    }
}

// For the shortest and the longest coils the 50-digit coefficient loses the
// digits that E(k) − k and (k'² / k²)(K − E) cancel; the fast one is still the
// correctly rounded value there.
TEST(FastNagaoka, IsTheRoundedCoefficientWhereFiftyDigitsAreTooFew)
{
    const struct {
        double ratio;  // l / 2r
        const char* coefficient;
    } references[] = {
        {1e-300, "4.403255918420834712439268e-298"},
        {1e-100, "1.471513522903123668057134e-98"},
        {1e-40, "5.919908042478103083108808e-39"},
        {1e-20, "2.988165646960392373296497e-19"},
        // Either side of where the coefficient is taken as (2q / π)(K − 1/2).
        {0x1p-60, "2.345389900760501316961153e-17"},
        {std::nextafter(0x1p-60, 0.0), "2.345389900760501062700991e-17"},
        {5e15, "0.9999999999999999151173637"},
        {1e17, "0.9999999999999999957558682"},
    };
    for (const auto& r : references) {
        SCOPED_TRACE(::testing::Message() << "l/2r = " << r.ratio);
        EXPECT_EQ(FastNagaokaCoefficient(0.5, r.ratio), std::strtod(r.coefficient, nullptr));
    }
}

TEST(FastNagaoka, HasTheExactCoefficientsSpecialCases)
{
    EXPECT_EQ(FastNagaokaCoefficient(0.0, 0.02), 1.0);
    EXPECT_EQ(FastNagaokaCoefficient(-0.0, 0.02), 1.0);
    EXPECT_EQ(FastNagaokaCoefficient(0.0, 0.0), 1.0);
    for (const double radius : {0.01, -0.01}) {
        SCOPED_TRACE(::testing::Message() << "r " << radius);
        EXPECT_EQ(FaultOf([&] { FastNagaokaCoefficient(radius, 0.0); }), Fault::ZeroDivide);
        EXPECT_EQ(FaultOf([&] { ExactNagaokaCoefficient(radius, 0.0); }), Fault::ZeroDivide);
        // The signs do not matter: the shape is q².
        EXPECT_EQ(FastNagaokaCoefficient(radius, -0.02), ExactNagaokaCoefficient(radius, -0.02));
        EXPECT_EQ(FastNagaokaCoefficient(radius, 0.02), ExactNagaokaCoefficient(0.01, 0.02));
    }
}

TEST(FastNagaoka, PassesANaNThroughAndGivesOneWhereTheCoefficientRoundsToIt)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(std::isnan(FastNagaokaCoefficient(0.01, nan)));
    EXPECT_TRUE(std::isnan(FastNagaokaCoefficient(nan, 0.02)));
    // An endless coil has none, as with the exact coefficient.
    const double endless = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(std::isnan(FastNagaokaCoefficient(0.01, endless)));
    EXPECT_TRUE(std::isnan(ExactNagaokaCoefficient(0.01, endless)));
    EXPECT_EQ(FastNagaokaCoefficient(0.5, 0x1p60), 1.0);
    EXPECT_EQ(FastNagaokaCoefficient(0.5, 1e300), 1.0);
    // Computed just short of the cut, it is 1 already.
    EXPECT_EQ(FastNagaokaCoefficient(0.5, std::nextafter(0x1p60, 0.0)), 1.0);
}

// The exact products by the processor's fused multiply-add, which the
// coefficient takes from l/2r = 2^-60 up to where it is 1, give the split
// products' doubles there; below, where the means come near the subnormals,
// they need not (at l/2r = 1.0548e-310 they do not), and the coefficient
// keeps to the split ones.
TEST(FastNagaoka, FusedProductsGiveTheSplitProductsCoefficient)
{
    if (!ProcessorHasFusedMultiplyAdd()) GTEST_SKIP() << "no fused multiply-add";
    std::vector<double> ratios;
    constexpr int points = 12000;
    for (int i = 0; i <= points; ++i) {
        const double ratio = std::pow(2.0, -60 + 120.0 * i / points);
        ratios.push_back(std::clamp(ratio, 0x1p-60, std::nextafter(0x1p60, 0.0)));
    }
    for (const double edge : {0x1p-60, 0.125, 1.0, 0x1p60}) {
        ratios.push_back(std::nextafter(edge, 0.0));
        ratios.push_back(edge);
        ratios.push_back(std::nextafter(edge, 2 * edge));
    }
    for (const double radius : {0.5, 10.43e-3, 1e-300, 1e300}) {
        for (const double ratio : ratios) {
            const double length = ratio * 2 * radius;
            if (!std::isfinite(length) || !(length / (2 * radius) >= 0x1p-60)) continue;
            SCOPED_TRACE(::testing::Message() << "r " << radius << ", l " << length);
            const double split = FastNagaokaCoefficientWith(ExactProducts::Split, radius, length);
            EXPECT_EQ(FastNagaokaCoefficientWith(ExactProducts::Fused, radius, length), split);
            EXPECT_EQ(FastNagaokaCoefficient(radius, length), split);
        }
    }
}

TEST(FastNagaoka, GivesTheSplitProductsCoefficientDownToTheSubnormals)
{
    for (const double ratio :
         {4.9e-324, 1.7944464256954074e-320, 9.9999999848168381e-316, 1.0547999999999939e-310,
          1e-300, 1e-200, 1e-30, std::nextafter(0x1p-60, 0.0), 0x1p-60}) {
        SCOPED_TRACE(::testing::Message() << "l/2r " << ratio);
        EXPECT_EQ(FastNagaokaCoefficient(0.5, ratio),
                  FastNagaokaCoefficientWith(ExactProducts::Split, 0.5, ratio));
    }
}

// The winding model takes its current sheet from the fast coefficient: the
// same inductance as the exact solenoid, coil for coil.
TEST(FastNagaoka, LeavesTheWindingModelsCurrentSheetAsTheExactSolenoids)
{
    const struct {
        double formerMm, wireMm, overallMm, pitchMm, turns;
    } coils[] = {
        {20, 0.8, 0.86, 0, 29},   {1000, 0.05, 0.05, 0, 1}, {5, 0.1, 0.11, 0, 2000},
        {12, 1.0, 1.0, 2.5, 7.5}, {60, 2.0, 2.1, 3.0, 1.5}, {3, 0.2, 0.22, 0.3, 150},
    };
    for (const auto& c : coils) {
        SCOPED_TRACE(::testing::Message() << c.formerMm << " mm former, " << c.turns << " turns");
        winding::WindingInput input;
        input.formerDiameter = c.formerMm * 1e-3;
        input.wire = winding::MakeWireWithOverallDiameter(c.wireMm * 1e-3, c.overallMm * 1e-3);
        input.pitch = c.pitchMm * 1e-3;
        input.turns = c.turns;
        const winding::WindingResult r = winding::AnalyseWinding(input);

        ExactInductanceCalculator<double> exact;
        exact.SetRadius(r.currentSheetDiameter / 2);
        exact.SetLengthAndTurns(r.turns * r.pitch, r.turns);
        EXPECT_EQ(r.currentSheetInductance, exact.Calculate());
    }
}

}  // namespace

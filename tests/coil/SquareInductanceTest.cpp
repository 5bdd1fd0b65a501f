// The square coil with a chosen coefficient: the exact one evaluates the
// windows' closed form without its cancellations, at every ratio of length to
// side, and the windows' inductance is refused where it has cancelled to
// nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "../support/CoilChecks.h"
#include "../support/NumericChecks.h"
#include "KaInductanceCalculator_Square.h"
#include "KaSquareInductance.h"
#include "Reports.h"
#include "Utf8.h"

namespace {

using ExactSquare = ExactInductanceCalculator_Square<double>;

double WindowsCoefficient(double side, double length)
{
    TKaNagaokaCoefficient_Square<double> coefficient;
    coefficient.SetSide(side);
    coefficient.SetLength(length);
    return coefficient.Calculate();
}

template <class Calculator>
double InductanceOf(double side, double length, double turns)
{
    Calculator calculator;
    calculator.SetSide(side);
    calculator.SetLengthAndTurns(length, turns);
    return calculator.Calculate();
}

// tools/square_reference.py evaluates the closed form as it stands with
// mpmath, at a precision that grows with the cancellation (up to 1280 digits),
// at the double nearest to each ratio. The exact coefficient takes series
// below 1e-8 and above 1e8, so the references straddle both switches.
TEST(ExactSquareCoefficient, AgreesWithTheClosedFormAtHighPrecisionAtEveryRatio)
{
    const struct {
        double ratio;  // length over side
        const char* coefficient;
    } references[] = {
        {1e-300, "4.40223537105596093996996e-298"}, {1e-20, "2.977960173311654649419102e-19"},
        {1e-12, "1.805263215104591609491792e-11"},  {1e-9, "1.365501855798134519497604e-8"},
        {9.99e-9, "1.217759451612442146620522e-7"}, {1.001e-8, "1.220069957152040122860718e-7"},
        {1e-5, "7.791535888799169232447807e-5"},    {0.001, "4.860003573255677695929004e-3"},
        {0.1, "1.949223663591192763344024e-1"},     {1, "6.666666666666666666666667e-1"},
        {2, "8.01683847211161935053801e-1"},        {10, "9.542688076129046739559876e-1"},
        {1000, "9.995269581505072275311181e-1"},    {9.99e7, "9.999999952632532250631033e-1"},
        {1.001e8, "9.999999952727172545516575e-1"}, {1e12, "9.999999999995267989955908e-1"},
        {1e20, "9.99999999999999999995268e-1"},     {1e300, "1.0"},
    };
    for (const auto& r : references) {
        SCOPED_TRACE(::testing::Message() << "l/a = " << r.ratio);
        const long double expected = std::strtold(r.coefficient, nullptr);
        // Rounded once from 50 digits or from a series whose first omitted
        // term is below 1e-19: within one unit of the last place.
        const long double lastPlace = std::abs(expected) * 0x1p-52L;
        EXPECT_LE(std::abs(ExactSquareCoefficient(1, r.ratio) - expected), lastPlace);
        // The ratio alone counts: a side of a power of two keeps it exact.
        EXPECT_EQ(ExactSquareCoefficient(0.25, 0.25 * r.ratio), ExactSquareCoefficient(1, r.ratio));
        EXPECT_EQ(ExactSquareCoefficient(-4, -4 * r.ratio), ExactSquareCoefficient(1, r.ratio));
    }
}

// Where the windows' closed form cancels in the extended format, the exact
// coefficient keeps its value; for a realistic coil the two agree closely.
TEST(ExactSquareCoefficient, DepartsFromTheWindowsOnlyAtExtremeRatios)
{
    const auto departure = [](double ratio) {
        return WindowsCoefficient(1, ratio) / ExactSquareCoefficient(1, ratio) - 1;
    };
    EXPECT_LT(departure(1e-9), -1);  // the windows' coefficient is negative here
    EXPECT_GT(std::abs(departure(1e-8)), 0.01);
    for (const double ratio : {0.1, 0.5, 1.0, 2.0, 10.0, 100.0})
        EXPECT_LT(std::abs(departure(ratio)), 1e-14) << ratio;
    EXPECT_LT(std::abs(departure(0.01)), 1e-12);
    EXPECT_GT(std::abs(departure(1e8)), 1e-9);
}

TEST(ExactSquareCoefficient, LimitsSignsAndFaultsAreTheWindows)
{
    EXPECT_EQ(ExactSquareCoefficient(0.01, 0.0), 0.0);
    EXPECT_TRUE(std::isnan(ExactSquareCoefficient(-0.01, 0.02)));
    EXPECT_TRUE(std::isnan(ExactSquareCoefficient(0.01, -1e-20)));
    EXPECT_TRUE(EndsInFault(Fault::ZeroDivide, [] { return ExactSquareCoefficient(0, 0.02); }));
    EXPECT_EQ(InductanceOf<ExactSquare>(-0.01, -0.02, 10),
              -InductanceOf<ExactSquare>(0.01, 0.02, 10));
    ExpectFaults(&ExactSquare::SetSide,
                 {
                     {"side 0", 0, 0.02, 10, 0, Fault::ZeroDivide},
                     {"side 0 and length 0", 0, 0, 10, 0, Fault::InvalidOp},
                     {"length 0", 0.01, 0, 10, 0, Fault::InvalidOp},
                     {"pitch 0", 0.01, 0.02, std::nullopt, 0, Fault::ZeroDivide},
                     {"pitch 0 and length 0", 0.01, 0, std::nullopt, 0, Fault::InvalidOp},
                 });
}

// The rest of the model is the windows' square coil: with the coefficient
// that the windows give bit for bit (l/a = 10), the inductance is theirs too.
TEST(ExactSquareInductance, IsTheWindowsProductOfTheExactCoefficient)
{
    EXPECT_EQ(ExactSquareCoefficient(0.01, 0.1), WindowsCoefficient(0.01, 0.1));
    EXPECT_EQ(InductanceOf<ExactSquare>(0.01, 0.1, 40),
              InductanceOf<TKaInductanceCalculator_Square<double>>(0.01, 0.1, 40));

    // A 10 mm square loop 1e-11 mm long (x = 1e-12), where the windows' formula
    // gives a negative value: μ0 a N² · 2/π · (ln(2/x) + √2 − ½ − ln(1 + √2) + x/3),
    // the expansion's terms to x², of which the next is about 1e-21 of them.
    const double mu0 = 1.2566370614359173e-06;
    const double pi = 3.14159265358979323846;
    const double x = 1e-12;
    const double loop =
        mu0 * 0.01 * 2 / pi *
        (std::log(2 / x) + std::sqrt(2.0) - 0.5 - std::log1p(std::sqrt(2.0)) + x / 3);
    EXPECT_NEAR(InductanceOf<ExactSquare>(0.01, 1e-14, 1), loop, loop * 1e-15);
    EXPECT_LT(InductanceOf<TKaInductanceCalculator_Square<double>>(0.01, 1e-11, 1), 0);
}

TEST(SquareInductanceCheck, RefusesANonPositiveInductanceOfAPositiveCoil)
{
    const std::string message = std::string(reports::SquareFormulaCancels());
    const struct {
        double inductance, side, length, turnsOrPitch;
        bool refused;
    } cases[] = {
        {-4.6e-7, 0.01, 1e-11, 1, true},  {0.0, 1e14, 1e-3, 10, true},
        {-0.0, 0.01, 1e-11, 1e-3, true},  {5.04e-7, 0.01, 0.02, 10, false},
        {-1e-6, -0.01, -0.02, 10, false}, {0.0, 0.01, 0.02, 0, false},
        {-1e-6, 0.01, 0.02, -10, false},  {1e-300, 0.01, 1e-11, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.inductance << " from " << c.side << ", " << c.length
                                          << ", " << c.turnsOrPitch);
        try {
            EXPECT_EQ(
                RefuseCancelledSquareInductance(c.inductance, c.side, c.length, c.turnsOrPitch),
                c.inductance);
            EXPECT_FALSE(c.refused);
        } catch (const std::range_error& e) {
            EXPECT_TRUE(c.refused);
            EXPECT_EQ(e.what(), message);
        }
    }
    // What the windows' model gives for the shortest of those coils.
    EXPECT_THROW(
        RefuseCancelledSquareInductance(
            InductanceOf<TKaInductanceCalculator_Square<double>>(0.01, 1e-11, 1), 0.01, 1e-11, 1),
        std::range_error);
}

}  // namespace

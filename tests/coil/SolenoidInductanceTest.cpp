// The solenoid with a chosen coefficient: with the windows' coefficient it is
// the windows' model to the last bit; with the exact one it agrees with
// coefficients computed independently.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "../support/NumericChecks.h"
#include "KaInductanceCalculator.h"
#include "KaSolenoidInductance.h"

namespace {

struct WindowsNagaoka {
    double operator()(double radius, double length) const
    {
        TKaNagaokaCoefficient<double> coefficient;
        coefficient.SetRadius(radius);
        coefficient.SetLength(length);
        return coefficient.Calculate();
    }
};

struct Coil {
    double radius, length;
    double turns;  // by pitch when 0
    double pitch;
};

const Coil coils[] = {
    {0.01, 0.02, 10, 0},  {0.005, 0.05, 25, 0},   {0.0125, 0.0003, 3.5, 0},
    {0.5, 1000, 1e5, 0},  {0.01, 0.02, 0, 0.002}, {0.0033, 0.017, 0, 0.00071},
    {-0.01, 0.02, 10, 0}, {0.01, 0.02, -40, 0},   {0.0, 0.02, 10, 0},
};

template <class Calculator>
double InductanceOf(Calculator calculator, const Coil& coil)
{
    calculator.SetRadius(coil.radius);
    if (coil.turns != 0)
        calculator.SetLengthAndTurns(coil.length, coil.turns);
    else
        calculator.SetLengthAndPitch(coil.length, coil.pitch);
    return calculator.Calculate();
}

TEST(SolenoidInductance, WithTheWindowsCoefficientIsTheWindowsModelBitForBit)
{
    for (const Coil& coil : coils) {
        SCOPED_TRACE(::testing::Message() << "r " << coil.radius << ", l " << coil.length << ", N "
                                          << coil.turns << ", p " << coil.pitch);
        EXPECT_EQ(InductanceOf(SolenoidInductance<double, WindowsNagaoka>(), coil),
                  InductanceOf(TKaInductanceCalculator<double>(), coil));
    }
}

TEST(SolenoidInductance, FaultsLikeTheWindowsModel)
{
    for (const Coil& coil : {Coil{0.01, 0.0, 10, 0}, Coil{0.01, 0.02, 0, 0.0}}) {
        const Fault windows =
            FaultOf([&] { InductanceOf(TKaInductanceCalculator<double>(), coil); });
        ASSERT_NE(windows, Fault::None);
        EXPECT_TRUE(EndsInFault(windows, [&] {
            return InductanceOf(SolenoidInductance<double, WindowsNagaoka>(), coil);
        }));
        EXPECT_TRUE(EndsInFault(
            windows, [&] { return InductanceOf(ExactInductanceCalculator<double>(), coil); }));
    }
}

// tools/reference_values.py computes these with mpmath's elliptic integrals
// at 50 digits, independently of Boost.Math.
TEST(ExactNagaoka, AgreesWithIndependentlyComputedCoefficients)
{
    const struct {
        double ratio;  // l / 2r
        const char* coefficient;
    } references[] = {
        {0.001, "0.0049618467876171733987"}, {0.002, "0.0090411548128336873616"},
        {0.01, "0.034960245774116152786"},   {0.1, "0.20332351752191326332"},
        {0.5, "0.52551002425192747597"},     {1, "0.68842260732037668632"},
        {2, "0.81813575193470316369"},       {10, "0.9588071242037229345"},
        {100, "0.99576836802797100698"},
    };
    for (const auto& r : references) {
        SCOPED_TRACE(::testing::Message() << "l/2r = " << r.ratio);
        const double expected = std::strtod(r.coefficient, nullptr);
        const double lastPlace = std::nextafter(expected, 2.0) - expected;
        // Rounded once from 50 digits: within one unit of the last place.
        EXPECT_NEAR(ExactNagaoka()(0.5, r.ratio), expected, lastPlace);
        EXPECT_NEAR(ExactNagaoka()(0.003, 0.006 * r.ratio), expected, lastPlace);
    }
}

// Where the windows' 100 Simpson panels meet the pole of K(k), the two part:
// the windows' value is far off for very short coils and close for long ones.
TEST(ExactNagaoka, DepartsFromTheWindowsOnlyForShortCoils)
{
    const auto departure = [](double ratio) {
        return WindowsNagaoka()(0.5, ratio) / ExactNagaoka()(0.5, ratio) - 1;
    };
    EXPECT_GT(departure(0.002), 0.1);
    EXPECT_LT(std::abs(departure(0.01)), 0.01);
    EXPECT_GT(std::abs(departure(0.01)), 1e-3);
    EXPECT_LT(std::abs(departure(1)), 1e-12);
    EXPECT_LT(std::abs(departure(10)), 1e-12);
}

TEST(ExactNagaoka, ACoilWithoutCrossSectionHasTheCoefficientOne)
{
    EXPECT_EQ(ExactNagaoka()(0.0, 0.02), 1.0);
    EXPECT_EQ(ExactNagaoka()(-0.0, 0.02), 1.0);
}

}  // namespace

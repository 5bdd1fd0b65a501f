// The start of the round solenoid's length searches, which depends on the
// radius.

#include <gtest/gtest.h>

#include "InverseCalculatorList.h"

namespace {

using namespace inverse_testing;

// Below a radius of about 47.5 mm the length search starts at 1e-9 m, exactly
// as a plain bisection of the objective over [1e-9, 100] does.
TEST(InverseCalculators, LengthSearchOfSmallerCoilsIsThePlainBracket)
{
    TKaLengthCalculator_Turns<double> calculator;
    calculator.SetInductanceRadiusAndTurns(1e-6, 0.047, 10);
    EXPECT_EQ(calculator.Calculate(), 0.83163369698956346);

    for (const Coil& coil : coils) {
        if (coil.size > 0.047) continue;
        SCOPED_TRACE(coil.size);
        const double wanted = Solenoid(coil.size, coil.length, coil.turns);
        TKaLengthCalculator_Turns<double> fromTurns;
        fromTurns.SetInductanceRadiusAndTurns(wanted, coil.size, coil.turns);
        TKaLengthCalculator_Pitch<double> fromPitch;
        fromPitch.SetInductanceRadiusAndPitch(wanted, coil.size, coil.Pitch());
        int trials = 0;
        const auto plain = [&](auto& searched) {
            const boost::function1<double, double> objective = [&](double x) {
                return searched.Evaluate(x);
            };
            return TKaBisection<double>::bisection(objective, 1e-9, 100.0, 10000, trials);
        };
        EXPECT_EQ(fromTurns.Calculate(), plain(fromTurns));
        EXPECT_EQ(fromPitch.Calculate(), plain(fromPitch));
    }
}

// From about 47.5 mm of radius the model cannot take 1e-9 m; the search starts
// at a fixed small ratio of length to diameter, where the objective still has
// the sign of a very short coil.
TEST(InverseCalculators, LengthOfLargeDiameterCoilsIsFound)
{
    EXPECT_THROW(Solenoid(0.05, 1e-9, 10), EZeroDivide);

    const double radii[] = {0.0475, 0.05, 0.15, 0.5};
    for (const double radius : radii) {
        SCOPED_TRACE(radius);
        const double shortest = ShortestSolenoidLength(radius);
        EXPECT_GT(shortest, 1e-9);
        EXPECT_LT(shortest, 1e-7 * radius);

        for (const double wanted : {1e-7, 1e-6, 1e-4}) {
            TKaLengthCalculator_Turns<double> fromTurns;
            fromTurns.SetInductanceRadiusAndTurns(wanted, radius, 10);
            EXPECT_GT(fromTurns.Evaluate(shortest), 0);
            TKaLengthCalculator_Pitch<double> fromPitch;
            fromPitch.SetInductanceRadiusAndPitch(wanted, radius, 0.001);
            EXPECT_LT(fromPitch.Evaluate(shortest), 0);
        }
    }
    for (const double radius : {0.001, 0.01, 0.047, -0.047, 0.0})
        EXPECT_EQ(ShortestSolenoidLength(radius), 1e-9);

    // 1 μH with 10 turns on 100 mm and on 300 mm diameter.
    for (const double radius : {0.05, 0.15}) {
        TKaLengthCalculator_Turns<double> calculator;
        calculator.SetInductanceRadiusAndTurns(1e-6, radius, 10);
        const double length = calculator.Calculate();
        EXPECT_TRUE(
            SatisfiesStopRules([&](double x) { return Solenoid(radius, x, 10) - 1e-6; }, length));
    }
}

}  // namespace

#pragma once
// The eleven inverse calculators, each described once for the case tables of
// the inverse-calculator tests: how it is set up, what it seeks in a coil and
// which model it inverts.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "KaInverseCalculators.h"
#include "KaInverseCalculators_Square.h"

namespace inverse_testing {

inline double Solenoid(double radius, double length, double turns)
{
    TKaInductanceCalculator<double> model;
    model.SetRadius(radius);
    model.SetLengthAndTurns(length, turns);
    return model.Calculate();
}

inline double SolenoidPitch(double radius, double length, double pitch)
{
    TKaInductanceCalculator<double> model;
    model.SetRadius(radius);
    model.SetLengthAndPitch(length, pitch);
    return model.Calculate();
}

inline double Square(double side, double length, double turns)
{
    TKaInductanceCalculator_Square<double> model;
    model.SetSide(side);
    model.SetLengthAndTurns(length, turns);
    return model.Calculate();
}

inline double SquarePitch(double side, double length, double pitch)
{
    TKaInductanceCalculator_Square<double> model;
    model.SetSide(side);
    model.SetLengthAndPitch(length, pitch);
    return model.Calculate();
}

// One coil: radius or side, length, turns (the pitch is length / turns).
struct Coil {
    double size, length, turns;
    double Pitch() const { return length / turns; }
};

// How a calculator's search started and how long it ran.
struct Search {
    std::vector<double> trials;
    double result;
};

// A calculator whose Evaluate records its arguments; Calculate must call it
// through the object, so the search shows up here.
template <typename Calculator>
struct Traced : Calculator {
    std::vector<double> trials;
    double Evaluate(double x) override
    {
        trials.push_back(x);
        return Calculator::Evaluate(x);
    }
};

template <typename Calculator, auto SetUp>
double Solve(double wanted, double first, double second)
{
    Calculator calculator;
    (calculator.*SetUp)(wanted, first, second);
    return calculator.Calculate();
}

template <typename Calculator, auto SetUp>
Search Trace(double wanted, double first, double second)
{
    Traced<Calculator> calculator;
    (calculator.*SetUp)(wanted, first, second);
    const double result = calculator.Calculate();
    return {calculator.trials, result};
}

// One calculator. Its set-up takes the wanted inductance and two fixed
// quantities in the order its name gives them (radius and length, …).
struct InverseCalculator {
    const char* name;
    // As the tool windows use it, and with every trial recorded.
    double (*solve)(double wanted, double first, double second);
    Search (*trace)(double wanted, double first, double second);
    // A coil's two fixed quantities in the set-up's order, the quantity
    // sought, and the model with that quantity replaced by x.
    std::function<std::pair<double, double>(const Coil&)> fixed;
    std::function<double(const Coil&)> sought;
    std::function<double(const Coil&, double x)> modelAt;
};

template <typename Calculator, auto SetUp>
InverseCalculator Describe(const char* name, std::function<std::pair<double, double>(const Coil&)> fixed,
                           std::function<double(const Coil&)> sought,
                           std::function<double(const Coil&, double x)> modelAt)
{
    return {name, &Solve<Calculator, SetUp>, &Trace<Calculator, SetUp>, std::move(fixed), std::move(sought),
            std::move(modelAt)};
}

using S = double;
using Fixed = std::pair<double, double>;

inline const InverseCalculator turns =
    Describe<TKaTurnsCalculator<S>, &TKaTurnsCalculator<S>::SetInductanceRadiusAndLength>(
        "turns", [](const Coil& c) { return Fixed{c.size, c.length}; }, [](const Coil& c) { return c.turns; },
        [](const Coil& c, double x) { return Solenoid(c.size, c.length, x); });

inline const InverseCalculator pitch =
    Describe<TKaPitchCalculator<S>, &TKaPitchCalculator<S>::SetInductanceRadiusAndLength>(
        "pitch", [](const Coil& c) { return Fixed{c.size, c.length}; }, [](const Coil& c) { return c.Pitch(); },
        [](const Coil& c, double x) { return SolenoidPitch(c.size, c.length, x); });

inline const InverseCalculator lengthFromTurns =
    Describe<TKaLengthCalculator_Turns<S>, &TKaLengthCalculator_Turns<S>::SetInductanceRadiusAndTurns>(
        "length from turns", [](const Coil& c) { return Fixed{c.size, c.turns}; },
        [](const Coil& c) { return c.length; }, [](const Coil& c, double x) { return Solenoid(c.size, x, c.turns); });

inline const InverseCalculator lengthFromPitch =
    Describe<TKaLengthCalculator_Pitch<S>, &TKaLengthCalculator_Pitch<S>::SetInductanceRadiusAndPitch>(
        "length from pitch", [](const Coil& c) { return Fixed{c.size, c.Pitch()}; },
        [](const Coil& c) { return c.length; },
        [](const Coil& c, double x) { return SolenoidPitch(c.size, x, c.Pitch()); });

inline const InverseCalculator radiusFromTurns =
    Describe<TKaRadiusCalculator_Turns<S>, &TKaRadiusCalculator_Turns<S>::SetInductanceLengthAndTurns>(
        "radius from turns", [](const Coil& c) { return Fixed{c.length, c.turns}; },
        [](const Coil& c) { return c.size; }, [](const Coil& c, double x) { return Solenoid(x, c.length, c.turns); });

inline const InverseCalculator radiusFromPitch =
    Describe<TKaRadiusCalculator_Pitch<S>, &TKaRadiusCalculator_Pitch<S>::SetInductanceLengthAndPitch>(
        "radius from pitch", [](const Coil& c) { return Fixed{c.length, c.Pitch()}; },
        [](const Coil& c) { return c.size; },
        [](const Coil& c, double x) { return SolenoidPitch(x, c.length, c.Pitch()); });

inline const InverseCalculator squareTurns =
    Describe<TKaTurnsCalculator_Square<S>, &TKaTurnsCalculator_Square<S>::SetInductanceSideAndLength>(
        "square turns", [](const Coil& c) { return Fixed{c.size, c.length}; }, [](const Coil& c) { return c.turns; },
        [](const Coil& c, double x) { return Square(c.size, c.length, x); });

inline const InverseCalculator squarePitch =
    Describe<TKaPitchCalculator_Square<S>, &TKaPitchCalculator_Square<S>::SetInductanceSideAndLength>(
        "square pitch", [](const Coil& c) { return Fixed{c.size, c.length}; },
        [](const Coil& c) { return c.Pitch(); },
        [](const Coil& c, double x) { return SquarePitch(c.size, c.length, x); });

inline const InverseCalculator squareLengthFromPitch =
    Describe<TKaLengthCalculator_Pitch_Square<S>, &TKaLengthCalculator_Pitch_Square<S>::SetInductanceSideAndPitch>(
        "square length from pitch", [](const Coil& c) { return Fixed{c.size, c.Pitch()}; },
        [](const Coil& c) { return c.length; },
        [](const Coil& c, double x) { return SquarePitch(c.size, x, c.Pitch()); });

inline const InverseCalculator squareSideFromTurns =
    Describe<TKaSideCalculator_Turns_Square<S>, &TKaSideCalculator_Turns_Square<S>::SetInductanceLengthAndTurns>(
        "square side from turns", [](const Coil& c) { return Fixed{c.length, c.turns}; },
        [](const Coil& c) { return c.size; }, [](const Coil& c, double x) { return Square(x, c.length, c.turns); });

inline const InverseCalculator squareSideFromPitch =
    Describe<TKaSideCalculator_Pitch_Square<S>, &TKaSideCalculator_Pitch_Square<S>::SetInductanceLengthAndPitch>(
        "square side from pitch", [](const Coil& c) { return Fixed{c.length, c.Pitch()}; },
        [](const Coil& c) { return c.size; },
        [](const Coil& c, double x) { return SquarePitch(x, c.length, c.Pitch()); });

inline const InverseCalculator* const everyCalculator[] = {
    &turns,           &pitch,           &lengthFromTurns, &lengthFromPitch,       &radiusFromTurns,
    &radiusFromPitch, &squareTurns,     &squarePitch,     &squareLengthFromPitch, &squareSideFromTurns,
    &squareSideFromPitch,
};

// Realistic coils, from a small RF coil to 100 mm and 300 mm diameter formers.
inline const Coil coils[] = {
    {0.01, 0.02, 10},    {0.005, 0.05, 25},  {0.0025, 0.01, 8},   {0.02, 0.1, 100},
    {0.047, 0.06, 15},   {0.05, 0.03, 12},   {0.05, 0.2, 40},     {0.15, 0.2, 30},
    {0.15, 0.05, 5},     {0.001, 0.004, 20}, {0.008, 0.3, 1000},  {0.03, 0.012, 3},
};

// The stop rules: the value at x is within ε of zero, or the objective changes
// sign within the last bracket around x, which is at most ε·max(1, |x|) wide.
inline ::testing::AssertionResult SatisfiesStopRules(const std::function<double(double)>& objective, double x)
{
    const double value = objective(x);
    if (!(std::abs(value) > KaEpsilon)) return ::testing::AssertionSuccess();
    const double reach = 2 * KaEpsilon * std::max(1.0, std::abs(x));
    const double below = objective(x - reach);
    const double above = objective(x + reach);
    if (!(below * above > 0)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "objective " << value << " at " << x << " keeps its sign nearby";
}

}  // namespace inverse_testing

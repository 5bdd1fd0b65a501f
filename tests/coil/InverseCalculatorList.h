#pragma once
// The eleven inverse calculators of the sheet's table, each described for the
// case tables of the inverse-calculator tests: how it is set up, what it
// seeks in a coil and which model it inverts.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Inverses.h"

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
    std::string name;
    // As the tool windows use it, and with every trial recorded.
    double (*solve)(double wanted, double first, double second);
    Search (*trace)(double wanted, double first, double second);
    // A coil's two fixed quantities in the set-up's order, the quantity
    // sought, and the model with that quantity replaced by x.
    std::function<std::pair<double, double>(const Coil&)> fixed;
    std::function<double(const Coil&)> sought;
    std::function<double(const Coil&, double x)> modelAt;
};

// What an entry of the sheet's table asks of a coil, written out from its
// shape, sought and given quantities alone.
template <class Entry>
InverseCalculator Describe()
{
    using sheet::Given;
    using sheet::Sought;
    const bool square = Entry::shape == sheet::Shape::Square;
    // "turns", "length from turns", "square side from pitch".
    std::string name = sheet::InverseName(Entry::shape, Entry::sought, Entry::given);
    if (!square) name.erase(0, std::string("solenoid ").size());

    // The model of the coil with one quantity replaced; the winding given as
    // turns or as pitch.
    const auto model = [square](double size, double length, double winding, bool byPitch) {
        if (square)
            return byPitch ? SquarePitch(size, length, winding) : Square(size, length, winding);
        return byPitch ? SolenoidPitch(size, length, winding) : Solenoid(size, length, winding);
    };
    const bool byPitch = Entry::given == Given::Pitch || Entry::sought == Sought::Pitch;
    const auto winding = [byPitch](const Coil& c) { return byPitch ? c.Pitch() : c.turns; };

    InverseCalculator described{
        name, &Entry::Solve, &Trace<typename Entry::Calculator, Entry::SetUp>, {}, {}, {}};
    switch (Entry::sought) {
    case Sought::Turns:
    case Sought::Pitch:
        described.fixed = [](const Coil& c) { return std::pair{c.size, c.length}; };
        described.sought = winding;
        described.modelAt = [=](const Coil& c, double x) {
            return model(c.size, c.length, x, byPitch);
        };
        break;
    case Sought::Length:
        described.fixed = [=](const Coil& c) { return std::pair{c.size, winding(c)}; };
        described.sought = [](const Coil& c) { return c.length; };
        described.modelAt = [=](const Coil& c, double x) {
            return model(c.size, x, winding(c), byPitch);
        };
        break;
    case Sought::Size:
        described.fixed = [=](const Coil& c) { return std::pair{c.length, winding(c)}; };
        described.sought = [](const Coil& c) { return c.size; };
        described.modelAt = [=](const Coil& c, double x) {
            return model(x, c.length, winding(c), byPitch);
        };
        break;
    }
    return described;
}

// The eleven of the sheet's table, in its order.
inline const std::vector<InverseCalculator> everyCalculator = [] {
    std::vector<InverseCalculator> all;
    sheet::ForEachInverse<sheet::WindowInverses>(
        [&]<class Entry>() { all.push_back(Describe<Entry>()); });
    return all;
}();

inline const InverseCalculator& Named(const std::string& name)
{
    for (const InverseCalculator& calculator : everyCalculator)
        if (calculator.name == name) return calculator;
    throw std::out_of_range("no inverse calculator " + name);
}

inline const InverseCalculator& turns = Named("turns");
inline const InverseCalculator& pitch = Named("pitch");
inline const InverseCalculator& lengthFromTurns = Named("length from turns");
inline const InverseCalculator& lengthFromPitch = Named("length from pitch");
inline const InverseCalculator& radiusFromTurns = Named("radius from turns");
inline const InverseCalculator& radiusFromPitch = Named("radius from pitch");
inline const InverseCalculator& squareTurns = Named("square turns");
inline const InverseCalculator& squarePitch = Named("square pitch");
inline const InverseCalculator& squareLengthFromPitch = Named("square length from pitch");
inline const InverseCalculator& squareSideFromTurns = Named("square side from turns");
inline const InverseCalculator& squareSideFromPitch = Named("square side from pitch");

// Realistic coils, from a small RF coil to 100 mm and 300 mm diameter formers.
inline const Coil coils[] = {
    {0.01, 0.02, 10},  {0.005, 0.05, 25},  {0.0025, 0.01, 8},  {0.02, 0.1, 100},
    {0.047, 0.06, 15}, {0.05, 0.03, 12},   {0.05, 0.2, 40},    {0.15, 0.2, 30},
    {0.15, 0.05, 5},   {0.001, 0.004, 20}, {0.008, 0.3, 1000}, {0.03, 0.012, 3},
};

// The stop rules: the value at x is within ε of zero, or the objective changes
// sign within the last bracket around x, which is at most ε·max(1, |x|) wide.
inline ::testing::AssertionResult SatisfiesStopRules(const std::function<double(double)>& objective,
                                                     double x)
{
    const double value = objective(x);
    if (!(std::abs(value) > MachineEpsilon)) return ::testing::AssertionSuccess();
    const double reach = 2 * MachineEpsilon * std::max(1.0, std::abs(x));
    const double below = objective(x - reach);
    const double above = objective(x + reach);
    if (!(below * above > 0)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "objective " << value << " at " << x << " keeps its sign nearby";
}

}  // namespace inverse_testing

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "KaInverseCalculators.h"
#include "KaInverseCalculators_Square.h"

namespace {

const std::string sameSignMessage =
    "KaMath: TKaBisection<T>::bisection: function(initial_x1) and function(initial_x2) are same sign";

double Solenoid(double radius, double length, double turns)
{
    TKaInductanceCalculator<double> model;
    model.SetRadius(radius);
    model.SetLengthAndTurns(length, turns);
    return model.Calculate();
}

double SolenoidPitch(double radius, double length, double pitch)
{
    TKaInductanceCalculator<double> model;
    model.SetRadius(radius);
    model.SetLengthAndPitch(length, pitch);
    return model.Calculate();
}

double Square(double side, double length, double turns)
{
    TKaInductanceCalculator_Square<double> model;
    model.SetSide(side);
    model.SetLengthAndTurns(length, turns);
    return model.Calculate();
}

double SquarePitch(double side, double length, double pitch)
{
    TKaInductanceCalculator_Square<double> model;
    model.SetSide(side);
    model.SetLengthAndPitch(length, pitch);
    return model.Calculate();
}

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

// One coil: radius or side, length, turns (the pitch is length / turns).
struct Coil {
    double size, length, turns;
    double Pitch() const { return length / turns; }
};

// One calculator, described by the quantity it seeks, the model with that
// quantity replaced by x, and the calculation itself.
struct Family {
    const char* name;
    std::function<double(const Coil&)> sought;
    std::function<double(const Coil&, double x)> modelAt;
    std::function<double(double wanted, const Coil&)> solve;
};

template <typename Calculator, auto SetUp>
double Solve(double wanted, double first, double second)
{
    Calculator calculator;
    (calculator.*SetUp)(wanted, first, second);
    return calculator.Calculate();
}

const Family solenoidFamilies[] = {
    {"turns", [](const Coil& c) { return c.turns; },
     [](const Coil& c, double x) { return Solenoid(c.size, c.length, x); },
     [](double L, const Coil& c) {
         return Solve<TKaTurnsCalculator<double>, &TKaTurnsCalculator<double>::SetInductanceRadiusAndLength>(
             L, c.size, c.length);
     }},
    {"pitch", [](const Coil& c) { return c.Pitch(); },
     [](const Coil& c, double x) { return SolenoidPitch(c.size, c.length, x); },
     [](double L, const Coil& c) {
         return Solve<TKaPitchCalculator<double>, &TKaPitchCalculator<double>::SetInductanceRadiusAndLength>(
             L, c.size, c.length);
     }},
    {"length from turns", [](const Coil& c) { return c.length; },
     [](const Coil& c, double x) { return Solenoid(c.size, x, c.turns); },
     [](double L, const Coil& c) {
         return Solve<TKaLengthCalculator_Turns<double>,
                      &TKaLengthCalculator_Turns<double>::SetInductanceRadiusAndTurns>(L, c.size, c.turns);
     }},
    {"length from pitch", [](const Coil& c) { return c.length; },
     [](const Coil& c, double x) { return SolenoidPitch(c.size, x, c.Pitch()); },
     [](double L, const Coil& c) {
         return Solve<TKaLengthCalculator_Pitch<double>,
                      &TKaLengthCalculator_Pitch<double>::SetInductanceRadiusAndPitch>(L, c.size, c.Pitch());
     }},
    {"radius from turns", [](const Coil& c) { return c.size; },
     [](const Coil& c, double x) { return Solenoid(x, c.length, c.turns); },
     [](double L, const Coil& c) {
         return Solve<TKaRadiusCalculator_Turns<double>,
                      &TKaRadiusCalculator_Turns<double>::SetInductanceLengthAndTurns>(L, c.length, c.turns);
     }},
    {"radius from pitch", [](const Coil& c) { return c.size; },
     [](const Coil& c, double x) { return SolenoidPitch(x, c.length, c.Pitch()); },
     [](double L, const Coil& c) {
         return Solve<TKaRadiusCalculator_Pitch<double>,
                      &TKaRadiusCalculator_Pitch<double>::SetInductanceLengthAndPitch>(L, c.length, c.Pitch());
     }},
};

const Family squareFamilies[] = {
    {"square turns", [](const Coil& c) { return c.turns; },
     [](const Coil& c, double x) { return Square(c.size, c.length, x); },
     [](double L, const Coil& c) {
         return Solve<TKaTurnsCalculator_Square<double>,
                      &TKaTurnsCalculator_Square<double>::SetInductanceSideAndLength>(L, c.size, c.length);
     }},
    {"square pitch", [](const Coil& c) { return c.Pitch(); },
     [](const Coil& c, double x) { return SquarePitch(c.size, c.length, x); },
     [](double L, const Coil& c) {
         return Solve<TKaPitchCalculator_Square<double>,
                      &TKaPitchCalculator_Square<double>::SetInductanceSideAndLength>(L, c.size, c.length);
     }},
    {"square length from pitch", [](const Coil& c) { return c.length; },
     [](const Coil& c, double x) { return SquarePitch(c.size, x, c.Pitch()); },
     [](double L, const Coil& c) {
         return Solve<TKaLengthCalculator_Pitch_Square<double>,
                      &TKaLengthCalculator_Pitch_Square<double>::SetInductanceSideAndPitch>(L, c.size, c.Pitch());
     }},
    {"square side from turns", [](const Coil& c) { return c.size; },
     [](const Coil& c, double x) { return Square(x, c.length, c.turns); },
     [](double L, const Coil& c) {
         return Solve<TKaSideCalculator_Turns_Square<double>,
                      &TKaSideCalculator_Turns_Square<double>::SetInductanceLengthAndTurns>(L, c.length, c.turns);
     }},
    {"square side from pitch", [](const Coil& c) { return c.size; },
     [](const Coil& c, double x) { return SquarePitch(x, c.length, c.Pitch()); },
     [](double L, const Coil& c) {
         return Solve<TKaSideCalculator_Pitch_Square<double>,
                      &TKaSideCalculator_Pitch_Square<double>::SetInductanceLengthAndPitch>(L, c.length, c.Pitch());
     }},
};

// Realistic coils, from a small RF coil to 100 mm and 300 mm diameter formers.
const Coil coils[] = {
    {0.01, 0.02, 10},    {0.005, 0.05, 25},  {0.0025, 0.01, 8},   {0.02, 0.1, 100},
    {0.047, 0.06, 15},   {0.05, 0.03, 12},   {0.05, 0.2, 40},     {0.15, 0.2, 30},
    {0.15, 0.05, 5},     {0.001, 0.004, 20}, {0.008, 0.3, 1000},  {0.03, 0.012, 3},
};

// The stop rules: the value at x is within ε of zero, or the objective changes
// sign within the last bracket around x, which is at most ε·max(1, |x|) wide.
::testing::AssertionResult SatisfiesStopRules(const std::function<double(double)>& objective, double x)
{
    const double value = objective(x);
    if (!(std::abs(value) > KaEpsilon)) return ::testing::AssertionSuccess();
    const double reach = 2 * KaEpsilon * std::max(1.0, std::abs(x));
    const double below = objective(x - reach);
    const double above = objective(x + reach);
    if (!(below * above > 0)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "objective " << value << " at " << x << " keeps its sign nearby";
}

void ExpectRoundTrips(const Family& family)
{
    SCOPED_TRACE(family.name);
    for (const Coil& coil : coils) {
        SCOPED_TRACE(::testing::Message() << "coil " << coil.size << ", " << coil.length << ", " << coil.turns);
        const double expected = family.sought(coil);
        const double wanted = family.modelAt(coil, expected);
        const double found = family.solve(wanted, coil);
        EXPECT_TRUE(SatisfiesStopRules([&](double x) { return family.modelAt(coil, x) - wanted; }, found));
        EXPECT_NEAR(found, expected, 1e-7 * expected);
    }
}

TEST(InverseCalculators, EverySolenoidResultReproducesTheWantedInductance)
{
    for (const Family& family : solenoidFamilies) ExpectRoundTrips(family);
}

TEST(InverseCalculators, EverySquareResultReproducesTheWantedInductance)
{
    for (const Family& family : squareFamilies) ExpectRoundTrips(family);
}

TEST(InverseCalculators, TenTurnReferenceCoils)
{
    TKaTurnsCalculator<double> solenoid;
    solenoid.SetInductanceRadiusAndLength(1.358891759e-06, 0.01, 0.02);
    const double turns = solenoid.Calculate();
    EXPECT_NEAR(turns, 10, 1e-8);
    EXPECT_NE(turns, 10);  // a real number, not rounded to whole turns
    EXPECT_EQ(solenoid.Calculate(), turns);

    TKaTurnsCalculator_Square<double> square;
    square.SetInductanceSideAndLength(5.037128e-07, 0.01, 0.02);
    EXPECT_NEAR(square.Calculate(), 10, 1e-5);
}

// How a calculator's search started and how long it ran.
struct Search {
    std::vector<double> trials;
    double result;
};

template <typename Calculator, auto SetUp>
Search Trace(double wanted, double first, double second)
{
    Traced<Calculator> calculator;
    (calculator.*SetUp)(wanted, first, second);
    const double result = calculator.Calculate();
    return {calculator.trials, result};
}

struct BracketCase {
    const char* name;
    std::function<Search()> run;
    double x1, x2;
};

TEST(InverseCalculators, SearchStartsAtTheEndsOfItsBracketAndEndsEarly)
{
    const BracketCase cases[] = {
        {"turns", [] { return Trace<TKaTurnsCalculator<double>, &TKaTurnsCalculator<double>::SetInductanceRadiusAndLength>(1e-6, 0.01, 0.02); }, 0.0, 10000.0},
        {"pitch", [] { return Trace<TKaPitchCalculator<double>, &TKaPitchCalculator<double>::SetInductanceRadiusAndLength>(1e-6, 0.01, 0.02); }, KaEpsilon, 100.0},
        {"length from turns", [] { return Trace<TKaLengthCalculator_Turns<double>, &TKaLengthCalculator_Turns<double>::SetInductanceRadiusAndTurns>(1e-6, 0.01, 10); }, 1e-9, 100.0},
        {"length from pitch", [] { return Trace<TKaLengthCalculator_Pitch<double>, &TKaLengthCalculator_Pitch<double>::SetInductanceRadiusAndPitch>(1e-6, 0.01, 0.002); }, 1e-9, 100.0},
        {"length from turns, 100 mm", [] { return Trace<TKaLengthCalculator_Turns<double>, &TKaLengthCalculator_Turns<double>::SetInductanceRadiusAndTurns>(1e-6, 0.05, 10); }, KaShortestSolenoidLength(0.05), 100.0},
        {"length from pitch, 300 mm", [] { return Trace<TKaLengthCalculator_Pitch<double>, &TKaLengthCalculator_Pitch<double>::SetInductanceRadiusAndPitch>(1e-6, 0.15, 0.002); }, KaShortestSolenoidLength(0.15), 100.0},
        {"radius from turns", [] { return Trace<TKaRadiusCalculator_Turns<double>, &TKaRadiusCalculator_Turns<double>::SetInductanceLengthAndTurns>(1e-6, 0.02, 10); }, 0.0, 100.0},
        {"radius from pitch", [] { return Trace<TKaRadiusCalculator_Pitch<double>, &TKaRadiusCalculator_Pitch<double>::SetInductanceLengthAndPitch>(1e-6, 0.02, 0.002); }, 0.0, 100.0},
        {"square turns", [] { return Trace<TKaTurnsCalculator_Square<double>, &TKaTurnsCalculator_Square<double>::SetInductanceSideAndLength>(1e-6, 0.01, 0.02); }, 0.0, 10000.0},
        {"square pitch", [] { return Trace<TKaPitchCalculator_Square<double>, &TKaPitchCalculator_Square<double>::SetInductanceSideAndLength>(1e-6, 0.01, 0.02); }, KaEpsilon, 100.0},
        {"square length from pitch", [] { return Trace<TKaLengthCalculator_Pitch_Square<double>, &TKaLengthCalculator_Pitch_Square<double>::SetInductanceSideAndPitch>(1e-6, 0.01, 0.002); }, KaEpsilon, 100.0},
        {"square side from turns", [] { return Trace<TKaSideCalculator_Turns_Square<double>, &TKaSideCalculator_Turns_Square<double>::SetInductanceLengthAndTurns>(1e-6, 0.02, 10); }, KaEpsilon, 100.0},
        {"square side from pitch", [] { return Trace<TKaSideCalculator_Pitch_Square<double>, &TKaSideCalculator_Pitch_Square<double>::SetInductanceLengthAndPitch>(1e-6, 0.02, 0.002); }, KaEpsilon, 100.0},
    };
    for (const BracketCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Search search = c.run();
        ASSERT_GE(search.trials.size(), 3u);
        EXPECT_EQ(search.trials[0], c.x1);
        EXPECT_EQ(search.trials[1], c.x2);
        EXPECT_EQ(search.trials.back(), search.result);
        EXPECT_LT(search.trials.size(), 100u);
    }
}

struct ReachCase {
    const char* name;
    std::function<double()> calculate;
};

TEST(InverseCalculators, InductanceOutOfReachIsTheSameSignError)
{
    using S = double;
    const ReachCase cases[] = {
        {"pitch, zero", [] { return Solve<TKaPitchCalculator<S>, &TKaPitchCalculator<S>::SetInductanceRadiusAndLength>(0, 0.01, 0.02); }},
        {"turns, negative", [] { return Solve<TKaTurnsCalculator<S>, &TKaTurnsCalculator<S>::SetInductanceRadiusAndLength>(-1e-6, 0.01, 0.02); }},
        {"pitch, negative", [] { return Solve<TKaPitchCalculator<S>, &TKaPitchCalculator<S>::SetInductanceRadiusAndLength>(-1e-6, 0.01, 0.02); }},
        {"radius from turns, negative", [] { return Solve<TKaRadiusCalculator_Turns<S>, &TKaRadiusCalculator_Turns<S>::SetInductanceLengthAndTurns>(-1e-6, 0.02, 10); }},
        {"radius from pitch, negative", [] { return Solve<TKaRadiusCalculator_Pitch<S>, &TKaRadiusCalculator_Pitch<S>::SetInductanceLengthAndPitch>(-1e-6, 0.02, 0.002); }},
        {"turns, beyond 10000 turns", [] { return Solve<TKaTurnsCalculator<S>, &TKaTurnsCalculator<S>::SetInductanceRadiusAndLength>(1.01 * Solenoid(0.01, 0.02, 10000), 0.01, 0.02); }},
        {"radius from turns, beyond 100 m", [] { return Solve<TKaRadiusCalculator_Turns<S>, &TKaRadiusCalculator_Turns<S>::SetInductanceLengthAndTurns>(1.01 * Solenoid(100, 0.02, 10), 0.02, 10); }},
        {"radius from pitch, beyond 100 m", [] { return Solve<TKaRadiusCalculator_Pitch<S>, &TKaRadiusCalculator_Pitch<S>::SetInductanceLengthAndPitch>(1.01 * SolenoidPitch(100, 0.02, 0.002), 0.02, 0.002); }},
        {"square turns, negative", [] { return Solve<TKaTurnsCalculator_Square<S>, &TKaTurnsCalculator_Square<S>::SetInductanceSideAndLength>(-1e-6, 0.01, 0.02); }},
        {"square pitch, negative", [] { return Solve<TKaPitchCalculator_Square<S>, &TKaPitchCalculator_Square<S>::SetInductanceSideAndLength>(-1e-6, 0.01, 0.02); }},
        {"square side from turns, negative", [] { return Solve<TKaSideCalculator_Turns_Square<S>, &TKaSideCalculator_Turns_Square<S>::SetInductanceLengthAndTurns>(-1e-6, 0.02, 10); }},
        {"square side from pitch, negative", [] { return Solve<TKaSideCalculator_Pitch_Square<S>, &TKaSideCalculator_Pitch_Square<S>::SetInductanceLengthAndPitch>(-1e-6, 0.02, 0.002); }},
        {"square turns, beyond 10000 turns", [] { return Solve<TKaTurnsCalculator_Square<S>, &TKaTurnsCalculator_Square<S>::SetInductanceSideAndLength>(1.01 * Square(0.01, 0.02, 10000), 0.01, 0.02); }},
        {"square side from turns, beyond 100 m", [] { return Solve<TKaSideCalculator_Turns_Square<S>, &TKaSideCalculator_Turns_Square<S>::SetInductanceLengthAndTurns>(1.01 * Square(100, 0.02, 10), 0.02, 10); }},
        {"square side from pitch, beyond 100 m", [] { return Solve<TKaSideCalculator_Pitch_Square<S>, &TKaSideCalculator_Pitch_Square<S>::SetInductanceLengthAndPitch>(1.01 * SquarePitch(100, 0.02, 0.002), 0.02, 0.002); }},
    };
    for (const ReachCase& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.calculate();
            ADD_FAILURE() << "no failure";
        } catch (const std::range_error& e) {
            EXPECT_EQ(e.what(), sameSignMessage);
        }
    }
}

TEST(InverseCalculators, ZeroInductanceEndsAtTheLowerEndWithoutATrial)
{
    using S = double;
    const std::function<Search()> cases[] = {
        [] { return Trace<TKaTurnsCalculator<S>, &TKaTurnsCalculator<S>::SetInductanceRadiusAndLength>(0, 0.01, 0.02); },
        [] { return Trace<TKaRadiusCalculator_Turns<S>, &TKaRadiusCalculator_Turns<S>::SetInductanceLengthAndTurns>(0, 0.02, 10); },
        [] { return Trace<TKaRadiusCalculator_Pitch<S>, &TKaRadiusCalculator_Pitch<S>::SetInductanceLengthAndPitch>(0, 0.02, 0.002); },
        [] { return Trace<TKaTurnsCalculator_Square<S>, &TKaTurnsCalculator_Square<S>::SetInductanceSideAndLength>(0, 0.01, 0.02); },
    };
    for (const auto& run : cases) {
        const Search search = run();
        EXPECT_EQ(search.result, 0.0);
        EXPECT_EQ(search.trials.size(), 2u);
    }
}

struct FaultCase {
    const char* name;
    std::function<double()> calculate;
    bool invalidOperation;  // otherwise a division by zero
};

TEST(InverseCalculators, FaultOfTheModelPassesOutUnchanged)
{
    using S = double;
    const FaultCase cases[] = {
        {"radius from zero pitch", [] { return Solve<TKaRadiusCalculator_Pitch<S>, &TKaRadiusCalculator_Pitch<S>::SetInductanceLengthAndPitch>(1e-6, 0.02, 0); }, false},
        {"length from zero pitch", [] { return Solve<TKaLengthCalculator_Pitch<S>, &TKaLengthCalculator_Pitch<S>::SetInductanceRadiusAndPitch>(1e-6, 0.01, 0); }, false},
        {"turns on a zero length", [] { return Solve<TKaTurnsCalculator<S>, &TKaTurnsCalculator<S>::SetInductanceRadiusAndLength>(1e-6, 0.01, 0); }, false},
        {"square turns on a zero side", [] { return Solve<TKaTurnsCalculator_Square<S>, &TKaTurnsCalculator_Square<S>::SetInductanceSideAndLength>(1e-6, 0, 0.02); }, false},
        {"square turns on a zero length", [] { return Solve<TKaTurnsCalculator_Square<S>, &TKaTurnsCalculator_Square<S>::SetInductanceSideAndLength>(1e-6, 0.01, 0); }, true},
        {"square side from zero pitch", [] { return Solve<TKaSideCalculator_Pitch_Square<S>, &TKaSideCalculator_Pitch_Square<S>::SetInductanceLengthAndPitch>(1e-6, 0.02, 0); }, false},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.invalidOperation)
            EXPECT_THROW(c.calculate(), EInvalidOp);
        else
            EXPECT_THROW(c.calculate(), EZeroDivide);
    }
}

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
        const auto plain = [&](auto& calculator) {
            const boost::function1<double, double> objective = [&](double x) { return calculator.Evaluate(x); };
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
        const double shortest = KaShortestSolenoidLength(radius);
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
    for (const double radius : {0.001, 0.01, 0.047, -0.047, 0.0}) EXPECT_EQ(KaShortestSolenoidLength(radius), 1e-9);

    // 1 μH with 10 turns on 100 mm and on 300 mm diameter.
    for (const double radius : {0.05, 0.15}) {
        TKaLengthCalculator_Turns<double> calculator;
        calculator.SetInductanceRadiusAndTurns(1e-6, radius, 10);
        const double length = calculator.Calculate();
        EXPECT_TRUE(SatisfiesStopRules([&](double x) { return Solenoid(radius, x, 10) - 1e-6; }, length));
    }
}

}  // namespace

// The inverse calculators on the exact models: every answer reproduces the
// wanted inductance to 1e-12 relative under the exact model, or the search
// ends with the error that no coil in its range gives it; never an end of the
// range that does not give it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>

#include "KaInverseCalculators.h"
#include "KaInverseCalculators_Square.h"
#include "KaSolenoidInductance.h"
#include "KaSquareInductance.h"
#include "Reports.h"
#include "Utf8.h"

namespace {

using S = double;
using Round = ExactInductanceCalculator<S>;
using Square = ExactInductanceCalculator_Square<S>;

// One coil: radius or side, length, turns; the pitch is length / turns.
struct Coil {
    double size, length, turns;
    double Pitch() const { return length / turns; }
};

double RoundByTurns(double radius, double length, double turns)
{
    Round model;
    model.SetRadius(radius);
    model.SetLengthAndTurns(length, turns);
    return model.Calculate();
}

double RoundByPitch(double radius, double length, double pitch)
{
    Round model;
    model.SetRadius(radius);
    model.SetLengthAndPitch(length, pitch);
    return model.Calculate();
}

double SquareByTurns(double side, double length, double turns)
{
    Square model;
    model.SetSide(side);
    model.SetLengthAndTurns(length, turns);
    return model.Calculate();
}

double SquareByPitch(double side, double length, double pitch)
{
    Square model;
    model.SetSide(side);
    model.SetLengthAndPitch(length, pitch);
    return model.Calculate();
}

template <typename Calculator, auto SetUp>
double Solve(double wanted, double first, double second)
{
    Calculator calculator;
    (calculator.*SetUp)(wanted, first, second);
    return calculator.Calculate();
}

// One exact calculator: its set-up's two fixed quantities of a coil, the
// quantity it seeks, the exact model with that quantity replaced by x, and the
// ends of its search.
struct ExactCalculator {
    const char* name;
    double (*solve)(double wanted, double first, double second);
    std::function<std::pair<double, double>(const Coil&)> fixed;
    std::function<double(const Coil&)> sought;
    std::function<double(const Coil&, double x)> modelAt;
    std::function<std::pair<double, double>(const Coil&)> range;
};

using Fixed = std::pair<double, double>;
const auto upTo100 = [](const Coil&) { return Fixed{MachineEpsilon, 100}; };
const auto zeroTo100 = [](const Coil&) { return Fixed{0, 100}; };
const auto shortestTo100 = [](const Coil& c) { return Fixed{ShortestSolenoidLength(c.size), 100}; };

const ExactCalculator calculators[] = {
    {"turns",
     Solve<TKaTurnsCalculator<S, Round>,
           &TKaTurnsCalculator<S, Round>::SetInductanceRadiusAndLength>,
     [](const Coil& c) {
         return Fixed{c.size, c.length};
     },
     [](const Coil& c) { return c.turns; },
     [](const Coil& c, double x) { return RoundByTurns(c.size, c.length, x); },
     [](const Coil&) {
         return Fixed{0, 10000};
     }},
    {"pitch",
     Solve<TKaPitchCalculator<S, Round>,
           &TKaPitchCalculator<S, Round>::SetInductanceRadiusAndLength>,
     [](const Coil& c) {
         return Fixed{c.size, c.length};
     },
     [](const Coil& c) { return c.Pitch(); },
     [](const Coil& c, double x) { return RoundByPitch(c.size, c.length, x); }, upTo100},
    {"length from turns",
     Solve<TKaLengthCalculator_Turns<S, Round>,
           &TKaLengthCalculator_Turns<S, Round>::SetInductanceRadiusAndTurns>,
     [](const Coil& c) {
         return Fixed{c.size, c.turns};
     },
     [](const Coil& c) { return c.length; },
     [](const Coil& c, double x) { return RoundByTurns(c.size, x, c.turns); }, shortestTo100},
    {"length from pitch",
     Solve<TKaLengthCalculator_Pitch<S, Round>,
           &TKaLengthCalculator_Pitch<S, Round>::SetInductanceRadiusAndPitch>,
     [](const Coil& c) {
         return Fixed{c.size, c.Pitch()};
     },
     [](const Coil& c) { return c.length; },
     [](const Coil& c, double x) { return RoundByPitch(c.size, x, c.Pitch()); }, shortestTo100},
    {"radius from turns",
     Solve<TKaRadiusCalculator_Turns<S, Round>,
           &TKaRadiusCalculator_Turns<S, Round>::SetInductanceLengthAndTurns>,
     [](const Coil& c) {
         return Fixed{c.length, c.turns};
     },
     [](const Coil& c) { return c.size; },
     [](const Coil& c, double x) { return RoundByTurns(x, c.length, c.turns); }, zeroTo100},
    {"radius from pitch",
     Solve<TKaRadiusCalculator_Pitch<S, Round>,
           &TKaRadiusCalculator_Pitch<S, Round>::SetInductanceLengthAndPitch>,
     [](const Coil& c) {
         return Fixed{c.length, c.Pitch()};
     },
     [](const Coil& c) { return c.size; },
     [](const Coil& c, double x) { return RoundByPitch(x, c.length, c.Pitch()); }, zeroTo100},
    {"square turns",
     Solve<TKaTurnsCalculator_Square<S, Square>,
           &TKaTurnsCalculator_Square<S, Square>::SetInductanceSideAndLength>,
     [](const Coil& c) {
         return Fixed{c.size, c.length};
     },
     [](const Coil& c) { return c.turns; },
     [](const Coil& c, double x) { return SquareByTurns(c.size, c.length, x); },
     [](const Coil&) {
         return Fixed{0, 10000};
     }},
    {"square pitch",
     Solve<TKaPitchCalculator_Square<S, Square>,
           &TKaPitchCalculator_Square<S, Square>::SetInductanceSideAndLength>,
     [](const Coil& c) {
         return Fixed{c.size, c.length};
     },
     [](const Coil& c) { return c.Pitch(); },
     [](const Coil& c, double x) { return SquareByPitch(c.size, c.length, x); }, upTo100},
    {"square length from pitch",
     Solve<TKaLengthCalculator_Pitch_Square<S, Square>,
           &TKaLengthCalculator_Pitch_Square<S, Square>::SetInductanceSideAndPitch>,
     [](const Coil& c) {
         return Fixed{c.size, c.Pitch()};
     },
     [](const Coil& c) { return c.length; },
     [](const Coil& c, double x) { return SquareByPitch(c.size, x, c.Pitch()); }, upTo100},
    {"square side from turns",
     Solve<TKaSideCalculator_Turns_Square<S, Square>,
           &TKaSideCalculator_Turns_Square<S, Square>::SetInductanceLengthAndTurns>,
     [](const Coil& c) {
         return Fixed{c.length, c.turns};
     },
     [](const Coil& c) { return c.size; },
     [](const Coil& c, double x) { return SquareByTurns(x, c.length, c.turns); }, upTo100},
    {"square side from pitch",
     Solve<TKaSideCalculator_Pitch_Square<S, Square>,
           &TKaSideCalculator_Pitch_Square<S, Square>::SetInductanceLengthAndPitch>,
     [](const Coil& c) {
         return Fixed{c.length, c.Pitch()};
     },
     [](const Coil& c) { return c.size; },
     [](const Coil& c, double x) { return SquareByPitch(x, c.length, c.Pitch()); }, upTo100},
};

const std::string noCoilMessage = std::string(reports::NoCoilInSearchRange());

// What one calculation ended with: an answer, or the no-solution error.
struct Outcome {
    bool solved;
    double answer;
};

Outcome SolveExact(const ExactCalculator& calculator, double wanted, const Coil& coil)
{
    const auto [first, second] = calculator.fixed(coil);
    try {
        return {true, calculator.solve(wanted, first, second)};
    } catch (const EKaNoCoilInRange& e) {
        EXPECT_EQ(e.what(), noCoilMessage);
        return {false, 0};
    }
}

double RelativeMiss(const ExactCalculator& calculator, const Coil& coil, double answer,
                    double wanted)
{
    return std::abs(calculator.modelAt(coil, answer) / wanted - 1);
}

// Uniform in [0, 1) from the generator's bits alone, so that the cases are
// the same with every standard library.
double Unit(std::mt19937_64& bits) { return static_cast<double>(bits() >> 11) * 0x1p-53; }

double LogUniform(std::mt19937_64& bits, double low, double high)
{
    return low * std::pow(high / low, Unit(bits));
}

// 500 calculations, spread over the eleven calculators: coils from 0.05 mm to
// 0.5 m across, from 1e-6 to 1000 times as long as wide (very short coils
// included), with 1 to 1000 turns. Four in five ask for the coil's own exact
// inductance, the rest for it times 1e-4 to 1e4, which may lie out of reach.
TEST(ExactInverse, EveryAnswerReproducesTheInductanceOrThereIsNoCoil)
{
    std::mt19937_64 bits(20261216);
    int solved = 0;
    for (int i = 0; i < 500; ++i) {
        const ExactCalculator& calculator = calculators[i % std::size(calculators)];
        const double size = LogUniform(bits, 2.5e-5, 0.25);
        const Coil coil{size, size * LogUniform(bits, 1e-6, 1000),
                        std::round(LogUniform(bits, 1, 1000))};
        const double sought = calculator.sought(coil);
        const double own = calculator.modelAt(coil, sought);
        const bool ownInductance = Unit(bits) < 0.8;
        const double wanted = ownInductance ? own : own * LogUniform(bits, 1e-4, 1e4);
        const auto [lower, upper] = calculator.range(coil);
        SCOPED_TRACE(::testing::Message()
                     << i << ": " << calculator.name << ", wanted " << wanted << " H; coil "
                     << coil.size << ", " << coil.length << ", " << coil.turns);

        const Outcome outcome = SolveExact(calculator, wanted, coil);
        // A coil's own inductance, with its quantity inside the range, leads
        // back to that quantity.
        if (ownInductance && sought > lower && sought < upper) {
            EXPECT_TRUE(outcome.solved);
            if (outcome.solved) {
                EXPECT_NEAR(outcome.answer, sought, sought * 1e-9);
            }
        }
        if (!outcome.solved) continue;
        ++solved;
        EXPECT_LE(RelativeMiss(calculator, coil, outcome.answer, wanted), 1e-12) << outcome.answer;
        EXPECT_NE(outcome.answer, lower);
        EXPECT_NE(outcome.answer, upper);
    }
    // Most of them lie in reach.
    EXPECT_GT(solved, 400);
}

// 1 nH from one turn on 1 mm diameter: the ends' objectives, 8e-9 H and
// −1e-9 H, have a product far below ε, which once ended the search at the
// upper end, 100 m. The exact answer reproduces 1 nH to the last digits;
// the windows' search, which stops within ε henries, only to about 2e-7.
TEST(ExactInverse, ShortCoilOfOneNanohenryIsFoundInsideTheRange)
{
    const ExactCalculator& lengthFromTurns = calculators[2];
    const Coil coil{0.0005, 0, 1};
    const Outcome outcome = SolveExact(lengthFromTurns, 1e-9, coil);
    ASSERT_TRUE(outcome.solved);
    EXPECT_LE(RelativeMiss(lengthFromTurns, coil, outcome.answer, 1e-9), 1e-15);
    EXPECT_NEAR(outcome.answer, 0.000534725, 1e-9);

    TKaLengthCalculator_Turns<double> windows;
    windows.SetInductanceRadiusAndTurns(1e-9, 0.0005, 1);
    EXPECT_NEAR(windows.Calculate(), outcome.answer, 1e-6 * outcome.answer);
}

TEST(ExactInverse, NoCoilInTheRangeIsItsOwnError)
{
    const Coil coil{0.01, 0.02, 10};
    const struct {
        const char* why;
        const ExactCalculator& calculator;
        double wanted;
    } cases[] = {
        {"beyond 10000 turns", calculators[0], 1.01 * RoundByTurns(0.01, 0.02, 10000)},
        {"negative", calculators[0], -1e-6},
        {"zero, only reached as the pitch grows without end", calculators[1], 0},
        {"below the longest coil", calculators[2], 0.99 * RoundByTurns(0.01, 100, 10)},
        {"beyond 100 m of radius", calculators[4], 1.01 * RoundByTurns(100, 0.02, 10)},
        {"beyond 10000 turns", calculators[6], 1.01 * SquareByTurns(0.01, 0.02, 10000)},
        {"negative", calculators[10], -1e-6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.calculator.name << ", " << c.why);
        EXPECT_FALSE(SolveExact(c.calculator, c.wanted, coil).solved);
    }
}

// An end is the answer when it gives the inductance: no turns for none.
TEST(ExactInverse, AnEndThatGivesTheInductanceIsTheAnswer)
{
    const Coil coil{0.01, 0.02, 10};
    for (const ExactCalculator* calculator : {&calculators[0], &calculators[4], &calculators[6]}) {
        SCOPED_TRACE(calculator->name);
        const Outcome outcome = SolveExact(*calculator, 0, coil);
        ASSERT_TRUE(outcome.solved);
        EXPECT_EQ(outcome.answer, 0.0);
    }
}

TEST(ExactInverse, FaultOfTheModelPassesOutUnchanged)
{
    // A pitch of 0 divides the length by zero at the first trial.
    EXPECT_THROW(calculators[5].solve(1e-6, 0.02, 0), EZeroDivide);
    EXPECT_THROW(calculators[10].solve(1e-6, 0.02, 0), EZeroDivide);
}

}  // namespace

/*
 * These tests drive the calculators of the sheet's table through case tables and compare them with
 * the forward models they invert. A case holds a reference to a calculator, the wanted inductance
 * and two fixed quantities. Tests that care about the result or the exception call solve, while
 * those that care about the path of the search call trace, which also returns each argument given
 * to Evaluate. In a trace the first two entries are the ends of the bracket and the later ones are
 * the search inside it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "InverseCalculatorList.h"

namespace {

using namespace inverse_testing;

// A std::string rather than a char pointer, so that EXPECT_EQ against e.what() compares the
// characters and not two addresses.
const std::string sameSignMessage =
    "KaMath: TKaBisection<T>::bisection: function(initial_x1) and function(initial_x2) are same "
    "sign";

TEST(InverseCalculators, EveryResultReproducesTheWantedInductance)
{
    for (const InverseCalculator& calculator : everyCalculator) {
        SCOPED_TRACE(calculator.name);
        for (const Coil& coil : coils) {
            SCOPED_TRACE(::testing::Message()
                         << "coil " << coil.size << ", " << coil.length << ", " << coil.turns);
            // The known answer is turned into the wanted inductance, so the solver has to find its
            // way back. For the pitch calculator and the coil {0.01, 0.02, 10}, expected is 0.02 /
            // 10 = 0.002, wanted is the model at that pitch, and the fixed pair is (0.01, 0.02).
            const double expected = calculator.sought(coil);
            const double wanted = calculator.modelAt(coil, expected);
            const auto [first, second] = calculator.fixed(coil);
            const double found = calculator.solve(wanted, first, second);
            EXPECT_TRUE(SatisfiesStopRules(
                [&](double x) { return calculator.modelAt(coil, x) - wanted; }, found));
            // The stop rules look only at the objective around the result; this bounds the
            // distance to the true value as well, relative to its size: 1e-6 for 10 turns, but
            // 2e-10 for a pitch of 0.002.
            EXPECT_NEAR(found, expected, 1e-7 * expected);
        }
    }
}

TEST(InverseCalculators, TenTurnReferenceCoils)
{
    TKaTurnsCalculator<double> solenoid;
    solenoid.SetInductanceRadiusAndLength(1.358891759e-06, 0.01, 0.02);
    const double found = solenoid.Calculate();
    EXPECT_NEAR(found, 10, 1e-8);
    EXPECT_NE(found, 10);  // a real number, not rounded to whole turns
    // Calculating must leave the set-up as it was, so a second call gives the same double.
    EXPECT_EQ(solenoid.Calculate(), found);

    TKaTurnsCalculator_Square<double> square;
    square.SetInductanceSideAndLength(5.037128e-07, 0.01, 0.02);
    // The wanted value has seven significant digits against ten for the round coil, hence the
    // wider tolerance.
    EXPECT_NEAR(square.Calculate(), 10, 1e-5);
}

// A calculator set up with the wanted inductance and its two fixed quantities.
struct SetUpCase {
    // Refers to an element of everyCalculator, a const vector that outlives the cases, so nothing
    // is copied.
    const InverseCalculator& calculator;
    // The meaning of first and second depends on the calculator: radius and turns for
    // lengthFromTurns, but length and turns for radiusFromTurns.
    double wanted, first, second;
};

::testing::Message Describe(const SetUpCase& c)
{
    return ::testing::Message() << c.calculator.name << " (" << c.wanted << "; " << c.first << ", "
                                << c.second << ")";
}

struct BracketCase {
    SetUpCase setUp;
    double x1, x2;
};

TEST(InverseCalculators, SearchStartsAtTheEndsOfItsBracketAndEndsEarly)
{
    // The lower end is zero only where the model accepts a zero. A zero pitch or a zero square
    // side makes it divide by zero, so those searches start just above, at MachineEpsilon.
    const BracketCase cases[] = {
        {{turns, 1e-6, 0.01, 0.02}, 0.0, 10000.0},
        {{pitch, 1e-6, 0.01, 0.02}, MachineEpsilon, 100.0},
        {{lengthFromTurns, 1e-6, 0.01, 10}, 1e-9, 100.0},
        {{lengthFromPitch, 1e-6, 0.01, 0.002}, 1e-9, 100.0},
        // 100 mm and 300 mm diameter: the large-coil start of the length search.
        {{lengthFromTurns, 1e-6, 0.05, 10}, ShortestSolenoidLength(0.05), 100.0},
        {{lengthFromPitch, 1e-6, 0.15, 0.002}, ShortestSolenoidLength(0.15), 100.0},
        {{radiusFromTurns, 1e-6, 0.02, 10}, 0.0, 100.0},
        {{radiusFromPitch, 1e-6, 0.02, 0.002}, 0.0, 100.0},
        {{squareTurns, 1e-6, 0.01, 0.02}, 0.0, 10000.0},
        {{squarePitch, 1e-6, 0.01, 0.02}, MachineEpsilon, 100.0},
        {{squareLengthFromPitch, 1e-6, 0.01, 0.002}, MachineEpsilon, 100.0},
        {{squareSideFromTurns, 1e-6, 0.02, 10}, MachineEpsilon, 100.0},
        {{squareSideFromPitch, 1e-6, 0.02, 0.002}, MachineEpsilon, 100.0},
    };
    for (const BracketCase& c : cases) {
        SCOPED_TRACE(Describe(c.setUp));
        const Search search =
            c.setUp.calculator.trace(c.setUp.wanted, c.setUp.first, c.setUp.second);
        // Must be an ASSERT, because the next lines index the first two trials.
        ASSERT_GE(search.trials.size(), 3u);
        EXPECT_EQ(search.trials[0], c.x1);
        EXPECT_EQ(search.trials[1], c.x2);
        EXPECT_EQ(search.trials.back(), search.result);
        // With one evaluation per halving, 60 halvings shrink a bracket of 10000 to under 1e-14,
        // so 100 leaves ample room.
        EXPECT_LT(search.trials.size(), 100u);
    }
}

TEST(InverseCalculators, InductanceOutOfReachIsTheSameSignError)
{
    // Each case gives the objective, model minus wanted, one sign over the whole bracket. With
    // -1e-6 wanted it is positive at both ends; with 1.01 times the inductance L of the upper end
    // it is still -0.01 L there. A wanted zero fails for the pitch because even the widest pitch
    // gives some inductance.
    const struct {
        const char* why;
        SetUpCase setUp;
    } cases[] = {
        {"zero", {pitch, 0, 0.01, 0.02}},
        {"negative", {turns, -1e-6, 0.01, 0.02}},
        {"negative", {pitch, -1e-6, 0.01, 0.02}},
        {"negative", {radiusFromTurns, -1e-6, 0.02, 10}},
        {"negative", {radiusFromPitch, -1e-6, 0.02, 0.002}},
        {"beyond 10000 turns", {turns, 1.01 * Solenoid(0.01, 0.02, 10000), 0.01, 0.02}},
        {"beyond 100 m", {radiusFromTurns, 1.01 * Solenoid(100, 0.02, 10), 0.02, 10}},
        {"beyond 100 m", {radiusFromPitch, 1.01 * SolenoidPitch(100, 0.02, 0.002), 0.02, 0.002}},
        {"negative", {squareTurns, -1e-6, 0.01, 0.02}},
        {"negative", {squarePitch, -1e-6, 0.01, 0.02}},
        {"negative", {squareSideFromTurns, -1e-6, 0.02, 10}},
        {"negative", {squareSideFromPitch, -1e-6, 0.02, 0.002}},
        {"beyond 10000 turns", {squareTurns, 1.01 * Square(0.01, 0.02, 10000), 0.01, 0.02}},
        {"beyond 100 m", {squareSideFromTurns, 1.01 * Square(100, 0.02, 10), 0.02, 10}},
        {"beyond 100 m", {squareSideFromPitch, 1.01 * SquarePitch(100, 0.02, 0.002), 0.02, 0.002}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Describe(c.setUp) << ", " << c.why);
        try {
            c.setUp.calculator.solve(c.setUp.wanted, c.setUp.first, c.setUp.second);
            // Reached only when solve returns, which would otherwise pass unnoticed.
            ADD_FAILURE() << "no failure";
        } catch (const std::range_error& e) {
            EXPECT_EQ(e.what(), sameSignMessage);
        }
    }
}

TEST(InverseCalculators, ZeroInductanceEndsAtTheLowerEndWithoutATrial)
{
    const SetUpCase cases[] = {
        {turns, 0, 0.01, 0.02},
        {radiusFromTurns, 0, 0.02, 10},
        {radiusFromPitch, 0, 0.02, 0.002},
        {squareTurns, 0, 0.01, 0.02},
    };
    for (const SetUpCase& c : cases) {
        SCOPED_TRACE(Describe(c));
        const Search search = c.calculator.trace(c.wanted, c.first, c.second);
        EXPECT_EQ(search.result, 0.0);
        // The two evaluations are the bracket's ends; the objective is exactly zero at the lower
        // one, so no point between them is tried.
        EXPECT_EQ(search.trials.size(), 2u);
    }
}

// A small wanted inductance on a small coil: the objectives at the two ends
// have opposite signs but a product below ε, and the search used to end at
// once at the upper end (10000 turns, 100 m), which gives an inductance
// several times the wanted one. The answer now lies inside the range and
// meets the windows' stop rules like any other.
TEST(InverseCalculators, AnEndIsTheAnswerOnlyWhenItGivesTheInductance)
{
    // The sought field of the coil is normally a filler 0, since modelAt replaces it. The last
    // case needs a real length all the same: its pitch comes from Pitch(), 1.0 / 1 = 1.0, matching
    // the pitch in the set-up.
    const struct {
        SetUpCase setUp;
        Coil coil;  // the fixed quantities as a coil; the sought one is x
        double upperEnd;
    } cases[] = {
        // 1 nH from a 0.01 mm former 1 m long: about 3183 turns.
        {{turns, 1e-9, 5e-6, 1.0}, {5e-6, 1.0, 0}, 10000},
        {{squareTurns, 1e-9, 1e-5, 1.0}, {1e-5, 1.0, 0}, 10000},
        {{lengthFromTurns, 1e-12, 5e-6, 1}, {5e-6, 0, 1}, 100},
        {{squareLengthFromPitch, 1e-13, 1e-4, 1.0}, {1e-4, 1.0, 1}, 100},
    };
    for (const auto& c : cases) {
        const InverseCalculator& calculator = c.setUp.calculator;
        SCOPED_TRACE(Describe(c.setUp));
        const auto objective = [&](double x) {
            return calculator.modelAt(c.coil, x) - c.setUp.wanted;
        };
        const Search search = calculator.trace(c.setUp.wanted, c.setUp.first, c.setUp.second);
        ASSERT_GE(search.trials.size(), 2u);
        const double lowerEnd = search.trials[0];
        EXPECT_EQ(search.trials[1], c.upperEnd);
        // The fault: the two ends' objectives, small and of opposite signs.
        EXPECT_LT(objective(lowerEnd) * objective(c.upperEnd), 0);
        // For the first case the objective is -1e-9 at 0 turns and about 8.9e-9 at 10000, so the
        // product is near -9e-18 although neither end is a solution. These checks keep the cases
        // in that regime.
        EXPECT_LT(std::abs(objective(lowerEnd) * objective(c.upperEnd)), MachineEpsilon);
        EXPECT_GT(std::abs(objective(c.upperEnd)), 4 * MachineEpsilon);

        EXPECT_GT(search.result, lowerEnd);
        EXPECT_LT(search.result, c.upperEnd);
        EXPECT_TRUE(SatisfiesStopRules(objective, search.result));
        // More than the two ends and a single midpoint, so the search really narrowed the bracket.
        EXPECT_GT(search.trials.size(), 3u);
    }
}

TEST(InverseCalculators, FaultOfTheModelPassesOutUnchanged)
{
    const struct {
        SetUpCase setUp;
        bool invalidOperation;  // otherwise a division by zero
    } cases[] = {
        {{radiusFromPitch, 1e-6, 0.02, 0}, false}, {{lengthFromPitch, 1e-6, 0.01, 0}, false},
        {{turns, 1e-6, 0.01, 0}, false},           {{squareTurns, 1e-6, 0, 0.02}, false},
        {{squareTurns, 1e-6, 0.01, 0}, true},      {{squareSideFromPitch, 1e-6, 0.02, 0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Describe(c.setUp));
        const auto calculate = [&] {
            c.setUp.calculator.solve(c.setUp.wanted, c.setUp.first, c.setUp.second);
        };
        // EXPECT_THROW also fails on an exception of an unrelated type, so a model fault turned
        // into the same-sign range_error would show up here.
        if (c.invalidOperation)
            EXPECT_THROW(calculate(), EInvalidOp);
        else
            EXPECT_THROW(calculate(), EZeroDivide);
    }
}

}  // namespace

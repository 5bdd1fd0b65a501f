#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "KaMath.h"

namespace {

const double nan = std::numeric_limits<double>::quiet_NaN();
const std::string sameSignMessage =
    "KaMath: TKaBisection<T>::bisection: function(initial_x1) and function(initial_x2) are same "
    "sign";
const std::string trialLimitMessage =
    "KaMath: TKaBisection<T>::bisection: Reached trial max count...";

// Runs the bisection on f and records every argument it was called with.
struct TracedRun {
    std::vector<double> calls;
    int trialCount = -7;  // a value the bisection must overwrite (or, on same sign, keep)

    double Solve(const std::function<double(double)>& f, double x1, double x2, int trialMax = 10000)
    {
        boost::function1<double, double> traced = [this, f](double x) {
            calls.push_back(x);
            return f(x);
        };
        return TKaBisection<double>::bisection(traced, x1, x2, trialMax, trialCount);
    }

    std::string FailureOf(const std::function<double(double)>& f, double x1, double x2,
                          int trialMax)
    {
        try {
            Solve(f, x1, x2, trialMax);
        } catch (const std::range_error& e) {
            return e.what();
        }
        return "no failure";
    }
};

struct EndCase {
    const char* name;
    double f1, f2;
    bool expectFirstEnd;
};

TEST(Bisection, EndPointShortcutTakesNoTrial)
{
    const EndCase cases[] = {
        {"f1 exactly zero", 0.0, 3.0, true},
        {"f1 negative zero", -0.0, -3.0, true},
        {"f2 exactly zero", 2.0, 0.0, false},
        {"f2 zero while f1 is just epsilon", MachineEpsilon, 0.0, false},
        {"opposite signs with a tiny product", 1e-9, -1e-8, false},
        {"tiny product and f1 below epsilon", 1e-17, -1.0, true},
        {"both zero", 0.0, 0.0, true},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [x1, x2] : {std::pair{2.0, 5.0}, std::pair{5.0, 2.0}}) {
            TracedRun run;
            // A copy: a structured binding cannot be captured before C++20's
            // rule is in every compiler (clang 14 refuses it).
            const double first = x1;
            const double result =
                run.Solve([&](double x) { return x == first ? c.f1 : c.f2; }, x1, x2);
            EXPECT_EQ(result, c.expectFirstEnd ? x1 : x2);
            EXPECT_EQ(run.trialCount, 0);
            EXPECT_EQ(run.calls, (std::vector<double>{x1, x2}));
        }
    }
}

struct SameSignCase {
    const char* name;
    std::function<double(double)> f;
    double x1, x2;
};

TEST(Bisection, SameSignFailsAfterBothEndsWithTheCounterUntouched)
{
    const SameSignCase cases[] = {
        {"both positive", [](double x) { return x + 1; }, 0.0, 4.0},
        {"both negative", [](double x) { return -x - 1; }, 0.0, 4.0},
        {"reversed, both positive", [](double x) { return x * x + 1e-300; }, 3.0, -1.0},
        {"equal ends", [](double x) { return x - 1; }, 2.0, 2.0},
        {"products below epsilon still same sign", [](double) { return 1e-200; }, 0.0, 1.0},
    };
    for (const SameSignCase& c : cases) {
        SCOPED_TRACE(c.name);
        TracedRun run;
        EXPECT_EQ(run.FailureOf(c.f, c.x1, c.x2, 10000), sameSignMessage);
        EXPECT_EQ(run.trialCount, -7);
        EXPECT_EQ(run.calls, (std::vector<double>{c.x1, c.x2}));
    }
}

TEST(Bisection, SearchesEitherOrderOfTheBracket)
{
    const auto f = [](double x) { return x * x - 2; };
    for (const auto& [x1, x2] : {std::pair{0.0, 3.0}, std::pair{3.0, 0.0}}) {
        TracedRun run;
        const double root = run.Solve(f, x1, x2);
        EXPECT_NEAR(root, std::sqrt(2.0), 4 * MachineEpsilon);
        ASSERT_GE(run.calls.size(), 3u);
        EXPECT_EQ(run.calls[0], x1);
        EXPECT_EQ(run.calls[1], x2);
        EXPECT_EQ(run.calls[2], 1.5);
        EXPECT_EQ(run.calls.back(), root);  // the result is the last midpoint
        EXPECT_EQ(run.trialCount, static_cast<int>(run.calls.size()) - 2);
        EXPECT_LT(run.trialCount, 100);
    }
}

TEST(Bisection, MidpointWithinEpsilonEndsTheSearch)
{
    // The value at the first midpoint, 0.5; ε itself is still "within".
    const struct {
        double value;
        bool ends;
    } cases[] = {
        {1e-17, true},
        {MachineEpsilon, true},
        {-MachineEpsilon, true},
        {std::nextafter(MachineEpsilon, 1.0), false},
    };
    for (const auto& c : cases) {
        TracedRun run;
        const double result =
            run.Solve([&](double x) { return x == 0.5 ? c.value : x - 0.25; }, 0.0, 1.0);
        EXPECT_EQ(run.trialCount == 1, c.ends) << c.value;
        if (c.ends) {
            EXPECT_EQ(result, 0.5) << c.value;
        }
    }
}

TEST(Bisection, BracketOfExactlyEpsilonEndsTheSearch)
{
    // The sign changes inside (0, ε); the midpoint of [0, ε] is the last one.
    const auto f = [](double x) { return x < 0.6 * MachineEpsilon ? -1.0 : 1.0; };
    const struct {
        double x2;
        int trials;
    } cases[] = {{MachineEpsilon, 1}, {2 * MachineEpsilon, 2}};
    for (const auto& c : cases) {
        TracedRun run;
        EXPECT_EQ(run.Solve(f, 0.0, c.x2), MachineEpsilon / 2) << c.x2;
        EXPECT_EQ(run.trialCount, c.trials) << c.x2;
    }
}

TEST(Bisection, NaNAtAMidpointEndsTheSearchQuietly)
{
    TracedRun run;
    const double result = run.Solve([](double x) { return x == 0.75 ? nan : x - 0.9; }, 0.5, 1.0);
    EXPECT_EQ(result, 0.75);
    EXPECT_EQ(run.trialCount, 1);
}

TEST(Bisection, OnlyTheSignAgainstTheFirstEndMovesTheBracket)
{
    // f1 is NaN: the check passes, and every product with it is "not negative",
    // so the first end keeps moving towards the second whatever the values say.
    TracedRun run;
    const double result = run.Solve([](double x) { return x == 0.0 ? nan : -1.0; }, 0.0, 1.0);
    for (std::size_t i = 3; i < run.calls.size(); ++i) EXPECT_GT(run.calls[i], run.calls[i - 1]);
    EXPECT_LE(1.0 - result, 2 * MachineEpsilon);
}

struct LimitCase {
    const char* name;
    std::function<double(double)> f;
    int trialMax;
    bool fails;
    int trialsAfter;
};

TEST(Bisection, ValueTestComesBeforeTheTrialLimit)
{
    const LimitCase cases[] = {
        {"limit 0, first midpoint not a root", [](double x) { return x - 0.3; }, 0, true, 1},
        {"limit 0, first midpoint a root", [](double x) { return x - 0.5; }, 0, false, 1},
        {"limit 3 exceeded", [](double x) { return x - 0.3; }, 3, true, 4},
        {"limit 3, fourth midpoint a root", [](double x) { return x - 0.5625; }, 3, false, 4},
        {"negative limit", [](double x) { return x - 0.3; }, -5, true, 1},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.name);
        TracedRun run;
        const std::string failure = run.FailureOf(c.f, 0.0, 1.0, c.trialMax);
        EXPECT_EQ(failure, c.fails ? trialLimitMessage : "no failure");
        EXPECT_EQ(run.trialCount, c.trialsAfter);
        EXPECT_EQ(run.calls.size(), 2u + c.trialsAfter);
    }
}

struct WidthCase {
    const char* name;
    double root, x1, x2;
};

TEST(Bisection, WidthTestsEndTheSearchNextToTheRoot)
{
    // The function never comes within epsilon of zero, so only the absolute
    // width test (small ends) or the relative one (large ends) can stop it.
    const WidthCase cases[] = {
        {"absolute width near zero", 1e-20, 0.0, 1.0},
        {"relative width far from zero", 1e6 / 3, 0.0, 1e6},
        {"reversed, relative width", 1e6 / 3, 1e6, 0.0},
        {"full double range", 1.0, -DBL_MAX, DBL_MAX},
        {"ends beyond the double sum", 1.5e308, 1e308, DBL_MAX},
    };
    for (const WidthCase& c : cases) {
        SCOPED_TRACE(c.name);
        TracedRun run;
        const auto f = [&](double x) { return x < c.root ? -1.0 : 1.0; };
        const double result = run.Solve(f, c.x1, c.x2);
        const double scale = std::max(1.0, std::abs(c.root));
        EXPECT_LE(std::abs(result - c.root), 2 * MachineEpsilon * scale);
        EXPECT_LT(run.trialCount, 1100);
    }
}

TEST(Bisection, RelativeWidthIsMeasuredAgainstTheSecondEnd)
{
    // The sign changes at 2^20, and the end that moves creeps up to it from
    // below, where the spacing of doubles is half that above: |x1|·ε and
    // |x2|·ε then stop the search one trial apart.
    const double top = 0x1p20;
    const auto f = [&](double x) { return x < top ? -1.0 : 1.0; };
    const struct {
        double x1, x2, result;
        int trials;
    } cases[] = {
        {0.0, top, top - 0x1p-33, 53},
        {top, 0.0, top, 54},
    };
    for (const auto& c : cases) {
        TracedRun run;
        EXPECT_EQ(run.Solve(f, c.x1, c.x2), c.result) << c.x1 << ", " << c.x2;
        EXPECT_EQ(run.trialCount, c.trials) << c.x1 << ", " << c.x2;
    }
}

TEST(Bisection, FaultOfTheFunctionPassesOutUnchanged)
{
    TracedRun run;
    const auto f = [](double x) {
        if (x == 0.5) return (Extended(1) / Extended(0)).ToDouble();
        return x - 0.3;
    };
    EXPECT_THROW(run.Solve(f, 0.0, 1.0), EZeroDivide);
    EXPECT_EQ(run.trialCount, 1);

    TracedRun second;
    const auto g = [](double x) -> double {
        if (x == 0.5) throw std::runtime_error("objective failed");
        return x - 0.3;
    };
    try {
        second.Solve(g, 0.0, 1.0);
        ADD_FAILURE() << "no failure";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "objective failed");
    }
}

// bisectionOfTrueEnds takes an end at once only for a value within ε of
// zero; the one small product whose ends are not roots goes on to the root
// between them. The rest of the search is bisection's own.
TEST(Bisection, TrueEndsTakeAnEndOnlyWhenItIsARoot)
{
    const auto f = [](double x) { return x == 2.0 ? 1e-9 : x == 5.0 ? -1e-8 : (4.0 - x) * 1e-8; };
    for (const auto& [x1, x2] : {std::pair{2.0, 5.0}, std::pair{5.0, 2.0}}) {
        int trials = -7;
        const boost::function1<double, double> objective = +f;
        const double root =
            TKaBisection<double>::bisectionOfTrueEnds(objective, x1, x2, 10000, trials);
        EXPECT_NE(root, x1);
        EXPECT_NE(root, x2);
        EXPECT_LE(std::abs(f(root)), MachineEpsilon);
        EXPECT_GT(trials, 0);
        // The same bracket and function, by bisection: the second end.
        EXPECT_EQ(TKaBisection<double>::bisection(objective, x1, x2, 10000, trials), x2);
        EXPECT_EQ(trials, 0);
    }

    // Ends that are roots end it as they end bisection.
    for (const EndCase& c :
         {EndCase{"f1 exactly zero", 0.0, 3.0, true}, EndCase{"f2 exactly zero", 2.0, 0.0, false},
          EndCase{"tiny product and f1 below epsilon", 1e-17, -1.0, true},
          EndCase{"f2 below epsilon", -1.0, 1e-17, false}}) {
        SCOPED_TRACE(c.name);
        int trials = -7;
        const boost::function1<double, double> objective = [&](double x) {
            return x == 2.0 ? c.f1 : c.f2;
        };
        EXPECT_EQ(TKaBisection<double>::bisectionOfTrueEnds(objective, 2.0, 5.0, 10000, trials),
                  c.expectFirstEnd ? 2.0 : 5.0);
        EXPECT_EQ(trials, 0);
    }

    // A root inside and a function with larger values: the same midpoints and
    // result as bisection.
    const boost::function1<double, double> g = +[](double x) { return x * x - 2; };
    int bisectionTrials = 0, trueEndTrials = 0;
    EXPECT_EQ(TKaBisection<double>::bisectionOfTrueEnds(g, 0.0, 3.0, 10000, trueEndTrials),
              TKaBisection<double>::bisection(g, 0.0, 3.0, 10000, bisectionTrials));
    EXPECT_EQ(trueEndTrials, bisectionTrials);
}

// signChangeToLastBit halves to neighbouring doubles at any scale of x and of
// the function, and returns the side of the sign change nearer zero.
TEST(Bisection, SignChangeToLastBitEndsAtNeighbouringDoubles)
{
    const struct {
        const char* name;
        double root, x1, x2, scale;
    } cases[] = {
        {"root near 1", std::sqrt(2.0), 0.0, 3.0, 1},
        {"reversed bracket", std::sqrt(2.0), 3.0, 0.0, 1},
        {"root near 1e-9, tiny values", 1.2345e-9 * std::sqrt(2.0), 0.0, 100.0, 1e-20},
        {"root near 1e-300", 3e-300, 0.0, 1.0, 1},
        {"root near 1e6, huge values", 1e6 / 3, 1.0, 1e9, 1e200},
        {"negative root", -0.7, -1.0, 10.0, 1e-5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const boost::function1<double, double> f = [&](double x) {
            return static_cast<double>((static_cast<long double>(x) - c.root) * c.scale);
        };
        const auto found = TKaBisection<double>::signChangeToLastBit(f, c.x1, c.x2);
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(found->value, f(found->x));
        const double below = std::nextafter(c.root, -INFINITY),
                     above = std::nextafter(c.root, INFINITY);
        EXPECT_TRUE(found->x == c.root || found->x == below || found->x == above) << found->x;
        EXPECT_LE(std::abs(found->x - c.root), std::abs(c.root) * MachineEpsilon);
    }
}

TEST(Bisection, SignChangeToLastBitNeedsOppositeSignsAndNumbers)
{
    const auto run = [](std::function<double(double)> f, double x1, double x2) {
        return TKaBisection<double>::signChangeToLastBit(boost::function1<double, double>(f), x1,
                                                         x2);
    };
    // An end or a midpoint that is exactly a root is the answer at once.
    const auto atZero = run([](double x) { return x; }, 0.0, 5.0);
    ASSERT_TRUE(atZero.has_value());
    EXPECT_EQ(atZero->x, 0.0);
    const auto atUpper = run([](double x) { return x - 5; }, 0.0, 5.0);
    ASSERT_TRUE(atUpper.has_value());
    EXPECT_EQ(atUpper->x, 5.0);
    const auto atMidpoint = run([](double x) { return x - 2.5; }, 0.0, 5.0);
    ASSERT_TRUE(atMidpoint.has_value());
    EXPECT_EQ(atMidpoint->x, 2.5);

    // No sign change, however small the values; a NaN at an end or on the way.
    EXPECT_FALSE(run([](double x) { return 1e-300 * (x + 1); }, 0.0, 5.0));
    EXPECT_FALSE(run([](double x) { return -x - 1; }, 0.0, 5.0));
    EXPECT_FALSE(run([](double x) { return x == 0.0 ? nan : x - 1; }, 0.0, 5.0));
    EXPECT_FALSE(run([](double x) { return x == 5.0 ? nan : x - 1; }, 0.0, 5.0));
    EXPECT_FALSE(run([](double x) { return x == 2.5 ? nan : x - 1; }, 0.0, 5.0));
}

TEST(Bisection, EmptyFunctionFailsWithTheHoldersOwnError)
{
    int trials = 0;
    EXPECT_THROW(
        TKaBisection<double>::bisection(boost::function1<double, double>(), 0.0, 1.0, 10, trials),
        boost::bad_function_call);
}

}  // namespace

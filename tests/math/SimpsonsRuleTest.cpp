/*
 * Checks a Simpson's rule object that works in two stages: SetIntegratee or SetSamples checks the
 * count and the interval and then samples the integrand, and Calculate turns the stored samples
 * into the sum. The order matters, since a rule has to be set up before it is asked for a sum.
 * Integrands that record or count their calls show where and when sampling happens, and integrands
 * that throw show that a refused set-up never reaches them. The remaining tests cover the sums
 * themselves, the error types and texts, and what a rule still holds after a refused set-up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "../support/NumericChecks.h"
#include "KaMath.h"

namespace {

using Simpson = TKaSimpsonsRule<double>;

const double halfPi = 1.5707963267948966;
// Both texts are compared whole with what(), so a change of wording in the rule, its prefix
// included, has to be made here too.
const std::string nMessage =
    "TKaSimpsonsRule<T>::SetIntegratee: n は 2、4、6、……でなければなりません。";
const std::string intervalMessage =
    "TKaSimpsonsRule<T>::SetIntegratee: x_from <= x_to でなければなりません。";

// An integrand that remembers where it was called.
struct Recorder {
    // In call order with repeats kept, so the size is the number of calls.
    std::vector<double> points;
    double operator()(double x)
    {
        points.push_back(x);
        return x;
    }
};

// An integrand that must never be called: a call ends the test with a fault.
double Untouchable(double) { throw EInvalidOp(); }

struct IntegralCase {
    const char* name;
    std::function<double(double)> integrand;
    double from;
    double to;
    int n;
    const char* expected;
};

TEST(SimpsonsRule, GivesTheReferenceSums)
{
    // Simpson's rule is exact for polynomials up to degree three, so even n = 2 gives 1/3 for x^2:
    // (0.5 / 3) × (0 + 4 × 0.25 + 1). The reference for the constant 1 lies about 1.4e-15 above
    // halfPi, because it includes the rounding gathered over 100 subintervals.
    const IntegralCase cases[] = {
        {"x^2 on [0,1], n=2", [](double x) { return x * x; }, 0, 1, 2, "0.3333333333333333"},
        {"x^3 on [0,2], n=4", [](double x) { return x * x * x; }, 0, 2, 4, "4.000000000000000"},
        {"1 on [0,pi/2], n=100", [](double) { return 1.0; }, 0, halfPi, 100, "1.570796326794898"},
        {"cubic on [-1,3], n=6", [](double x) { return 2 * x * x * x - x + 5; }, -1, 3, 6,
         "56.0000000000000"},
    };
    for (const IntegralCase& c : cases) {
        SCOPED_TRACE(c.name);
        Simpson rule;
        rule.SetIntegratee(c.integrand, c.from, c.to, c.n);
        EXPECT_TRUE(AgreesTo(rule.Calculate(), c.expected));
    }
}

TEST(SimpsonsRule, SamplesEveryPointOnceInIncreasingOrder)
{
    Recorder recorder;
    Simpson rule;
    // std::ref makes the calls land in this recorder even if the rule copies its callable. The
    // start of 0.25 would expose points computed without the lower end.
    rule.SetIntegratee(std::ref(recorder), 0.25, 0.25 + halfPi, 100);

    const std::vector<double>& points = recorder.points;
    // n subintervals have n + 1 ends. This has to be fatal, because front() and back() below need
    // a non-empty vector.
    ASSERT_EQ(points.size(), 101u);
    EXPECT_EQ(points.front(), 0.25);
    for (std::size_t j = 1; j < points.size(); ++j)
        EXPECT_LT(points[j - 1], points[j]) << "point " << j;
    // Doubles between 1 and 2 are about 2.2e-16 apart, so the last point may miss the upper end by
    // one such step but not by two.
    EXPECT_NEAR(points.back(), 0.25 + halfPi, 4e-16);
}

// The indexed set-up is what the elliptic integrals look their sines up with:
// index j must come with the very point x_j that SetIntegratee would pass,
// and the rule must keep the same values and checks.
TEST(SimpsonsRule, IndexedSamplingSeesEachPointWithItsIndex)
{
    const struct {
        double from, to;
        int n;
    } cases[] = {{0, halfPi, 100}, {0.25, 0.25 + halfPi, 100}, {-1, 3, 6}, {1.5, 1.5, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE("[" + std::to_string(c.from) + ", " + std::to_string(c.to) +
                     "], n = " + std::to_string(c.n));
        Recorder recorder;
        Simpson byPoint;
        byPoint.SetIntegratee(std::ref(recorder), c.from, c.to, c.n);

        std::vector<int> indices;
        std::vector<double> points;
        Simpson byIndex;
        byIndex.SetSamples(
            [&](int j, double x) {
                indices.push_back(j);
                points.push_back(x);
                return x;
            },
            c.from, c.to, c.n);

        // Fatal on a wrong size, since the loops below index up to c.n; points grows together with
        // indices and so has the same length.
        ASSERT_EQ(indices.size(), static_cast<std::size_t>(c.n) + 1);
        for (int j = 0; j <= c.n; ++j) EXPECT_EQ(indices[static_cast<std::size_t>(j)], j);
        // The points of the even grid, and the integral of x, which the rule
        // gives exactly but for rounding: (to² − from²) / 2.
        const double step = (c.to - c.from) / c.n;
        for (int j = 0; j <= c.n; ++j)
            EXPECT_NEAR(points[static_cast<std::size_t>(j)], c.from + j * step, 1e-15)
                << "point " << j;
        // Exact equality, unlike the tolerance against the even grid above: both set-ups must
        // compute x_j with the same rounding.
        EXPECT_EQ(points, recorder.points);
        const double integral = (c.to * c.to - c.from * c.from) / 2;
        EXPECT_NEAR(byIndex.Calculate(), integral, 1e-15);
        EXPECT_NEAR(byPoint.Calculate(), integral, 1e-15);
    }

    Simpson rule;
    // The count 3 and, below, the reversed interval must be refused before any sample is taken;
    // otherwise EInvalidOp would come out instead of the expected error.
    EXPECT_THROW(rule.SetSamples([](int, double) -> double { throw EInvalidOp(); }, 0, 1, 3),
                 Simpson::EKaSimpsonError);
    EXPECT_THROW(rule.SetSamples([](int, double) -> double { throw EInvalidOp(); }, 1, 0, 4),
                 Simpson::EKaSimpsonError);
}

TEST(SimpsonsRule, EqualEndsSampleTheStartEveryTime)
{
    Recorder recorder;
    Simpson rule;
    rule.SetIntegratee(std::ref(recorder), 1.5, 1.5, 6);
    // The step is 0 / 6 = 0, so all seven points fall on 1.5, and the zero step makes the sum
    // exactly 0 although the samples are not.
    EXPECT_EQ(recorder.points, std::vector<double>(7, 1.5));
    EXPECT_EQ(rule.Calculate(), 0.0);
}

TEST(SimpsonsRule, CalculateIsRepeatableAndCallsNothing)
{
    Recorder recorder;
    Simpson rule;
    rule.SetIntegratee(std::ref(recorder), 0, 3, 8);
    const double first = rule.Calculate();
    const double second = rule.Calculate();
    EXPECT_EQ(first, second);
    // Still the 8 + 1 calls of the set-up after two calculations, so Calculate works from stored
    // samples.
    EXPECT_EQ(recorder.points.size(), 9u);
    EXPECT_TRUE(AgreesTo(first, "4.5"));
}

TEST(SimpsonsRule, AcceptsExactlyThePositiveEvenCounts)
{
    const struct {
        int n;
        bool valid;
    } cases[] = {{2, true},  {4, true},  {100, true}, {0, false},
                 {1, false}, {3, false}, {-2, false}, {-1, false}};
    Simpson rule;
    for (const auto& c : cases) EXPECT_EQ(rule.IsValidN(c.n), c.valid) << "n = " << c.n;
}

struct RejectCase {
    const char* name;
    double from;
    double to;
    int n;
    // A reference to one of the two file-level texts, which outlive the cases.
    const std::string& message;
};

TEST(SimpsonsRule, RejectsBadCountsAndReversedIntervalsWithTheirMessages)
{
    const RejectCase cases[] = {
        {"n = 0", 0, 1, 0, nMessage},
        {"n = -2", 0, 1, -2, nMessage},
        {"n = 3", 0, 1, 3, nMessage},
        {"reversed interval", 1, 0, 4, intervalMessage},
        {"n = 3 and reversed: n wins", 1, 0, 3, nMessage},
    };
    for (const RejectCase& c : cases) {
        SCOPED_TRACE(c.name);
        Simpson rule;
        try {
            rule.SetIntegratee(Untouchable, c.from, c.to, c.n);
            // Non-fatal, so the remaining cases still run when one is wrongly accepted.
            ADD_FAILURE() << "accepted";
        } catch (const Simpson::EKaSimpsonError& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
}

TEST(SimpsonsRule, ErrorIsAStandardExceptionAndAKaException)
{
    Simpson rule;
    try {
        rule.SetIntegratee(Untouchable, 0, 1, 5);
        FAIL() << "accepted";
    } catch (const std::exception& error) {
        // Caught as std::exception, the error must also be reachable as kaexception, so handlers
        // for either base see it.
        EXPECT_NE(dynamic_cast<const kaexception*>(&error), nullptr);
        EXPECT_EQ(std::string(error.what()), nMessage);
    }
}

TEST(SimpsonsRule, RejectedCallLeavesTheLastSamplingInPlace)
{
    // Both differ from the accepted set-up in interval and count, so a rule that stored any of
    // these values before refusing could show it in the sum, which must stay 1/3.
    const struct {
        const char* name;
        double from;
        double to;
        int n;
    } rejected[] = {{"bad n", 0, 10, 7}, {"reversed", 10, 0, 8}};
    for (const auto& c : rejected) {
        SCOPED_TRACE(c.name);
        Simpson rule;
        rule.SetIntegratee([](double x) { return x * x; }, 0, 1, 2);
        EXPECT_THROW(rule.SetIntegratee(Untouchable, c.from, c.to, c.n), Simpson::EKaSimpsonError);
        EXPECT_TRUE(AgreesTo(rule.Calculate(), "0.3333333333333333"));
    }
}

TEST(SimpsonsRule, AFailingIntegrandPassesItsOwnErrorOn)
{
    int calls = 0;
    Simpson rule;
    const auto failsAtThirdPoint = [&calls](double x) {
        // The count is captured by reference, so it survives copies of the lambda. With n = 10
        // there would be 11 calls; stopping at 3 shows that the error ends the sampling at once.
        if (++calls == 3) return (Extended(1) / Extended(0)).ToDouble();
        return x;
    };
    EXPECT_THROW(rule.SetIntegratee(failsAtThirdPoint, 0, 1, 10), EZeroDivide);
    EXPECT_EQ(calls, 3);
}

// The count check goes through the virtual table, so a refinement of it
// governs SetIntegratee.
struct OnlyTwoPanels : Simpson {
    // Refuses 2, which the base accepts, so the refusal below can only come from this override.
    bool IsValidN(int n) override { return n == 4; }
};

TEST(SimpsonsRule, CountCheckIsVirtual)
{
    OnlyTwoPanels rule;
    EXPECT_THROW(rule.SetIntegratee([](double x) { return x; }, 0, 1, 2), Simpson::EKaSimpsonError);
    rule.SetIntegratee([](double x) { return x; }, 0, 1, 4);
    EXPECT_TRUE(AgreesTo(rule.Calculate(), "0.5"));
}

}  // namespace

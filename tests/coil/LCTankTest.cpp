// The LC resonance formulas to the last bit, and how each one fails.
#include <gtest/gtest.h>

#include <cmath>

#include "../support/NumericChecks.h"
#include "KaLCTank.h"

namespace {

enum class Solve { Frequency, Capacitance, Inductance };

double Resonance(Solve unknown, double a, double b)
{
    switch (unknown) {
    case Solve::Frequency:
        return ResonantFrequency(a, b);
    case Solve::Capacitance:
        return ResonantCapacitance(a, b);
    case Solve::Inductance:
        return ResonantInductance(a, b);
    }
    return 0;
}

struct ResonanceCase {
    Solve unknown;
    double a, b;  // (L, C), (f, L) or (f, C), in SI
    double expected;
};

// The expected doubles are the exact values of the formulas on these inputs
// and on the double nearest to pi, rounded once: tools/reference_values.py
// computes them with 60 digits.
TEST(LCTank, ResonanceIsTheExactValueRoundedOnce)
{
    const ResonanceCase cases[] = {
        {Solve::Frequency, 1e-6, 1e-10, 15915494.309189534},
        {Solve::Frequency, 1e-3, 1e-10, 503292.12104487035},
        {Solve::Frequency, 2.2e-4, 4.7e-7, 15651.640433668283},
        {Solve::Capacitance, 7.1e6, 1e-6, 5.024855368098482e-10},
        {Solve::Capacitance, 1.0, 1.0, 0.025330295910584444},
        {Solve::Inductance, 7.1e6, 1e-10, 5.024855368098481e-06},
        {Solve::Inductance, 50.0, 2.2e-3, 0.00460550834737899},
        {Solve::Inductance, 1.0e9, 1e-15, 2.5330295910584444e-05},
        // No sign is checked: the frequency enters squared, the other value as it is.
        {Solve::Capacitance, 7.1e6, -1e-6, -5.024855368098482e-10},
        {Solve::Capacitance, -7.1e6, 1e-6, 5.024855368098482e-10},
    };
    for (const ResonanceCase& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "solve " << int(c.unknown) << " from " << c.a << ", " << c.b);
        EXPECT_EQ(Resonance(c.unknown, c.a, c.b), c.expected);
    }
}

// The capacitance and the inductance are the same formula; swapping the given
// value for the found one gives it back to within the roundings.
TEST(LCTank, CapacitanceAndInductanceUndoEachOther)
{
    const double f = 7.1e6;
    for (double inductance : {1e-9, 3.3e-6, 0.47}) {
        const double capacitance = ResonantCapacitance(f, inductance);
        EXPECT_DOUBLE_EQ(ResonantInductance(f, capacitance), inductance) << inductance;
        EXPECT_NEAR(ResonantFrequency(inductance, capacitance), f, f * 1e-15) << inductance;
    }
}

TEST(LCTank, ZeroProductsDivideByZeroAndHugeResultsOverflow)
{
    const struct {
        const char* name;
        Solve unknown;
        double a, b;
        Fault fault;
    } cases[] = {
        {"no capacitance", Solve::Frequency, 1e-6, 0.0, Fault::ZeroDivide},
        {"no inductance", Solve::Frequency, 0.0, 1e-10, Fault::ZeroDivide},
        {"no frequency", Solve::Capacitance, 0.0, 1e-6, Fault::ZeroDivide},
        {"a negative zero inductance", Solve::Capacitance, 7.1e6, -0.0, Fault::ZeroDivide},
        {"no capacitance for the inductance", Solve::Inductance, 7.1e6, 0.0, Fault::ZeroDivide},
        // Beyond the double range only when rounded at the end.
        {"a resonance beyond the doubles", Solve::Frequency, 1e-314, 1e-314, Fault::Overflow},
        {"an inductance beyond the doubles", Solve::Inductance, 1e-160, 1e-10, Fault::Overflow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(EndsInFault(c.fault, [&] { return Resonance(c.unknown, c.a, c.b); }));
    }
}

TEST(LCTank, ANegativeProductUnderTheRootGivesNotANumberQuietly)
{
    EXPECT_EQ(FaultOf([] { EXPECT_TRUE(std::isnan(ResonantFrequency(-1e-6, 1e-10))); }),
              Fault::None);
    EXPECT_EQ(FaultOf([] { EXPECT_TRUE(std::isnan(ResonantFrequency(1e-6, -1e-10))); }),
              Fault::None);
}

}  // namespace

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "KaBase.h"

namespace {

TEST(KaBase, ConstantsAreThoseOfTheDoublePi)
{
    // π is the double nearest to pi, not the extended one; μ0 formed from it
    // in extended precision rounds to the calculators' permeability (the
    // double recomputed by tools/reference_values.py).
    EXPECT_EQ(Pi, static_cast<long double>(3.141592653589793));
    EXPECT_NE(Pi, 3.14159265358979323846264338327950288L);
    EXPECT_EQ(Extended(Mu0).ToDouble(), 1.2566370614359173e-06);
    EXPECT_EQ(MachineEpsilon, std::ldexp(1.0, -52));
}

TEST(KaBase, NearlyEqualIsStrictOnBothSides)
{
    const double below = std::nextafter(MachineEpsilon, 0.0);
    const struct {
        double a, b;
        bool nearly;
    } cases[] = {
        {0, 0, true},
        {below, 0, true},
        {-below, 0, true},
        {MachineEpsilon, 0, false},
        {-MachineEpsilon, 0, false},
        {1 + MachineEpsilon, 1, false},
        {std::numeric_limits<double>::quiet_NaN(), 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NearlyEqual(c.a, c.b), c.nearly) << c.a << " against " << c.b;
}

}  // namespace

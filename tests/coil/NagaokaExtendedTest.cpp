// Nagaoka's coefficient in the extended format, which the fast coefficient
// takes first from l/2r = 1/4 on: its error bound must hold against the
// 50-digit coefficient (Boost.Math's complete elliptic integrals, as
// ExactNagaokaCoefficient takes them), be narrow enough to decide the
// rounding of nearly every coefficient, and the double it rounds to must be
// the double-double arithmetic's. The bound follows the rounding-error
// analysis of N. J. Higham, "Accuracy and Stability of Numerical Algorithms"
// (2002), carried through the mean of L. V. King (1924); the accuracy stated
// and held here is the 50-digit coefficient's double wherever a double is
// returned.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>

#include <boost/math/constants/constants.hpp>
#include <boost/math/special_functions/ellint_1.hpp>
#include <boost/math/special_functions/ellint_2.hpp>
#include <boost/multiprecision/cpp_bin_float.hpp>

#include "NagaokaCoefficient.h"
#include "NagaokaExtended.h"

namespace {

using Float50 = boost::multiprecision::cpp_bin_float_50;

// K_N = 4 / (3π k') · ((k'² / k²) (K(k) − E(k)) + E(k) − k), k² = 1 / (1 + q²), in 50 digits.
Float50 CoefficientIn50Digits(double magnitude, double diameter)
{
    const Float50 q = Float50(magnitude) / Float50(diameter);
    const Float50 q2 = q * q;
    const Float50 k2 = 1 / (1 + q2);
    const Float50 kp2 = q2 / (1 + q2);
    const Float50 k = sqrt(k2);
    const Float50 pi = boost::math::constants::pi<Float50>();
    return 4 / (3 * pi * sqrt(kp2)) *
           ((kp2 / k2) * (boost::math::ellint_1(k) - boost::math::ellint_2(k)) +
            boost::math::ellint_2(k) - k);
}

std::optional<nagaoka_extended::Estimate> EstimateOf(double magnitude, double diameter)
{
    return nagaoka_extended::EstimateCoefficient(magnitude / diameter, diameter, magnitude);
}

TEST(NagaokaExtended, BoundsItsErrorAgainstTheFiftyDigitCoefficient)
{
    // Up to l/2r = 1e15, where the 50 digits still hold the coefficient's 20.
    constexpr int points = 1500;
    std::mt19937_64 random(1);
    for (int i = 0; i <= points; ++i) {
        const double ratio = 0.25 * std::pow(4e15, static_cast<double>(i) / points);
        const double diameter = std::ldexp(std::uniform_real_distribution<double>(1, 2)(random),
                                           std::uniform_int_distribution<int>(-60, 60)(random));
        const double magnitude = ratio * diameter;
        SCOPED_TRACE(::testing::Message() << "l " << magnitude << ", 2r " << diameter);
        const std::optional<nagaoka_extended::Estimate> estimate = EstimateOf(magnitude, diameter);
        ASSERT_TRUE(estimate);
        const Float50 error =
            abs(Float50(estimate->coefficient) - CoefficientIn50Digits(magnitude, diameter));
        EXPECT_LE(error, Float50(estimate->error));
        // Narrow enough to tell the doubles apart: a quarter of a unit in the
        // last place of the coefficient at most.
        EXPECT_LT(estimate->error, 0x1p-55L * estimate->coefficient);
    }
}

TEST(NagaokaExtended, RoundsToTheDoubleDoubleArithmeticsDoubleOrLeavesItToIt)
{
    std::mt19937_64 random(2);
    int rounded = 0, left = 0;
    for (int i = 0; i < 200000; ++i) {
        const double ratio = std::exp(std::uniform_real_distribution<double>(
            std::log(0.25), std::log(i % 2 == 0 ? 0x1p60 : 20.0))(random));
        const double diameter = std::ldexp(std::uniform_real_distribution<double>(1, 2)(random),
                                           std::uniform_int_distribution<int>(-900, 960)(random));
        const double magnitude = ratio * diameter;
        if (!std::isfinite(magnitude)) continue;
        const std::optional<double> coefficient =
            nagaoka_extended::RoundedCoefficient(magnitude / diameter, diameter, magnitude);
        if (!coefficient) {
            ++left;
            continue;
        }
        ++rounded;
        ASSERT_EQ(*coefficient,
                  FastNagaokaCoefficientWith(ExactProducts::Split, diameter / 2, magnitude))
            << "l " << magnitude << ", 2r " << diameter;
    }
    EXPECT_GT(rounded, 19 * left);
}

TEST(NagaokaExtended, TakesOnlyTheShapesItsBoundHoldsFor)
{
    EXPECT_TRUE(EstimateOf(0.25, 1));
    EXPECT_FALSE(EstimateOf(std::nextafter(0.25, 0.0), 1));
    EXPECT_TRUE(EstimateOf(std::nextafter(0x1p60, 0.0), 1));
    EXPECT_FALSE(EstimateOf(0x1p60, 1));
    EXPECT_TRUE(EstimateOf(0x1p-900, 0x1p-900));
    EXPECT_FALSE(EstimateOf(0x1p-901, 0x1p-901));
}

}  // namespace

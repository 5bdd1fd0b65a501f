#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "FloatingPoint.h"
#include "../support/NumericChecks.h"

namespace {

constexpr long double inf = std::numeric_limits<long double>::infinity();
const long double nan = std::numeric_limits<long double>::quiet_NaN();

struct FaultCase {
    const char* name;
    std::function<Extended()> operation;
    Outcome expected;
};

TEST(FloatingPoint, EachOperationRaisesTheFaultOfItsKind)
{
    const long double big = 1e4000L;
    const FaultCase cases[] = {
        {"1/0", [] { return Extended(1) / Extended(0); }, Outcome::ZeroDivide},
        {"-1/0", [] { return Extended(-1) / Extended(0); }, Outcome::ZeroDivide},
        {"0/0", [] { return Extended(0) / Extended(0); }, Outcome::Invalid},
        {"inf/inf", [] { return Extended(inf) / Extended(inf); }, Outcome::Invalid},
        {"inf/0 stays inf", [] { return Extended(inf) / Extended(0); }, Outcome::Value},
        {"nan/0 stays quiet", [=] { return Extended(nan) / Extended(0); }, Outcome::NaN},
        {"big/tiny", [=] { return Extended(big) / Extended(1e-4000L); }, Outcome::Overflow},
        {"0*inf", [] { return Extended(0) * Extended(inf); }, Outcome::Invalid},
        {"big*big", [=] { return Extended(big) * Extended(big); }, Outcome::Overflow},
        {"nan*2", [=] { return Extended(nan) * Extended(2); }, Outcome::NaN},
        {"inf-inf", [] { return Extended(inf) - Extended(inf); }, Outcome::Invalid},
        {"inf+1", [] { return Extended(inf) + Extended(1); }, Outcome::Value},
        {"max+max", [] { return Extended(LDBL_MAX) + Extended(LDBL_MAX); }, Outcome::Overflow},
        {"-max-max", [] { return Extended(-LDBL_MAX) - Extended(LDBL_MAX); }, Outcome::Overflow},
        {"-inf*2 stays -inf", [] { return Extended(-inf) * Extended(2); }, Outcome::Value},
        {"nan+inf stays quiet", [=] { return Extended(nan) + Extended(inf); }, Outcome::NaN},
        {"sqrt(-1)", [] { return Sqrt(-1.0L); }, Outcome::NaN},
        {"ln(-1)", [] { return Ln(-1.0L); }, Outcome::NaN},
        {"ln(0)", [] { return Ln(0.0L); }, Outcome::ZeroDivide},
        {"sin(inf)", [] { return Sin(inf); }, Outcome::Invalid},
        {"pow(1e4000, 1.5)", [=] { return Power(big, 1.5L); }, Outcome::Overflow},
        {"pow(-2, 1.5)", [] { return Power(-2.0L, 1.5L); }, Outcome::NaN},
        {"pow(0, -1)", [] { return Power(0.0L, -1.0L); }, Outcome::ZeroDivide},
        {"pow(inf, 1.5) stays inf", [] { return Power(inf, 1.5L); }, Outcome::Value},
        {"pow(nan, 1.5) stays quiet", [=] { return Power(nan, 1.5L); }, Outcome::NaN},
        {"round 1e400 to double", [] { return Extended(Extended(1e400L).ToDouble()); },
         Outcome::Overflow},
        {"round -1e400 to double", [] { return Extended(Extended(-1e400L).ToDouble()); },
         Outcome::Overflow},
        {"round 1e-400 to double", [] { return Extended(Extended(1e-400L).ToDouble()); },
         Outcome::Value},
    };
    for (const FaultCase& c : cases) EXPECT_EQ(OutcomeOf(c.operation), c.expected) << c.name;
}

// The processor's fsin rounds differently from the library's sinl at about
// one angle in seventy; these are three of them. Sin must give sinl's value.
TEST(FloatingPoint, SineIsTheLibrarysExtendedSine)
{
    const double angles[] = {0.86517358602293148, 1.199391880070154, 0.15405111678133845};
    for (double angle : angles) {
        long double processorSine;
        asm("fsin" : "=t"(processorSine) : "0"(static_cast<long double>(angle)));
        EXPECT_NE(processorSine, sinl(angle))
            << "fsin agrees at " << angle << ": not a telling angle";
        EXPECT_EQ(Sin(angle).Value(), sinl(angle)) << angle;
    }
}

TEST(FloatingPoint, FaultsCarryTheirTexts)
{
    EXPECT_EQ(EInvalidOp().Message(), u"不正な浮動小数点数演算命令");
    EXPECT_EQ(EZeroDivide().Message(), u"0 による浮動小数点数除算");
    EXPECT_EQ(EOverflow().Message(), u"浮動小数点数のオーバーフロー");
}

TEST(FloatingPoint, ArithmeticIsExtendedUntilRoundedToDouble)
{
    // 1 + 2^-60 is representable in the 64-bit significand but not in double.
    const Extended sum = Extended(1.0) + Extended(std::ldexp(1.0L, -60));
    EXPECT_NE(sum.Value(), 1.0L);
    EXPECT_EQ(sum.ToDouble(), 1.0);
}

TEST(FloatingPoint, ComparisonsWithNaNAreQuietAndFalse)
{
    const Extended n(nan);
    EXPECT_FALSE(n < Extended(0));
    EXPECT_FALSE(n > Extended(0));
    EXPECT_FALSE(n == n);
    EXPECT_TRUE(n != n);
}

}  // namespace

#include <gtest/gtest.h>

#include <cfenv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <cstring>
#include <string>
#include <unistd.h>

#include "../support/EnvironmentScope.h"
#include "../support/DecimalSeparatorScope.h"
#include "Exceptions.h"
#include "TextConversion.h"

using namespace std::literals;

namespace {

constexpr long double inf = std::numeric_limits<long double>::infinity();

std::string Narrow(std::u16string_view text)
{
    std::string result;
    for (const char16_t c : text) {
        if (c < 0x80) {
            result += char(c);
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04X", unsigned(c));
            result += escape;
        }
    }
    return result;
}

// Every test runs with the full stop as separator unless it sets another.
class TextConversion : public ::testing::Test {
protected:
    const DecimalSeparatorScope fullStop{u'.'};
};

struct FloatText {
    std::u16string_view text;
    long double value;
};

TEST_F(TextConversion, StrToFloatReadsDecimalNumbers)
{
    const FloatText cases[] = {
        {u"12", 12.0L},
        {u"0", 0.0L},
        {u"007", 7.0L},
        {u"12.5", 12.5L},
        {u"  12.5  ", 12.5L},
        {u"+1.5", 1.5L},
        {u"-0.25", -0.25L},
        {u".5", 0.5L},
        {u"5.", 5.0L},
        {u"1e3", 1000.0L},
        {u"1E3", 1000.0L},
        {u"1.5e-3", 1.5e-3L},
        {u"-1.5E+3", -1500.0L},
        {u"2.5e0", 2.5L},
        {u"0.1", 0.1L},
        {u"3.14159265358979323846264338327950288", 3.14159265358979323846264338327950288L},
        {u"1e400", 1e400L},
        {u"-1e400", -1e400L},
        {u"1.18973149535723176502e4932", std::numeric_limits<long double>::max()},
        {u"1e-4940", 1e-4940L},
        // Below the smallest denormal the value goes to zero, as arithmetic would.
        {u"1e-5000", 0.0L},
        {u"1e-99999999999999999999", 0.0L},
        {u"0e99999999999999999999", 0.0L},
    };
    for (const FloatText& c : cases) {
        SCOPED_TRACE(Narrow(c.text));
        long double value = 0;
        ASSERT_NO_THROW(value = StrToFloat(c.text));
        EXPECT_EQ(value, c.value);
    }
}

TEST_F(TextConversion, StrToFloatKeepsTheSignOfZero)
{
    EXPECT_TRUE(std::signbit(StrToFloat(u"-0")));
    EXPECT_FALSE(std::signbit(StrToFloat(u"0.0")));
}

TEST_F(TextConversion, StrToFloatRefusesEverythingElse)
{
    const std::u16string_view refused[] = {
        u"",
        u" ",
        u"   ",
        u".",
        u" . ",
        u"+",
        u"-",
        u"+.",
        u"e3",
        u".e3",
        u"\t1",
        u"1\t",
        u"\u00A01",
        u"1\u3000",
        u"1,5",
        u"1,000.5",
        u"1 000",
        u"1 .5",
        u"1. 5",
        u"- 1",
        u"+-1",
        u"--1",
        u"1.2.3",
        u"1..2",
        u"1.5mm",
        u"1.5 mm",
        u"mm",
        u"1e",
        u"1e+",
        u"1e-",
        u"1 e3",
        u"1e 3",
        u"1e3.5",
        u"1e3e3",
        u"1f",
        u"\uFF11\uFF12",
        u"\uFF11.5",
        u"1\uFF0E5",
        u"\u0661",
        u"0x10",
        u"$10",
        u"inf",
        u"INF",
        u"nan",
        u"NAN",
        u"infinity",
        u"1e5000",
        u"-1e5000",
        u"1.19e4932",
        u"1e99999999999999999999",
        u"1\0"sv,
        u"\0"sv,
        u"\0"
        u"1"sv,
    };
    for (const std::u16string_view text : refused) {
        SCOPED_TRACE(Narrow(text));
        EXPECT_THROW(StrToFloat(text), EConvertError);
    }
}

TEST_F(TextConversion, ConversionErrorsQuoteTheWholeField)
{
    try {
        StrToFloat(u" 1,5 ");
        ADD_FAILURE() << "no conversion error";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message(), u"' 1,5 ' は浮動小数点数ではありません");
    }
    try {
        StrToInt(u"12.0");
        ADD_FAILURE() << "no conversion error";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message(), u"'12.0' は整数ではありません");
    }
}

TEST_F(TextConversion, ACommaSeparatorReplacesTheFullStop)
{
    const DecimalSeparatorScope separator(u',');
    EXPECT_EQ(StrToFloat(u"1,5"), 1.5L);
    EXPECT_EQ(StrToFloat(u" -2,5e1 "), -25.0L);
    EXPECT_EQ(StrToFloat(u",25"), 0.25L);
    EXPECT_THROW(StrToFloat(u"1.5"), EConvertError);
    EXPECT_THROW(StrToFloat(u"1,5,0"), EConvertError);
    EXPECT_THROW(StrToFloat(u","), EConvertError);
    EXPECT_EQ(FloatToStr(1.5L), u"1,5");
    EXPECT_EQ(FloatToStr(1.5e-7), u"1,5E-7");
    EXPECT_EQ(FloatToStr(100.0L), u"100");
    // Whole numbers have no separator, so their reading does not change.
    EXPECT_EQ(StrToInt(u"12"), 12);
    EXPECT_THROW(StrToInt(u"1,5"), EConvertError);
}

TEST_F(TextConversion, ASeparatorOutsideAsciiWorksBothWays)
{
    const DecimalSeparatorScope separator(u'\u066B');
    EXPECT_EQ(StrToFloat(u"1\u066B5"), 1.5L);
    EXPECT_THROW(StrToFloat(u"1.5"), EConvertError);
    EXPECT_EQ(FloatToStr(0.25L), u"0\u066B25");
}

struct IntText {
    std::u16string_view text;
    int value;
};

TEST_F(TextConversion, StrToIntReadsWholeNumbers)
{
    const IntText cases[] = {
        {u"12", 12},
        {u"   12", 12},
        {u"+12", 12},
        {u"-12", -12},
        {u"0", 0},
        {u"-0", 0},
        {u"00012", 12},
        {u"2147483647", 2147483647},
        {u"-2147483648", -2147483647 - 1},
        {u"$FF", 255},
        {u"$ff", 255},
        {u"0xFF", 255},
        {u"0XfF", 255},
        {u"xFF", 255},
        {u"XFF", 255},
        {u"-$FF", -255},
        {u"+0x10", 16},
        {u" -x10", -16},
        {u"$7FFFFFFF", 2147483647},
        {u"-$80000000", -2147483647 - 1},
        {u"$00000000000000001", 1},
    };
    for (const IntText& c : cases) {
        SCOPED_TRACE(Narrow(c.text));
        int value = 0;
        ASSERT_NO_THROW(value = StrToInt(c.text));
        EXPECT_EQ(value, c.value);
    }
}

TEST_F(TextConversion, StrToIntRefusesEverythingElse)
{
    const std::u16string_view refused[] = {
        u"",
        u" ",
        u"+",
        u"-",
        u"12 ",
        u"12\t",
        u"\t12",
        u"12.0",
        u"12.",
        u"1.5",
        u"1e3",
        u"1,000",
        u"1 000",
        u"- 1",
        u"+-1",
        u"12a",
        u"a12",
        u"\uFF11\uFF12",
        u"2147483648",
        u"-2147483649",
        u"99999999999999999999",
        u"-99999999999999999999",
        u"$",
        u"0x",
        u"x",
        u"-$",
        u"$G",
        u"0xG",
        u"$ FF",
        u"0x-1",
        u"$-1",
        u"$$1",
        u"0x0x1",
        u"$80000000",
        u"$FFFFFFFF",
        u"-$80000001",
        u"0b101",
        u"\0"sv,
        u"1\0"sv,
        u"\0"
        u"1"sv,
    };
    for (const std::u16string_view text : refused) {
        SCOPED_TRACE(Narrow(text));
        EXPECT_THROW(StrToInt(text), EConvertError);
    }
}

struct ValueText {
    long double value;
    std::u16string_view text;
};

TEST_F(TextConversion, FloatToStrWritesTheGeneralFormat)
{
    const long double tie = 123456789012.0625L;  // exactly 16 significant digits, the last a 5
    const ValueText cases[] = {
        // Doubles widened to extended, as the windows pass them.
        {12.3, u"12.3"},
        {100.0, u"100"},
        {0.00025, u"0.00025"},
        {0.000025, u"2.5E-5"},
        {2.0 / 3.0, u"0.666666666666667"},
        {1e15, u"1E15"},
        {1234567890123456.0, u"1.23456789012346E15"},
        {1.5e-7, u"1.5E-7"},
        {-12.3, u"-12.3"},
        {-1.5e-7, u"-1.5E-7"},
        {1.0, u"1"},
        {0.1, u"0.1"},
        {0.0001, u"0.0001"},
        {0.00009999999999999999, u"0.0001"},  // rounds up into fixed notation
        {0.0000999999999999, u"9.99999999999E-5"},
        {999999999999999.0, u"999999999999999"},
        {999999999999999.9, u"1E15"},  // rounds up into scientific notation
        {123456789012345678.0, u"1.23456789012346E17"},
        {1e100, u"1E100"},
        {1.2345e-300, u"1.2345E-300"},
        {1234.5, u"1234.5"},
        {0.0012345, u"0.0012345"},
        // Extended values beyond the double range.
        {2.0L / 3.0L, u"0.666666666666667"},
        {1e400L, u"1E400"},
        {-1e-400L, u"-1E-400"},
        {std::numeric_limits<long double>::max(), u"1.18973149535723E4932"},
        {std::numeric_limits<long double>::denorm_min(), u"3.64519953188247E-4951"},
        // Half up on the 16th significant digit of the exact binary value.
        {1000000000000005.0, u"1.00000000000001E15"},
        {1000000000000025.0, u"1.00000000000003E15"},
        {1000000000000004.0, u"1E15"},
        {-1000000000000005.0, u"-1.00000000000001E15"},
        {tie, u"123456789012.063"},
        {std::nextafter(double(tie), 0.0), u"123456789012.062"},
        {std::nextafter(double(tie), 1e300), u"123456789012.063"},
        {std::nextafterl(tie, 0.0L), u"123456789012.062"},
        {1.25L, u"1.25"},
        {-0.5L, u"-0.5"},
        // Special values.
        {0.0L, u"0"},
        {-0.0L, u"0"},
        {inf, u"INF"},
        {-inf, u"-INF"},
        {std::numeric_limits<long double>::quiet_NaN(), u"NAN"},
        {-std::numeric_limits<long double>::quiet_NaN(), u"NAN"},
    };
    for (const ValueText& c : cases) {
        SCOPED_TRACE(Narrow(c.text));
        EXPECT_EQ(FloatToStr(c.value), c.text);
    }
}

TEST_F(TextConversion, FloatToStrLeavesTheRoundingModeAlone)
{
    std::fesetround(FE_UPWARD);
    const std::u16string text = FloatToStr(2.0 / 3.0);
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    EXPECT_EQ(mode, FE_UPWARD);
    EXPECT_EQ(text, u"0.666666666666667");
}

// Against the C library's own 15-digit rounding, which rounds exact ties to
// even: the two may differ only on a value whose exact expansion ends in a 5
// at the 16th significant digit, and there ours must round away from zero.
TEST_F(TextConversion, FloatToStrAgreesWithTheCLibraryOnRandomDoubles)
{
    std::mt19937_64 random(20261215);
    int ties = 0;
    for (int i = 0; i < 200000; ++i) {
        const std::uint64_t bits = random();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        if (!std::isfinite(value) || value == 0) continue;
        char reference[64];
        std::snprintf(reference, sizeof reference, "%.14Le", static_cast<long double>(value));
        const std::u16string text = FloatToStr(value);
        const long double read = StrToFloat(text);
        if (read == std::strtold(reference, nullptr)) continue;

        // A double's exact decimal expansion has fewer than 800 digits.
        static char exact[1024];
        std::snprintf(exact, sizeof exact, "%.800Le", fabsl(value));
        const std::string digits = std::string(1, exact[0]) + std::string(exact + 2, 800);
        const bool tie =
            digits[15] == '5' && digits.find_first_not_of('0', 16) == std::string::npos;
        ASSERT_TRUE(tie) << reference << " " << Narrow(text);
        ASSERT_GT(fabsl(read), fabsl(value)) << Narrow(text);
        ++ties;
    }
    EXPECT_GT(ties, 0) << "the random values never made a tie";
}

// The system separator comes from the user's LC_NUMERIC; the test builds the
// locales it needs with localedef in a scratch directory.
class SystemSeparator : public ::testing::Test {
protected:
    static bool BuildLocale(const std::filesystem::path& directory, const char* name,
                            const char* decimalPoint)
    {
        const std::filesystem::path source = directory / (std::string(name) + ".src");
        std::ofstream(source) << "LC_NUMERIC\ndecimal_point \"" << decimalPoint
                              << "\"\nthousands_sep \"\"\ngrouping -1\nEND LC_NUMERIC\n";
        const std::string command = "localedef -c -i '" + source.string() + "' -f UTF-8 '" +
                                    (directory / (std::string(name) + ".UTF-8")).string() +
                                    "' >/dev/null 2>&1";
        std::system(command.c_str());
        return std::filesystem::exists(directory / (std::string(name) + ".UTF-8") / "LC_NUMERIC");
    }

    static char16_t SeparatorUnder(const char* locale)
    {
        const EnvironmentScope scope("LC_ALL", locale);
        return SystemDecimalSeparator();
    }
};

TEST_F(SystemSeparator, IsAFullStopWhenTheLocaleSaysNothingUsable)
{
    EXPECT_EQ(SeparatorUnder("C"), u'.');
    EXPECT_EQ(SeparatorUnder("no_SUCH.locale"), u'.');
}

TEST_F(SystemSeparator, FollowsTheUserLocale)
{
    const std::filesystem::path directory =
        std::filesystem::temp_directory_path() / ("spirelo-locales-" + std::to_string(getpid()));
    std::filesystem::create_directories(directory);
    const bool built = BuildLocale(directory, "cm_CM", "<U002C>") &&
                       BuildLocale(directory, "ar_XX", "<U066B>") &&
                       BuildLocale(directory, "tw_XX", "<U002C><U002C>");
    char16_t comma, arabic, twoCharacters;
    {
        const EnvironmentScope locales("LOCPATH", directory.c_str());
        comma = SeparatorUnder("cm_CM.UTF-8");
        arabic = SeparatorUnder("ar_XX.UTF-8");
        twoCharacters = SeparatorUnder("tw_XX.UTF-8");
    }
    std::filesystem::remove_all(directory);
    if (!built) GTEST_SKIP() << "localedef or its UTF-8 character map is not installed";
    EXPECT_EQ(comma, u',');
    EXPECT_EQ(arabic, u'\u066B');
    EXPECT_EQ(twoCharacters, u'.');
}

// The window system sets the C library's locale from the user's settings; the
// written digits must not move where that locale's separator takes two bytes.
TEST_F(SystemSeparator, FloatToStrDoesNotDependOnTheCLibrarysLocale)
{
    const std::filesystem::path directory =
        std::filesystem::temp_directory_path() / ("spirelo-c-locale-" + std::to_string(getpid()));
    std::filesystem::create_directories(directory);
    bool set;
    std::u16string twoThirds, large;
    {
        const EnvironmentScope locales("LOCPATH", directory.c_str());
        const bool built = BuildLocale(directory, "ar_XX", "<U066B>");
        const LocaleScope numeric(LC_NUMERIC, "ar_XX.UTF-8");
        set = built && numeric.Set();
        twoThirds = FloatToStr(2.0 / 3);
        large = FloatToStr(1.5e20);
    }
    std::filesystem::remove_all(directory);
    if (!set) GTEST_SKIP() << "localedef or its UTF-8 character map is not installed";
    EXPECT_EQ(Narrow(twoThirds), "0.666666666666667");
    EXPECT_EQ(Narrow(large), "1.5E20");
}

}  // namespace

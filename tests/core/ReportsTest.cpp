// The report texts shared by the windows and the command line, and the UTF-8
// conversion that carries them.
#include <gtest/gtest.h>

#include <boost/math/policies/error_handling.hpp>

#include <stdexcept>

#include "Reports.h"
#include "Utf8.h"

namespace {

TEST(Reports, StandardReportAppendsAFullStopAfterACharacterAboveIt)
{
    const struct {
        std::u16string message, shown;
    } cases[] = {
        {u"0 による浮動小数点数除算", u"0 による浮動小数点数除算."},
        {u"ends with a full stop.", u"ends with a full stop."},
        {u"ends with a comma,", u"ends with a comma,"},    // ',' is below '.'
        {u"ends with a hyphen-", u"ends with a hyphen-"},  // '-' comes just below '.'
        {u"ends with a slash/", u"ends with a slash/."},   // '/' comes just above '.'
        {u"ends with a digit0", u"ends with a digit0."},
        {u"ends with a space ", u"ends with a space "},
        {u"ends with a line break\n", u"ends with a line break\n"},
        {u"入力がありません", u"入力がありません."},
        {u"。", u"。."},
        {u"", u""},
    };
    for (const auto& c : cases) EXPECT_EQ(reports::Standard(Exception(c.message)), c.shown);
}

TEST(Reports, CalculationHandlersShowTheirOwnTwoKindsAndPassTheRestOn)
{
    using reports::OfCalculation;
    EXPECT_EQ(
        OfCalculation(std::make_exception_ptr(std::range_error("ピッチは 0 を指定できません。"))),
        u"ピッチは 0 を指定できません。");
    EXPECT_EQ(
        OfCalculation(std::make_exception_ptr(EConvertError(u"'x' は浮動小数点数ではありません"))),
        u"入力項目に有効な数値以外が入力されているか、何も入力されていない欄があります。");
    EXPECT_EQ(OfCalculation(std::make_exception_ptr(EZeroDivide())), std::nullopt);
    EXPECT_EQ(OfCalculation(std::make_exception_ptr(42)), std::nullopt);
}

TEST(Reports, TheEventLoopReportsEveryError)
{
    using reports::OfEventLoop;
    EXPECT_EQ(
        OfEventLoop(std::make_exception_ptr(EConvertError(u"'' は浮動小数点数ではありません"))),
        u"'' は浮動小数点数ではありません.");
    EXPECT_EQ(OfEventLoop(std::make_exception_ptr(EOverflow())), u"浮動小数点数のオーバーフロー.");
    EXPECT_EQ(OfEventLoop(std::make_exception_ptr(std::logic_error("detail"))),
              u"予期しないエラーが発生しました。\ndetail");
    EXPECT_EQ(OfEventLoop(std::make_exception_ptr(std::logic_error(""))),
              u"予期しないエラーが発生しました。");
    EXPECT_EQ(OfEventLoop(std::make_exception_ptr(42)), u"予期しないエラーが発生しました。");
    EXPECT_EQ(OfEventLoop(std::exception_ptr()), u"予期しないエラーが発生しました。");
}

// Which report a failure gets: a handler that catches shows its own two
// kinds and leaves the rest to the event loop; one that catches nothing
// leaves everything to it.
TEST(Reports, TheCatchingDecidesWhoReports)
{
    using reports::Catching;
    const struct {
        const char* name;
        std::exception_ptr error;
        bool byHandler;
        std::u16string text;
    } cases[] = {
        {"range error", std::make_exception_ptr(std::range_error("ピッチは 0 を指定できません。")),
         true, u"ピッチは 0 を指定できません。"},
        {"conversion error",
         std::make_exception_ptr(EConvertError(u"'x' は浮動小数点数ではありません")), true,
         u"入力項目に有効な数値以外が入力されているか、何も入力されていない欄があります。"},
        {"fault", std::make_exception_ptr(EZeroDivide()), false, u"0 による浮動小数点数除算."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const reports::Report handled = reports::Of(Catching::Handler, c.error);
        EXPECT_EQ(handled.byHandler, c.byHandler);
        EXPECT_EQ(handled.text, c.text);
        const reports::Report passed = reports::Of(Catching::EventLoop, c.error);
        EXPECT_FALSE(passed.byHandler);
        EXPECT_EQ(passed.text, reports::OfEventLoop(c.error));
    }
    const std::exception_ptr conversion =
        std::make_exception_ptr(EConvertError(u"'x' は浮動小数点数ではありません"));
    EXPECT_EQ(reports::Of(Catching::EventLoop, conversion).text,
              u"'x' は浮動小数点数ではありません.");
}

// Start-up: the program's own family as the event loop reports it, a
// standard exception's message as it is, anything else an empty report.
TEST(Reports, StartUpReportsEveryFamilyInItsOwnWay)
{
    using reports::OfStartUp;
    EXPECT_EQ(OfStartUp(std::make_exception_ptr(EZeroDivide())), u"0 による浮動小数点数除算.");
    EXPECT_EQ(OfStartUp(std::make_exception_ptr(std::range_error("ピッチは 0 を指定できません。"))),
              u"ピッチは 0 を指定できません。");
    EXPECT_EQ(OfStartUp(std::make_exception_ptr(std::logic_error("detail"))), u"detail");
    EXPECT_EQ(OfStartUp(std::make_exception_ptr(42)), u"");
}

// Boost.Math's errors (the exact coefficient's elliptic integrals) are the
// program's own faults in every report, never the library's text.
TEST(Reports, LibraryErrorsAreReportedAsTheProgramsFaults)
{
    using reports::OfCalculation;
    using reports::OfEventLoop;
    const auto overflow = std::make_exception_ptr(std::overflow_error(
        "Error in function boost::math::ellint_k<long double>(long double): Overflow Error"));
    const auto domain = std::make_exception_ptr(
        std::domain_error("Error in function boost::math::ellint_1: k > 1"));
    // Told by type, whatever the text.
    const auto evaluation = std::make_exception_ptr(boost::math::evaluation_error(
        "Error in function boost::math::detail::ellint_rf: Series evaluation exceeded"));
    const auto rounding = std::make_exception_ptr(boost::math::rounding_error("any words"));
    EXPECT_EQ(OfCalculation(overflow), std::nullopt);  // a fault goes on to the event loop
    EXPECT_EQ(OfEventLoop(overflow), u"浮動小数点数のオーバーフロー.");
    EXPECT_EQ(OfEventLoop(domain), u"不正な浮動小数点数演算命令.");
    EXPECT_EQ(OfEventLoop(evaluation), u"不正な浮動小数点数演算命令.");
    EXPECT_EQ(OfEventLoop(rounding), u"不正な浮動小数点数演算命令.");
    EXPECT_EQ(OfCalculation(
                  std::make_exception_ptr(std::runtime_error("Error in function boost::math::x"))),
              u"Error in function boost::math::x");
    // Other standard errors keep their own words.
    EXPECT_EQ(OfCalculation(std::make_exception_ptr(std::runtime_error("own words"))),
              u"own words");
}

TEST(Utf8, RoundTripsEveryPlaneAndReplacesBrokenSequences)
{
    const std::u16string text = u"μH 入力 \U0001F600 a";
    EXPECT_EQ(FromUtf8(ToUtf8(text)), text);
    EXPECT_EQ(ToUtf8(u"\u03BCH"), "\xCE\xBCH");
    EXPECT_EQ(FromUtf8("a\xFF"
                       "b"),
              u"a\uFFFDb");
    EXPECT_EQ(FromUtf8("\xE3\x81"), u"\uFFFD\uFFFD");            // cut short
    EXPECT_EQ(FromUtf8("\xC0\xAF"), u"\uFFFD\uFFFD");            // overlong
    EXPECT_EQ(FromUtf8("\xED\xA0\x80"), u"\uFFFD\uFFFD\uFFFD");  // a surrogate
    EXPECT_EQ(ToUtf8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
}

}  // namespace

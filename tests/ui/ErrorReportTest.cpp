/*
 * Checks the way from an error to the message box that reports it: the wording as a QString, the
 * look and place of the box, and the handlers whose exceptions end in one. `MessagesShownBy` runs
 * a piece of code and returns a record of each box it showed, in order, so the checks read these
 * records after the boxes are gone. The later tests throw from handlers run by `RunEventHandler`
 * or connected by `ConnectHandler`, and expect one box per error.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include <QFontMetrics>
#include <QPushButton>
#include <QWidget>

#include "ErrorReport.h"
#include "FloatingPoint.h"
#include "MessageBox.h"
#include "../support/MessageBoxProbe.h"
#include "../support/QtPrinters.h"
#include "../support/ReportTexts.h"
#include "TextConversion.h"

namespace {

// The texts themselves are core/Reports' (tests/core/ReportsTest.cpp); here
// only their wrap into the message box's text.
TEST(ReportTexts, AreCoreReportsAsQStrings)
{
    // The message goes in without a full stop and comes out with one.
    EXPECT_EQ(StandardReportText(Exception(u"不正な浮動小数点数演算命令")),
              "不正な浮動小数点数演算命令.");
    // For an exception of another kind, a general sentence comes first and what() follows on a
    // line of its own.
    EXPECT_EQ(GenericReportText(std::make_exception_ptr(std::logic_error("detail"))),
              "予期しないエラーが発生しました。\ndetail");
}

TEST(MessageBox, IsModalWithTheTitleTheCriticalIconAndOneOkButton)
{
    const auto shown = MessagesShownBy([] { ShowErrorMessage(QStringLiteral("本文")); });
    // Fatal, as the lines below index the first record.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "本文");
    EXPECT_EQ(shown[0].caption, "Spirelo");
    // The title is checked against the literal and the function, so neither can change unnoticed.
    EXPECT_EQ(shown[0].caption, ApplicationTitle());
    EXPECT_EQ(shown[0].icon, QMessageBox::Critical);
    EXPECT_EQ(shown[0].buttons, QMessageBox::Ok);
    EXPECT_EQ(shown[0].buttonCount, 1);
    EXPECT_NE(shown[0].modality, Qt::NonModal);
}

TEST(MessageBox, StandsOverTheActiveWindowAndHoldsTheWholeProgram)
{
    QWidget window;
    window.show();
    // Only a request, which the platform may not follow; hence the check on the next line.
    QApplication::setActiveWindow(&window);
    if (QApplication::activeWindow() != &window) GTEST_SKIP() << "the platform activates no window";
    const auto shown = MessagesShownBy([] { ShowErrorMessage(QStringLiteral("x")); });
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].parent, &window);
    // Modal to the window alone, the box let a click into another window of
    // the program take the keyboard from it.
    EXPECT_EQ(shown[0].modality, Qt::ApplicationModal);
}

TEST(MessageBox, SpeaksInTheWindowsFontWithoutButtonIconsAndWrapsOnlyALongText)
{
    const auto shown = MessagesShownBy([&] {
        ShowErrorMessage(QString::fromUtf8(report_texts::InvalidInput));
        ShowErrorMessage(QString::fromUtf8(report_texts::SameSign));
    });
    ASSERT_EQ(shown.size(), 2u);
    for (const ShownMessage& box : shown) {
        SCOPED_TRACE(box.text.toStdString());
        EXPECT_EQ(box.font.family(), QStringLiteral("Noto Sans CJK JP"));
        // A pixel size, so the text does not grow or shrink with the screen's resolution in
        // points.
        EXPECT_EQ(box.font.pixelSize(), 11);
        EXPECT_FALSE(box.buttonIcons);
    }
    // The Japanese sentence would otherwise break inside a word.
    EXPECT_EQ(shown[0].textLines, 1);
    EXPECT_EQ(shown[1].textLines, 2);
}

// A value quoted from the user that starts with a right-to-left override
// would turn the rest of the line around; its direction controls are shown
// as what they are.
TEST(MessageBox, ShowsTheDirectionControlsOfAQuotedValueEscaped)
{
    // An override (U+202E) and an isolate (U+2066) are both tried. Each must appear as its code
    // point in angle brackets, at the place where it stood.
    const auto shown = MessagesShownBy([] {
        ShowErrorMessage(QStringLiteral("'\u202E12\u2066' は浮動小数点数ではありません."));
        ShowErrorMessage(QStringLiteral("'\u05D0' は浮動小数点数ではありません."));
    });
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, QStringLiteral("'<U+202E>12<U+2066>' は浮動小数点数ではありません."));
    // A right-to-left letter is text, not a control.
    EXPECT_EQ(shown[1].text, QStringLiteral("'\u05D0' は浮動小数点数ではありません."));
}

TEST(MessageBox, WrapsAWordLongerThanTheLineInsteadOfCuttingIt)
{
    // A run of 150 digits offers no space to break at, so it can only fit if the box may break
    // inside a word.
    const QString text = QLatin1Char('\'') + QString(150, QLatin1Char('7')) +
                         QStringLiteral("' は浮動小数点数ではありません.");
    const auto shown = MessagesShownBy([&] { ShowErrorMessage(text); });
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, text);
    EXPECT_LE(shown[0].textWidth, shown[0].boxWidth);
    // As many lines as the text needs at the width it has.
    const int advance = QFontMetrics(shown[0].font).horizontalAdvance(text);
    // The division rounds up: a text 1000 wide in a label 400 wide needs (1000 + 399) / 400 = 3
    // lines.
    EXPECT_GE(shown[0].textLines, (advance + shown[0].textWidth - 1) / shown[0].textWidth);
    // Guards the test itself: on a single line nothing would have been wrapped.
    EXPECT_GE(shown[0].textLines, 2);
}

// What the event loop shows for an error that leaves a handler.
struct EscapingError {
    // Named in the trace, to tell which row failed.
    const char* name;
    std::function<void()> handler;
    QString shown;
};

// The program's own exceptions show their message with a full stop, but an empty message stays
// empty instead of becoming a lone stop. A standard exception gets the general sentence plus its
// what(), and a thrown int the sentence alone. The division by zero has no throw in its handler,
// yet must give the same text as EZeroDivide.
TEST(RunEventHandler, ReportsEveryErrorThatLeavesAHandler)
{
    const EscapingError cases[] = {
        {"invalid operation", [] { throw EInvalidOp(); }, "不正な浮動小数点数演算命令."},
        {"division by zero", [] { throw EZeroDivide(); }, "0 による浮動小数点数除算."},
        {"overflow", [] { throw EOverflow(); }, "浮動小数点数のオーバーフロー."},
        {"fault of the arithmetic", [] { static_cast<void>(Extended(1) / Extended(0)); },
         "0 による浮動小数点数除算."},
        {"conversion error", [] { StrToFloat(u"abc"); }, "'abc' は浮動小数点数ではありません."},
        {"empty message", [] { throw EConvertError(u""); }, ""},
        {"standard error", [] { throw std::runtime_error("boom"); },
         "予期しないエラーが発生しました。\nboom"},
        {"anything else", [] { throw 42; }, "予期しないエラーが発生しました。"},
    };
    for (const EscapingError& c : cases) {
        SCOPED_TRACE(c.name);
        const auto shown = MessagesShownBy([&] { RunEventHandler(c.handler); });
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, c.shown);
        EXPECT_EQ(shown[0].caption, "Spirelo");
        EXPECT_EQ(shown[0].icon, QMessageBox::Critical);
        EXPECT_EQ(shown[0].buttons, QMessageBox::Ok);
    }
}

TEST(RunEventHandler, ShowsNothingWhenTheHandlerSucceeds)
{
    // Without this flag, a handler that was never called would pass as well.
    bool ran = false;
    EXPECT_TRUE(MessagesShownBy([&] { RunEventHandler([&] { ran = true; }); }).empty());
    EXPECT_TRUE(ran);
}

class FaultingReceiver : public QObject {
public:
    void Clicked()
    {
        // Counted before the throw, so the count shows that the click arrived even though the
        // handler fails.
        ++clicks;
        throw EZeroDivide();
    }
    int clicks = 0;
};

// Qt does not support exceptions that leave a slot, so the connection has to catch them. The
// second click shows that both the connection and the program outlive the first error.
TEST(ConnectHandler, ReportsTheErrorAndTheProgramGoesOn)
{
    QPushButton button;
    FaultingReceiver receiver;
    ConnectHandler(&button, &QPushButton::clicked, &receiver, &FaultingReceiver::Clicked);
    for (int click = 1; click <= 2; ++click) {
        const auto shown = MessagesShownBy([&] { button.click(); });
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, "0 による浮動小数点数除算.");
    }
    EXPECT_EQ(receiver.clicks, 2);
}

}  // namespace

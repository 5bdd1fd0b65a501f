// What the program does around its windows: the settings of the start, the run
// that ends with the main window, and the last net for escaped errors.

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTabWidget>
#include <QTimer>

#include "../support/MessageBoxProbe.h"
#include "../support/ProgramRun.h"
#include "../support/QtPrinters.h"
#include "Exceptions.h"
#include "LCTankCircuitFrm.h"
#include "MainFrm.h"
#include "MessageBox.h"
#include "Program.h"
#include "ToolFrm.h"
#include "ToolSquareFrm.h"

namespace app_test {
namespace {

TEST(Program, ClosingTheMainWindowEndsTheRunWhileTheOthersAreOpen)
{
    auto family = std::make_unique<TMainForm>();
    bool othersOpenAtTheEnd = false;
    QTimer::singleShot(0, family.get(), [&] {
        family->GetTurnFromInductanceItemExecute();
        family->GetTurnFromInductance_SquareItemExecute();
        family->LCTankCircuitItemExecute();
        othersOpenAtTheEnd = family->ToolForm()->isVisible() &&
                             family->ToolSquareForm()->isVisible() &&
                             family->LCTankCircuitForm()->isVisible();
        family->ExitItemExecute();
    });
    EXPECT_TRUE(RunUntilClosedWithinTenSeconds(*family));
    EXPECT_TRUE(othersOpenAtTheEnd);
    EXPECT_FALSE(family->isVisible());

    // The secondary windows go with the main window.
    const QPointer<QWidget> lc = family->LCTankCircuitForm();
    family.reset();
    EXPECT_TRUE(lc.isNull());
}

// The main window shows without the secondary windows; the Tools menu builds
// each when it first shows it, as a window owned by the main window, and shows
// the same one again later.
TEST(Program, TheMenuBuildsEachSecondaryWindowWhenItFirstShowsIt)
{
    TMainForm family;
    family.show();
    const auto built = [&] {
        QList<QWidget*> windows;
        for (QWidget* window : family.findChildren<TToolForm*>()) windows.append(window);
        for (QWidget* window : family.findChildren<TToolSquareForm*>()) windows.append(window);
        for (QWidget* window : family.findChildren<TLCTankCircuitForm*>()) windows.append(window);
        return windows;
    };
    EXPECT_TRUE(built().isEmpty());

    const struct {
        const char* action;
        int tab;
        int window;  // in the order of built()
        qsizetype builtAfter;
    } commands[] = {{"GetLengthFromInductanceItem", 2, 0, 1},
                    {"LCTankCircuitItem", 0, 1, 2},
                    {"GetSideFromInductance_SquareItem", 3, 1, 3},
                    {"GetPitchFromInductanceItem", 1, 0, 3}};
    for (const auto& command : commands) {
        SCOPED_TRACE(command.action);
        auto* action = family.findChild<QAction*>(QString::fromLatin1(command.action));
        ASSERT_NE(action, nullptr);
        action->trigger();
        const QList<QWidget*> windows = built();
        ASSERT_EQ(windows.size(), command.builtAfter);
        QWidget* const shown = windows[command.window];
        EXPECT_TRUE(shown->isVisible());
        EXPECT_TRUE(shown->isWindow());
        EXPECT_EQ(shown->parentWidget(), &family);
        EXPECT_EQ(shown->findChild<QTabWidget*>(QStringLiteral("PageControl1"))->currentIndex(),
                  command.tab);
    }
    EXPECT_EQ(built(), (QList<QWidget*>{family.ToolForm(), family.ToolSquareForm(),
                                        family.LCTankCircuitForm()}));
}

TEST(Program, CaptionsAreTheProgramsTitleAndEachWindowsOwn)
{
    EXPECT_EQ(ApplicationTitle(), QStringLiteral("Spirelo"));
    TMainForm family;
    EXPECT_EQ(family.windowTitle(), QStringLiteral("Spirelo"));
    EXPECT_EQ(family.ToolForm()->windowTitle(), QStringLiteral("[ソレノイド] 逆算ツール"));
    EXPECT_EQ(family.ToolSquareForm()->windowTitle(),
              QStringLiteral("[正方形断面コイル] 逆算ツール"));
    EXPECT_EQ(family.LCTankCircuitForm()->windowTitle(), QStringLiteral("LC共振回路"));

    const std::optional<ShownMessage> box =
        MessageShownBy([] { ShowErrorMessage(QStringLiteral("x")); });
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->caption, QStringLiteral("Spirelo"));
}

// An object whose event handling fails the way a handler without its guard would.
class FailingReceiver : public QObject {
public:
    std::function<void()> failure;
    int delivered = 0;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::User) return QObject::event(event);
        ++delivered;
        if (failure) failure();
        return true;
    }
};

TEST(Program, AnErrorThatEscapesAHandlerIsReportedAndTheProgramGoesOn)
{
    const struct {
        const char* name;
        std::function<void()> failure;
        QString shown;
    } cases[] = {
        {"fault", [] { throw EOverflow(); }, QStringLiteral("浮動小数点数のオーバーフロー.")},
        {"conversion error", [] { throw EConvertError(u"'1,5' は浮動小数点数ではありません"); },
         QStringLiteral("'1,5' は浮動小数点数ではありません.")},
        {"standard error", [] { throw std::runtime_error("lost"); },
         QStringLiteral("予期しないエラーが発生しました。\nlost")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FailingReceiver receiver;
        receiver.failure = c.failure;
        QEvent event(QEvent::User);
        const std::optional<ShownMessage> box =
            MessageShownBy([&] { QCoreApplication::sendEvent(&receiver, &event); });
        ASSERT_TRUE(box.has_value());
        EXPECT_EQ(box->text, c.shown);
        EXPECT_EQ(box->caption, QStringLiteral("Spirelo"));

        // The next event is delivered as usual.
        receiver.failure = nullptr;
        QEvent next(QEvent::User);
        EXPECT_FALSE(MessageShownBy([&] { QCoreApplication::sendEvent(&receiver, &next); }));
        EXPECT_EQ(receiver.delivered, 2);
    }
}

}  // namespace
}  // namespace app_test

// The window frame's rules on plain windows of their own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include "WindowFrame.h"

namespace {

TEST(MakeFixedWindow, OffersNoMaximiseAndUndoesARequestForIt)
{
    QWidget window;
    MakeFixedWindow(&window, QSize(200, 150));
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(window.minimumSize(), QSize(200, 150));
    EXPECT_EQ(window.maximumSize(), QSize(200, 150));

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.showMaximized();
    // Waits instead of checking at once, since a change of window state may arrive only through
    // the event loop.
    EXPECT_TRUE(QTest::qWaitFor([&window] { return !window.isMaximized(); }));
    EXPECT_EQ(window.size(), QSize(200, 150));
}

// A double click on the title bar maximises at many window managers; the
// window never sees it.
TEST(MakeFixedWindow, SwallowsADoubleClickOnTheTitleBar)
{
    // Counts the double clicks that reach the window's own event(); one stopped by an event filter
    // never gets this far.
    struct CountingWindow : QWidget {
        int doubleClicks = 0;
        bool event(QEvent* event) override
        {
            if (event->type() == QEvent::NonClientAreaMouseButtonDblClick) ++doubleClicks;
            return QWidget::event(event);
        }
    } window;
    // The negative y puts the click above the window's contents, where a title bar is.
    QMouseEvent doubleClick(QEvent::NonClientAreaMouseButtonDblClick, QPointF(10, -5),
                            QPointF(10, -5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &doubleClick);
    // First shows that such an event does reach a plain window. After MakeFixedWindow the count
    // has to stay at 1.
    ASSERT_EQ(window.doubleClicks, 1);
    MakeFixedWindow(&window, QSize(200, 150));
    QApplication::sendEvent(&window, &doubleClick);
    EXPECT_EQ(window.doubleClicks, 1);
}

}  // namespace

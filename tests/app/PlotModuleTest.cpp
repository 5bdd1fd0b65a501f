// The program does not load Qt Charts at start-up, nor when the winding
// window opens: only the winding window's plot page, when it is first shown,
// loads the chart module and with it Qt Charts and Qt SVG. (Qt SVG itself may
// come earlier here: Qt's own SVG image plugin, where it is installed, is
// loaded with the other image formats when the menu bar of a main window made
// as this one is, not as the program makes it, asks the style for an icon.)

#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <QApplication>
#include <QTabWidget>
#include <QTest>

#include "../support/ProgramRun.h"
#include "MainFrm.h"
#include "WindingFrm.h"
#include "WindingPlotPage.h"

namespace app_test {
namespace {

TEST(PlotModule, IsLoadedWithQtChartsWhenThePlotPageIsFirstShown)
{
    QGuiApplication::setQuitOnLastWindowClosed(false);
    auto family = std::make_unique<TMainForm>();
    family->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(family.get()));
    TWindingForm* winding = family->WindingForm();
    winding->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(winding));
    for (const char* library : {"libQt6Charts", "spirelo_charts"})
        EXPECT_FALSE(Mapped(library)) << library;

    auto* pages = winding->findChild<QTabWidget*>(QStringLiteral("WindingPages"));
    ASSERT_NE(pages, nullptr);
    auto* page = winding->findChild<TWindingPlotPage*>();
    ASSERT_NE(page, nullptr);
    pages->setCurrentWidget(page);
    QApplication::processEvents();
    EXPECT_NE(page->Viewer(), nullptr);
    for (const char* library : {"libQt6Charts", "libQt6Svg", "spirelo_charts"})
        EXPECT_TRUE(Mapped(library)) << library;
}

}  // namespace
}  // namespace app_test

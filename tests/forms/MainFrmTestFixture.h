#pragma once
// The program's window family as the program builds it: the main window with
// the secondary windows it owns, shown and active, driven through its
// real widgets as a user would drive it.

#include <cstdlib>
#include <memory>
#include <ostream>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include "LCTankCircuitFrm.h"
#include "MainFrm.h"
#include "../support/MessageBoxProbe.h"
#include "../support/QtPrinters.h"
#include "ToolFrm.h"
#include "ToolSquareFrm.h"
#include "WindingFrm.h"

namespace mainfrm_test {

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Closing the window under test must not end the test program.
        QGuiApplication::setQuitOnLastWindowClosed(false);
        window = std::make_unique<TMainForm>();
        ToolForm = window->ToolForm();
        ToolSquareForm = window->ToolSquareForm();
        LCTankCircuitForm = window->LCTankCircuitForm();
        WindingForm = window->WindingForm();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    template <class Widget>
    Widget* Find(const QString& name) const
    {
        auto* widget = window->findChild<Widget*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    QLineEdit* Edit(const QString& name) const { return Find<QLineEdit>(name); }

    // Replaces the text of a field by typing, as a user does after selecting it.
    void Type(const QString& field, const QString& text) const
    {
        QLineEdit* edit = Edit(field);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }

    void Click(const QString& button) const
    {
        QTest::mouseClick(Find<QAbstractButton>(button), Qt::LeftButton);
    }

    // Picks an entry of a drop-down list with the arrow keys.
    void PickUnit(const QString& list, const QString& entry) const
    {
        QComboBox* combo = Find<QComboBox>(list);
        const int target = combo->findText(entry);
        ASSERT_GE(target, 0) << entry.toStdString();
        // A fixed number of steps: a list whose display fails goes back.
        const int steps = target - combo->currentIndex();
        for (int step = 0; step < std::abs(steps); ++step)
            QTest::keyClick(combo, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
    }

    // Alt+letter, to whatever has the keyboard focus.
    static void PressAlt(Qt::Key key)
    {
        QTest::keyClick(static_cast<QWidget*>(nullptr), key, Qt::AltModifier);
    }

    void SelectTab(int tab) const
    {
        auto* pages = Find<QTabWidget>(QStringLiteral("PageControl1"));
        QTabBar* bar = pages->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
        ASSERT_EQ(pages->currentIndex(), tab);
    }

    QString Text(const QString& field) const { return Edit(field)->text(); }

    // The pages of a tabbed window (not those of a window it owns); null
    // for a window without tabs.
    static QTabWidget* PagesOf(const QWidget* shown)
    {
        for (QTabWidget* pages : shown->findChildren<QTabWidget*>())
            if (pages->window() == shown) return pages;
        return nullptr;
    }

    std::unique_ptr<TMainForm> window;
    TToolForm* ToolForm = nullptr;
    TToolSquareForm* ToolSquareForm = nullptr;
    TLCTankCircuitForm* LCTankCircuitForm = nullptr;
    TWindingForm* WindingForm = nullptr;
};

}  // namespace mainfrm_test

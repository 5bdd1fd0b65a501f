#pragma once
// The LC resonance window, driven as a user drives it: typing into its
// fields, pressing its buttons and accelerators, picking units from its lists
// and reading the real message boxes. The fixture and the table of its tabs.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "LCTankCircuitFrm.h"
#include "../support/MessageBoxProbe.h"
#include "../support/QtPrinters.h"

namespace lctank_test {

class LCTankCircuitWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    template <class Control>
    Control* Find(const QString& name)
    {
        auto* control = form.findChild<Control*>(name);
        EXPECT_NE(control, nullptr) << name.toStdString();
        return control;
    }
    QLineEdit* Field(const QString& name) { return Find<QLineEdit>(name); }
    QComboBox* List(const QString& name) { return Find<QComboBox>(name); }
    QString Text(const QString& field) { return Field(field)->text(); }

    // Clicks a tab of the page control as the user would.
    void OpenTab(int index)
    {
        QTabBar* bar = form.PageControl()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
        ASSERT_EQ(form.PageControl()->currentIndex(), index);
    }

    // Empties the field with the keyboard and types the text.
    void Type(const QString& field, const QString& text)
    {
        QLineEdit* edit = Field(field);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
        ASSERT_EQ(edit->text(), text);
    }

    // Opens the list, moves to the entry with the arrow keys and takes it
    // with Enter.
    void Pick(const QString& list, int index)
    {
        QComboBox* box = List(list);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Down, Qt::AltModifier);
        QAbstractItemView* view = box->view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
        for (int i = view->currentIndex().row(); i < index; ++i)
            QTest::keyClick(view, Qt::Key_Down);
        for (int i = view->currentIndex().row(); i > index; --i) QTest::keyClick(view, Qt::Key_Up);
        QTest::keyClick(view, Qt::Key_Return);
        ASSERT_FALSE(view->isVisible()) << list.toStdString();
        ASSERT_EQ(box->currentIndex(), index) << list.toStdString();
    }

    // Clicks a button and reads the message box it led to, if any.
    std::optional<ShownMessage> Press(const QString& button)
    {
        return MessageShownBy(
            [&] { QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton); });
    }

    QWidget owner;
    TLCTankCircuitForm form{&owner};
};

inline QString Name(int tab, const char* quantity, const char* kind)
{
    return QStringLiteral("%1_%2_%3")
        .arg(QLatin1String(quantity))
        .arg(tab)
        .arg(QLatin1String(kind));
}

// The controls of one tab, by row.
struct Row {
    const char* quantity;  // "Inductance", "Capacitance" or "Frequency"
    const char* label;
    QString Edit(int tab) const { return Name(tab, quantity, "Edit"); }
    QString Unit(int tab) const
    {
        return QStringLiteral("%1Unit_%2_ComboBox").arg(QLatin1String(quantity)).arg(tab);
    }
    QString Label(int tab) const { return Name(tab, quantity, "Label"); }
};

struct TabLayout {
    const char* caption;
    Row first;
    Row second;
    Row result;
    QString Button(int tab) const { return QStringLiteral("Calc_%1_Button").arg(tab); }
};

inline const std::vector<TabLayout> tabs{
    {"共振周波数を求める",
     {"Inductance", "インダクタンス(&I):"},
     {"Capacitance", "キャパシタンス(&A):"},
     {"Frequency", "共振周波数(&F):"}},
    {"キャパシタンスを求める",
     {"Frequency", "共振周波数(&F):"},
     {"Inductance", "インダクタンス(&I):"},
     {"Capacitance", "キャパシタンス(&C):"}},
    {"インダクタンスを求める",
     {"Frequency", "共振周波数(&F):"},
     {"Capacitance", "キャパシタンス(&C):"},
     {"Inductance", "インダクタンス(&I):"}},
};

inline QStringList EntriesOf(const QComboBox* list)
{
    QStringList entries;
    for (int i = 0; i < list->count(); ++i) entries << list->itemText(i);
    return entries;
}

}  // namespace lctank_test

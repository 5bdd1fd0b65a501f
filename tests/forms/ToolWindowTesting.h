#pragma once
// An inverse tool window, owned by a stand-in for the main window, opened on a
// tab as the Tools menu opens it and driven through its real widgets.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "FloatingPoint.h"
#include "../support/MessageBoxProbe.h"
#include "../support/QtPrinters.h"
#include "../support/InverseResults.h"
#include "../support/ReportTexts.h"
#include "TextConversion.h"

namespace tooltest {

using namespace report_texts;

// The text that the shared table of inverse results expects for a row.
inline std::function<QString()> ExpectedShown(const char* command, const char16_t* inductance,
                                              int unit, const char16_t* first,
                                              const char16_t* second, const char* secondName = "")
{
    return [=] {
        return QString::fromUtf8(
            inverse_results::Shown(command, inductance, unit, first, second, secondName));
    };
}

// Texts typed into named fields, in order.
using Typing = std::vector<std::pair<const char*, const char16_t*>>;

// A calculation typed into a tab, and what the result field must show.
struct CalculationCase {
    const char* name;
    int tab;
    const char* choice;  // clicked before calculating, on tabs with a choice
    Typing typing;
    int unit;  // entry of the tab's inductance list
    const char* result;
    std::function<QString()> expected;  // the shared table's text (ExpectedShown)
    double near;  // what the coil's dimensions say the result must be close to
};

// A calculation that must end in a message box.
struct FailureCase {
    const char* name;
    int tab;
    const char* choice;
    Typing typing;
    const char* result;
    QString message;
};

// What a tab shows: its sheet, caption, description, and the label of each
// field that has one.
struct TabLook {
    const char* sheet;
    QString caption;
    QString description;
    std::map<std::string, QString> labels;  // field → label
};

struct Accelerator {
    int tab;
    Qt::Key key;
    const char* focused;
};

template <class Window>
class ToolWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QGuiApplication::setQuitOnLastWindowClosed(false);
        owner = std::make_unique<QWidget>();
        window = new Window(owner.get());
    }

    void TearDown() override { owner.reset(); }

    // What the Tools menu does: select the tab, then show the window.
    void Open(int tab)
    {
        window->PageControl()->setCurrentIndex(tab);
        window->show();
        window->raise();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    // The user closes the window with its close button; the window only hides.
    void Close()
    {
        window->close();
        ASSERT_FALSE(window->isVisible());
    }

    template <class Widget>
    Widget* Find(const char* name) const
    {
        auto* widget = window->template findChild<Widget*>(QLatin1String(name));
        if (!widget) throw std::runtime_error(std::string("no control ") + name);
        return widget;
    }
    QLineEdit* Edit(const char* name) const { return Find<QLineEdit>(name); }
    QRadioButton* Choice(const char* name) const { return Find<QRadioButton>(name); }

    void SelectTab(int tab) const
    {
        QTabBar* bar = window->PageControl()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
        ASSERT_EQ(window->PageControl()->currentIndex(), tab);
    }

    int TabOf(const QWidget* control) const
    {
        QTabWidget* pages = window->PageControl();
        for (int tab = 0; tab < pages->count(); ++tab)
            if (pages->widget(tab)->isAncestorOf(control)) return tab;
        throw std::runtime_error("control on no tab");
    }

    // Replaces the text of a field by typing, as a user does after selecting it.
    void Type(const char* field, const QString& text) const
    {
        QLineEdit* edit = Edit(field);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    void Type(const Typing& typing) const
    {
        for (const auto& [field, text] : typing) Type(field, QString::fromUtf16(text));
    }

    void Click(const char* button) const
    {
        QTest::mouseClick(Find<QAbstractButton>(button), Qt::LeftButton);
    }

    // Picks an entry of a drop-down list with the arrow keys.
    void PickUnit(const char* list, int entry) const
    {
        QComboBox* combo = Find<QComboBox>(list);
        while (combo->currentIndex() != entry)
            QTest::keyClick(combo, combo->currentIndex() < entry ? Qt::Key_Down : Qt::Key_Up);
    }

    // Presses a calculate button and reports the message box it led to, if any.
    std::optional<ShownMessage> Calculate(int tab) const
    {
        const std::string button = "Calc_" + std::to_string(tab) + "_Button";
        return MessageShownBy([&] { Click(button.c_str()); });
    }

    // The object names that the keyboard focus visits, starting at a field and
    // pressing Tab count times.
    std::vector<std::string> TabWalk(const char* start, int count) const
    {
        Edit(start)->setFocus(Qt::OtherFocusReason);
        std::vector<std::string> visited{QApplication::focusWidget()->objectName().toStdString()};
        for (int i = 0; i < count; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited.push_back(QApplication::focusWidget()->objectName().toStdString());
        }
        return visited;
    }

    void ExpectCalculations(const std::vector<CalculationCase>& cases)
    {
        Open(0);
        for (const CalculationCase& test : cases) {
            SCOPED_TRACE(test.name);
            SelectTab(test.tab);
            if (test.choice) Click(test.choice);
            Type(test.typing);
            PickUnit(("Unit_" + std::to_string(test.tab) + "_ComboBox").c_str(), test.unit);
            EXPECT_FALSE(Calculate(test.tab).has_value());
            const QString shown = Edit(test.result)->text();
            EXPECT_EQ(shown, test.expected());
            // The field shows the start of the result, sign and first digits.
            EXPECT_EQ(Edit(test.result)->cursorPosition(), 0);
            EXPECT_NEAR(shown.toDouble(), test.near, test.near * 1e-6);
        }
    }

    // Every failure ends in one message box, and the result field keeps what
    // it held before.
    void ExpectFailures(const std::vector<FailureCase>& cases)
    {
        Open(0);
        for (const FailureCase& test : cases) {
            SCOPED_TRACE(test.name);
            SelectTab(test.tab);
            if (test.choice) Click(test.choice);
            Type(test.typing);
            Type(test.result, QStringLiteral("12.5"));
            const std::optional<ShownMessage> box = Calculate(test.tab);
            ASSERT_TRUE(box.has_value());
            EXPECT_EQ(box->text, test.message);
            EXPECT_EQ(box->caption, QStringLiteral("Spirelo"));
            EXPECT_EQ(box->icon, QMessageBox::Critical);
            EXPECT_EQ(box->buttons, QMessageBox::Ok);
            EXPECT_EQ(Edit(test.result)->text(), QStringLiteral("12.5"));
        }
    }

    void ExpectTabs(const std::vector<TabLook>& tabs) const
    {
        QTabWidget* pages = Find<QTabWidget>("PageControl1");
        ASSERT_EQ(pages->count(), int(tabs.size()));
        for (int index = 0; index < pages->count(); ++index) {
            const TabLook& tab = tabs[std::size_t(index)];
            SCOPED_TRACE(tab.sheet);
            QWidget* sheet = pages->widget(index);
            EXPECT_EQ(sheet->objectName(), QLatin1String(tab.sheet));
            EXPECT_EQ(pages->tabText(index), tab.caption);

            std::map<std::string, QString> labels;
            bool described = false;
            for (QLabel* label : sheet->findChildren<QLabel*>()) {
                if (label->buddy())
                    labels[label->buddy()->objectName().toStdString()] = label->text();
                described = described || label->text() == tab.description;
            }
            EXPECT_TRUE(described);
            EXPECT_EQ(labels, tab.labels);

            const QList<QGroupBox*> groups = sheet->findChildren<QGroupBox*>();
            ASSERT_EQ(groups.size(), 1);
            EXPECT_EQ(groups.front()->title(), QStringLiteral("入力項目"));

            const std::string n = std::to_string(index);
            EXPECT_EQ(Find<QAbstractButton>(("Calc_" + n + "_Button").c_str())->text(),
                      QStringLiteral("計算(&C)"));
            QComboBox* unit = Find<QComboBox>(("Unit_" + n + "_ComboBox").c_str());
            EXPECT_FALSE(unit->isEditable());
            ASSERT_EQ(unit->count(), 3);
            EXPECT_EQ(unit->itemText(0), QStringLiteral("mH"));
            EXPECT_EQ(unit->itemText(1), QStringLiteral("\u03BCH"));
            EXPECT_EQ(unit->itemText(2), QStringLiteral("nH"));
            EXPECT_EQ(unit->currentIndex(), 1);
        }
        for (const char* tab : {"2", "3"}) {
            EXPECT_EQ(Choice((std::string("Turns_") + tab + "_RadioButton").c_str())->text(),
                      QStringLiteral("巻き数(&T):"));
            EXPECT_EQ(Choice((std::string("Pitch_") + tab + "_RadioButton").c_str())->text(),
                      QStringLiteral("ピッチ(&P):"));
        }
    }

    // The unit label stands to the right of its field, on the same line.
    void ExpectUnitsBeside(const std::vector<std::pair<const char*, QString>>& units)
    {
        Open(0);
        for (const auto& [name, unit] : units) {
            SCOPED_TRACE(name);
            QLineEdit* field = Edit(name);
            SelectTab(TabOf(field));
            const QRect box(field->mapTo(window, QPoint(0, 0)), field->size());
            QString beside;
            for (QLabel* label : field->parentWidget()->template findChildren<QLabel*>(
                     Qt::FindDirectChildrenOnly)) {
                const QRect at(label->mapTo(window, QPoint(0, 0)), label->size());
                if (at.left() >= box.right() && at.center().y() >= box.top() &&
                    at.center().y() <= box.bottom())
                    beside = label->text();
            }
            EXPECT_EQ(beside, unit);
        }
    }

    void ExpectEveryFieldAndListNamed()
    {
        Open(0);
        for (QWidget* control : window->template findChildren<QWidget*>()) {
            if (!qobject_cast<QLineEdit*>(control) && !qobject_cast<QComboBox*>(control)) continue;
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
            ASSERT_NE(accessible, nullptr);
            EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty())
                << control->objectName().toStdString();
        }
    }

    // Each walk starts at the tab's inductance field, after clicking a choice.
    void ExpectTabWalks(const std::vector<std::pair<const char*, std::vector<std::string>>>& walks)
    {
        Open(0);
        for (const auto& [choice, expected] : walks) {
            SCOPED_TRACE(expected.front());
            SelectTab(TabOf(Edit(expected.front().c_str())));
            if (choice) Click(choice);
            EXPECT_EQ(TabWalk(expected.front().c_str(), int(expected.size()) - 1), expected);
        }
    }

    void ExpectAccelerators(const std::vector<Accelerator>& accelerators)
    {
        Open(0);
        for (const Accelerator& accelerator : accelerators) {
            SCOPED_TRACE(accelerator.focused);
            SelectTab(accelerator.tab);
            window->PageControl()->tabBar()->setFocus();
            QTest::keyClick(window, accelerator.key, Qt::AltModifier);
            EXPECT_EQ(QApplication::focusWidget()->objectName(),
                      QLatin1String(accelerator.focused));
        }
    }

    // "単位(&U):" looks like the other captions but focuses nothing.
    void ExpectUnitCaptionsInert()
    {
        Open(0);
        Edit("Length_0_Edit")->setFocus();
        QTest::keyClick(Edit("Length_0_Edit"), Qt::Key_U, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), Edit("Length_0_Edit"));
        // Nor does an unused letter type into the field or pick an entry of the list.
        EXPECT_TRUE(Edit("Length_0_Edit")->text().isEmpty());
        QComboBox* unit = Find<QComboBox>("Unit_0_ComboBox");
        unit->setFocus();
        QTest::keyClick(unit, Qt::Key_N, Qt::AltModifier);
        EXPECT_EQ(unit->currentIndex(), 1);

        int unitCaptions = 0;
        for (QLabel* label : window->template findChildren<QLabel*>()) {
            if (!label->text().startsWith(QStringLiteral("単位"))) continue;
            ++unitCaptions;
            EXPECT_EQ(label->text(), QStringLiteral("単位(<u>U</u>):"));
            EXPECT_EQ(label->textFormat(), Qt::RichText);
            EXPECT_EQ(label->buddy(), nullptr);
        }
        EXPECT_EQ(unitCaptions, 4);
    }

    void ExpectFixedOwnedWindow(const QString& title) const
    {
        EXPECT_EQ(window->windowTitle(), title);
        // As wide as ever, as tall as its contents (Typography checks how tall).
        EXPECT_EQ(window->minimumSize(), window->maximumSize());
        EXPECT_EQ(window->width(), 361);
        EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_TRUE(window->isWindow());
        EXPECT_EQ(window->parentWidget(), owner.get());
    }

    QColor Background(const char* field) const
    {
        return Edit(field)->palette().color(QPalette::Base);
    }
    static QColor SystemColour(QPalette::ColorRole role)
    {
        return QApplication::palette("QLineEdit").color(role);
    }

    // The field of the chosen quantity is enabled in the window colour, the
    // other one disabled in the button colour.
    void ExpectChosen(const char* on, const char* off) const
    {
        ASSERT_NE(SystemColour(QPalette::Base), SystemColour(QPalette::Button));
        EXPECT_TRUE(Edit(on)->isEnabled()) << on;
        EXPECT_EQ(Background(on), SystemColour(QPalette::Base)) << on;
        EXPECT_FALSE(Edit(off)->isEnabled()) << off;
        EXPECT_EQ(Background(off), SystemColour(QPalette::Button)) << off;
    }

    std::unique_ptr<QWidget> owner;
    Window* window = nullptr;
};

}  // namespace tooltest

// One typography for the whole program, and layouts that hold at the font
// resolutions of common desktops (this suite also runs at 120 and 144 dpi).

#include <set>
#include <utility>
#include <vector>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>

#include "MainFrmTestFixture.h"

namespace mainfrm_test {
namespace {

class Typography : public MainWindowTest {
protected:
    std::vector<QWidget*> Windows() const
    {
        return {window.get(), ToolForm, ToolSquareForm, LCTankCircuitForm};
    }

    // Shows a window as its menu entry does, laid out and on screen.
    static void Open(QWidget* secondary)
    {
        secondary->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(secondary));
    }

    static QRect InWindow(const QWidget* control)
    {
        return {control->mapTo(control->window(), QPoint(0, 0)), control->size()};
    }
};

bool IsBodyText(const QWidget* control)
{
    // The main window's title block has fonts of its own; the diagrams are pictures.
    static const QStringList titleBlock{"Label3", "Label9", "Label10", "Label11", "Image1",
                                        "Image2"};
    if (titleBlock.contains(control->objectName())) return false;
    return qobject_cast<const QLabel*>(control) || qobject_cast<const QLineEdit*>(control) ||
           qobject_cast<const QComboBox*>(control) ||
           qobject_cast<const QAbstractButton*>(control) ||
           qobject_cast<const QGroupBox*>(control) || qobject_cast<const QTabBar*>(control);
}

TEST_F(Typography, EveryWindowWritesItsBodyTextInOneFont)
{
    for (QWidget* each : Windows()) {
        SCOPED_TRACE(each->windowTitle().toStdString());
        for (QWidget* control : each->findChildren<QWidget*>()) {
            if (!IsBodyText(control) || control->window() != each) continue;
            EXPECT_EQ(control->font().family(), QStringLiteral("Noto Sans CJK JP"))
                << control->objectName().toStdString();
            EXPECT_EQ(control->font().pixelSize(), 11) << control->objectName().toStdString();
        }
    }
    // So a caption that several windows share takes the same room in each.
    std::set<int> widths;
    for (QWidget* each : Windows())
        for (const QLabel* label : each->findChildren<QLabel*>())
            if (label->text() == QStringLiteral("インダクタンス(&I):") && label->buddy())
                widths.insert(label->sizeHint().width());
    EXPECT_EQ(widths.size(), 1u);
}

TEST_F(Typography, TabButtonsShareOneDesignAndTheirCaptionsFit)
{
    const QList<QWidget*> secondaries{ToolForm, ToolSquareForm, LCTankCircuitForm};
    const QString design = ToolForm->PageControl()->tabBar()->styleSheet();
    EXPECT_FALSE(design.isEmpty());
    for (QWidget* secondary : secondaries) {
        SCOPED_TRACE(secondary->windowTitle().toStdString());
        Open(secondary);
        QTabBar* bar = secondary->findChild<QTabWidget*>("PageControl1")->tabBar();
        EXPECT_EQ(bar->styleSheet(), design);
        EXPECT_EQ(bar->font(), secondary->font());
        for (int tab = 0; tab < bar->count(); ++tab) {
            EXPECT_GE(bar->tabRect(tab).width(),
                      bar->fontMetrics().horizontalAdvance(bar->tabText(tab)))
                << tab;
        }
        EXPECT_LE(bar->tabRect(bar->count() - 1).right(), bar->width() - 1);
        EXPECT_LE(InWindow(bar).right(), secondary->width() - 1);
    }
}

TEST_F(Typography, TheLCTabsPutTheirFieldsAndListsInTheSamePlaces)
{
    Open(LCTankCircuitForm);
    QTabWidget* pages = LCTankCircuitForm->PageControl();
    const char* const rows[3][3] = {{"Inductance", "Capacitance", "Frequency"},
                                    {"Frequency", "Inductance", "Capacitance"},
                                    {"Frequency", "Capacitance", "Inductance"}};
    std::vector<std::vector<QRect>> places(3);
    for (int tab = 0; tab < 3; ++tab) {
        pages->setCurrentIndex(tab);
        QApplication::processEvents();
        for (const char* quantity : rows[tab]) {
            const auto* field = LCTankCircuitForm->findChild<QLineEdit*>(
                QStringLiteral("%1_%2_Edit").arg(quantity).arg(tab));
            const auto* list = LCTankCircuitForm->findChild<QComboBox*>(
                QStringLiteral("%1Unit_%2_ComboBox").arg(quantity).arg(tab));
            ASSERT_TRUE(field && list) << quantity;
            places[std::size_t(tab)].push_back(InWindow(field));
            places[std::size_t(tab)].push_back(InWindow(list));
            EXPECT_LE(InWindow(list).right(), LCTankCircuitForm->width() - 1) << quantity;
            EXPECT_GE(list->width(), list->sizeHint().width()) << quantity;
        }
    }
    EXPECT_EQ(places[1], places[0]);
    EXPECT_EQ(places[2], places[0]);
}

TEST_F(Typography, ToolWindowsKeepRoomForTheirNumbers)
{
    for (QWidget* tool : {static_cast<QWidget*>(ToolForm), static_cast<QWidget*>(ToolSquareForm)}) {
        SCOPED_TRACE(tool->windowTitle().toStdString());
        Open(tool);
        QTabWidget* pages = tool->findChild<QTabWidget*>("PageControl1");
        for (int tab = 0; tab < pages->count(); ++tab) {
            pages->setCurrentIndex(tab);
            QApplication::processEvents();
            for (const QLineEdit* field : pages->widget(tab)->findChildren<QLineEdit*>()) {
                // Room for a result such as -4.03733810899165E305 in full.
                EXPECT_GE(field->width(), field->fontMetrics().horizontalAdvance(
                                              QStringLiteral("-4.03733810899165E305")))
                    << field->objectName().toStdString();
                EXPECT_LE(InWindow(field).right(), tool->width() - 1);
            }
            for (const QWidget* control : pages->widget(tab)->findChildren<QWidget*>()) {
                if (!control->isVisible()) continue;
                EXPECT_LE(InWindow(control).bottom(), tool->height() - 1)
                    << control->objectName().toStdString();
            }
        }
    }
}

// Every field of a tool window, in the group box or in the result row below
// it, and every unit list stand in the same column on all four tabs. The
// first tab is laid out while the window is still being built, the others
// only when shown: a size taken too early shows up as a shifted column there.
TEST_F(Typography, ToolWindowsPutTheirFieldsAndListsInOneColumnOnEveryTab)
{
    for (QWidget* tool : {static_cast<QWidget*>(ToolForm), static_cast<QWidget*>(ToolSquareForm)}) {
        SCOPED_TRACE(tool->windowTitle().toStdString());
        Open(tool);
        QTabWidget* pages = tool->findChild<QTabWidget*>("PageControl1");
        std::set<std::pair<int, int>> fieldColumns;
        std::set<std::pair<int, int>> listColumns;
        for (int tab = 0; tab < pages->count(); ++tab) {
            pages->setCurrentIndex(tab);
            QApplication::processEvents();
            for (const QLineEdit* field : pages->widget(tab)->findChildren<QLineEdit*>())
                fieldColumns.insert({InWindow(field).left(), InWindow(field).right()});
            for (const QComboBox* list : pages->widget(tab)->findChildren<QComboBox*>())
                listColumns.insert({InWindow(list).left(), InWindow(list).right()});
        }
        // Each column as its left and right edge in the window.
        EXPECT_EQ(fieldColumns.size(), 1U) << ::testing::PrintToString(fieldColumns);
        EXPECT_EQ(listColumns.size(), 1U) << ::testing::PrintToString(listColumns);
    }
}

}  // namespace
}  // namespace mainfrm_test

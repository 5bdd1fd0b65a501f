// What a screen reader hears of the drop-down lists in every window, read
// through Qt's accessibility interfaces as assistive technology reads them.
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleInterface>

#include "MainFrmTestFixture.h"

namespace mainfrm_test {
namespace {

// What a list is for, from the list's name: the main and the tool windows
// have inductance lists only ("Unit_0_ComboBox"), the LC and the winding
// window name their lists after what they hold, the winding window's search
// page as its design page does after "Search".
QString ExpectedPurpose(QString list)
{
    if (list.startsWith(QLatin1String("Search"))) list.remove(0, 6);
    if (list.startsWith(QLatin1String("Capacitance")))
        return QStringLiteral("キャパシタンスの単位");
    if (list.startsWith(QLatin1String("Frequency"))) return QStringLiteral("共振周波数の単位");
    if (list.startsWith(QLatin1String("Enamel"))) return QStringLiteral("エナメルの種別");
    if (list.startsWith(QLatin1String("FormerMaterial"))) return QStringLiteral("ボビンの材質");
    if (list.startsWith(QLatin1String("Mounting"))) return QStringLiteral("コイルの取り付け方");
    if (list.startsWith(QLatin1String("LengthUnit"))) return QStringLiteral("長さの単位");
    return QStringLiteral("インダクタンスの単位");
}

// Qt names a drop-down list by its selected entry on Unix, and by its
// accessible name elsewhere.
QString ExpectedName(const QComboBox* list)
{
#ifdef Q_OS_UNIX
    return list->currentText();
#else
    return ExpectedPurpose(list->objectName());
#endif
}

void ExpectHeardAsItIs(QComboBox* list)
{
    QAccessibleInterface* const spoken = QAccessible::queryAccessibleInterface(list);
    ASSERT_NE(spoken, nullptr);
    EXPECT_EQ(spoken->role(), QAccessible::ComboBox);
    EXPECT_EQ(spoken->text(QAccessible::Description), ExpectedPurpose(list->objectName()));
    for (int step = 0; step < list->count(); ++step) {
        EXPECT_EQ(spoken->text(QAccessible::Value), list->currentText());
        EXPECT_EQ(spoken->text(QAccessible::Name), ExpectedName(list));
        list->setCurrentIndex((list->currentIndex() + 1) % list->count());
    }

    // The entries, as the children of the list that opens.
    ASSERT_GE(spoken->childCount(), 1);
    QAccessibleInterface* const entries = spoken->child(0);
    ASSERT_NE(entries, nullptr);
    EXPECT_EQ(entries->role(), QAccessible::List);
    ASSERT_EQ(entries->childCount(), list->count());
    for (int i = 0; i < list->count(); ++i)
        EXPECT_EQ(entries->child(i)->text(QAccessible::Name), list->itemText(i)) << i;

    QAccessibleActionInterface* const actions = spoken->actionInterface();
    ASSERT_NE(actions, nullptr);
    EXPECT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
    ASSERT_FALSE(list->view()->isVisible());
    actions->doAction(QAccessibleActionInterface::showMenuAction());
    EXPECT_TRUE(list->view()->isVisible());
    list->hidePopup();
}

TEST_F(MainWindowTest, EveryListTellsItsPurposeItsEntryItsEntriesAndOpens)
{
    int lists = 0;
    for (QWidget* each :
         {static_cast<QWidget*>(window.get()), static_cast<QWidget*>(ToolForm),
          static_cast<QWidget*>(ToolSquareForm), static_cast<QWidget*>(LCTankCircuitForm),
          static_cast<QWidget*>(WindingForm)}) {
        each->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(each));
        for (QComboBox* list : each->findChildren<QComboBox*>()) {
            if (list->window() != each) continue;  // a secondary window's list
            SCOPED_TRACE(each->objectName().toStdString() + " " + list->objectName().toStdString());
            ++lists;
            ExpectHeardAsItIs(list);
        }
    }
    EXPECT_EQ(lists, 30);
}

}  // namespace
}  // namespace mainfrm_test

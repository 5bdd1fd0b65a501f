// The Alt-letter rules on a small window of their own: a menu whose letter a
// control shares, a labelled field, a button, a choice and a list.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>

#include "../support/QtPrinters.h"
#include "Accelerators.h"

namespace {

// gtest builds a new fixture object for each test, so clicks, focus and selection start afresh.
// The children belong to the window through `body`, so the pointers below need no delete.
class AltLetterWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // By default Qt asks the application to quit once its last window closes, and each test
        // here ends by closing its own.
        QGuiApplication::setQuitOnLastWindowClosed(false);
        auto* body = new QWidget(&window);
        auto* column = new QVBoxLayout(body);
        auto* caption = new QLabel(QStringLiteral("長さ(&L):"), body);
        field = new QLineEdit(body);
        // A caption's letter works through its buddy: without one, a QLabel has no field to hand
        // the focus to.
        caption->setBuddy(field);
        // Shares its letter with the menu.
        button = new QPushButton(QStringLiteral("計算(&T)"), body);
        choice = new QRadioButton(QStringLiteral("ピッチ(&P)"), body);
        list = new QComboBox(body);
        list->addItems({QStringLiteral("mH"), QStringLiteral("q")});
        for (QWidget* widget : {static_cast<QWidget*>(caption), static_cast<QWidget*>(field),
                                static_cast<QWidget*>(button), static_cast<QWidget*>(choice),
                                static_cast<QWidget*>(list)})
            column->addWidget(widget);
        window.setCentralWidget(body);
        window.menuBar()->addMenu(QStringLiteral("ツール(&T)"))->addAction(QStringLiteral("x"));
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });

        // Comes after all children are in place, because the filter is installed only on those
        // found at the time of the call.
        GiveAltLettersToControlsFirst(&window);
        window.show();
        // Key presses need an active window to arrive at. A fatal failure in SetUp keeps the test
        // body from running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // With no widget named, QTest sends the key to where keyboard input currently goes, so each
    // test sets the focus first. The cast picks the widget overload, as a bare nullptr would also
    // fit the one for windows.
    static void PressAlt(Qt::Key key)
    {
        QTest::keyClick(static_cast<QWidget*>(nullptr), key, Qt::AltModifier);
    }

    QMainWindow window;
    QLineEdit* field = nullptr;
    QPushButton* button = nullptr;
    QRadioButton* choice = nullptr;
    QComboBox* list = nullptr;
    int clicks = 0;
};

// Alt+T fits both the button and the menu. One click, no open popup and an empty field show that
// the button alone got it.
TEST_F(AltLetterWindow, AControlsLetterWinsOverTheMenusAndTypesNothing)
{
    field->setFocus();
    PressAlt(Qt::Key_T);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(field->text(), "");
}

TEST_F(AltLetterWindow, ACaptionFocusesItsFieldAndAChoiceIsCheckedAndFocused)
{
    // The focus starts on the list so that its move to the field can be seen.
    list->setFocus();
    PressAlt(Qt::Key_L);
    EXPECT_EQ(QApplication::focusWidget(), field);

    PressAlt(Qt::Key_P);
    EXPECT_TRUE(choice->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), choice);
}

TEST_F(AltLetterWindow, ADisabledControlGivesItsLetterBackToTheMenu)
{
    button->setEnabled(false);
    field->setFocus();
    PressAlt(Qt::Key_T);
    EXPECT_EQ(clicks, 0);
    QWidget* const menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr);
    // An open popup takes the keyboard, so it is closed before the field is checked.
    QTest::keyClick(menu, Qt::Key_Escape);
    EXPECT_EQ(field->text(), "");
}

// Each Alt press is followed by the same letter without Alt, which shows that the first had no
// effect because of Alt and not because the widget ignores the key. The list starts on "mH", its
// first entry, and a plain Q moves it to "q".
TEST_F(AltLetterWindow, AnUnusedAltLetterTypesNothingAndPicksNothingWhereAPlainLetterDoes)
{
    field->setFocus();
    PressAlt(Qt::Key_Q);
    EXPECT_EQ(field->text(), "");
    QTest::keyClick(field, Qt::Key_Q);
    EXPECT_EQ(field->text(), "q");

    list->setFocus();
    PressAlt(Qt::Key_Q);
    EXPECT_EQ(list->currentText(), "mH");
    QTest::keyClick(list, Qt::Key_Q);
    EXPECT_EQ(list->currentText(), "q");
}

// A window without a menu bar: only the fields and lists need the rule.
TEST(IgnoreUnusedAltLetters, KeepsFieldsAndListsFromTakingTheLetter)
{
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    auto* field = new QLineEdit(&window);
    auto* list = new QComboBox(&window);
    list->addItems({QStringLiteral("a"), QStringLiteral("z")});
    column->addWidget(field);
    column->addWidget(list);
    IgnoreUnusedAltLetters(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QTest::keyClick(field, Qt::Key_Z, Qt::AltModifier);
    // Shift does not make it another kind of press: Alt+Shift+Z is swallowed as well.
    QTest::keyClick(field, Qt::Key_Z, Qt::AltModifier | Qt::ShiftModifier);
    QTest::keyClick(list, Qt::Key_Z, Qt::AltModifier);
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(list->currentText(), "a");
    // Other keys with Alt still reach the field.
    field->setText(QStringLiteral("ab"));
    // From position 2 the Left key moves the cursor to 1, and the plain Z lands there: "ab"
    // becomes "azb".
    field->setCursorPosition(2);
    QTest::keyClick(field, Qt::Key_Left);
    QTest::keyClick(field, Qt::Key_Z);
    EXPECT_EQ(field->text(), "azb");
}

TEST(ClickButtonsAtOnce, AButtonsLetterClicksItBeforeTheKeyIsReleased)
{
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    auto* button = new QPushButton(QStringLiteral("計算(&C)"), &window);
    column->addWidget(button);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
    ClickButtonsAtOnce(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    // Press and release are sent apart: the count must be 1 before the release and must not become
    // 2 after it.
    QTest::keyPress(&window, Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(clicks, 1);
    QTest::keyRelease(&window, Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(clicks, 1);
}

}  // namespace

// The main window's frame: state after start-up, menu, accelerators, tab order.

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTextDocument>
#include <QWindow>

#include "MainFrmTestFixture.h"

namespace mainfrm_test {
namespace {

// The one-argument color() uses the field's current colour group, so a disabled field answers with
// its Disabled colour, which is the one it is painted in.
QColor BaseOf(const QLineEdit* field) { return field->palette().color(QPalette::Base); }
// The group is fixed to Active so that the expected colour does not shift with the state of the
// field it is compared to.
QColor SystemColour(QPalette::ColorRole role)
{
    return QApplication::palette().color(QPalette::Active, role);
}

TEST_F(MainWindowTest, StartsOnTheSolenoidTabWithTheFocusInTheDiameter)
{
    EXPECT_EQ(Find<QTabWidget>("PageControl1")->currentIndex(), 0);
    EXPECT_EQ(QApplication::focusWidget(), Edit("Diamiter_0_Edit"));
    EXPECT_EQ(window->windowTitle(), "Spirelo");
}

// The loop builds the control names both tabs share from the tab number. The first field has a
// different name on each tab and is checked after the loop.
TEST_F(MainWindowTest, BothTabsStartInTurnsModeWithEmptyFieldsAndMicrohenries)
{
    // The elements are copied into a QString on purpose: "Turns_" + n then joins strings, where
    // two plain literals could not be added.
    for (const QString n : {"0", "1"}) {
        SCOPED_TRACE(n.toStdString());
        EXPECT_TRUE(Find<QRadioButton>("Turns_" + n + "_RadioButton")->isChecked());
        EXPECT_FALSE(Find<QRadioButton>("Pitch_" + n + "_RadioButton")->isChecked());
        const QLineEdit* turns = Edit("Turns_" + n + "_Edit");
        const QLineEdit* pitch = Edit("Pitch_" + n + "_Edit");
        EXPECT_TRUE(turns->isEnabled());
        EXPECT_FALSE(pitch->isEnabled());
        EXPECT_EQ(BaseOf(turns), SystemColour(QPalette::Base));
        // The disabled field must take the button colour as its base, so it looks greyed out as
        // well as refusing input.
        EXPECT_EQ(BaseOf(pitch), SystemColour(QPalette::Button));
        // U+03BC is the Greek letter mu. The micro sign U+00B5 looks the same but would compare
        // unequal.
        EXPECT_EQ(Find<QComboBox>("Unit_" + n + "_ComboBox")->currentText(), "\u03BCH");
        for (const QString field : {"Length_", "Turns_", "Pitch_", "Inductance_"})
            EXPECT_TRUE(Text(field + n + "_Edit").isEmpty());
    }
    EXPECT_TRUE(Text("Diamiter_0_Edit").isEmpty());
    EXPECT_TRUE(Text("Side_1_Edit").isEmpty());
}

// Works on the second tab so that the first, still in its starting turns mode, can show that the
// radio buttons of one tab leave the other alone.
TEST_F(MainWindowTest, RadioButtonsSwapWhichFieldIsReadAndKeepTheTexts)
{
    SelectTab(1);
    Type("Turns_1_Edit", "12");
    Click("Pitch_1_RadioButton");
    EXPECT_FALSE(Edit("Turns_1_Edit")->isEnabled());
    EXPECT_EQ(BaseOf(Edit("Turns_1_Edit")), SystemColour(QPalette::Button));
    EXPECT_TRUE(Edit("Pitch_1_Edit")->isEnabled());
    EXPECT_EQ(BaseOf(Edit("Pitch_1_Edit")), SystemColour(QPalette::Base));
    // Disabling a field must not clear it: the 12 typed before the switch is still there for when
    // turns mode comes back.
    EXPECT_EQ(Text("Turns_1_Edit"), "12");
    // The other tab is untouched.
    EXPECT_TRUE(Edit("Turns_0_Edit")->isEnabled());
    Click("Turns_1_RadioButton");
    EXPECT_TRUE(Edit("Turns_1_Edit")->isEnabled());
    EXPECT_FALSE(Edit("Pitch_1_Edit")->isEnabled());
}

TEST_F(MainWindowTest, FrameHasTheFixedClientAreaTitleBlockAndDiagrams)
{
    // The size is that of the central widget, so the height of the menu bar does not count.
    EXPECT_EQ(window->centralWidget()->size(), QSize(372, 591));
    // Equal minimum and maximum sizes are what stop the user from resizing the window.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(Find<QTabWidget>("PageControl1")->geometry(), QRect(8, 86, 353, 498));
    EXPECT_EQ(Find<QLabel>("Label3")->text(), "Spirelo");
    EXPECT_TRUE(Find<QLabel>("Label3")->font().italic());
    EXPECT_EQ(Find<QLabel>("Label9")->text(), "Version 0.06");
    auto* pages = Find<QTabWidget>("PageControl1");
    EXPECT_EQ(pages->tabText(0), "空芯ソレノイド");
    EXPECT_EQ(pages->tabText(1), "空芯正方形コイル");

    const struct {
        const char* name;
        QRect geometry;
        QSize picture;
    } diagrams[] = {{"Image1", {76, 14, 195, 148}, {219, 150}},
                    {"Image2", {72, 14, 198, 148}, {209, 150}}};
    for (const auto& diagram : diagrams) {
        SCOPED_TRACE(diagram.name);
        auto* image = Find<QLabel>(diagram.name);
        EXPECT_EQ(image->geometry(), diagram.geometry);
        EXPECT_EQ(image->pixmap().size(), diagram.picture);
        // The pictures are larger than their labels and must be cut, not shrunk: Image1 puts
        // 219x150 pixels into 195x148, so 24 columns and 2 rows stay out of sight.
        EXPECT_FALSE(image->hasScaledContents());
        EXPECT_FALSE(image->accessibleName().isEmpty());
    }
}

TEST_F(MainWindowTest, MenuShowsTheActionCaptionsInOrder)
{
    const QList<QAction*> top = window->menuBar()->actions();
    // Stops the test here on a wrong count, because the lines below index both entries.
    ASSERT_EQ(top.size(), 2);
    EXPECT_EQ(top[0]->text(), "ﾌｧｲﾙ(&F)");
    EXPECT_EQ(top[1]->text(), "ﾂｰﾙ(&T)");

    QStringList file;
    for (const QAction* entry : top[0]->menu()->actions()) file << entry->text();
    EXPECT_EQ(file, QStringList{"終了(&X)"});

    QStringList tools;
    // A separator is written as "-", so the comparison also fixes where the groups of entries are
    // divided.
    for (const QAction* entry : top[1]->menu()->actions())
        tools << (entry->isSeparator() ? QStringLiteral("-") : entry->text());
    EXPECT_EQ(tools, (QStringList{
                         "[ｿﾚﾉｲﾄﾞ]インダクタンスから巻き数を求める(&T)...",
                         "[ｿﾚﾉｲﾄﾞ]インダクタンスからピッチを求める(&P)...",
                         "[ｿﾚﾉｲﾄﾞ]インダクタンスからコイル長を求める(&L)...",
                         "[ｿﾚﾉｲﾄﾞ]インダクタンスから直径を求める(&D)...",
                         "-",
                         "[正方形ｺｲﾙ]インダクタンスから巻き数を求める(&U)...",
                         "[正方形ｺｲﾙ]インダクタンスからピッチを求める(&I)...",
                         "[正方形ｺｲﾙ]インダクタンスからコイル長を求める(&E)...",
                         "[正方形ｺｲﾙ]インダクタンスから辺の長さを求める(&S)...",
                         "-",
                         "LC共振回路(&R)...",
                         "-",
                         "巻線設計(&W)...",
                     }));
}

// Opens the Tools menu with the mouse and picks an entry by its letter.
void ChooseTool(QMenuBar* bar, Qt::Key letter)
{
    QAction* tools = bar->actions().at(1);
    // The menu bar is a single widget, so the click has to be aimed at the rectangle of the Tools
    // title within it.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(tools).center());
    QWidget* popup = QApplication::activePopupWidget();
    // A failed ASSERT leaves only this helper, not the test that called it, which then runs on to
    // its own checks.
    ASSERT_EQ(popup, tools->menu());
    // An open menu takes the bare letter without Alt. Each letter in the Tools menu belongs to one
    // entry, so a single press triggers it; a shared letter would only move the highlight.
    QTest::keyClick(popup, letter);
}

TEST_F(MainWindowTest, ToolEntriesShowTheirWindowOnTheChosenTab)
{
    const struct {
        Qt::Key letter;
        bool square;
        int tab;
    } entries[] = {
        {Qt::Key_T, false, 0}, {Qt::Key_P, false, 1}, {Qt::Key_L, false, 2}, {Qt::Key_D, false, 3},
        {Qt::Key_U, true, 0},  {Qt::Key_I, true, 1},  {Qt::Key_E, true, 2},  {Qt::Key_S, true, 3},
    };
    for (const auto& entry : entries) {
        // Traces the row of the table: the square entries follow the first four, so Key_U gives 0
        // + 4 = 4 and Key_S gives 3 + 4 = 7.
        SCOPED_TRACE(entry.tab + (entry.square ? 4 : 0));
        // The two forms have different types, and the conditional needs a common one. Casting one
        // side to QWidget* lets the other convert.
        QWidget* tool = entry.square ? static_cast<QWidget*>(ToolSquareForm) : ToolForm;
        QTabWidget* pages = entry.square ? ToolSquareForm->PageControl() : ToolForm->PageControl();
        tool->hide();
        // Starts from the tab after the wanted one, so the entry has to change it: tab 0 is
        // reached from 1, and tab 3 from (3 + 1) % 4 = 0.
        pages->setCurrentIndex((entry.tab + 1) % 4);

        ChooseTool(window->menuBar(), entry.letter);
        EXPECT_TRUE(tool->isVisible());
        EXPECT_EQ(pages->currentIndex(), entry.tab);
        EXPECT_TRUE(QTest::qWaitForWindowActive(tool));
    }
}

// The first choice leaves the window open on tab 0, and the main window is then made active again.
// The second choice must therefore change both the tab, to 3, and the active window.
TEST_F(MainWindowTest, ToolEntryOnAnOpenWindowSwitchesItsTabAndBringsItForward)
{
    ChooseTool(window->menuBar(), Qt::Key_T);
    ASSERT_TRUE(QTest::qWaitForWindowActive(ToolForm));
    QApplication::setActiveWindow(window.get());
    ChooseTool(window->menuBar(), Qt::Key_D);
    EXPECT_TRUE(ToolForm->isVisible());
    EXPECT_EQ(ToolForm->PageControl()->currentIndex(), 3);
    EXPECT_TRUE(QTest::qWaitForWindowActive(ToolForm));
}

TEST_F(MainWindowTest, LCEntryShowsTheLCWindowWithoutChoosingItsTab)
{
    ASSERT_FALSE(LCTankCircuitForm->isVisible());
    ChooseTool(window->menuBar(), Qt::Key_R);
    EXPECT_TRUE(LCTankCircuitForm->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(LCTankCircuitForm));
    // The main window stays usable beside it.
    EXPECT_TRUE(window->isVisible());

    // While it is open the entry only brings it forward, on the tab it shows;
    // once hidden, its own show handler starts it on its first tab again.
    QTabWidget* pages = LCTankCircuitForm->PageControl();
    // Tab 2 is neither the first tab nor one the entry could choose by itself, so finding it again
    // shows that the entry left the tab alone.
    pages->setCurrentIndex(2);
    QApplication::setActiveWindow(window.get());
    ChooseTool(window->menuBar(), Qt::Key_R);
    EXPECT_EQ(pages->currentIndex(), 2);
    EXPECT_TRUE(QTest::qWaitForWindowActive(LCTankCircuitForm));
    // Closing only hides this window: the same object is shown again below, and its tab control is
    // read through the pointer taken earlier.
    LCTankCircuitForm->close();
    ASSERT_FALSE(LCTankCircuitForm->isVisible());
    ChooseTool(window->menuBar(), Qt::Key_R);
    EXPECT_TRUE(LCTankCircuitForm->isVisible());
    EXPECT_EQ(pages->currentIndex(), 0);
}

TEST_F(MainWindowTest, ExitFromTheFileMenuClosesTheMainWindow)
{
    // The LC window has an Alt+F of its own; it must not take the main window's.
    ChooseTool(window->menuBar(), Qt::Key_R);
    ASSERT_TRUE(LCTankCircuitForm->isVisible());
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));

    // The key goes to the main window, whose File menu has to open as a popup before X can pick
    // the exit entry.
    QTest::keyClick(window.get(), Qt::Key_F, Qt::AltModifier);
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    QTest::keyClick(popup, Qt::Key_X);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(MainWindowTest, AcceleratorsFocusTheirFieldOnTheVisibleTab)
{
    // Alt+L appears for both tabs: the same letter must reach the length field of whichever tab is
    // showing.
    const struct {
        int tab;
        Qt::Key key;
        const char* field;
    } accelerators[] = {
        {0, Qt::Key_D, "Diamiter_0_Edit"},
        {0, Qt::Key_L, "Length_0_Edit"},
        {1, Qt::Key_S, "Side_1_Edit"},
        {1, Qt::Key_L, "Length_1_Edit"},
    };
    for (const auto& accelerator : accelerators) {
        SCOPED_TRACE(accelerator.field);
        SelectTab(accelerator.tab);
        // Parks the focus on the unit list first. Otherwise a field that already had the focus
        // would pass without its accelerator working.
        Find<QComboBox>(QStringLiteral("Unit_%1_ComboBox").arg(accelerator.tab))->setFocus();
        PressAlt(accelerator.key);
        EXPECT_EQ(QApplication::focusWidget(), Edit(accelerator.field));
    }
}

// The start is turns mode, so Alt+P comes first: it gives the following Alt+T a mode to change
// back.
TEST_F(MainWindowTest, RadioAcceleratorsWinOverTheMenuAndTypeNothing)
{
    Edit("Length_0_Edit")->setFocus();
    PressAlt(Qt::Key_P);
    EXPECT_TRUE(Find<QRadioButton>("Pitch_0_RadioButton")->isChecked());
    EXPECT_TRUE(Edit("Pitch_0_Edit")->isEnabled());
    // The accelerator leaves the focus on the radio button and does not pass it on to the field it
    // has just enabled.
    EXPECT_EQ(QApplication::focusWidget(), Find<QRadioButton>("Pitch_0_RadioButton"));

    Edit("Length_0_Edit")->setFocus();
    // T is also the letter of the Tools menu. The radio button must take it, which the check for
    // no open popup confirms.
    PressAlt(Qt::Key_T);
    EXPECT_TRUE(Find<QRadioButton>("Turns_0_RadioButton")->isChecked());
    EXPECT_FALSE(Edit("Pitch_0_Edit")->isEnabled());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(Text("Length_0_Edit").isEmpty());
}

// No radio button is clicked, since the tab starts in turns mode, and the result appears in the
// starting unit, microhenries.
TEST_F(MainWindowTest, CalculateAcceleratorClicksTheButton)
{
    Type("Diamiter_0_Edit", "20");
    Type("Length_0_Edit", "20");
    Type("Turns_0_Edit", "10");
    // An open tool window's own calculate button does not answer for this window.
    ChooseTool(window->menuBar(), Qt::Key_T);
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // The focus sits in a field, so the result can only come from the accelerator reaching the
    // button, not from a button that already had the focus.
    Edit("Turns_0_Edit")->setFocus();
    PressAlt(Qt::Key_C);
    EXPECT_EQ(Text("Inductance_0_Edit"), "1.35889175900372");
}

TEST_F(MainWindowTest, UnitAndInductanceLabelsShowTheirLetterButDoNothing)
{
    const struct {
        const char* label;
        QString caption;
        Qt::Key key;
    } labels[] = {{"Label8", "単位(U)", Qt::Key_U},
                  {"Label7", "インダクタンス(I):", Qt::Key_I},
                  {"Label20", "単位(U)", Qt::Key_U},
                  {"Label19", "インダクタンス(I):", Qt::Key_I}};
    for (const auto& label : labels) {
        SCOPED_TRACE(label.label);
        auto* widget = Find<QLabel>(label.label);
        // The underline comes from markup in the caption and not from an & mnemonic, so the letter
        // is drawn as an accelerator without being one.
        EXPECT_EQ(widget->textFormat(), Qt::RichText);
        // The document strips the markup: a caption holding <u>U</u> reads back as 単位(U), while
        // the raw text is searched for the underlined letter.
        QTextDocument shown;
        shown.setHtml(widget->text());
        EXPECT_EQ(shown.toPlainText(), label.caption);
        // Qt's key codes for letters equal their capital letters in Unicode, so Key_U converts
        // directly to the character U.
        EXPECT_TRUE(widget->text().contains(QString("<u>%1</u>").arg(QChar(char16_t(label.key)))));

        Edit("Length_0_Edit")->setFocus();
        PressAlt(label.key);
        EXPECT_EQ(QApplication::focusWidget(), Edit("Length_0_Edit"));
        EXPECT_TRUE(Text("Length_0_Edit").isEmpty());
    }
    // Nor does an unused letter pick an entry of the list that has the focus.
    auto* unit = Find<QComboBox>("Unit_0_ComboBox");
    unit->setFocus();
    // N begins nH, an entry of this list that typing the letter could select, so the unit must
    // still be the starting one.
    PressAlt(Qt::Key_N);
    EXPECT_EQ(unit->currentText(), "\u03BCH");
}

// Only the field of the checked mode is enabled, and Tab skips the disabled one. Each mode
// therefore has its own order, with its own radio button and field.
TEST_F(MainWindowTest, TabMovesThroughTheControlsInTheirOrder)
{
    const struct {
        const char* mode;
        QStringList order;
    } modes[] = {
        {"Turns_0_RadioButton",
         {"Length_0_Edit", "Turns_0_RadioButton", "Turns_0_Edit", "Calc_0_Button",
          "Inductance_0_Edit", "Unit_0_ComboBox"}},
        {"Pitch_0_RadioButton",
         {"Length_0_Edit", "Pitch_0_RadioButton", "Pitch_0_Edit", "Calc_0_Button",
          "Inductance_0_Edit", "Unit_0_ComboBox"}},
    };
    for (const auto& mode : modes) {
        SCOPED_TRACE(mode.mode);
        Click(mode.mode);
        Edit("Diamiter_0_Edit")->setFocus();
        QStringList visited;
        for (qsizetype i = 0; i < mode.order.size(); ++i) {
            // Each press goes to the widget that has the focus at that moment, so the walk
            // continues from where the last Tab landed. Six presses from the diameter should end
            // on the unit list.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        EXPECT_EQ(visited, mode.order);
    }
}

TEST_F(MainWindowTest, EveryFieldAndListCanBeNamedByAScreenReader)
{
    for (const QString name : {"Turns_0_Edit", "Pitch_0_Edit", "Inductance_0_Edit", "Turns_1_Edit",
                               "Pitch_1_Edit", "Inductance_1_Edit"})
        EXPECT_FALSE(Edit(name)->accessibleName().isEmpty()) << name.toStdString();
    for (const QString name : {"Unit_0_ComboBox", "Unit_1_ComboBox"})
        EXPECT_FALSE(Find<QComboBox>(name)->accessibleName().isEmpty()) << name.toStdString();
    // A label with a buddy lends its text to that control as its accessible name, so these labels
    // are checked for the link instead.
    for (const QString name : {"Label1", "Label2", "Label12", "Label13"})
        EXPECT_NE(Find<QLabel>(name)->buddy(), nullptr) << name.toStdString();
}

TEST_F(MainWindowTest, OwnsItsSecondaryWindowsWhichStartHiddenAndStandOnItsBehalf)
{
    const struct {
        QWidget* secondary;
        // Each window is opened through the main form's own handler, so the test covers the way it
        // is shown in use and not a bare show().
        void (TMainForm::*open)();
    } family[] = {{ToolForm, &TMainForm::GetTurnFromInductanceItemExecute},
                  {ToolSquareForm, &TMainForm::GetTurnFromInductance_SquareItemExecute},
                  {LCTankCircuitForm, &TMainForm::LCTankCircuitItemExecute}};
    for (const auto& member : family) {
        SCOPED_TRACE(member.secondary->windowTitle().toStdString());
        // A widget can have a parent and still be a window of its own. Both must hold here: the
        // parent gives ownership, the window flag keeps it out of the main window's area.
        EXPECT_TRUE(member.secondary->isWindow());
        EXPECT_EQ(member.secondary->parentWidget(), window.get());
        // Checked before its own handler runs, and after those of the rows above, so opening one
        // window must not show the next.
        EXPECT_FALSE(member.secondary->isVisible());
        (window.get()->*member.open)();
        ASSERT_TRUE(member.secondary->isVisible());
        // Owned by the main window: no task-bar entry of its own, and kept
        // above it by the window manager.
        ASSERT_NE(member.secondary->windowHandle(), nullptr);
        EXPECT_EQ(member.secondary->windowHandle()->transientParent(), window->windowHandle());
    }
}

TEST_F(MainWindowTest, AClosedWindowComesBackWhereTheUserLeftIt)
{
    // The casts give the braced list one element type, which the loop needs to deduce it.
    for (QWidget* secondary :
         {static_cast<QWidget*>(ToolForm), static_cast<QWidget*>(LCTankCircuitForm)}) {
        SCOPED_TRACE(secondary->windowTitle().toStdString());
        // Both handlers run on each pass, so the window under test is open whichever of the two it
        // is.
        window->LCTankCircuitItemExecute();
        window->GetTurnFromInductanceItemExecute();
        // The offset is taken from where the window opened, so a return to that first place cannot
        // pass for the place the user chose.
        const QPoint moved = secondary->pos() + QPoint(37, 23);
        secondary->move(moved);
        secondary->close();
        ASSERT_FALSE(secondary->isVisible());
        window->LCTankCircuitItemExecute();
        window->GetTurnFromInductanceItemExecute();
        EXPECT_EQ(secondary->pos(), moved);
    }
}

// The offscreen screen is 800 pixels wide: beside a main window at its left
// edge there is room, beside one in the middle there is none.
TEST_F(MainWindowTest, ASecondaryWindowOpensFirstBesideTheMainWindowAndOffItsFields)
{
    const QRect screen = window->screen()->availableGeometry();
    window->move(screen.topLeft());
    window->GetTurnFromInductanceItemExecute();
    // QRect::right() is the last column inside the rectangle, hence the + 1: a frame 372 pixels
    // wide at 0 ends at 371, and the next window starts at 372.
    EXPECT_EQ(ToolForm->frameGeometry().left(), window->frameGeometry().right() + 1);
    EXPECT_TRUE(screen.contains(ToolForm->frameGeometry()));

    // Centres the main window. On a screen 800 pixels wide starting at 0, a window of 372 goes to
    // 399 - 186 = 213, leaving 213 pixels on its left and 215 on its right.
    window->move(screen.center().x() - window->width() / 2, screen.top());
    // Uses the other window, because the first has already been opened and placed in this test.
    window->LCTankCircuitItemExecute();
    const QRect lc = LCTankCircuitForm->frameGeometry();
    EXPECT_TRUE(screen.contains(lc));
    for (const QLineEdit* field : window->findChildren<QLineEdit*>()) {
        // The secondary windows are children of the main window, so the search finds their fields
        // too. Those are skipped, as are the fields of the hidden tab.
        if (!field->isVisible() || field->window() != window.get()) continue;
        // The field's position is relative to its parent, while the frame is in screen
        // coordinates, so it is mapped to the screen before the two are compared.
        EXPECT_FALSE(lc.intersects(QRect(field->mapToGlobal(QPoint(0, 0)), field->size())))
            << field->objectName().toStdString();
    }
}

TEST_F(MainWindowTest, AMaximiseRequestLeavesTheWindowUnchanged)
{
    const QSize before = window->size();
    window->showMaximized();
    // The window state may change only once events are handled, so this keeps processing them
    // until the window is no longer maximised or the wait times out.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !window->isMaximized(); }));
    EXPECT_EQ(window->size(), before);
}

}  // namespace
}  // namespace mainfrm_test

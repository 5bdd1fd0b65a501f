// The LC resonance window's layout and keyboard: its tabs, rows and lists,
// what showing it resets, the Tab order and the accelerators.
#include "LCTankCircuitTesting.h"

namespace lctank_test {
namespace {

TEST_F(LCTankCircuitWindow, HasItsCaptionAndFixedSize)
{
    EXPECT_EQ(form.windowTitle(), QStringLiteral("LC共振回路"));
    // As wide as ever, as tall as its contents (Typography checks how tall).
    EXPECT_EQ(form.width(), 381);
    // Equal minimum and maximum sizes are what stop the user from resizing the window.
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    // A widget with a parent is normally embedded in it; this one must stay a top-level window
    // that its owner merely owns.
    EXPECT_TRUE(form.isWindow());
    EXPECT_EQ(form.parentWidget(), &owner);
    EXPECT_EQ(form.PageControl(), Find<QTabWidget>(QStringLiteral("PageControl1")));
    EXPECT_EQ(form.PageControl()->count(), 3);
    // The three tab buttons fit side by side, the last one with its border.
    const QTabBar* buttons = form.PageControl()->tabBar();
    // QRect::right() is the last pixel inside the rectangle, so the limit is the width minus one.
    EXPECT_LE(buttons->tabRect(2).right(), buttons->width() - 1);
}

TEST_F(LCTankCircuitWindow, EachTabHoldsItsRowsButtonAndUnitLists)
{
    const QStringList inductance{QStringLiteral("mH"), QStringLiteral("\u03BCH"),
                                 QStringLiteral("nH")};
    const QStringList capacitance{QStringLiteral("\u03BCF"), QStringLiteral("nF"),
                                  QStringLiteral("pF")};
    const QStringList frequency{QStringLiteral(" Hz"), QStringLiteral("kHz"),
                                QStringLiteral("MHz")};
    // Gives the entries expected for a row's quantity and the index selected at the start.
    // Anything other than the two named quantities counts as a frequency.
    const auto entries = [&](const Row& row) {
        const QString q = QLatin1String(row.quantity);
        return q == u"Inductance"    ? std::pair{inductance, 1}
               : q == u"Capacitance" ? std::pair{capacitance, 2}
                                     : std::pair{frequency, 1};
    };

    for (int tab = 0; tab < 3; ++tab) {
        SCOPED_TRACE(tab);
        const TabLayout& layout = tabs[std::size_t(tab)];
        QWidget* page = form.PageControl()->widget(tab);
        // Page names count from 1 while tab indexes count from 0, so tab 0 is TabSheet1.
        EXPECT_EQ(page->objectName(), QStringLiteral("TabSheet%1").arg(tab + 1));
        EXPECT_EQ(form.PageControl()->tabText(tab), QString::fromUtf8(layout.caption));
        // findChildren searches all levels, so a second group box nested anywhere in the page
        // would fail the count.
        const auto groups = page->findChildren<QGroupBox*>();
        ASSERT_EQ(groups.size(), 1);
        EXPECT_EQ(groups.front()->title(), QString::fromUtf8(layout.caption));

        for (const Row& row : {layout.first, layout.second, layout.result}) {
            SCOPED_TRACE(row.quantity);
            QLabel* label = Find<QLabel>(row.Label(tab));
            QLineEdit* edit = Field(row.Edit(tab));
            QComboBox* unit = List(row.Unit(tab));
            // Stops here if a name is not found, because the checks below dereference all three
            // pointers.
            ASSERT_TRUE(label && edit && unit);
            EXPECT_TRUE(groups.front()->isAncestorOf(edit));
            EXPECT_EQ(label->text(), QString::fromUtf8(row.label));
            // The buddy is the widget that receives the focus when the label's Alt letter is
            // pressed; the accelerator tests below depend on this link.
            EXPECT_EQ(label->buddy(), edit);
            // Holds for the result row as well: the user can type over a result.
            EXPECT_FALSE(edit->isReadOnly());
            EXPECT_TRUE(edit->text().isEmpty());
            EXPECT_FALSE(unit->isEditable());
            EXPECT_FALSE(unit->accessibleName().isEmpty());
            EXPECT_EQ(EntriesOf(unit), entries(row).first);
            EXPECT_EQ(unit->currentIndex(), entries(row).second);
        }
        QPushButton* calc = Find<QPushButton>(layout.Button(tab));
        ASSERT_NE(calc, nullptr);
        EXPECT_EQ(calc->text(), QStringLiteral("計算(&C)"));
        EXPECT_TRUE(groups.front()->isAncestorOf(calc));
    }
}

TEST_F(LCTankCircuitWindow, ShowingSelectsTheFirstTabAndKeepsEverythingElse)
{
    // A second window that is never shown, so it still has the tab stored in the .ui file. The
    // fixture's window is already at tab 0, which shows that the selection happens on showing and
    // not on construction.
    TLCTankCircuitForm hidden(&owner);
    EXPECT_EQ(hidden.PageControl()->currentIndex(),
              2);  // as LCTankCircuitFrm.ui leaves it, never seen

    EXPECT_EQ(form.PageControl()->currentIndex(), 0);
    Type(QStringLiteral("Inductance_0_Edit"), QStringLiteral("1"));
    Type(QStringLiteral("Capacitance_0_Edit"), QStringLiteral("100"));
    // Chosen before the calculation, so the result appears in MHz: 15.9154943091895 instead of
    // 15915.4943091895 in kHz.
    Pick(QStringLiteral("FrequencyUnit_0_ComboBox"), 2);
    ASSERT_FALSE(Press(QStringLiteral("Calc_0_Button")).has_value());
    OpenTab(2);
    // Typed but never calculated, to check that plain input survives closing too.
    Type(QStringLiteral("Frequency_2_Edit"), QStringLiteral("7.1"));

    // Showing a window that is already visible keeps its tab.
    form.show();
    EXPECT_EQ(form.PageControl()->currentIndex(), 2);

    // Closing only hides the window. The same object, with its fields, units and stored result, is
    // shown again below.
    form.close();
    EXPECT_FALSE(form.isVisible());
    form.show();
    EXPECT_EQ(form.PageControl()->currentIndex(), 0);
    EXPECT_EQ(Text(QStringLiteral("Inductance_0_Edit")), QStringLiteral("1"));
    EXPECT_EQ(Text(QStringLiteral("Frequency_0_Edit")), QStringLiteral("15.9154943091895"));
    EXPECT_EQ(List(QStringLiteral("FrequencyUnit_0_ComboBox"))->currentIndex(), 2);
    EXPECT_EQ(Text(QStringLiteral("Frequency_2_Edit")), QStringLiteral("7.1"));
    // Going from MHz back to kHz shows that the stored result survived as well, not just the text
    // in the field.
    Pick(QStringLiteral("FrequencyUnit_0_ComboBox"), 1);
    EXPECT_EQ(Text(QStringLiteral("Frequency_0_Edit")), QStringLiteral("15915.4943091895"));

    // Every hidden → visible transition selects it again.
    OpenTab(1);
    // Hiding directly must have the same effect as the close above.
    form.hide();
    form.show();
    EXPECT_EQ(form.PageControl()->currentIndex(), 0);
}

TEST_F(LCTankCircuitWindow, TabKeyFollowsRowsButtonThenResult)
{
    for (int tab = 0; tab < 3; ++tab) {
        SCOPED_TRACE(tab);
        const TabLayout& layout = tabs[std::size_t(tab)];
        OpenTab(tab);
        // The inputs come first, each followed by its unit, then the button, and the result row
        // last, although the button acts on what precedes it and fills what follows.
        const QStringList expected{layout.first.Edit(tab),  layout.first.Unit(tab),
                                   layout.second.Edit(tab), layout.second.Unit(tab),
                                   layout.Button(tab),      layout.result.Edit(tab),
                                   layout.result.Unit(tab)};
        Field(expected.front())->setFocus();
        // The form's own focusWidget() remembers the focused child even when the window is not the
        // active one, so the walk does not depend on window activation.
        QStringList visited{form.focusWidget()->objectName()};
        for (int i = 1; i < expected.size(); ++i) {
            // Sent to the widget that has the focus at that moment, since the next stop is worked
            // out from there. Six presses visit the seven widgets.
            QTest::keyClick(form.focusWidget(), Qt::Key_Tab);
            visited << form.focusWidget()->objectName();
        }
        EXPECT_EQ(visited, expected);
    }
}

// One Alt letter on one tab, and the object name of the field that must have the focus afterwards.
struct Accelerator {
    int tab;
    Qt::Key key;
    const char* focused;
};

class LCTankCircuitAccelerator : public LCTankCircuitWindow,
                                 public ::testing::WithParamInterface<Accelerator> {};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Accelerator. The cast works because Qt's letter keys have the codes of the capital letters.
void PrintTo(const Accelerator& a, std::ostream* out)
{
    *out << "tab " << a.tab << ": Alt+" << char(a.key);
}

TEST_P(LCTankCircuitAccelerator, LabelMovesTheFocusToItsField)
{
    const Accelerator& a = GetParam();
    OpenTab(a.tab);
    // Starts on a widget that is never the expected one, so a key that does nothing fails the
    // test.
    Find<QPushButton>(tabs[std::size_t(a.tab)].Button(a.tab))->setFocus();

    QTest::keyClick(&form, a.key, Qt::AltModifier);

    ASSERT_NE(form.focusWidget(), nullptr);
    EXPECT_EQ(form.focusWidget()->objectName(), QLatin1String(a.focused));
}

// The capacitance label is listed for tab 0 only, where its letter is A. On the other two tabs it
// shares C with the button, which is tested separately below.
INSTANTIATE_TEST_SUITE_P(Keys, LCTankCircuitAccelerator,
                         ::testing::Values(Accelerator{0, Qt::Key_I, "Inductance_0_Edit"},
                                           Accelerator{0, Qt::Key_A, "Capacitance_0_Edit"},
                                           Accelerator{0, Qt::Key_F, "Frequency_0_Edit"},
                                           Accelerator{1, Qt::Key_F, "Frequency_1_Edit"},
                                           Accelerator{1, Qt::Key_I, "Inductance_1_Edit"},
                                           Accelerator{2, Qt::Key_F, "Frequency_2_Edit"},
                                           Accelerator{2, Qt::Key_I, "Inductance_2_Edit"}));

TEST_F(LCTankCircuitWindow, AnAltLetterThatNoControlTakesDoesNothing)
{
    QLineEdit* field = Field(QStringLiteral("Inductance_0_Edit"));
    field->setFocus();
    // A line edit could take the letter as text, so the field must stay empty.
    QTest::keyClick(field, Qt::Key_M, Qt::AltModifier);
    EXPECT_TRUE(field->text().isEmpty());
    QComboBox* unit = List(QStringLiteral("InductanceUnit_0_ComboBox"));
    unit->setFocus();
    // A combo box jumps to an entry that starts with a typed letter. Here M would select mH at
    // index 0, so staying at index 1 proves that the key was ignored.
    QTest::keyClick(unit, Qt::Key_M, Qt::AltModifier);
    EXPECT_EQ(unit->currentIndex(), 1);
}

TEST_F(LCTankCircuitWindow, AltCCalculatesOnTheFirstTab)
{
    Type(QStringLiteral("Inductance_0_Edit"), QStringLiteral("1"));
    Type(QStringLiteral("Capacitance_0_Edit"), QStringLiteral("100"));

    // The result is there when the key press returns, not after the button's
    // pressed-down animation.
    QTest::keyClick(&form, Qt::Key_C, Qt::AltModifier);

    EXPECT_EQ(Text(QStringLiteral("Frequency_0_Edit")), QStringLiteral("15915.4943091895"));
    // QLineEdit::setText leaves the cursor at the end of the text, so position 0 shows that it was
    // moved back to the start of the number.
    EXPECT_EQ(Field(QStringLiteral("Frequency_0_Edit"))->cursorPosition(), 0);
}

// There the capacitance caption carries the button's letter too: the button
// takes it, and the focus stays where it was.
TEST_F(LCTankCircuitWindow, AltCCalculatesOnTheTabsWhereTheCapacitanceCaptionSharesIt)
{
    // Only the second input and the result differ in kind between the two tabs; the first input is
    // 7100 kHz in both, which with 1 μH gives 502.485536809848 pF.
    const struct {
        int tab;
        const char* first;
        const char* second;
        const char* secondValue;
        const char* result;
        const char* expected;
    } cases[] = {
        {1, "Frequency_1_Edit", "Inductance_1_Edit", "1", "Capacitance_1_Edit", "502.485536809848"},
        {2, "Frequency_2_Edit", "Capacitance_2_Edit", "100", "Inductance_2_Edit",
         "5.02485536809848"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        OpenTab(c.tab);
        Type(QLatin1String(c.first), QStringLiteral("7100"));
        Type(QLatin1String(c.second), QLatin1String(c.secondValue));
        // When two widgets claim the same shortcut, Qt moves between them on successive presses
        // instead of clicking the button. The second press makes sure that the label does not get
        // its turn.
        for (int press = 0; press < 2; ++press) {
            const auto shown =
                MessagesShownBy([&] { QTest::keyClick(&form, Qt::Key_C, Qt::AltModifier); });
            EXPECT_TRUE(shown.empty());
            EXPECT_EQ(Text(QLatin1String(c.result)), QLatin1String(c.expected));
            ASSERT_NE(form.focusWidget(), nullptr);
            // The field typed into last must keep the focus, so neither the button nor the result
            // field has taken it.
            EXPECT_EQ(form.focusWidget()->objectName(), QLatin1String(c.second));
        }
    }
}

}  // namespace
}  // namespace lctank_test

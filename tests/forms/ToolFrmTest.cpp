// The solenoid's inverse tool window, driven as a user drives it.
#include <gtest/gtest.h>

#include "FieldRules.h"
#include "ToolFrm.h"
#include "ToolWindowTesting.h"

namespace {

using namespace tooltest;

using ToolFormTest = ToolWindowTest<TToolForm>;

// The 10-turn solenoid of 20 mm diameter and 20 mm length.
constexpr const char16_t* ReferenceMicrohenries = u"1.358891759";

// The expected texts are the shared table's (tests/support/InverseResults.h).
TEST_F(ToolFormTest, EachTabFindsItsQuantityFromTheTypedFields)
{
    const std::vector<CalculationCase> cases{
        {"turns",
         0,
         nullptr,
         {{"Inductance_0_Edit", ReferenceMicrohenries},
          {"Diameter_0_Edit", u"20"},
          {"Length_0_Edit", u"20"}},
         1,
         "Turns_0_Edit",
         ExpectedShown("turns", ReferenceMicrohenries, 1, u"20", u"20"),
         10},
        {"turns, inductance in nanohenries",
         0,
         nullptr,
         {{"Inductance_0_Edit", u"1358.891759"},
          {"Diameter_0_Edit", u"20"},
          {"Length_0_Edit", u"20"}},
         2,
         "Turns_0_Edit",
         ExpectedShown("turns", u"1358.891759", 2, u"20", u"20"),
         10},
        {"turns, inductance in millihenries",
         0,
         nullptr,
         {{"Inductance_0_Edit", u"0.001358891759"},
          {"Diameter_0_Edit", u"20"},
          {"Length_0_Edit", u"20"}},
         0,
         "Turns_0_Edit",
         ExpectedShown("turns", u"0.001358891759", 0, u"20", u"20"),
         10},
        {"pitch",
         1,
         nullptr,
         {{"Inductance_1_Edit", ReferenceMicrohenries},
          {"Diameter_1_Edit", u"20"},
          {"Length_1_Edit", u"20"}},
         1,
         "Pitch_1_Edit",
         ExpectedShown("pitch", ReferenceMicrohenries, 1, u"20", u"20"),
         2},
        {"length from turns",
         2,
         "Turns_2_RadioButton",
         {{"Inductance_2_Edit", ReferenceMicrohenries},
          {"Diameter_2_Edit", u"20"},
          {"Turns_2_Edit", u"10"}},
         1,
         "Length_2_Edit",
         ExpectedShown("length", ReferenceMicrohenries, 1, u"20", u"10"),
         20},
        {"length from pitch",
         2,
         "Pitch_2_RadioButton",
         {{"Inductance_2_Edit", ReferenceMicrohenries},
          {"Diameter_2_Edit", u"20"},
          {"Pitch_2_Edit", u"2"}},
         1,
         "Length_2_Edit",
         ExpectedShown("length", ReferenceMicrohenries, 1, u"20", u"2"),
         20},
        {"diameter from turns",
         3,
         "Turns_3_RadioButton",
         {{"Inductance_3_Edit", ReferenceMicrohenries},
          {"Length_3_Edit", u"20"},
          {"Turns_3_Edit", u"10"}},
         1,
         "Diameter_3_Edit",
         ExpectedShown("diameter", ReferenceMicrohenries, 1, u"20", u"10", "turns"),
         20},
        {"diameter from pitch",
         3,
         "Pitch_3_RadioButton",
         {{"Inductance_3_Edit", ReferenceMicrohenries},
          {"Length_3_Edit", u"20"},
          {"Pitch_3_Edit", u"2"}},
         1,
         "Diameter_3_Edit",
         ExpectedShown("diameter", ReferenceMicrohenries, 1, u"20", u"2", "pitch"),
         20},
    };
    ExpectCalculations(cases);
}

TEST_F(ToolFormTest, FindsTheTenTurnsOfTheReferenceSolenoidWithTheirFraction)
{
    Open(0);
    Type({{"Inductance_0_Edit", ReferenceMicrohenries},
          {"Diameter_0_Edit", u"20"},
          {"Length_0_Edit", u"20"}});
    EXPECT_FALSE(Calculate(0).has_value());
    EXPECT_EQ(Edit("Turns_0_Edit")->text(), QStringLiteral("9.99999999976353"));
}

// A diameter of 10 mm reaches the calculators as a radius of 0.005 m, and a
// radius found is shown as the diameter.
TEST_F(ToolFormTest, DiameterIsHalvedOnTheWayInAndDoubledOnTheWayOut)
{
    // The inductance of 10 turns on a 10 mm diameter, 20 mm long.
    const char16_t* microhenries = u"0.403733810899165";
    Open(0);
    Type({{"Inductance_0_Edit", microhenries},
          {"Diameter_0_Edit", u"10"},
          {"Length_0_Edit", u"20"}});
    EXPECT_FALSE(Calculate(0).has_value());
    EXPECT_EQ(Edit("Turns_0_Edit")->text(),
              inverse_results::Shown("turns", microhenries, 1, u"10", u"20"));

    SelectTab(3);
    Type({{"Inductance_3_Edit", microhenries}, {"Length_3_Edit", u"20"}, {"Turns_3_Edit", u"10"}});
    EXPECT_FALSE(Calculate(3).has_value());
    EXPECT_EQ(Edit("Diameter_3_Edit")->text(),
              inverse_results::Shown("diameter", microhenries, 1, u"20", u"10"));
    EXPECT_NEAR(Edit("Diameter_3_Edit")->text().toDouble(), 10, 1e-8);
}

TEST_F(ToolFormTest, FailuresAreReportedAndLeaveTheResultAlone)
{
    const std::vector<FailureCase> cases{
        {"turns with a fraction on the length tab",
         2,
         "Turns_2_RadioButton",
         {{"Inductance_2_Edit", u"1"}, {"Diameter_2_Edit", u"20"}, {"Turns_2_Edit", u"12.5"}},
         "Length_2_Edit",
         InvalidInput},
        {"turns with a fraction on the diameter tab",
         3,
         "Turns_3_RadioButton",
         {{"Inductance_3_Edit", u"1"}, {"Length_3_Edit", u"20"}, {"Turns_3_Edit", u"12.5"}},
         "Diameter_3_Edit",
         InvalidInput},
        {"turns left empty",
         2,
         "Turns_2_RadioButton",
         {{"Inductance_2_Edit", u"1"}, {"Diameter_2_Edit", u"20"}, {"Turns_2_Edit", u""}},
         "Length_2_Edit",
         InvalidInput},
        {"inductance with its unit typed after it",
         0,
         nullptr,
         {{"Inductance_0_Edit", u"1.5uH"}, {"Diameter_0_Edit", u"20"}, {"Length_0_Edit", u"20"}},
         "Turns_0_Edit",
         InvalidInput},
        {"diameter with a decimal comma",
         1,
         nullptr,
         {{"Inductance_1_Edit", u"1"}, {"Diameter_1_Edit", u"20,5"}, {"Length_1_Edit", u"20"}},
         "Pitch_1_Edit",
         InvalidInput},
        {"more inductance than 10000 turns give",
         0,
         nullptr,
         {{"Inductance_0_Edit", u"10000000"}, {"Diameter_0_Edit", u"20"}, {"Length_0_Edit", u"20"}},
         "Turns_0_Edit",
         SameSign},
        {"a negative inductance for the diameter",
         3,
         "Pitch_3_RadioButton",
         {{"Inductance_3_Edit", u"-1"}, {"Length_3_Edit", u"20"}, {"Pitch_3_Edit", u"2"}},
         "Diameter_3_Edit",
         SameSign},
        {"zero pitch on the length tab",
         2,
         "Pitch_2_RadioButton",
         {{"Inductance_2_Edit", ReferenceMicrohenries},
          {"Diameter_2_Edit", u"20"},
          {"Pitch_2_Edit", u"0"}},
         "Length_2_Edit",
         ZeroDivide},
        {"zero pitch on the diameter tab",
         3,
         "Pitch_3_RadioButton",
         {{"Inductance_3_Edit", ReferenceMicrohenries},
          {"Length_3_Edit", u"20"},
          {"Pitch_3_Edit", u"0"}},
         "Diameter_3_Edit",
         ZeroDivide},
        // The fields are read in order, and all of them before any calculation.
        {"inductance read before the turns",
         2,
         "Turns_2_RadioButton",
         {{"Inductance_2_Edit", u"1e400"}, {"Diameter_2_Edit", u"20"}, {"Turns_2_Edit", u"12.5"}},
         "Length_2_Edit",
         Overflow},
        {"diameter read before the length",
         0,
         nullptr,
         {{"Inductance_0_Edit", u"1"}, {"Diameter_0_Edit", u"1e400"}, {"Length_0_Edit", u"x"}},
         "Turns_0_Edit",
         Overflow},
        {"length read before the turns",
         3,
         "Turns_3_RadioButton",
         {{"Inductance_3_Edit", u"1"}, {"Length_3_Edit", u"1e400"}, {"Turns_3_Edit", u"x"}},
         "Diameter_3_Edit",
         Overflow},
        {"every field read before the zero pitch divides",
         2,
         "Pitch_2_RadioButton",
         {{"Inductance_2_Edit", u"x"}, {"Diameter_2_Edit", u"20"}, {"Pitch_2_Edit", u"0"}},
         "Length_2_Edit",
         InvalidInput},
    };
    ExpectFailures(cases);
}

TEST_F(ToolFormTest, AWholeNumberOfTurnsIsAccepted)
{
    Open(2);
    Type({{"Inductance_2_Edit", ReferenceMicrohenries},
          {"Diameter_2_Edit", u"20"},
          {"Turns_2_Edit", u" 12"}});
    EXPECT_FALSE(Calculate(2).has_value());
    EXPECT_EQ(Edit("Length_2_Edit")->text(),
              inverse_results::Shown("length", ReferenceMicrohenries, 1, u"20", u"12"));
}

TEST_F(ToolFormTest, TheUnitListIsReadByTheNextCalculationOnly)
{
    Open(0);
    Type({{"Inductance_0_Edit", u"1358.891759"},
          {"Diameter_0_Edit", u"20"},
          {"Length_0_Edit", u"20"}});
    PickUnit("Unit_0_ComboBox", 2);
    EXPECT_FALSE(Calculate(0).has_value());
    const QString inNanohenries = Edit("Turns_0_Edit")->text();
    EXPECT_EQ(inNanohenries, inverse_results::Shown("turns", u"1358.891759", 2, u"20", u"20"));

    PickUnit("Unit_0_ComboBox", 1);
    EXPECT_EQ(Edit("Turns_0_Edit")->text(), inNanohenries);
    // 1358.891759 μH needs far more than the 10 turns that 1358.891759 nH need.
    EXPECT_FALSE(Calculate(0).has_value());
    EXPECT_EQ(Edit("Turns_0_Edit")->text(),
              inverse_results::Shown("turns", u"1358.891759", 1, u"20", u"20"));
}

TEST_F(ToolFormTest, ChoicesStartUncheckedWithEveryFieldEnabled)
{
    for (const char* choice : {"Turns_2_RadioButton", "Pitch_2_RadioButton", "Turns_3_RadioButton",
                               "Pitch_3_RadioButton"})
        EXPECT_FALSE(Choice(choice)->isChecked()) << choice;
    for (const char* field : {"Turns_2_Edit", "Pitch_2_Edit", "Turns_3_Edit", "Pitch_3_Edit"})
        EXPECT_TRUE(Edit(field)->isEnabled()) << field;
}

TEST_F(ToolFormTest, EveryShowingResetsBothChoicesToTurns)
{
    Open(2);
    EXPECT_EQ(window->PageControl()->currentIndex(), 2);
    EXPECT_TRUE(Choice("Turns_2_RadioButton")->isChecked());
    EXPECT_FALSE(Choice("Pitch_2_RadioButton")->isChecked());
    ExpectChosen("Turns_2_Edit", "Pitch_2_Edit");
    ExpectChosen("Turns_3_Edit", "Pitch_3_Edit");

    Click("Pitch_2_RadioButton");
    Type("Pitch_2_Edit", QStringLiteral("2"));
    SelectTab(3);
    Click("Pitch_3_RadioButton");
    ExpectChosen("Pitch_2_Edit", "Turns_2_Edit");
    ExpectChosen("Pitch_3_Edit", "Turns_3_Edit");

    // Asked to show while visible, the window keeps its choices.
    Open(1);
    EXPECT_TRUE(Choice("Pitch_2_RadioButton")->isChecked());
    EXPECT_TRUE(Choice("Pitch_3_RadioButton")->isChecked());

    Close();
    Open(3);
    EXPECT_EQ(window->PageControl()->currentIndex(), 3);
    EXPECT_TRUE(Choice("Turns_2_RadioButton")->isChecked());
    EXPECT_TRUE(Choice("Turns_3_RadioButton")->isChecked());
    ExpectChosen("Turns_2_Edit", "Pitch_2_Edit");
    ExpectChosen("Turns_3_Edit", "Pitch_3_Edit");
    EXPECT_EQ(Edit("Pitch_2_Edit")->text(), QStringLiteral("2"));
}

TEST_F(ToolFormTest, ClosingKeepsFieldsAndUnitChoices)
{
    Open(1);
    Type({{"Inductance_1_Edit", u"3.5"}, {"Diameter_1_Edit", u"12"}, {"Pitch_1_Edit", u"0.7"}});
    PickUnit("Unit_1_ComboBox", 0);
    Close();
    Open(1);
    EXPECT_EQ(Edit("Inductance_1_Edit")->text(), QStringLiteral("3.5"));
    EXPECT_EQ(Edit("Diameter_1_Edit")->text(), QStringLiteral("12"));
    EXPECT_EQ(Edit("Pitch_1_Edit")->text(), QStringLiteral("0.7"));
    EXPECT_EQ(Find<QComboBox>("Unit_1_ComboBox")->currentText(), QStringLiteral("mH"));
}

TEST_F(ToolFormTest, TheTabKeyWalksTheRowsInOrder)
{
    const std::vector<std::pair<const char*, std::vector<std::string>>> walks{
        {nullptr,
         {"Inductance_0_Edit", "Unit_0_ComboBox", "Diameter_0_Edit", "Length_0_Edit",
          "Calc_0_Button", "Turns_0_Edit"}},
        {nullptr,
         {"Inductance_1_Edit", "Unit_1_ComboBox", "Diameter_1_Edit", "Length_1_Edit",
          "Calc_1_Button", "Pitch_1_Edit"}},
        // The field of the choice not taken is disabled and skipped.
        {"Turns_2_RadioButton",
         {"Inductance_2_Edit", "Unit_2_ComboBox", "Diameter_2_Edit", "Turns_2_RadioButton",
          "Turns_2_Edit", "Pitch_2_RadioButton", "Calc_2_Button", "Length_2_Edit"}},
        {"Pitch_2_RadioButton",
         {"Inductance_2_Edit", "Unit_2_ComboBox", "Diameter_2_Edit", "Turns_2_RadioButton",
          "Pitch_2_RadioButton", "Pitch_2_Edit", "Calc_2_Button", "Length_2_Edit"}},
        {"Turns_3_RadioButton",
         {"Inductance_3_Edit", "Unit_3_ComboBox", "Length_3_Edit", "Turns_3_RadioButton",
          "Turns_3_Edit", "Pitch_3_RadioButton", "Calc_3_Button", "Diameter_3_Edit"}},
        {"Pitch_3_RadioButton",
         {"Inductance_3_Edit", "Unit_3_ComboBox", "Length_3_Edit", "Turns_3_RadioButton",
          "Pitch_3_RadioButton", "Pitch_3_Edit", "Calc_3_Button", "Diameter_3_Edit"}},
    };
    ExpectTabWalks(walks);
}

TEST_F(ToolFormTest, AcceleratorsFocusTheirFieldsOnTheTabInFront)
{
    const std::vector<Accelerator> accelerators{
        {0, Qt::Key_I, "Inductance_0_Edit"}, {0, Qt::Key_D, "Diameter_0_Edit"},
        {0, Qt::Key_L, "Length_0_Edit"},     {0, Qt::Key_T, "Turns_0_Edit"},
        {1, Qt::Key_D, "Diameter_1_Edit"},   {1, Qt::Key_P, "Pitch_1_Edit"},
        {2, Qt::Key_I, "Inductance_2_Edit"}, {2, Qt::Key_D, "Diameter_2_Edit"},
        {2, Qt::Key_L, "Length_2_Edit"},     {3, Qt::Key_L, "Length_3_Edit"},
        {3, Qt::Key_D, "Diameter_3_Edit"},
    };
    ExpectAccelerators(accelerators);
}

TEST_F(ToolFormTest, TheUnitCaptionShowsItsLetterButFocusesNothing) { ExpectUnitCaptionsInert(); }

TEST_F(ToolFormTest, AcceleratorOfTheCalculateButtonCalculates)
{
    Open(1);
    Type({{"Inductance_1_Edit", ReferenceMicrohenries},
          {"Diameter_1_Edit", u"20"},
          {"Length_1_Edit", u"20"}});
    // The result is there when the key press returns, not after the button's
    // pressed-down animation.
    QTest::keyClick(window, Qt::Key_C, Qt::AltModifier);
    EXPECT_NEAR(Edit("Pitch_1_Edit")->text().toDouble(), 2, 2e-6);

    // A choice's accelerator checks it at once, too.
    SelectTab(2);
    Edit("Inductance_2_Edit")->setFocus();
    QTest::keyClick(window, Qt::Key_P, Qt::AltModifier);
    EXPECT_TRUE(Choice("Pitch_2_RadioButton")->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), Choice("Pitch_2_RadioButton"));
    ExpectChosen("Pitch_2_Edit", "Turns_2_Edit");
}

TEST_F(ToolFormTest, FormShowsItsCaptionsTabsAndRows)
{
    ExpectFixedOwnedWindow(QStringLiteral("[ソレノイド] 逆算ツール"));
    ExpectTabs({
        {"TabSheet1",
         "巻き数を求める",
         "インダクタンスから巻き数を求めます。",
         {{"Inductance_0_Edit", "インダクタンス(&I):"},
          {"Diameter_0_Edit", "直径(&D):"},
          {"Length_0_Edit", "長さ(&L):"},
          {"Turns_0_Edit", "巻き数(&T):"}}},
        {"TabSheet2",
         "ピッチを求める",
         "インダクタンスからピッチを求めます。",
         {{"Inductance_1_Edit", "インダクタンス(&I):"},
          {"Diameter_1_Edit", "直径(&D):"},
          {"Length_1_Edit", "長さ(&L):"},
          {"Pitch_1_Edit", "ピッチ(&P):"}}},
        {"TabSheet3",
         "コイル長を求める",
         "インダクタンスからコイル長を求めます。",
         {{"Inductance_2_Edit", "インダクタンス(&I):"},
          {"Diameter_2_Edit", "直径(&D):"},
          {"Length_2_Edit", "長さ(&L):"}}},
        {"TabSheet4",
         "直径を求める",
         "インダクタンスから直径を求めます。",
         {{"Inductance_3_Edit", "インダクタンス(&I):"},
          {"Length_3_Edit", "長さ(&L):"},
          {"Diameter_3_Edit", "直径(&D):"}}},
    });
}

TEST_F(ToolFormTest, EachFieldHasItsUnitBesideIt)
{
    const std::vector<std::pair<const char*, QString>> units{
        {"Diameter_0_Edit", "mm"}, {"Length_0_Edit", "mm"},   {"Turns_0_Edit", "回"},
        {"Diameter_1_Edit", "mm"}, {"Length_1_Edit", "mm"},   {"Pitch_1_Edit", "mm"},
        {"Diameter_2_Edit", "mm"}, {"Turns_2_Edit", "回"},    {"Pitch_2_Edit", "mm"},
        {"Length_2_Edit", "mm"},   {"Length_3_Edit", "mm"},   {"Turns_3_Edit", "回"},
        {"Pitch_3_Edit", "mm"},    {"Diameter_3_Edit", "mm"},
    };
    ExpectUnitsBeside(units);
}

TEST_F(ToolFormTest, AScreenReaderCanNameEveryFieldAndList) { ExpectEveryFieldAndListNamed(); }

}  // namespace

// The square-section coil's inverse tool window, driven as a user drives it.
#include <gtest/gtest.h>

#include "FieldRules.h"
#include "ToolSquareFrm.h"
#include "ToolWindowTesting.h"

namespace {

using namespace tooltest;

using ToolSquareFormTest = ToolWindowTest<TToolSquareForm>;

// The 10-turn square coil of 10 mm side and 20 mm length.
constexpr const char16_t* ReferenceMicrohenries = u"0.5037128";

// The expected texts are the shared table's (tests/support/InverseResults.h).
TEST_F(ToolSquareFormTest, EachTabFindsItsQuantityFromTheTypedFields)
{
    const std::vector<CalculationCase> cases{
        // The side is a plain length: 10 mm reach the calculator as 0.01 m.
        {"turns",
         0,
         nullptr,
         {{"Inductance_0_Edit", ReferenceMicrohenries},
          {"Side_0_Edit", u"10"},
          {"Length_0_Edit", u"20"}},
         1,
         "Turns_0_Edit",
         ExpectedShown("square-turns", ReferenceMicrohenries, 1, u"10", u"20"),
         10},
        {"turns, inductance in nanohenries",
         0,
         nullptr,
         {{"Inductance_0_Edit", u"503.7128"}, {"Side_0_Edit", u"10"}, {"Length_0_Edit", u"20"}},
         2,
         "Turns_0_Edit",
         ExpectedShown("square-turns", u"503.7128", 2, u"10", u"20"),
         10},
        {"pitch",
         1,
         nullptr,
         {{"Inductance_1_Edit", ReferenceMicrohenries},
          {"Side_1_Edit", u"10"},
          {"Length_1_Edit", u"20"}},
         1,
         "Pitch_1_Edit",
         ExpectedShown("square-pitch", ReferenceMicrohenries, 1, u"10", u"20"),
         2},
        {"length from pitch",
         2,
         "Pitch_2_RadioButton",
         {{"Inductance_2_Edit", ReferenceMicrohenries},
          {"Side_2_Edit", u"10"},
          {"Pitch_2_Edit", u"2"}},
         1,
         "Length_2_Edit",
         ExpectedShown("square-length", ReferenceMicrohenries, 1, u"10", u"2"),
         20},
        // A side found is shown in millimetres, not doubled.
        {"side from turns",
         3,
         "Turns_3_RadioButton",
         {{"Inductance_3_Edit", ReferenceMicrohenries},
          {"Length_3_Edit", u"20"},
          {"Turns_3_Edit", u"10"}},
         1,
         "Side_3_Edit",
         ExpectedShown("square-side", ReferenceMicrohenries, 1, u"20", u"10", "turns"),
         10},
        {"side from pitch",
         3,
         "Pitch_3_RadioButton",
         {{"Inductance_3_Edit", ReferenceMicrohenries},
          {"Length_3_Edit", u"20"},
          {"Pitch_3_Edit", u"2"}},
         1,
         "Side_3_Edit",
         ExpectedShown("square-side", ReferenceMicrohenries, 1, u"20", u"2", "pitch"),
         10},
    };
    ExpectCalculations(cases);
}

TEST_F(ToolSquareFormTest, FindsTheTenTurnsOfTheReferenceCoilWithTheirFraction)
{
    Open(0);
    Type({{"Inductance_0_Edit", ReferenceMicrohenries},
          {"Side_0_Edit", u"10"},
          {"Length_0_Edit", u"20"}});
    EXPECT_FALSE(Calculate(0).has_value());
    EXPECT_EQ(Edit("Turns_0_Edit")->text(), QStringLiteral("9.99999983150701"));
}

TEST_F(ToolSquareFormTest, FailuresAreReportedAndLeaveTheResultAlone)
{
    const std::vector<FailureCase> cases{
        {"turns with a fraction",
         3,
         "Turns_3_RadioButton",
         {{"Inductance_3_Edit", u"1"}, {"Length_3_Edit", u"20"}, {"Turns_3_Edit", u"12.5"}},
         "Side_3_Edit",
         InvalidInput},
        {"turns left empty",
         3,
         "Turns_3_RadioButton",
         {{"Inductance_3_Edit", u"1"}, {"Length_3_Edit", u"20"}, {"Turns_3_Edit", u""}},
         "Side_3_Edit",
         InvalidInput},
        {"side left empty",
         1,
         nullptr,
         {{"Inductance_1_Edit", u"1"}, {"Side_1_Edit", u""}, {"Length_1_Edit", u"20"}},
         "Pitch_1_Edit",
         InvalidInput},
        {"more inductance than 10000 turns give",
         0,
         nullptr,
         {{"Inductance_0_Edit", u"10000000"}, {"Side_0_Edit", u"10"}, {"Length_0_Edit", u"20"}},
         "Turns_0_Edit",
         SameSign},
        {"a negative inductance for the side",
         3,
         "Turns_3_RadioButton",
         {{"Inductance_3_Edit", u"-1"}, {"Length_3_Edit", u"20"}, {"Turns_3_Edit", u"10"}},
         "Side_3_Edit",
         SameSign},
        {"zero pitch on the length tab",
         2,
         "Pitch_2_RadioButton",
         {{"Inductance_2_Edit", ReferenceMicrohenries},
          {"Side_2_Edit", u"10"},
          {"Pitch_2_Edit", u"0"}},
         "Length_2_Edit",
         ZeroDivide},
        {"zero pitch on the side tab",
         3,
         "Pitch_3_RadioButton",
         {{"Inductance_3_Edit", ReferenceMicrohenries},
          {"Length_3_Edit", u"20"},
          {"Pitch_3_Edit", u"0"}},
         "Side_3_Edit",
         ZeroDivide},
        {"zero side on the turns tab",
         0,
         nullptr,
         {{"Inductance_0_Edit", ReferenceMicrohenries},
          {"Side_0_Edit", u"0"},
          {"Length_0_Edit", u"20"}},
         "Turns_0_Edit",
         ZeroDivide},
        // The fields are read in order, and all of them before any calculation.
        {"side read before the length",
         0,
         nullptr,
         {{"Inductance_0_Edit", u"1"}, {"Side_0_Edit", u"1e400"}, {"Length_0_Edit", u"x"}},
         "Turns_0_Edit",
         Overflow},
        {"inductance read before the turns",
         3,
         "Turns_3_RadioButton",
         {{"Inductance_3_Edit", u"1e400"}, {"Length_3_Edit", u"20"}, {"Turns_3_Edit", u"12.5"}},
         "Side_3_Edit",
         Overflow},
        {"every field read before the zero pitch divides",
         2,
         "Pitch_2_RadioButton",
         {{"Inductance_2_Edit", u"1 mH"}, {"Side_2_Edit", u"10"}, {"Pitch_2_Edit", u"0"}},
         "Length_2_Edit",
         InvalidInput},
    };
    ExpectFailures(cases);
}

TEST_F(ToolSquareFormTest, ChoicesStartUncheckedWithEverythingEnabled)
{
    for (const char* choice : {"Turns_2_RadioButton", "Pitch_2_RadioButton", "Turns_3_RadioButton",
                               "Pitch_3_RadioButton"}) {
        EXPECT_FALSE(Choice(choice)->isChecked()) << choice;
        EXPECT_TRUE(Choice(choice)->isEnabled()) << choice;
    }
    for (const char* field : {"Turns_2_Edit", "Pitch_2_Edit", "Turns_3_Edit", "Pitch_3_Edit"})
        EXPECT_TRUE(Edit(field)->isEnabled()) << field;
}

// The length is found from the pitch only: from the first showing on, the
// turns choice of the length tab is greyed out and cannot be taken.
TEST_F(ToolSquareFormTest, TheLengthTabAlwaysWorksFromThePitch)
{
    Open(2);
    EXPECT_EQ(window->PageControl()->currentIndex(), 2);
    EXPECT_FALSE(Choice("Turns_2_RadioButton")->isEnabled());
    EXPECT_TRUE(Choice("Turns_2_RadioButton")->isVisible());
    EXPECT_TRUE(Choice("Pitch_2_RadioButton")->isChecked());
    ExpectChosen("Pitch_2_Edit", "Turns_2_Edit");

    Click("Turns_2_RadioButton");
    EXPECT_FALSE(Choice("Turns_2_RadioButton")->isChecked());
    ExpectChosen("Pitch_2_Edit", "Turns_2_Edit");

    Close();
    Open(2);
    EXPECT_FALSE(Choice("Turns_2_RadioButton")->isEnabled());
    EXPECT_TRUE(Choice("Pitch_2_RadioButton")->isChecked());
    ExpectChosen("Pitch_2_Edit", "Turns_2_Edit");
}

TEST_F(ToolSquareFormTest, EveryShowingResetsTheSideTabToTurns)
{
    Open(3);
    EXPECT_TRUE(Choice("Turns_3_RadioButton")->isChecked());
    ExpectChosen("Turns_3_Edit", "Pitch_3_Edit");

    Click("Pitch_3_RadioButton");
    Type("Pitch_3_Edit", QStringLiteral("2"));
    ExpectChosen("Pitch_3_Edit", "Turns_3_Edit");

    // Asked to show while visible, the window keeps its choice.
    Open(0);
    EXPECT_TRUE(Choice("Pitch_3_RadioButton")->isChecked());

    Close();
    Open(1);
    EXPECT_EQ(window->PageControl()->currentIndex(), 1);
    EXPECT_TRUE(Choice("Turns_3_RadioButton")->isChecked());
    ExpectChosen("Turns_3_Edit", "Pitch_3_Edit");
    EXPECT_EQ(Edit("Pitch_3_Edit")->text(), QStringLiteral("2"));
}

TEST_F(ToolSquareFormTest, TheTabKeyWalksTheRowsInOrder)
{
    const std::vector<std::pair<const char*, std::vector<std::string>>> walks{
        {nullptr,
         {"Inductance_0_Edit", "Unit_0_ComboBox", "Side_0_Edit", "Length_0_Edit", "Calc_0_Button",
          "Turns_0_Edit"}},
        {nullptr,
         {"Inductance_1_Edit", "Unit_1_ComboBox", "Side_1_Edit", "Length_1_Edit", "Calc_1_Button",
          "Pitch_1_Edit"}},
        // The greyed turns choice and its field are passed over.
        {nullptr,
         {"Inductance_2_Edit", "Unit_2_ComboBox", "Side_2_Edit", "Pitch_2_RadioButton",
          "Pitch_2_Edit", "Calc_2_Button", "Length_2_Edit"}},
        {"Turns_3_RadioButton",
         {"Inductance_3_Edit", "Unit_3_ComboBox", "Length_3_Edit", "Turns_3_RadioButton",
          "Turns_3_Edit", "Pitch_3_RadioButton", "Calc_3_Button", "Side_3_Edit"}},
        {"Pitch_3_RadioButton",
         {"Inductance_3_Edit", "Unit_3_ComboBox", "Length_3_Edit", "Turns_3_RadioButton",
          "Pitch_3_RadioButton", "Pitch_3_Edit", "Calc_3_Button", "Side_3_Edit"}},
    };
    ExpectTabWalks(walks);
}

TEST_F(ToolSquareFormTest, AcceleratorsFocusTheirFieldsOnTheTabInFront)
{
    const std::vector<Accelerator> accelerators{
        {0, Qt::Key_I, "Inductance_0_Edit"}, {0, Qt::Key_S, "Side_0_Edit"},
        {0, Qt::Key_L, "Length_0_Edit"},     {0, Qt::Key_T, "Turns_0_Edit"},
        {1, Qt::Key_S, "Side_1_Edit"},       {1, Qt::Key_P, "Pitch_1_Edit"},
        {2, Qt::Key_S, "Side_2_Edit"},       {2, Qt::Key_L, "Length_2_Edit"},
        {3, Qt::Key_L, "Length_3_Edit"},     {3, Qt::Key_S, "Side_3_Edit"},
    };
    ExpectAccelerators(accelerators);
}

TEST_F(ToolSquareFormTest, TheUnitCaptionShowsItsLetterButFocusesNothing)
{
    ExpectUnitCaptionsInert();
}

TEST_F(ToolSquareFormTest, FormShowsItsCaptionsTabsAndRows)
{
    ExpectFixedOwnedWindow(QStringLiteral("[正方形断面コイル] 逆算ツール"));
    ExpectTabs({
        {"TabSheet1",
         "巻き数を求める",
         "インダクタンスから巻き数を求めます。",
         {{"Inductance_0_Edit", "インダクタンス(&I):"},
          {"Side_0_Edit", "辺の長さ(&S):"},
          {"Length_0_Edit", "長さ(&L):"},
          {"Turns_0_Edit", "巻き数(&T):"}}},
        {"TabSheet2",
         "ピッチを求める",
         "インダクタンスからピッチを求めます。",
         {{"Inductance_1_Edit", "インダクタンス(&I):"},
          {"Side_1_Edit", "辺の長さ(&S):"},
          {"Length_1_Edit", "長さ(&L):"},
          {"Pitch_1_Edit", "ピッチ(&P):"}}},
        {"TabSheet3",
         "コイル長を求める",
         "インダクタンスからコイル長を求めます。",
         {{"Inductance_2_Edit", "インダクタンス(&I):"},
          {"Side_2_Edit", "辺の長さ(&S):"},
          {"Length_2_Edit", "長さ(&L):"}}},
        {"TabSheet4",
         "辺を求める",
         "インダクタンスから辺の長さを求めます。",
         {{"Inductance_3_Edit", "インダクタンス(&I):"},
          {"Length_3_Edit", "長さ(&L):"},
          {"Side_3_Edit", "辺の長さ(&S):"}}},
    });
}

TEST_F(ToolSquareFormTest, EachFieldHasItsUnitBesideIt)
{
    const std::vector<std::pair<const char*, QString>> units{
        {"Side_0_Edit", "mm"},   {"Length_0_Edit", "mm"}, {"Turns_0_Edit", "回"},
        {"Side_1_Edit", "mm"},   {"Length_1_Edit", "mm"}, {"Pitch_1_Edit", "mm"},
        {"Side_2_Edit", "mm"},   {"Turns_2_Edit", "回"},  {"Pitch_2_Edit", "mm"},
        {"Length_2_Edit", "mm"}, {"Length_3_Edit", "mm"}, {"Turns_3_Edit", "回"},
        {"Pitch_3_Edit", "mm"},  {"Side_3_Edit", "mm"},
    };
    ExpectUnitsBeside(units);
}

TEST_F(ToolSquareFormTest, AScreenReaderCanNameEveryFieldAndList)
{
    ExpectEveryFieldAndListNamed();
}

}  // namespace

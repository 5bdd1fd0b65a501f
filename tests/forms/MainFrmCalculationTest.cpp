// The two calculation tabs of the main window: reference coils, unit lists,
// and every way a calculation can fail without touching the kept result.

#include <map>

#include <QRadioButton>

#include "MainFrmTestFixture.h"
#include "../support/ReportTexts.h"

namespace mainfrm_test {
namespace {

using namespace report_texts;

// Reference coils: diameter 20 mm, length 20 mm, 10 turns (or a 2 mm pitch);
// side 10 mm, length 20 mm, 10 turns.
const QString SolenoidMicrohenries = "1.35889175900372";
const QString SquareMicrohenries = "0.503712816980038";

// The fields of a tab by what they hold.
QString FieldName(int tab, const QString& field)
{
    if (field == "first") return tab == 0 ? "Diamiter_0_Edit" : "Side_1_Edit";
    if (field == "length") return QStringLiteral("Length_%1_Edit").arg(tab);
    if (field == "turns") return QStringLiteral("Turns_%1_Edit").arg(tab);
    if (field == "pitch") return QStringLiteral("Pitch_%1_Edit").arg(tab);
    return {};
}

class CalculationTest : public MainWindowTest {
protected:
    QString Suffix(int tab) const { return QString::number(tab); }

    // Fills the tab with its reference coil, in turns mode.
    void EnterReferenceCoil(int tab) const
    {
        SelectTab(tab);
        Type(FieldName(tab, "first"), tab == 0 ? "20" : "10");
        Type(FieldName(tab, "length"), "20");
        // Only the field of the checked mode takes typing.
        Click("Pitch_" + Suffix(tab) + "_RadioButton");
        Type(FieldName(tab, "pitch"), "2");
        Click("Turns_" + Suffix(tab) + "_RadioButton");
        Type(FieldName(tab, "turns"), "10");
    }

    std::optional<ShownMessage> Calculate(int tab) const
    {
        return MessageShownBy([&] { Click("Calc_" + Suffix(tab) + "_Button"); });
    }

    QString Result(int tab) const { return Text("Inductance_" + Suffix(tab) + "_Edit"); }
    QString Unit(int tab) const { return "Unit_" + Suffix(tab) + "_ComboBox"; }
};

TEST_F(CalculationTest, ReferenceCoilsInTurnsAndPitchMode)
{
    const struct {
        int tab;
        const char* mode;
        QString expected;
    } cases[] = {
        {0, "Turns", SolenoidMicrohenries},
        {0, "Pitch", SolenoidMicrohenries},
        {1, "Turns", SquareMicrohenries},
        {1, "Pitch", SquareMicrohenries},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("tab %1, %2").arg(c.tab).arg(c.mode).toStdString());
        EnterReferenceCoil(c.tab);
        Type("Inductance_" + Suffix(c.tab) + "_Edit", "");
        Click(QStringLiteral("%1_%2_RadioButton").arg(c.mode).arg(c.tab));
        EXPECT_FALSE(Calculate(c.tab).has_value());
        EXPECT_EQ(Result(c.tab), c.expected);
    }
}

TEST_F(CalculationTest, BlanksAroundANumberAreAccepted)
{
    EnterReferenceCoil(0);
    Type("Diamiter_0_Edit", "  20 ");
    Type("Turns_0_Edit", " 10");
    EXPECT_FALSE(Calculate(0).has_value());
    EXPECT_EQ(Result(0), SolenoidMicrohenries);
}

TEST_F(CalculationTest, TurnsAreRealNumbersAndPitchModeUsesLengthOverPitch)
{
    // L grows with the square of the turns: 2.5 turns give a sixteenth of 10.
    EnterReferenceCoil(0);
    Type("Turns_0_Edit", "2.5");
    EXPECT_FALSE(Calculate(0).has_value());
    EXPECT_NEAR(Result(0).toDouble(), SolenoidMicrohenries.toDouble() / 16, 1e-14);

    // A negative pitch passes: 20 mm over -0.5 mm are -40 turns.
    Type("Turns_0_Edit", "-40");
    EXPECT_FALSE(Calculate(0).has_value());
    const double fortyTurns = Result(0).toDouble();
    EXPECT_NEAR(fortyTurns, SolenoidMicrohenries.toDouble() * 16, 1e-11);
    Click("Pitch_0_RadioButton");
    Type("Pitch_0_Edit", "-0.5");
    EXPECT_FALSE(Calculate(0).has_value());
    EXPECT_NEAR(Result(0).toDouble(), fortyTurns, 1e-12);
}

TEST_F(CalculationTest, TheDisabledFieldIsNeverRead)
{
    for (int tab : {0, 1}) {
        SCOPED_TRACE(tab);
        const QString expected = tab == 0 ? SolenoidMicrohenries : SquareMicrohenries;
        EnterReferenceCoil(tab);
        Click("Pitch_" + Suffix(tab) + "_RadioButton");
        Type(FieldName(tab, "pitch"), "abc");
        Click("Turns_" + Suffix(tab) + "_RadioButton");
        Type("Inductance_" + Suffix(tab) + "_Edit", "");
        EXPECT_FALSE(Calculate(tab).has_value());
        EXPECT_EQ(Result(tab), expected);

        Type(FieldName(tab, "turns"), "x");
        Click("Pitch_" + Suffix(tab) + "_RadioButton");
        Type(FieldName(tab, "pitch"), "2");
        Type("Inductance_" + Suffix(tab) + "_Edit", "");
        EXPECT_FALSE(Calculate(tab).has_value());
        EXPECT_EQ(Result(tab), expected);
    }
}

TEST_F(CalculationTest, PickingAUnitBeforeAnyCalculationShowsZero)
{
    for (int tab : {0, 1}) {
        SCOPED_TRACE(tab);
        SelectTab(tab);
        PickUnit(Unit(tab), "nH");
        EXPECT_EQ(Result(tab), "0");
    }
}

TEST_F(CalculationTest, PickingAUnitReexpressesTheKeptResult)
{
    EnterReferenceCoil(0);
    ASSERT_FALSE(Calculate(0).has_value());
    const struct {
        const char* unit;
        QString shown;
    } picks[] = {{"nH", "1358.89175900372"},
                 {"mH", "0.00135889175900372"},
                 {"\u03BCH", SolenoidMicrohenries}};
    for (const auto& pick : picks) {
        SCOPED_TRACE(pick.unit);
        PickUnit(Unit(0), pick.unit);
        EXPECT_EQ(Result(0), pick.shown);
    }
    // A later calculation writes in the unit selected then; each tab keeps its own result.
    PickUnit(Unit(0), "mH");
    Type("Turns_0_Edit", "10");
    ASSERT_FALSE(Calculate(0).has_value());
    EXPECT_EQ(Result(0), "0.00135889175900372");
    SelectTab(1);
    PickUnit(Unit(1), "nH");
    EXPECT_EQ(Result(1), "0");
}

TEST_F(CalculationTest, TextTypedIntoTheResultIsReplacedAndNeverRead)
{
    EnterReferenceCoil(0);
    Type("Inductance_0_Edit", "not a number");
    ASSERT_FALSE(Calculate(0).has_value());
    EXPECT_EQ(Result(0), SolenoidMicrohenries);
    Type("Inductance_0_Edit", "typed");
    PickUnit(Unit(0), "nH");
    EXPECT_EQ(Result(0), "1358.89175900372");
}

TEST_F(CalculationTest, FailuresAreReportedAndChangeNoResult)
{
    using Fields = std::map<QString, QString>;
    const struct {
        int tab;
        bool pitchMode;
        Fields fields;
        QString message;
    } failures[] = {
        {0, false, {{"first", ""}}, InvalidInput},
        {0, false, {{"length", "abc"}}, InvalidInput},
        {0, false, {{"first", "1,5"}}, InvalidInput},
        {0, false, {{"first", "1.5mm"}}, InvalidInput},
        {0, false, {{"turns", "1 0"}}, InvalidInput},
        {0, true, {{"pitch", ""}}, InvalidInput},
        {0, true, {{"pitch", "0"}}, ZeroPitch},
        {0, true, {{"pitch", "0.0"}}, ZeroPitch},
        {0, true, {{"pitch", "-0"}}, ZeroPitch},
        {0, true, {{"pitch", "1e-14"}}, ZeroPitch},
        // The diameter is read before the pitch.
        {0, true, {{"first", "abc"}, {"pitch", "0"}}, InvalidInput},
        {0, false, {{"length", "0"}}, ZeroDivide},
        {0, true, {{"length", "0"}}, ZeroDivide},
        {0, false, {{"first", "1e400"}}, Overflow},
        {0, false, {{"turns", "1e400"}}, Overflow},
        {1, false, {{"first", ""}}, InvalidInput},
        {1, false, {{"turns", "ten"}}, InvalidInput},
        {1, true, {{"pitch", "0"}}, ZeroPitch},
        {1, true, {{"first", "x"}, {"pitch", "0"}}, InvalidInput},
        // A square coil of zero length has a coefficient of 0, and then L = 0 / 0.
        {1, false, {{"length", "0"}}, InvalidOperation},
        {1, false, {{"first", "0"}}, ZeroDivide},
        {1, false, {{"length", "1e400"}}, Overflow},
    };
    for (const auto& failure : failures) {
        QString trace =
            QStringLiteral("tab %1%2:").arg(failure.tab).arg(failure.pitchMode ? " pitch" : "");
        for (const auto& [field, text] : failure.fields) trace += " " + field + "='" + text + "'";
        SCOPED_TRACE(trace.toStdString());

        const int tab = failure.tab;
        EnterReferenceCoil(tab);
        PickUnit(Unit(tab), "\u03BCH");
        ASSERT_FALSE(Calculate(tab).has_value());
        const QString kept = Result(tab);
        PickUnit(Unit(tab), "nH");
        const QString keptInNanohenries = Result(tab);
        PickUnit(Unit(tab), "\u03BCH");

        if (failure.pitchMode) Click("Pitch_" + Suffix(tab) + "_RadioButton");
        for (const auto& [field, text] : failure.fields) Type(FieldName(tab, field), text);
        const std::optional<ShownMessage> box = Calculate(tab);
        ASSERT_TRUE(box.has_value());
        EXPECT_EQ(box->text, failure.message);
        EXPECT_EQ(box->caption, "Spirelo");
        EXPECT_EQ(box->icon, QMessageBox::Critical);
        EXPECT_EQ(box->buttons, QMessageBox::Ok);

        EXPECT_EQ(Result(tab), kept);
        PickUnit(Unit(tab), "nH");
        EXPECT_EQ(Result(tab), keptInNanohenries);
        for (const auto& [field, text] : failure.fields)
            EXPECT_EQ(Text(FieldName(tab, field)), text);
    }
}

TEST_F(CalculationTest, AnInductanceTooLargeToShowKeepsTheLastResult)
{
    EnterReferenceCoil(0);
    ASSERT_FALSE(Calculate(0).has_value());
    // About 1.4e306 H: a double, but not in microhenries.
    Type(FieldName(0, "turns"), "1e157");
    const std::optional<ShownMessage> box = Calculate(0);
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->text, Overflow);
    EXPECT_EQ(Result(0), SolenoidMicrohenries);

    EXPECT_FALSE(MessageShownBy([&] { PickUnit(Unit(0), "mH"); }).has_value());
    EXPECT_EQ(Result(0), "0.00135889175900372");
}

// One of the longest results: the field shows it whole, from its sign on.
TEST_F(CalculationTest, ALongResultShowsWholeFromItsSign)
{
    // A solenoid with a negative length, whose inductance is about -4e299 H.
    {
        const int tab = 0;
        Type(FieldName(tab, "first"), "10");
        Type(FieldName(tab, "length"), "-20");
        Type(FieldName(tab, "turns"), "1e154");
        ASSERT_FALSE(Calculate(tab).has_value());
        QLineEdit* result = Edit("Inductance_" + Suffix(tab) + "_Edit");
        ASSERT_TRUE(result->text().startsWith(u'-'));
        EXPECT_LT(result->fontMetrics().horizontalAdvance(result->text()),
                  result->contentsRect().width());
        EXPECT_EQ(result->cursorPosition(), 0);
        // The whole text is still there to select and copy.
        result->selectAll();
        EXPECT_EQ(result->selectedText(), result->text());
    }
    EXPECT_EQ(Result(0), "-4.03733810899165E305");
}

// The number shown is about 4e305 μH; in nanohenries it overflows. The list
// must not then claim nanohenries for a number in microhenries.
TEST_F(CalculationTest, AUnitThatCannotShowTheResultGivesWayToTheUnitShown)
{
    {
        const int tab = 0;
        Type(FieldName(tab, "first"), "10");
        Type(FieldName(tab, "length"), "-20");
        Type(FieldName(tab, "turns"), "1e154");
        ASSERT_FALSE(Calculate(tab).has_value());
        const QString shown = Result(tab);

        const std::optional<ShownMessage> box = MessageShownBy([&] { PickUnit(Unit(tab), "nH"); });
        ASSERT_TRUE(box.has_value());
        EXPECT_EQ(box->text, Overflow);
        EXPECT_EQ(Find<QComboBox>(Unit(tab))->currentText(), "\u03BCH");
        EXPECT_EQ(Result(tab), shown);

        // The list goes on from there: millimetres of the same result.
        EXPECT_FALSE(MessageShownBy([&] { PickUnit(Unit(tab), "mH"); }).has_value());
        EXPECT_EQ(Find<QComboBox>(Unit(tab))->currentText(), "mH");
        EXPECT_NEAR(Result(tab).toDouble() * 1000 / shown.toDouble(), 1.0, 1e-13);
    }
}

}  // namespace
}  // namespace mainfrm_test

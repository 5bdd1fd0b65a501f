// The LC resonance window's calculations: results in every unit, the stored
// result shown again in another unit, and the failures the user is told of.
#include "LCTankCircuitTesting.h"

namespace lctank_test {
namespace {

struct Calculation {
    int tab;
    const char* first;
    int firstUnit;  // -1 keeps the initial unit
    const char* second;
    int secondUnit;
    const char* result;
};

class LCTankCircuitCalculation : public LCTankCircuitWindow,
                                 public ::testing::WithParamInterface<Calculation> {};

void PrintTo(const Calculation& c, std::ostream* out)
{
    *out << "tab " << c.tab << ": '" << c.first << "' (" << c.firstUnit << "), '" << c.second
         << "' (" << c.secondUnit << ")";
}

TEST_P(LCTankCircuitCalculation, ShowsTheResultInTheChosenUnit)
{
    const Calculation& c = GetParam();
    const TabLayout& layout = tabs[std::size_t(c.tab)];
    OpenTab(c.tab);
    Type(layout.first.Edit(c.tab), QString::fromUtf8(c.first));
    if (c.firstUnit >= 0) Pick(layout.first.Unit(c.tab), c.firstUnit);
    Type(layout.second.Edit(c.tab), QString::fromUtf8(c.second));
    if (c.secondUnit >= 0) Pick(layout.second.Unit(c.tab), c.secondUnit);

    const std::optional<ShownMessage> report = Press(layout.Button(c.tab));

    EXPECT_FALSE(report.has_value()) << (report ? report->text.toStdString() : std::string());
    EXPECT_EQ(Text(layout.result.Edit(c.tab)), QString::fromUtf8(c.result));
}

INSTANTIATE_TEST_SUITE_P(Resonance, LCTankCircuitCalculation,
                         ::testing::Values(
                             // 1 μH with 100 pF, in kHz.
                             Calculation{0, "1", -1, "100", -1, "15915.4943091895"},
                             // 1 mH with 100 pF: the inductance unit is read at the calculation.
                             Calculation{0, "1", 0, "100", -1, "503.29212104487"},
                             // 7.1 MHz with 1 μH, in pF.
                             Calculation{1, "7.1", 2, "1", -1, "502.485536809848"},
                             // 7.1 MHz with 100 pF, in μH.
                             Calculation{2, "7.1", 2, "100", -1, "5.02485536809848"},
                             // Blanks around a number are accepted.
                             Calculation{2, " 7100 ", -1, "100 ", -1, "5.02485536809848"},
                             // No sign is checked: a negative input gives a negative result...
                             Calculation{1, "7.1", 2, "-1", -1, "-502.485536809848"},
                             Calculation{2, "-7100", -1, "100", -1, "5.02485536809848"},
                             Calculation{2, "7100", -1, "-100", -1, "-5.02485536809848"},
                             // ...except under the square root, where it gives not-a-number.
                             Calculation{0, "-1", -1, "100", -1, "NAN"},
                             Calculation{0, "1", -1, "-100", -1, "NAN"}));

// The stored result re-expressed by each result list, before any calculation
// (0) and after one.
struct Redisplay {
    int tab;
    const char* first;
    const char* second;
    int unit;
    const char* shown;
};

class LCTankCircuitRedisplay : public LCTankCircuitWindow,
                               public ::testing::WithParamInterface<Redisplay> {};

void PrintTo(const Redisplay& r, std::ostream* out)
{
    *out << "tab " << r.tab << ": '" << r.first << "', '" << r.second << "', unit " << r.unit;
}

TEST_P(LCTankCircuitRedisplay, ResultListReexpressesTheStoredResult)
{
    const Redisplay& r = GetParam();
    const TabLayout& layout = tabs[std::size_t(r.tab)];
    OpenTab(r.tab);
    Type(layout.first.Edit(r.tab), QString::fromUtf8(r.first));
    Type(layout.second.Edit(r.tab), QString::fromUtf8(r.second));
    ASSERT_FALSE(Press(layout.Button(r.tab)).has_value());
    // Whatever the user typed over the result is replaced.
    Type(layout.result.Edit(r.tab), QStringLiteral("typed over"));

    Pick(layout.result.Unit(r.tab), r.unit);

    EXPECT_EQ(Text(layout.result.Edit(r.tab)), QString::fromUtf8(r.shown));
}

INSTANTIATE_TEST_SUITE_P(Units, LCTankCircuitRedisplay,
                         ::testing::Values(Redisplay{0, "1", "100", 2, "15.9154943091895"},
                                           Redisplay{0, "1", "100", 0, "15915494.3091895"},
                                           Redisplay{1, "7100", "1", 1, "0.502485536809848"},
                                           Redisplay{1, "7100", "1", 0, "0.000502485536809848"},
                                           Redisplay{2, "7100", "100", 2, "5024.85536809848"},
                                           Redisplay{2, "7100", "100", 0, "0.00502485536809848"},
                                           Redisplay{0, "-1", "100", 2, "NAN"}));

TEST_F(LCTankCircuitWindow, ResultListBeforeAnyCalculationShowsZero)
{
    // A calculation on the first tab stores nothing for the other two.
    Type(tabs[0].first.Edit(0), QStringLiteral("1"));
    Type(tabs[0].second.Edit(0), QStringLiteral("100"));
    ASSERT_FALSE(Press(tabs[0].Button(0)).has_value());

    for (int tab = 1; tab < 3; ++tab) {
        SCOPED_TRACE(tab);
        const Row& result = tabs[std::size_t(tab)].result;
        OpenTab(tab);
        Type(result.Edit(tab), QStringLiteral("12"));
        Pick(result.Unit(tab), 0);
        EXPECT_EQ(Text(result.Edit(tab)), QStringLiteral("0"));
    }
}

TEST_F(LCTankCircuitWindow, InputUnitTakesEffectOnlyAtTheNextCalculation)
{
    Type(QStringLiteral("Inductance_0_Edit"), QStringLiteral("1"));
    Type(QStringLiteral("Capacitance_0_Edit"), QStringLiteral("100"));
    ASSERT_FALSE(Press(QStringLiteral("Calc_0_Button")).has_value());

    Pick(QStringLiteral("InductanceUnit_0_ComboBox"), 0);
    Pick(QStringLiteral("CapacitanceUnit_0_ComboBox"), 1);
    EXPECT_EQ(Text(QStringLiteral("Frequency_0_Edit")), QStringLiteral("15915.4943091895"));

    // 1 mH with 100 nF.
    ASSERT_FALSE(Press(QStringLiteral("Calc_0_Button")).has_value());
    EXPECT_EQ(Text(QStringLiteral("Frequency_0_Edit")), QStringLiteral("15.9154943091895"));
}

// A failing calculation: the report the user sees, and what it leaves alone.
struct Failure {
    int tab;
    const char* first;
    const char* second;
    const char* message;
};

class LCTankCircuitFailure : public LCTankCircuitWindow,
                             public ::testing::WithParamInterface<Failure> {};

void PrintTo(const Failure& f, std::ostream* out)
{
    *out << "tab " << f.tab << ": '" << f.first << "', '" << f.second << "'";
}

TEST_P(LCTankCircuitFailure, ReportsAndKeepsTheLastResult)
{
    // A successful calculation first, in the initial units, and how its
    // result reads in the result list's first unit.
    struct Success {
        const char* first;
        const char* second;
        const char* shown;
        const char* inFirstUnit;
    };
    static const Success successes[] = {
        {"1", "100", "15915.4943091895", "15915494.3091895"},
        {"7100", "1", "502.485536809848", "0.000502485536809848"},
        {"7100", "100", "5.02485536809848", "0.00502485536809848"},
    };
    const Failure& f = GetParam();
    const TabLayout& layout = tabs[std::size_t(f.tab)];
    const Success& success = successes[f.tab];
    OpenTab(f.tab);
    Type(layout.first.Edit(f.tab), QString::fromUtf8(success.first));
    Type(layout.second.Edit(f.tab), QString::fromUtf8(success.second));
    ASSERT_FALSE(Press(layout.Button(f.tab)).has_value());
    ASSERT_EQ(Text(layout.result.Edit(f.tab)), QString::fromUtf8(success.shown));

    Type(layout.first.Edit(f.tab), QString::fromUtf8(f.first));
    Type(layout.second.Edit(f.tab), QString::fromUtf8(f.second));
    const std::optional<ShownMessage> report = Press(layout.Button(f.tab));

    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(report->text, QString::fromUtf8(f.message));
    EXPECT_EQ(report->caption, QStringLiteral("Spirelo"));
    EXPECT_EQ(report->icon, QMessageBox::Critical);
    EXPECT_EQ(report->buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_EQ(Text(layout.first.Edit(f.tab)), QString::fromUtf8(f.first));
    EXPECT_EQ(Text(layout.second.Edit(f.tab)), QString::fromUtf8(f.second));
    EXPECT_EQ(Text(layout.result.Edit(f.tab)), QString::fromUtf8(success.shown));
    // The stored result is the one of the successful calculation.
    Pick(layout.result.Unit(f.tab), 0);
    EXPECT_EQ(Text(layout.result.Edit(f.tab)), QString::fromUtf8(success.inFirstUnit));
}

// A pasted value that starts with a right-to-left override would turn the
// whole message that quotes it around; the box shows the control as what it
// is, and the message reads as written.
TEST_F(LCTankCircuitWindow, AQuotedValueCannotTurnTheMessageAround)
{
    QLineEdit* inductance = Field(QStringLiteral("Inductance_0_Edit"));
    inductance->setText(QStringLiteral("\u202E12"));
    Type(QStringLiteral("Capacitance_0_Edit"), QStringLiteral("100"));
    const std::optional<ShownMessage> report = Press(QStringLiteral("Calc_0_Button"));
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(report->text, QStringLiteral("'<U+202E>12' は浮動小数点数ではありません."));
}

INSTANTIATE_TEST_SUITE_P(Reports, LCTankCircuitFailure,
                         ::testing::Values(
                             // The conversion error's own message: the inductance is read first,
                             // and the capacitance is not read after it fails.
                             Failure{0, "", "abc", "'' は浮動小数点数ではありません."},
                             Failure{0, "1", "1,5", "'1,5' は浮動小数点数ではありません."},
                             Failure{0, "1", "1.5pF", "'1.5pF' は浮動小数点数ではありません."},
                             Failure{1, "abc", "", "'abc' は浮動小数点数ではありません."},
                             Failure{1, "7100", "1 5", "'1 5' は浮動小数点数ではありません."},
                             Failure{2, "7100", "", "'' は浮動小数点数ではありません."},
                             // A zero product divides by zero.
                             Failure{0, "1", "0", "0 による浮動小数点数除算."},
                             Failure{0, "0", "100", "0 による浮動小数点数除算."},
                             Failure{1, "0", "1", "0 による浮動小数点数除算."},
                             Failure{1, "7100", "-0", "0 による浮動小数点数除算."},
                             Failure{2, "7100", "0", "0 による浮動小数点数除算."},
                             // A value beyond the double range overflows when it is read...
                             Failure{2, "1e400", "100", "浮動小数点数のオーバーフロー."},
                             // ...a resonance beyond it when it is stored...
                             Failure{0, "1e-308", "1e-302", "浮動小数点数のオーバーフロー."},
                             // ...and a capacitance of 2.5e298 F when it is written in pF.
                             Failure{1, "1e-150", "1", "浮動小数点数のオーバーフロー."}));

// About 1e301 H: shown in microhenries, it overflows in nanohenries. The list
// must not then claim nanohenries for the number in microhenries.
TEST_F(LCTankCircuitWindow, AResultUnitThatCannotShowTheResultGivesWayToTheUnitShown)
{
    OpenTab(2);
    Pick(QStringLiteral("FrequencyUnit_2_ComboBox"), 0);
    Type(QStringLiteral("Frequency_2_Edit"), QStringLiteral("5E-149"));
    Pick(QStringLiteral("CapacitanceUnit_2_ComboBox"), 0);
    Type(QStringLiteral("Capacitance_2_Edit"), QStringLiteral("1"));
    ASSERT_FALSE(Press(QStringLiteral("Calc_2_Button")).has_value());
    const QString shown = Text(QStringLiteral("Inductance_2_Edit"));
    ASSERT_TRUE(shown.endsWith(QStringLiteral("E307")));

    QComboBox* unit = List(QStringLiteral("InductanceUnit_2_ComboBox"));
    unit->setFocus();
    const std::optional<ShownMessage> box =
        MessageShownBy([&] { QTest::keyClick(unit, Qt::Key_Down); });
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->text, QStringLiteral("浮動小数点数のオーバーフロー."));
    EXPECT_EQ(unit->currentIndex(), 1);
    EXPECT_EQ(Text(QStringLiteral("Inductance_2_Edit")), shown);

    // From there the list re-expresses the same result.
    EXPECT_FALSE(MessageShownBy([&] { QTest::keyClick(unit, Qt::Key_Up); }).has_value());
    EXPECT_EQ(unit->currentIndex(), 0);
    EXPECT_NEAR(Text(QStringLiteral("Inductance_2_Edit")).toDouble() * 1000 / shown.toDouble(), 1.0,
                1e-13);
}

}  // namespace
}  // namespace lctank_test

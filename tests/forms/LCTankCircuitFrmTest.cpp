// The LC resonance window, driven as a user drives it: typing into its
// fields, pressing its buttons and accelerators, picking units from its lists
// and reading the real message boxes.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "LCTankCircuitFrm.h"
#include "../support/MessageBoxProbe.h"
#include "../support/QtPrinters.h"

namespace {

class LCTankCircuitWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    template <class Control>
    Control* Find(const QString& name)
    {
        auto* control = form.findChild<Control*>(name);
        EXPECT_NE(control, nullptr) << name.toStdString();
        return control;
    }
    QLineEdit* Field(const QString& name) { return Find<QLineEdit>(name); }
    QComboBox* List(const QString& name) { return Find<QComboBox>(name); }
    QString Text(const QString& field) { return Field(field)->text(); }

    // Clicks a tab of the page control as the user would.
    void OpenTab(int index)
    {
        QTabBar* bar = form.PageControl()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
        ASSERT_EQ(form.PageControl()->currentIndex(), index);
    }

    // Empties the field with the keyboard and types the text.
    void Type(const QString& field, const QString& text)
    {
        QLineEdit* edit = Field(field);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
        ASSERT_EQ(edit->text(), text);
    }

    // Opens the list, moves to the entry with the arrow keys and takes it
    // with Enter.
    void Pick(const QString& list, int index)
    {
        QComboBox* box = List(list);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Down, Qt::AltModifier);
        QAbstractItemView* view = box->view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
        for (int i = view->currentIndex().row(); i < index; ++i) QTest::keyClick(view, Qt::Key_Down);
        for (int i = view->currentIndex().row(); i > index; --i) QTest::keyClick(view, Qt::Key_Up);
        QTest::keyClick(view, Qt::Key_Return);
        ASSERT_FALSE(view->isVisible()) << list.toStdString();
        ASSERT_EQ(box->currentIndex(), index) << list.toStdString();
    }

    // Clicks a button and reads the message box it led to, if any.
    std::optional<ShownMessage> Press(const QString& button)
    {
        return MessageShownBy([&] { QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton); });
    }

    QWidget owner;
    TLCTankCircuitForm form{&owner};
};

QString Name(int tab, const char* quantity, const char* kind)
{
    return QStringLiteral("%1_%2_%3").arg(QLatin1String(quantity)).arg(tab).arg(QLatin1String(kind));
}

// The controls of one tab, by row.
struct Row {
    const char* quantity;  // "Inductance", "Capacitance" or "Frequency"
    const char* label;
    QString Edit(int tab) const { return Name(tab, quantity, "Edit"); }
    QString Unit(int tab) const
    {
        return QStringLiteral("%1Unit_%2_ComboBox").arg(QLatin1String(quantity)).arg(tab);
    }
    QString Label(int tab) const { return Name(tab, quantity, "Label"); }
};

struct TabLayout {
    const char* caption;
    Row first;
    Row second;
    Row result;
    QString Button(int tab) const { return QStringLiteral("Calc_%1_Button").arg(tab); }
};

const std::vector<TabLayout> tabs{
    {"共振周波数を求める",
     {"Inductance", "インダクタンス(&I):"},
     {"Capacitance", "キャパシタンス(&A):"},
     {"Frequency", "共振周波数(&F):"}},
    {"キャパシタンスを求める",
     {"Frequency", "共振周波数(&F):"},
     {"Inductance", "インダクタンス(&I):"},
     {"Capacitance", "キャパシタンス(&C):"}},
    {"インダクタンスを求める",
     {"Frequency", "共振周波数(&F):"},
     {"Capacitance", "キャパシタンス(&C):"},
     {"Inductance", "インダクタンス(&I):"}},
};

QStringList EntriesOf(const QComboBox* list)
{
    QStringList entries;
    for (int i = 0; i < list->count(); ++i) entries << list->itemText(i);
    return entries;
}

TEST_F(LCTankCircuitWindow, HasItsCaptionAndFixedSize)
{
    EXPECT_EQ(form.windowTitle(), QStringLiteral("LC共振回路"));
    EXPECT_EQ(form.size(), QSize(381, 243));
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(form.isWindow());
    EXPECT_EQ(form.parentWidget(), &owner);
    EXPECT_EQ(form.PageControl(), Find<QTabWidget>(QStringLiteral("PageControl1")));
    EXPECT_EQ(form.PageControl()->count(), 3);
    // The three tab buttons fit side by side, the last one with its border.
    const QTabBar* buttons = form.PageControl()->tabBar();
    EXPECT_LE(buttons->tabRect(2).right(), buttons->width() - 1);
}

TEST_F(LCTankCircuitWindow, EachTabHoldsItsRowsButtonAndUnitLists)
{
    const QStringList inductance{QStringLiteral("mH"), QStringLiteral("\u03BCH"), QStringLiteral("nH")};
    const QStringList capacitance{QStringLiteral("\u03BCF"), QStringLiteral("nF"), QStringLiteral("pF")};
    const QStringList frequency{QStringLiteral(" Hz"), QStringLiteral("kHz"), QStringLiteral("MHz")};
    const auto entries = [&](const Row& row) {
        const QString q = QLatin1String(row.quantity);
        return q == u"Inductance" ? std::pair{inductance, 1}
             : q == u"Capacitance" ? std::pair{capacitance, 2}
                                   : std::pair{frequency, 1};
    };

    for (int tab = 0; tab < 3; ++tab) {
        SCOPED_TRACE(tab);
        const TabLayout& layout = tabs[std::size_t(tab)];
        QWidget* page = form.PageControl()->widget(tab);
        EXPECT_EQ(page->objectName(), QStringLiteral("TabSheet%1").arg(tab + 1));
        EXPECT_EQ(form.PageControl()->tabText(tab), QString::fromUtf8(layout.caption));
        const auto groups = page->findChildren<QGroupBox*>();
        ASSERT_EQ(groups.size(), 1);
        EXPECT_EQ(groups.front()->title(), QString::fromUtf8(layout.caption));

        for (const Row& row : {layout.first, layout.second, layout.result}) {
            SCOPED_TRACE(row.quantity);
            QLabel* label = Find<QLabel>(row.Label(tab));
            QLineEdit* edit = Field(row.Edit(tab));
            QComboBox* unit = List(row.Unit(tab));
            ASSERT_TRUE(label && edit && unit);
            EXPECT_TRUE(groups.front()->isAncestorOf(edit));
            EXPECT_EQ(label->text(), QString::fromUtf8(row.label));
            EXPECT_EQ(label->buddy(), edit);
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

INSTANTIATE_TEST_SUITE_P(
    Resonance, LCTankCircuitCalculation,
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

INSTANTIATE_TEST_SUITE_P(
    Units, LCTankCircuitRedisplay,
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

INSTANTIATE_TEST_SUITE_P(
    Reports, LCTankCircuitFailure,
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

TEST_F(LCTankCircuitWindow, ShowingSelectsTheFirstTabAndKeepsEverythingElse)
{
    TLCTankCircuitForm hidden(&owner);
    EXPECT_EQ(hidden.PageControl()->currentIndex(), 2);  // as designed, never seen

    EXPECT_EQ(form.PageControl()->currentIndex(), 0);
    Type(QStringLiteral("Inductance_0_Edit"), QStringLiteral("1"));
    Type(QStringLiteral("Capacitance_0_Edit"), QStringLiteral("100"));
    Pick(QStringLiteral("FrequencyUnit_0_ComboBox"), 2);
    ASSERT_FALSE(Press(QStringLiteral("Calc_0_Button")).has_value());
    OpenTab(2);
    Type(QStringLiteral("Frequency_2_Edit"), QStringLiteral("7.1"));

    // Showing a window that is already visible keeps its tab.
    form.show();
    EXPECT_EQ(form.PageControl()->currentIndex(), 2);

    form.close();
    EXPECT_FALSE(form.isVisible());
    form.show();
    EXPECT_EQ(form.PageControl()->currentIndex(), 0);
    EXPECT_EQ(Text(QStringLiteral("Inductance_0_Edit")), QStringLiteral("1"));
    EXPECT_EQ(Text(QStringLiteral("Frequency_0_Edit")), QStringLiteral("15.9154943091895"));
    EXPECT_EQ(List(QStringLiteral("FrequencyUnit_0_ComboBox"))->currentIndex(), 2);
    EXPECT_EQ(Text(QStringLiteral("Frequency_2_Edit")), QStringLiteral("7.1"));
    Pick(QStringLiteral("FrequencyUnit_0_ComboBox"), 1);
    EXPECT_EQ(Text(QStringLiteral("Frequency_0_Edit")), QStringLiteral("15915.4943091895"));

    // Every hidden → visible transition selects it again.
    OpenTab(1);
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
        const QStringList expected{layout.first.Edit(tab),  layout.first.Unit(tab),
                                   layout.second.Edit(tab), layout.second.Unit(tab),
                                   layout.Button(tab),      layout.result.Edit(tab),
                                   layout.result.Unit(tab)};
        Field(expected.front())->setFocus();
        QStringList visited{form.focusWidget()->objectName()};
        for (int i = 1; i < expected.size(); ++i) {
            QTest::keyClick(form.focusWidget(), Qt::Key_Tab);
            visited << form.focusWidget()->objectName();
        }
        EXPECT_EQ(visited, expected);
    }
}

struct Accelerator {
    int tab;
    Qt::Key key;
    const char* focused;
};

class LCTankCircuitAccelerator : public LCTankCircuitWindow,
                                 public ::testing::WithParamInterface<Accelerator> {};

void PrintTo(const Accelerator& a, std::ostream* out)
{
    *out << "tab " << a.tab << ": Alt+" << char(a.key);
}

TEST_P(LCTankCircuitAccelerator, LabelMovesTheFocusToItsField)
{
    const Accelerator& a = GetParam();
    OpenTab(a.tab);
    Find<QPushButton>(tabs[std::size_t(a.tab)].Button(a.tab))->setFocus();

    QTest::keyClick(&form, a.key, Qt::AltModifier);

    ASSERT_NE(form.focusWidget(), nullptr);
    EXPECT_EQ(form.focusWidget()->objectName(), QLatin1String(a.focused));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, LCTankCircuitAccelerator,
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
    QTest::keyClick(field, Qt::Key_M, Qt::AltModifier);
    EXPECT_TRUE(field->text().isEmpty());
    QComboBox* unit = List(QStringLiteral("InductanceUnit_0_ComboBox"));
    unit->setFocus();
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
    EXPECT_EQ(Field(QStringLiteral("Frequency_0_Edit"))->cursorPosition(), 0);
}

TEST_F(LCTankCircuitWindow, AltCReachesBothCapacitanceFieldAndButtonOnTheOtherTabs)
{
    // There the capacitance label and the button share the letter; pressing
    // it again moves on to the other one.
    for (int tab = 1; tab < 3; ++tab) {
        SCOPED_TRACE(tab);
        OpenTab(tab);
        Field(tabs[std::size_t(tab)].first.Edit(tab))->setFocus();
        std::set<QString> reached;
        for (int press = 0; press < 2; ++press) {
            QTest::keyClick(&form, Qt::Key_C, Qt::AltModifier);
            reached.insert(form.focusWidget()->objectName());
        }
        EXPECT_EQ(reached, (std::set<QString>{QStringLiteral("Capacitance_%1_Edit").arg(tab),
                                              QStringLiteral("Calc_%1_Button").arg(tab)}));
    }
}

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

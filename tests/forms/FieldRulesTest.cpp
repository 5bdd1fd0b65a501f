/*
 * Checks the rules that the form windows share for unit lists, result texts and error reports. One
 * table of units drives the list tests: each entry is checked as list text, as a pair of factors,
 * and through a real combo box and line edit, the way a window reads and shows a value. The error
 * tests run small bodies that throw, and look at the message boxes that appear or the exceptions
 * that get out. Which of the two happens depends on the exception type and on the catching mode
 * passed to the global RunCalculation.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <utility>

#include <QComboBox>
#include <QLineEdit>

#include "../support/DecimalSeparatorScope.h"
#include "ErrorReport.h"
#include "FieldRules.h"
#include "KaBase.h"
#include "../support/MessageBoxProbe.h"
#include "../support/QtPrinters.h"
#include "../support/ReportTexts.h"
#include "TextConversion.h"

namespace {

struct UnitEntryCase {
    UnitKind kind;
    int index;
    QString text;
    // Multiplies a typed number to reach the SI unit, while displayFactor goes the other way: 100
    // typed in pF is 100 * 1e-12 F, and 1e-10 F is shown as 1e-10 * 1e12 = 100.
    double inputFactor;
    double displayFactor;
};

// The index is the entry's position in its list, so the order here must match what FillUnitList
// adds. The factors are compared exactly, not within a tolerance.
const UnitEntryCase unitEntries[] = {
    {UnitKind::Inductance, 0, "mH", 0.001, 1000}, {UnitKind::Inductance, 1, "\u03BCH", 1e-6, 1e6},
    {UnitKind::Inductance, 2, "nH", 1e-9, 1e9},   {UnitKind::Capacitance, 0, "\u03BCF", 1e-6, 1e6},
    {UnitKind::Capacitance, 1, "nF", 1e-9, 1e9},  {UnitKind::Capacitance, 2, "pF", 1e-12, 1e12},
    {UnitKind::Frequency, 0, " Hz", 1, 1},        {UnitKind::Frequency, 1, "kHz", 1000, 0.001},
    {UnitKind::Frequency, 2, "MHz", 1e6, 1e-6},
};

struct InitialSelection {
    UnitKind kind;
    int index;
};

TEST(UnitLists, HoldTheirThreeEntriesAndStartOnTheUsualOne)
{
    // The starting entries are μH, pF and kHz.
    const InitialSelection initial[] = {
        {UnitKind::Inductance, 1}, {UnitKind::Capacitance, 2}, {UnitKind::Frequency, 1}};
    for (const InitialSelection& list : initial) {
        SCOPED_TRACE(int(list.kind));
        QComboBox box;
        // This entry has to vanish: with it, or with a second fill that appended, the count below
        // would not be 3.
        box.addItem("left over");
        FillUnitList(&box, list.kind);
        FillUnitList(&box, list.kind);  // filling again does not add entries
        EXPECT_FALSE(box.isEditable());
        ASSERT_EQ(box.count(), 3);
        EXPECT_EQ(box.currentIndex(), list.index);
        for (const UnitEntryCase& entry : unitEntries) {
            if (entry.kind == list.kind) {
                EXPECT_EQ(box.itemText(entry.index), entry.text);
            }
        }
    }
}

TEST(UnitLists, TheMuIsTheGreekSmallLetter)
{
    QComboBox box;
    FillUnitList(&box, UnitKind::Inductance);
    // U+03BC looks the same as the micro sign U+00B5 in many fonts but is a different character,
    // so comparing by eye would not tell them apart.
    EXPECT_EQ(box.itemText(1).at(0).unicode(), 0x03BC);
    FillUnitList(&box, UnitKind::Capacitance);
    EXPECT_EQ(box.itemText(0).at(0).unicode(), 0x03BC);
}

TEST(UnitLists, FactorsOfEachEntry)
{
    for (const UnitEntryCase& entry : unitEntries) {
        SCOPED_TRACE(entry.text.toStdString());
        EXPECT_EQ(InputFactor(entry.kind, entry.index), entry.inputFactor);
        EXPECT_EQ(DisplayFactor(entry.kind, entry.index), entry.displayFactor);
    }
}

// The factors as the windows apply them: through the list's current entry.
TEST(UnitLists, ReadAndWriteThroughTheSelectedEntry)
{
    for (const UnitEntryCase& entry : unitEntries) {
        SCOPED_TRACE(entry.text.toStdString());
        QComboBox list;
        FillUnitList(&list, entry.kind);
        list.setCurrentIndex(entry.index);
        // The blanks on both sides must be accepted by the read below.
        QLineEdit field(" 1.5 ");
        sheet::Fields fields;
        SetField(fields, sheet::Field::length, &field);
        SetUnit(fields, sheet::Field::unit, &list);
        // The expected product is formed in long double and rounded to double once. EXPECT_EQ
        // allows no tolerance, so rounding at another point could differ in the last bit.
        EXPECT_EQ(fields.WithUnit(sheet::Field::length, entry.kind, sheet::Field::unit),
                  static_cast<double>(1.5L * entry.inputFactor));
        // In mH this value reads 0.0375 * 1000 = 37.5.
        const double si = 0.0375;
        EXPECT_EQ(ResultText(si, &list, entry.kind),
                  QString::fromStdU16String(FloatToStr(
                      static_cast<double>(si * static_cast<long double>(entry.displayFactor)))));
    }
}

struct ShownInductance {
    double henries;
    int index;
    QString text;
};

TEST(ResultTexts, InductancesInEachUnit)
{
    // The same 1.2345e-6 H is shown in all three units. 2.5e-11 H in μH is 2.5e-5, which is small
    // enough to switch to exponent form, written with a capital E and no padding zeros.
    const ShownInductance cases[] = {
        {1.2345e-6, 1, "1.2345"},
        {1.2345e-6, 0, "0.0012345"},
        {1.2345e-6, 2, "1234.5"},
        {2.5e-11, 1, "2.5E-5"},
        {0.0, 1, "0"},
        {-3e-6, 1, "-3"},
    };
    QComboBox list;
    FillUnitList(&list, UnitKind::Inductance);
    for (const ShownInductance& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        list.setCurrentIndex(c.index);
        EXPECT_EQ(ResultText(c.henries, &list, UnitKind::Inductance), c.text);
    }
}

TEST(ResultTexts, ScaleByTheSelectedEntry)
{
    QComboBox list;
    FillUnitList(&list, UnitKind::Frequency);
    // MHz: 1234567 * 1e-6 gives 1.234567. The kind argument picks the factors and the list
    // supplies only the index, so the last check can pass this frequency list as a capacitance;
    // 1e300 * 1e12 is beyond the largest double, about 1.8e308.
    list.setCurrentIndex(2);
    EXPECT_EQ(ResultText(1234567.0, &list, UnitKind::Frequency), "1.234567");
    // The third capacitance entry, pF, multiplies by 10^12.
    EXPECT_THROW(ResultText(1e300, &list, UnitKind::Capacitance), EOverflow);
}

TEST(ResultTexts, FollowTheDecimalSeparator)
{
    const DecimalSeparatorScope separator(u',');
    QComboBox list;
    FillUnitList(&list, UnitKind::Inductance);
    EXPECT_EQ(ResultText(2.5e-6, &list, UnitKind::Inductance), "2,5");
}

// A field read by the sheet, as a calculate handler has it read.
void ReadMillimetres(const QLineEdit* field)
{
    // The value read is dropped, as the callers need only the exception that a bad text raises.
    sheet::Fields fields;
    SetField(fields, sheet::Field::length, field);
    fields.Millimetres(sheet::Field::length);
}

// Fixes the catching mode to Handler for the tests below. It hides the global function of the same
// name, so a test that wants another mode must write the leading ::.
template <class Body>
void RunCalculation(Body&& body)
{
    ::RunCalculation(reports::Catching::Handler, std::forward<Body>(body));
}

// The two clauses of the calculate handlers' error report.
TEST(RunCalculation, AStandardErrorShowsItsOwnMessage)
{
    // A non-ASCII text, a plain one and an empty one; even the empty message must still open a
    // box.
    const char* messages[] = {"ピッチは 0 を指定できません。", "KaMath: bisection: no root", ""};
    for (const char* message : messages) {
        SCOPED_TRACE(message);
        const auto shown =
            MessagesShownBy([&] { RunCalculation([&] { throw std::range_error(message); }); });
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, QString::fromUtf8(message));
        EXPECT_EQ(shown[0].caption, "Spirelo");
        EXPECT_EQ(shown[0].icon, QMessageBox::Critical);
        EXPECT_EQ(shown[0].buttons, QMessageBox::Ok);
    }
    // The library's own exception type takes the same path, and the <T> in its text must arrive
    // unchanged.
    const auto shown = MessagesShownBy(
        [] { RunCalculation([] { throw kaexception("TKaSimpsonsRule<T>::SetIntegratee: x"); }); });
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "TKaSimpsonsRule<T>::SetIntegratee: x");
}

TEST(RunCalculation, AConversionErrorShowsTheInvalidInputMessage)
{
    // Pins the length of the expected text itself, since the comparison below would also pass if
    // the constant and the message were shortened together.
    EXPECT_EQ(QString::fromUtf8(report_texts::InvalidInput).size(), 39);
    QLineEdit field("1,5");
    const auto shown = MessagesShownBy([&] { RunCalculation([&] { ReadMillimetres(&field); }); });
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, report_texts::InvalidInput);
    EXPECT_EQ(shown[0].caption, "Spirelo");
    EXPECT_EQ(shown[0].icon, QMessageBox::Critical);
    EXPECT_EQ(shown[0].buttons, QMessageBox::Ok);
}

TEST(RunCalculation, AFloatingPointFaultPassesThrough)
{
    // Well-formed as a number but beyond the double range, so the read raises EOverflow and not a
    // conversion error.
    QLineEdit field("1e400");
    // Declared outside the macro because the first assignment never completes when the exception
    // escapes; the second run fills it.
    std::vector<ShownMessage> shown;
    EXPECT_THROW(shown = MessagesShownBy([&] { RunCalculation([&] { ReadMillimetres(&field); }); }),
                 EOverflow);
    // The event loop's report then shows the fault, not the invalid-input message.
    shown = MessagesShownBy(
        [&] { RunEventHandler([&] { RunCalculation([&] { ReadMillimetres(&field); }); }); });
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "浮動小数点数のオーバーフロー.");
    // The two lambdas have different types, so std::function gives the list one element type.
    for (const auto& fault : std::initializer_list<std::function<void()>>{
             [] { throw EInvalidOp(); }, [] { throw EZeroDivide(); }})
        EXPECT_THROW(RunCalculation(fault), EMathError);
    // The LC window's handlers catch nothing at all.
    EXPECT_THROW(::RunCalculation(reports::Catching::EventLoop, [&] { ReadMillimetres(&field); }),
                 EOverflow);
    // The text that Handler mode turns into the invalid-input message leaves EventLoop mode as the
    // original EConvertError.
    QLineEdit text("1,5");
    EXPECT_THROW(::RunCalculation(reports::Catching::EventLoop, [&] { ReadMillimetres(&text); }),
                 EConvertError);
}

TEST(RunCalculation, ShowsNothingWhenTheBodySucceeds)
{
    // The count proves that the body ran, once; an empty message list alone would also result from
    // never calling it.
    int runs = 0;
    EXPECT_TRUE(MessagesShownBy([&] { RunCalculation([&] { ++runs; }); }).empty());
    EXPECT_EQ(runs, 1);
}

}  // namespace

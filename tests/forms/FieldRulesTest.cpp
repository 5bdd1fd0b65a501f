#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <stdexcept>

#include <QComboBox>
#include <QLineEdit>

#include "../support/DecimalSeparatorScope.h"
#include "ErrorReport.h"
#include "FieldRules.h"
#include "KaBase.h"
#include "../support/MessageBoxProbe.h"
#include "../support/QtPrinters.h"
#include "TextConversion.h"

namespace {

struct UnitEntryCase {
    UnitKind kind;
    int index;
    QString text;
    double inputFactor;
    double displayFactor;
};

const UnitEntryCase unitEntries[] = {
    {UnitKind::Inductance, 0, "mH", 0.001, 1000},
    {UnitKind::Inductance, 1, "\u03BCH", 1e-6, 1e6},
    {UnitKind::Inductance, 2, "nH", 1e-9, 1e9},
    {UnitKind::Capacitance, 0, "\u03BCF", 1e-6, 1e6},
    {UnitKind::Capacitance, 1, "nF", 1e-9, 1e9},
    {UnitKind::Capacitance, 2, "pF", 1e-12, 1e12},
    {UnitKind::Frequency, 0, " Hz", 1, 1},
    {UnitKind::Frequency, 1, "kHz", 1000, 0.001},
    {UnitKind::Frequency, 2, "MHz", 1e6, 1e-6},
};

struct InitialSelection {
    UnitKind kind;
    int index;
};

TEST(UnitLists, HoldTheirThreeEntriesAndStartOnTheUsualOne)
{
    const InitialSelection initial[] = {
        {UnitKind::Inductance, 1}, {UnitKind::Capacitance, 2}, {UnitKind::Frequency, 1}};
    for (const InitialSelection& list : initial) {
        SCOPED_TRACE(int(list.kind));
        QComboBox box;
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
        QLineEdit field(" 1.5 ");
        EXPECT_EQ(ReadWithUnit(&field, &list, entry.kind),
                  static_cast<double>(1.5L * entry.inputFactor));
        const double si = 0.0375;
        EXPECT_EQ(ResultText(si, &list, entry.kind),
                  QString::fromStdU16String(
                      FloatToStr(static_cast<double>(si * static_cast<long double>(entry.displayFactor)))));
    }
}

TEST(FieldReaders, MillimetresAreScaledInExtendedPrecision)
{
    QLineEdit field("0.3");
    const double metres = ReadMillimetres(&field);
    EXPECT_EQ(metres, static_cast<double>(StrToFloat(u"0.3") * static_cast<long double>(0.001)));
    // Reading the text as a double and scaling in double gives a neighbour.
    EXPECT_NE(metres, 0.3 * 0.001);
}

TEST(FieldReaders, DiameterBecomesARadiusInMetres)
{
    const char* texts[] = {"0.3", "25", " 12.7 ", "-4", "1e-3", "1.5E2"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        QLineEdit field(text);
        const long double typed = StrToFloat(QString(text).toStdU16String());
        EXPECT_EQ(ReadDiameterAsRadius(&field),
                  static_cast<double>((typed * 0.5L) * static_cast<long double>(0.001)));
        EXPECT_EQ(ReadDiameterAsRadius(&field), ReadMillimetres(&field) / 2);
    }
}

TEST(FieldReaders, ZeroAndNegativeValuesPassUnchanged)
{
    QLineEdit zero("-0");
    EXPECT_EQ(ReadMillimetres(&zero), 0.0);
    EXPECT_TRUE(std::signbit(ReadMillimetres(&zero)));
    QLineEdit negative("-0.5");
    EXPECT_EQ(ReadMillimetres(&negative), -0.0005);
}

TEST(FieldReaders, WholeNumbersAreReadExactly)
{
    QLineEdit field;
    field.setText("12");
    EXPECT_EQ(ReadWholeNumber(&field), 12.0);
    field.setText("-2147483648");
    EXPECT_EQ(ReadWholeNumber(&field), -2147483648.0);
    field.setText("  2147483647");
    EXPECT_EQ(ReadWholeNumber(&field), 2147483647.0);
    for (const char* refused : {"12.0", "12 ", "2147483648", "1e3", ""}) {
        field.setText(refused);
        EXPECT_THROW(ReadWholeNumber(&field), EConvertError) << refused;
    }
}

TEST(FieldReaders, AValueBeyondTheDoubleRangeOverflowsAfterTheReading)
{
    QLineEdit field("1e400");
    QComboBox list;
    FillUnitList(&list, UnitKind::Frequency);
    list.setCurrentIndex(0);
    EXPECT_NO_THROW(ReadReal(&field));
    EXPECT_THROW(ReadWithUnit(&field, &list, UnitKind::Frequency), EOverflow);
    EXPECT_THROW(ReadMillimetres(&field), EOverflow);
    EXPECT_THROW(ReadDiameterAsRadius(&field), EOverflow);
}

TEST(FieldReaders, TextsThatAreNotNumbersRaiseConversionErrors)
{
    for (const char* text : {"", "abc", "1.5mm", "1,5", "\t1", "１２", "1 5"}) {
        SCOPED_TRACE(text);
        QLineEdit field(QString::fromUtf8(text));
        EXPECT_THROW(ReadReal(&field), EConvertError);
        EXPECT_THROW(ReadMillimetres(&field), EConvertError);
    }
}

struct ShownInductance {
    double henries;
    int index;
    QString text;
};

TEST(ResultTexts, InductancesInEachUnit)
{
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

TEST(ResultTexts, ScaleByTheGivenFactor)
{
    QComboBox list;
    FillUnitList(&list, UnitKind::Frequency);
    list.setCurrentIndex(2);
    EXPECT_EQ(ResultText(1234567.0, &list, UnitKind::Frequency), "1.234567");
    EXPECT_EQ(ResultText(Extended(0.0125), 1000), "12.5");
    EXPECT_THROW(ResultText(Extended(1e300), 1e12), EOverflow);
}

TEST(ResultTexts, FollowTheDecimalSeparator)
{
    const DecimalSeparatorScope separator(u',');
    QLineEdit field("2,5");
    const double metres = ReadMillimetres(&field);
    EXPECT_EQ(ResultText(Extended(metres), 1000), "2,5");
}

// The two clauses of the calculate handlers' error report.
TEST(RunCalculation, AStandardErrorShowsItsOwnMessage)
{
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
    const auto shown = MessagesShownBy(
        [] { RunCalculation([] { throw kaexception("TKaSimpsonsRule<T>::SetIntegratee: x"); }); });
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "TKaSimpsonsRule<T>::SetIntegratee: x");
}

TEST(RunCalculation, AConversionErrorShowsTheInvalidInputMessage)
{
    EXPECT_EQ(InvalidInputMessage,
              "入力項目に有効な数値以外が入力されているか、何も入力されていない欄があります。");
    EXPECT_EQ(InvalidInputMessage.size(), 39);
    QLineEdit field("1,5");
    const auto shown = MessagesShownBy([&] { RunCalculation([&] { ReadMillimetres(&field); }); });
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, InvalidInputMessage);
    EXPECT_EQ(shown[0].caption, "Spirelo");
    EXPECT_EQ(shown[0].icon, QMessageBox::Critical);
    EXPECT_EQ(shown[0].buttons, QMessageBox::Ok);
}

TEST(RunCalculation, AFloatingPointFaultPassesThrough)
{
    QLineEdit field("1e400");
    std::vector<ShownMessage> shown;
    EXPECT_THROW(shown = MessagesShownBy([&] { RunCalculation([&] { ReadMillimetres(&field); }); }),
                 EOverflow);
    // The event loop's report then shows the fault, not the invalid-input message.
    shown = MessagesShownBy(
        [&] { RunEventHandler([&] { RunCalculation([&] { ReadMillimetres(&field); }); }); });
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "浮動小数点数のオーバーフロー.");
    for (const auto& fault : std::initializer_list<std::function<void()>>{
             [] { throw EInvalidOp(); }, [] { throw EZeroDivide(); }})
        EXPECT_THROW(RunCalculation(fault), EMathError);
}

TEST(RunCalculation, ShowsNothingWhenTheBodySucceeds)
{
    int runs = 0;
    EXPECT_TRUE(MessagesShownBy([&] { RunCalculation([&] { ++runs; }); }).empty());
    EXPECT_EQ(runs, 1);
}

}  // namespace

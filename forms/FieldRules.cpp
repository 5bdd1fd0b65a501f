#include "FieldRules.h"

#include <array>

#include <QComboBox>
#include <QLineEdit>

#include "TextConversion.h"

namespace {

struct UnitEntry {
    const char16_t* text;
    double inputFactor;
    double displayFactor;
};

struct UnitList {
    std::array<UnitEntry, 3> entries;
    int initialIndex;
};

const UnitList& UnitsOf(UnitKind kind)
{
    static const UnitList inductance{{{{u"mH", 0.001, 1000.0},
                                        {u"\u03BCH", 1e-6, 1e6},
                                        {u"nH", 1e-9, 1e9}}},
                                     1};
    static const UnitList capacitance{{{{u"\u03BCF", 1e-6, 1e6},
                                         {u"nF", 1e-9, 1e9},
                                         {u"pF", 1e-12, 1e12}}},
                                      2};
    static const UnitList frequency{{{{u" Hz", 1.0, 1.0},
                                       {u"kHz", 1000.0, 0.001},
                                       {u"MHz", 1e6, 1e-6}}},
                                    1};
    switch (kind) {
    case UnitKind::Inductance: return inductance;
    case UnitKind::Capacitance: return capacitance;
    case UnitKind::Frequency: return frequency;
    }
    return inductance;
}

const UnitEntry& EntryOf(UnitKind kind, int index)
{
    const UnitList& list = UnitsOf(kind);
    // A list always has an entry selected; fall back to the initial one.
    if (index < 0 || index >= int(list.entries.size())) index = list.initialIndex;
    return list.entries[std::size_t(index)];
}

constexpr double millimetre = 0.001;

}  // namespace

const QString InvalidInputMessage = QStringLiteral(
    "入力項目に有効な数値以外が入力されているか、何も入力されていない欄があります。");

void FillUnitList(QComboBox* list, UnitKind kind)
{
    const UnitList& units = UnitsOf(kind);
    list->setEditable(false);
    list->clear();
    for (const UnitEntry& entry : units.entries)
        list->addItem(QString::fromUtf16(entry.text));
    list->setCurrentIndex(units.initialIndex);
}

double InputFactor(UnitKind kind, int index) { return EntryOf(kind, index).inputFactor; }
double DisplayFactor(UnitKind kind, int index) { return EntryOf(kind, index).displayFactor; }

Extended ReadReal(const QLineEdit* field)
{
    return StrToFloat(field->text().toStdU16String());
}

double ReadWholeNumber(const QLineEdit* field)
{
    return StrToInt(field->text().toStdU16String());
}

double ReadMillimetres(const QLineEdit* field)
{
    return (ReadReal(field) * millimetre).ToDouble();
}

double ReadDiameterAsRadius(const QLineEdit* field)
{
    return ((ReadReal(field) * 0.5) * millimetre).ToDouble();
}

double ReadWithUnit(const QLineEdit* field, const QComboBox* list, UnitKind kind)
{
    return (ReadReal(field) * InputFactor(kind, list->currentIndex())).ToDouble();
}

QString ResultText(Extended value, double factor)
{
    return QString::fromStdU16String(FloatToStr((value * factor).ToDouble()));
}

void WriteResult(QLineEdit* field, const QString& text)
{
    field->setText(text);
    field->setCursorPosition(0);
}

QString ResultText(double si, const QComboBox* list, UnitKind kind)
{
    return ResultText(si, DisplayFactor(kind, list->currentIndex()));
}

#pragma once
// What the windows do alike with their fields around the calculation sheet:
// unit lists, handing field texts to the sheet, writing results and showing a
// kept result in another unit. The field rules themselves are the sheet's.

#include <QComboBox>
#include <QSignalBlocker>
#include <QString>

#include "FieldText.h"
#include "Fields.h"

class QLineEdit;

// What a unit list of the kind is for, as a screen reader tells it: the
// quantity whose unit it holds ("インダクタンスの単位").
QString UnitListName(UnitKind kind);

// Fills a drop-down list (no typing) with the kind's three entries, selects
// the initial one ("μH", "pF", "kHz", "mm") and describes it by its quantity.
void FillUnitList(QComboBox* list, UnitKind kind);

// Hands a window field's text, or a list's selected entry, to the sheet's field.
void SetField(sheet::Fields& fields, sheet::Field name, const QLineEdit* field);
void SetUnit(sheet::Fields& fields, sheet::Field name, const QComboBox* list);

// An SI value in the unit selected in its list.
QString ResultText(double si, const QComboBox* list, UnitKind kind);

// Writes a result into its field, which then shows the start of the text: a
// text wider than the field keeps its sign and leading digits in view.
void WriteResult(QLineEdit* field, const QString& text);
void WriteResult(QLineEdit* field, const std::u16string& text);

// Runs a display of a kept result in the unit selected in its list, and
// remembers that unit. When the number cannot be shown in it (it overflows
// there), the list returns to the unit of the number still in the field
// before the error goes on to its report: number and unit always agree.
template <class Display>
void DisplayInSelectedUnit(QComboBox* list, int& shownUnit, Display&& display)
{
    try {
        display();
    } catch (...) {
        const QSignalBlocker quiet(list);
        list->setCurrentIndex(shownUnit);
        throw;
    }
    shownUnit = list->currentIndex();
}

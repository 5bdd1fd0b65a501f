#include "FieldRules.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>

#include "ListPurpose.h"

QString UnitListName(UnitKind kind)
{
    switch (kind) {
    case UnitKind::Inductance:
        return QCoreApplication::translate("FieldRules", "インダクタンスの単位");
    case UnitKind::Capacitance:
        return QCoreApplication::translate("FieldRules", "キャパシタンスの単位");
    case UnitKind::Frequency:
        return QCoreApplication::translate("FieldRules", "共振周波数の単位");
    case UnitKind::Length:
        return QCoreApplication::translate("FieldRules", "長さの単位");
    }
    return {};
}

void FillUnitList(QComboBox* list, UnitKind kind)
{
    const UnitList& units = UnitsOf(kind);
    list->setEditable(false);
    list->clear();
    for (const UnitEntry& entry : units.entries) list->addItem(QString::fromUtf16(entry.text));
    list->setCurrentIndex(units.initialIndex);
    DescribeList(list, UnitListName(kind));
}

void SetField(sheet::Fields& fields, sheet::Field name, const QLineEdit* field)
{
    fields.Set(name, field->text().toStdU16String());
}

void SetUnit(sheet::Fields& fields, sheet::Field name, const QComboBox* list)
{
    fields.SetUnit(name, list->currentIndex());
}

QString ResultText(double si, const QComboBox* list, UnitKind kind)
{
    return QString::fromStdU16String(fieldtext::Result(si, kind, list->currentIndex()));
}

void WriteResult(QLineEdit* field, const QString& text)
{
    field->setText(text);
    field->setCursorPosition(0);
}

void WriteResult(QLineEdit* field, const std::u16string& text)
{
    WriteResult(field, QString::fromStdU16String(text));
}

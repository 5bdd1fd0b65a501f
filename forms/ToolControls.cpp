#include "ToolControls.h"

#include "ErrorReport.h"
#include "FieldRules.h"

ChoiceButton::ChoiceButton(QWidget* parent) : QRadioButton(parent)
{
    ConnectHandler(this, &QRadioButton::toggled, this, &ChoiceButton::KeepTabStops);
}

void ChoiceButton::focusInEvent(QFocusEvent* event)
{
    QRadioButton::focusInEvent(event);
    KeepTabStops();
}

void ChoiceButton::KeepTabStops()
{
    for (QRadioButton* choice :
         parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        choice->setFocusPolicy(Qt::StrongFocus);
}

InductanceUnitList::InductanceUnitList(QWidget* parent) : QComboBox(parent)
{
    FillUnitList(this, UnitKind::Inductance);
}

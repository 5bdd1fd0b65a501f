#include "FieldColour.h"

#include <QApplication>
#include <QLineEdit>
#include <QPalette>

void SetFieldEnabled(QLineEdit* field, bool enabled)
{
    field->setEnabled(enabled);
    // The colours of the active system palette, whatever the field's own
    // palette holds for its disabled state.
    const QPalette system = QApplication::palette(field);
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base,
                     system.color(QPalette::Active, enabled ? QPalette::Base : QPalette::Button));
    field->setPalette(palette);
}

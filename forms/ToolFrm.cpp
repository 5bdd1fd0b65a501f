#include "ToolFrm.h"

TToolForm::TToolForm(QWidget* owner) : QWidget(owner, Qt::Window)
{
    ui.setupUi(this);
}

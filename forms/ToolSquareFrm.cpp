#include "ToolSquareFrm.h"

TToolSquareForm::TToolSquareForm(QWidget* owner) : QWidget(owner, Qt::Window)
{
    ui.setupUi(this);
}

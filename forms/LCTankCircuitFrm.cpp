#include "LCTankCircuitFrm.h"

TLCTankCircuitForm::TLCTankCircuitForm(QWidget* owner) : QWidget(owner, Qt::Window)
{
    ui.setupUi(this);
}

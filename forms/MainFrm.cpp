#include "MainFrm.h"

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent)
{
    ui.setupUi(this);
}

#include <QApplication>

#include "LCTankCircuitFrm.h"
#include "MainFrm.h"
#include "ToolFrm.h"
#include "ToolSquareFrm.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Spirelo"));
    TMainForm mainForm;
    mainForm.show();
    return application.exec();
}

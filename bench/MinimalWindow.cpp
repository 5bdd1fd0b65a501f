// The start-up benchmark's yardstick: the least a Qt Widgets program does to
// show a window. bench/startup.sh times it against Spirelo in the same run.
#include <QApplication>
#include <QWidget>

#include "FirstPaintReport.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    // Spirelo's main window's size, so that both paint the same area.
    window.resize(372, 611);
    QuitAfterFirstPaintIfRequested(&window);
    window.show();
    return QApplication::exec();
}

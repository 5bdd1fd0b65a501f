// The start-up benchmark's yardstick: the least a Qt Widgets program does to
// show a window. bench/startup.sh times it against Spirelo in the same run.
//   spirelo_minimal_window            one empty window
//   spirelo_minimal_window --label    the same with one Japanese label in the
//                                     program's window font: what any text costs
#include <cstring>

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>

#include "FirstPaintReport.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    // Spirelo's main window's size, so that both paint the same area.
    window.resize(372, 611);
    if (argc > 1 && std::strcmp(argv[1], "--label") == 0) {
        auto* label = new QLabel(QStringLiteral("空芯ソレノイド"), &window);
        QFont font(QStringLiteral("Noto Sans CJK JP"));
        font.setPixelSize(11);
        label->setFont(font);
        label->move(8, 8);
    }
    QuitAfterFirstPaintIfRequested(&window);
    window.show();
    return QApplication::exec();
}

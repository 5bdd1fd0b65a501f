// Saves the program's pictures as PNG files: the two coil diagrams, and the
// icon at the sizes of the desktop's icon theme.
//
//   render_drawings DIRECTORY
//
// writes solenoid.png, square-coil.png and spirelo-<size>.png into DIRECTORY.
// Runs without a display under QT_QPA_PLATFORM=offscreen.

#include <cstdio>

#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QString>

#include "Drawings.h"

namespace {

bool Save(const QPixmap& pixmap, const QDir& directory, const QString& name)
{
    const QString path = directory.filePath(name);
    if (!pixmap.save(path, "PNG")) {
        std::fprintf(stderr, "render_drawings: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: render_drawings DIRECTORY\n");
        return 2;
    }
    const QDir directory(QString::fromLocal8Bit(argv[1]));
    if (!directory.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "render_drawings: cannot create %s\n", argv[1]);
        return 1;
    }
    bool saved = Save(SolenoidDiagram(), directory, QStringLiteral("solenoid.png"))
        && Save(SquareCoilDiagram(), directory, QStringLiteral("square-coil.png"));
    const QIcon icon = ApplicationIcon();
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        saved = saved
            && Save(icon.pixmap(QSize(size, size)), directory,
                QStringLiteral("spirelo-%1.png").arg(size));
    }
    return saved ? 0 : 1;
}

#include "StoredPictures.h"

#include <QString>

QIcon StoredApplicationIcon()
{
    QIcon icon;
    // With its size given, an icon reads a file only when that size is asked for.
    for (const int size : StoredIconSizes)
        icon.addFile(QStringLiteral(":/pictures/spirelo-%1.png").arg(size), QSize(size, size));
    return icon;
}

QPixmap StoredSolenoidDiagram() { return QPixmap(QStringLiteral(":/pictures/solenoid.png")); }

QPixmap StoredSquareCoilDiagram() { return QPixmap(QStringLiteral(":/pictures/square-coil.png")); }

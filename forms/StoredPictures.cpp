#include "StoredPictures.h"

#include <QString>

namespace {

// Named, the format spares the reader a look through every image plugin,
// which would load some of them.
QPixmap StoredPicture(const QString& name)
{
    return QPixmap(QStringLiteral(":/pictures/") + name, "PNG");
}

}  // namespace

QIcon StoredApplicationIcon()
{
    QIcon icon;
    for (const int size : StoredIconSizes)
        icon.addPixmap(StoredPicture(QStringLiteral("spirelo-%1.png").arg(size)));
    return icon;
}

QPixmap StoredSolenoidDiagram() { return StoredPicture(QStringLiteral("solenoid.png")); }

QPixmap StoredSquareCoilDiagram() { return StoredPicture(QStringLiteral("square-coil.png")); }

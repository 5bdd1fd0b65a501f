#include "StoredPictures.h"

#include <QImageReader>
#include <QString>

namespace {

QPixmap StoredPicture(const QString& name)
{
    QImageReader reader(QStringLiteral(":/pictures/") + name, "png");
    // Told the format and not to guess, the reader decodes at once instead of
    // first loading every image plugin to ask whether it reads the file.
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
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

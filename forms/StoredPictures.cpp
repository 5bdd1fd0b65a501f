#include "StoredPictures.h"

#include <cstdint>
#include <cstring>

#include <QImage>
#include <QResource>
#include <QString>

#include "Translation.h"

namespace {

// A picture stored by tools/render_drawings as raw pixels: its width and
// height, then its rows in premultiplied ARGB32, the pixmaps' own format.
// The image is read in place from the program's resources, so nothing is
// decoded or converted; the pixmap takes the one copy it keeps.
QPixmap StoredPicture(const QString& name)
{
    const QResource resource(QStringLiteral(":/pictures/") + name + QStringLiteral(".pixels"));
    const uchar* data = resource.data();
    std::uint32_t size[2] = {0, 0};
    if (data == nullptr || resource.size() < qint64(sizeof size) ||
        resource.compressionAlgorithm() != QResource::NoCompression)
        return {};
    std::memcpy(size, data, sizeof size);
    if (resource.size() != qint64(sizeof size) + qint64(size[0]) * size[1] * 4) return {};
    const QImage image(data + sizeof size, int(size[0]), int(size[1]), int(size[0]) * 4,
                       QImage::Format_ARGB32_Premultiplied);
    return QPixmap::fromImage(image, Qt::NoFormatConversion);
}

}  // namespace

QIcon StoredApplicationIcon()
{
    QIcon icon;
    for (const int size : IconSizes)
        icon.addPixmap(StoredPicture(QStringLiteral("spirelo-%1").arg(size)));
    return icon;
}

namespace {

// A diagram with its labels in the language in use.
QPixmap StoredDiagram(const QString& name)
{
    const std::string_view language = i18n::LanguageInUse();
    if (language == i18n::SourceLanguage) return StoredPicture(name);
    return StoredPicture(name + QLatin1Char('-') +
                         QString::fromUtf8(language.data(), qsizetype(language.size())));
}

}  // namespace

QPixmap StoredSolenoidDiagram() { return StoredDiagram(QStringLiteral("solenoid")); }

QPixmap StoredSquareCoilDiagram() { return StoredDiagram(QStringLiteral("square-coil")); }

QPixmap StoredWindingDiagram() { return StoredDiagram(QStringLiteral("winding")); }

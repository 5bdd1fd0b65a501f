#include "StoredPictures.h"

#include <cstdint>
#include <cstring>
#include <memory>

#include <QByteArray>
#include <QImage>
#include <QResource>
#include <QString>

#include "Translation.h"

namespace {

// A picture stored by tools/render_drawings as raw pixels: its width and
// height, then its rows in premultiplied ARGB32, the pixmaps' own format.
// An uncompressed picture is read in place from the program's resources, so
// nothing is decoded or converted and the pixmap takes the one copy it keeps;
// a compressed one is decompressed into a buffer that the pixmap keeps.
QPixmap StoredPicture(const QString& name)
{
    const QResource resource(QStringLiteral(":/pictures/") + name + QStringLiteral(".pixels"));
    std::unique_ptr<QByteArray> decompressed;
    const uchar* data = resource.data();
    qint64 size = resource.size();
    if (resource.compressionAlgorithm() != QResource::NoCompression) {
        decompressed = std::make_unique<QByteArray>(resource.uncompressedData());
        data = reinterpret_cast<const uchar*>(decompressed->constData());
        size = decompressed->size();
    }
    std::uint32_t extent[2] = {0, 0};
    if (data == nullptr || size < qint64(sizeof extent)) return {};
    std::memcpy(extent, data, sizeof extent);
    if (size != qint64(sizeof extent) + qint64(extent[0]) * extent[1] * 4) return {};
    const int width = int(extent[0]);
    const int height = int(extent[1]);
    if (!decompressed)
        return QPixmap::fromImage(QImage(data + sizeof extent, width, height, width * 4,
                                         QImage::Format_ARGB32_Premultiplied),
                                  Qt::NoFormatConversion);
    QByteArray* buffer = decompressed.release();
    const QImage image(
        reinterpret_cast<uchar*>(buffer->data()) + sizeof extent, width, height, width * 4,
        QImage::Format_ARGB32_Premultiplied,
        [](void* kept) { delete static_cast<QByteArray*>(kept); }, buffer);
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

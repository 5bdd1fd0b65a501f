// Saves the program's pictures: the coil diagrams, and the icon at the
// sizes of the desktop's icon theme, each as a PNG file (for the icon theme
// and for people) and as raw pixels (for the program, which then shows them
// without decoding anything at start-up).
//
//   render_drawings DIRECTORY
//
// writes solenoid, square-coil, winding and spirelo-<size>, each as .png and
// .pixels, into DIRECTORY, and the diagrams with their labels in each other
// language as solenoid-<code>, square-coil-<code> and winding-<code>. A
// .pixels file holds the width and the height (32 bits each, in the machine's
// byte order) and then the rows of the picture in QImage's premultiplied
// ARGB32 format, which is the format the program's pixmaps are kept in. Runs
// without a display under QT_QPA_PLATFORM=offscreen.

#include <cstdint>
#include <cstdio>

#include <QFile>
#include <QImage>

#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QString>

#include "CatalogueTranslator.h"
#include "Drawings.h"
#include "IconSizes.h"
#include "Translation.h"

namespace {

bool SavePixels(const QPixmap& pixmap, const QString& path)
{
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const std::uint32_t size[2] = {std::uint32_t(image.width()), std::uint32_t(image.height())};
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    bool written =
        file.write(reinterpret_cast<const char*>(size), sizeof size) == qint64(sizeof size);
    for (int y = 0; written && y < image.height(); ++y) {
        const qint64 row = qint64(image.width()) * 4;
        written = file.write(reinterpret_cast<const char*>(image.constScanLine(y)), row) == row;
    }
    return written;
}

// Writes name.png and name.pixels.
bool Save(const QPixmap& pixmap, const QDir& directory, const QString& name)
{
    const QString path = directory.filePath(name);
    if (!pixmap.save(path + QStringLiteral(".png"), "PNG") ||
        !SavePixels(pixmap, path + QStringLiteral(".pixels"))) {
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
    bool saved = true;
    for (const std::string_view language : i18n::Languages()) {
        UseLanguage(language);
        const QString suffix =
            language == i18n::SourceLanguage
                ? QString()
                : QLatin1Char('-') + QString::fromUtf8(language.data(), qsizetype(language.size()));
        saved = saved && Save(SolenoidDiagram(), directory, QStringLiteral("solenoid") + suffix) &&
                Save(SquareCoilDiagram(), directory, QStringLiteral("square-coil") + suffix) &&
                Save(WindingDiagram(), directory, QStringLiteral("winding") + suffix);
    }
    UseLanguage(i18n::SourceLanguage);
    const QIcon icon = ApplicationIcon();
    for (const int size : IconSizes) {
        saved = saved && Save(icon.pixmap(QSize(size, size)), directory,
                              QStringLiteral("spirelo-%1").arg(size));
    }
    return saved ? 0 : 1;
}

// The pictures stored at build time are the drawings themselves: a stale or
// wrongly rendered file would show a different icon or diagram than the
// drawing code paints.
#include <gtest/gtest.h>

#include <QDir>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QResource>
#include <QSize>

#include "CatalogueTranslator.h"
#include "Drawings.h"
#include "StoredPictures.h"
#include "Translation.h"

namespace {

// Pixel for pixel, in one format: a PNG file reads back without
// premultiplied alpha.
void ExpectSamePicture(const QPixmap& stored, const QPixmap& painted)
{
    ASSERT_FALSE(stored.isNull());
    const QImage a = stored.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage b = painted.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_EQ(a.size(), b.size());
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) differing += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    EXPECT_EQ(differing, 0);
}

// In every language, each with its own labels.
TEST(StoredPictures, AreTheDiagramsAsPainted)
{
    const std::string_view previous = i18n::LanguageInUse();
    for (const std::string_view language : i18n::Languages()) {
        SCOPED_TRACE(std::string(language));
        UseLanguage(language);
        {
            SCOPED_TRACE("solenoid");
            ExpectSamePicture(StoredSolenoidDiagram(), SolenoidDiagram());
        }
        {
            SCOPED_TRACE("square coil");
            ExpectSamePicture(StoredSquareCoilDiagram(), SquareCoilDiagram());
        }
        {
            SCOPED_TRACE("winding");
            ExpectSamePicture(StoredWindingDiagram(), WindingDiagram());
        }
    }
    UseLanguage(previous);
}

TEST(StoredPictures, AreTheIconAsPaintedAtEverySize)
{
    const QIcon stored = StoredApplicationIcon();
    const QIcon painted = ApplicationIcon();
    QList<QSize> sizes;
    for (const int size : IconSizes) sizes.append(QSize(size, size));
    EXPECT_EQ(painted.availableSizes(), sizes);
    EXPECT_EQ(stored.availableSizes(), sizes);
    for (const QSize size : sizes) {
        SCOPED_TRACE(size.width());
        ExpectSamePicture(stored.pixmap(size), painted.pixmap(size));
    }
}

// What the main window shows is read in place; the winding window's
// diagrams, which the start does not show, are kept compressed.
TEST(StoredPictures, AreRawWhereTheStartShowsThem)
{
    for (const QString& name : QDir(QStringLiteral(":/pictures")).entryList()) {
        SCOPED_TRACE(name.toStdString());
        const QResource resource(QStringLiteral(":/pictures/") + name);
        ASSERT_TRUE(resource.isValid());
        if (name.startsWith(QStringLiteral("winding")))
            EXPECT_NE(resource.compressionAlgorithm(), QResource::NoCompression);
        else
            EXPECT_EQ(resource.compressionAlgorithm(), QResource::NoCompression);
    }
}

}  // namespace

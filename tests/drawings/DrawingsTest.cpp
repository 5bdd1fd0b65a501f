// The diagrams and the icon: their sizes, and that they really show a drawing
// inside the part of the picture that the main window leaves visible.
#include <gtest/gtest.h>

#include <set>

#include <ostream>
#include <string>

#include <QImage>
#include <QList>
#include <QSize>

#include "Drawings.h"
#include "IconSizes.h"

namespace {

struct Census {
    int blue = 0;      // wire
    int black = 0;     // dimension lines, arrowheads and labels
    int greyArea = 0;  // filled grey, as the square coil's former, not antialiased edges
    int inked = 0;     // anything not white
    int inkedInside = 0;
};

bool IsGrey(const QImage& image, int x, int y)
{
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) {
        return false;
    }
    const QColor c = image.pixelColor(x, y);
    return c.red() > 140 && c.red() < 235 && c.red() == c.green() && c.green() == c.blue();
}

Census Count(const QImage& image, QSize visible)
{
    Census census;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const int r = c.red();
            const int g = c.green();
            const int b = c.blue();
            if (b > r + 60 && b > g + 40) {
                ++census.blue;
            }
            if (r < 70 && g < 70 && b < 70) {
                ++census.black;
            }
            if (IsGrey(image, x, y) && IsGrey(image, x - 1, y) && IsGrey(image, x + 1, y) &&
                IsGrey(image, x, y - 1) && IsGrey(image, x, y + 1)) {
                ++census.greyArea;
            }
            if (r < 245 || g < 245 || b < 245) {
                ++census.inked;
                if (x < visible.width() && y < visible.height()) {
                    ++census.inkedInside;
                }
            }
        }
    }
    return census;
}

struct DiagramCase {
    const char* name;
    QPixmap (*draw)();
    QSize size;
    QSize visible;  // the picture control on the main window's tab, or the winding window's
    bool greyFormer;
};

void PrintTo(const DiagramCase& diagram, std::ostream* out) { *out << diagram.name; }

class DiagramTest : public ::testing::TestWithParam<DiagramCase> {};

TEST_P(DiagramTest, HasItsNaturalSize)
{
    const DiagramCase& diagram = GetParam();
    const QPixmap pixmap = diagram.draw();
    EXPECT_EQ(pixmap.size(), diagram.size);
    EXPECT_EQ(pixmap.devicePixelRatio(), 1.0);
}

TEST_P(DiagramTest, ShowsBlueWireAndBlackDimensionsOnWhite)
{
    const DiagramCase& diagram = GetParam();
    const QImage image = diagram.draw().toImage();
    const Census census = Count(image, diagram.visible);
    const int area = image.width() * image.height();
    EXPECT_GT(census.blue, 400);
    EXPECT_GT(census.black, 250);
    EXPECT_LT(census.inked, area / 2) << "the background must stay white";
    EXPECT_EQ(image.pixelColor(image.width() - 1, image.height() - 1), QColor(Qt::white));
    if (diagram.greyFormer) {
        EXPECT_GT(census.greyArea, 2000);
    } else {
        EXPECT_LT(census.greyArea, 100);
    }
}

TEST_P(DiagramTest, KeepsItsContentInsideThePictureControl)
{
    const DiagramCase& diagram = GetParam();
    const Census census = Count(diagram.draw().toImage(), diagram.visible);
    EXPECT_EQ(census.inkedInside, census.inked);
}

// A label that runs off the picture leaves ink in its outermost pixels; the
// drawing keeps a margin of three clear of ink. (This suite runs in every
// language.)
TEST_P(DiagramTest, CutsNoLabelAtItsEdges)
{
    const QImage image = GetParam().draw().toImage();
    const auto inked = [&](int x, int y) { return qGray(image.pixel(x, y)) < 200; };
    constexpr int margin = 3;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < margin; ++x) {
            EXPECT_FALSE(inked(x, y)) << "left edge, " << x << ", " << y;
            EXPECT_FALSE(inked(image.width() - 1 - x, y)) << "right edge, " << x << ", " << y;
        }
    }
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < margin; ++y) {
            EXPECT_FALSE(inked(x, y)) << "top edge, " << x << ", " << y;
            EXPECT_FALSE(inked(x, image.height() - 1 - y)) << "bottom edge, " << x << ", " << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Diagrams, DiagramTest,
    ::testing::Values(DiagramCase{"Solenoid", &SolenoidDiagram, {219, 150}, {195, 148}, false},
                      DiagramCase{"SquareCoil", &SquareCoilDiagram, {209, 150}, {198, 148}, true},
                      DiagramCase{"Winding", &WindingDiagram, {228, 276}, {228, 276}, true}),
    [](const ::testing::TestParamInfo<DiagramCase>& diagram) {
        return std::string(diagram.param.name);
    });

// The wire in section tells its two diameters apart: the bare copper in the
// wire's own blue, inside a ring of enamel in a lighter one, each filling an
// area of its own (not just the antialiased edge of the other).
TEST(WindingDiagram, ShowsTheWireAsBareCopperInsideItsEnamel)
{
    const QImage image = WindingDiagram().toImage();
    int copper = 0;
    int enamel = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            copper += c == QColor(24, 72, 200) ? 1 : 0;
            enamel += c == QColor(160, 182, 238) ? 1 : 0;
        }
    }
    // The magnified section alone has about 900 pixels of copper and 900 of enamel.
    EXPECT_GT(copper, 900);
    EXPECT_GT(enamel, 500);
}

class IconSizeTest : public ::testing::TestWithParam<int> {};

TEST_P(IconSizeTest, IsDrawnAtThatSize)
{
    const int size = GetParam();
    const QIcon icon = ApplicationIcon();
    ASSERT_TRUE(icon.availableSizes().contains(QSize(size, size)));
    const QImage image = icon.pixmap(QSize(size, size)).toImage();
    ASSERT_EQ(image.size(), QSize(size, size));
    int opaque = 0;
    int copper = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QColor c = image.pixelColor(x, y);
            opaque += c.alpha() == 255 ? 1 : 0;
            copper += c.alpha() == 255 && c.red() > c.blue() + 60 ? 1 : 0;
        }
    }
    EXPECT_GT(opaque, size * size / 2);
    EXPECT_GT(copper, size * size / 20) << "the coil must stand out on the tile";
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0) << "rounded corners";
}

// The smallest sizes are drawn for the pixel grid, not scaled down: every
// pixel is either clear or solid, in a handful of colours.
TEST(Icon, SmallSizesHaveCrispPixels)
{
    for (const int size : {16, 24}) {
        SCOPED_TRACE(size);
        const QImage image = ApplicationIcon().pixmap(QSize(size, size)).toImage();
        std::set<QRgb> colours;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QColor c = image.pixelColor(x, y);
                EXPECT_TRUE(c.alpha() == 0 || c.alpha() == 255) << x << "," << y;
                if (c.alpha() == 255) colours.insert(c.rgb());
            }
        }
        EXPECT_LE(colours.size(), 6u);
    }
}

INSTANTIATE_TEST_SUITE_P(Icon, IconSizeTest, ::testing::ValuesIn(IconSizes));

}  // namespace

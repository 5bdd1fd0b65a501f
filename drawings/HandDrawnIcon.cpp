#include "HandDrawnIcon.h"

#include <QColor>
#include <QImage>

#include "IconColours.h"

namespace {

// The two smallest icons are drawn pixel by pixel: scaled down from the large
// drawing, the coil becomes a blur. Each letter is one pixel: '.' clear, 'B'
// the tile's edge, 'l' and 'b' its upper and lower blue, 'C' the wire in
// front, 'c' the wire behind.
constexpr const char* Icon16[] = {
    ".BBBBBBBBBBBBBB.", "BBllllllllllllBB", "BllllllllllllllB", "BllllClllClllClB",
    "BllllCCllCCllCCB", "BlllCCllCCllCClB", "BlllCCllCCllCClB", "BlllCCllCCllCClB",
    "BbbCCbcCCbcCCbcB", "BbbCCbcCCbcCCbcB", "BbbCCbcCCbcCCbcB", "BbCCbbCCbbCCbbcB",
    "BbCCbbCCbbCCbbcB", "BbbbbbbbbbbbbbbB", "BBbbbbbbbbbbbbBB", ".BBBBBBBBBBBBBB.",
};

constexpr const char* Icon24[] = {
    "..BBBBBBBBBBBBBBBBBBBB..", ".BllllllllllllllllllllB.", "BllllllllllllllllllllllB",
    "BllllllllllllllllllllllB", "BllllllClllllClllllClllB", "BllllllCCllllCCllllCCllB",
    "BlllllCCllllCCllllCClllB", "BlllllCCllllCCllllCClllB", "BlllllCCllllCCllllCClllB",
    "BllllCCclllCCclllCCclllB", "BllllCCclllCCclllCCclllB", "BllllCCclllCCclllCCclllB",
    "BbbbCCbbcbCCbbcbCCbbcbbB", "BbbbCCbbcbCCbbcbCCbbcbbB", "BbbbCCbbcbCCbbcbCCbbcbbB",
    "BbbCCbbbcCCbbbcCCbbbcbbB", "BbbCCbbbcCCbbbcCCbbbcbbB", "BbbCCbbbcCCbbbcCCbbbcbbB",
    "BbCCbbbbCCbbbbCCbbbbcbbB", "BbCCbbbbCCbbbbCCbbbbcbbB", "BbbbbbbbbbbbbbbbbbbbbbbB",
    "BbbbbbbbbbbbbbbbbbbbbbbB", ".BbbbbbbbbbbbbbbbbbbbbB.", "..BBBBBBBBBBBBBBBBBBBB..",
};

QPixmap PixelIcon(const char* const* rows, int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            QColor colour;
            switch (rows[y][x]) {
            case 'B':
                colour = IconColours::TileEdge;
                break;
            case 'l':
                colour = IconColours::TileTop;
                break;
            case 'b':
                colour = IconColours::TileMiddle;
                break;
            case 'C':
                colour = IconColours::WireFront;
                break;
            case 'c':
                colour = IconColours::WireBehind;
                break;
            default:
                colour = Qt::transparent;
                break;
            }
            image.setPixelColor(x, y, colour);
        }
    }
    return QPixmap::fromImage(image);
}

}  // namespace

QPixmap HandDrawnIcon(int size)
{
    if (size == 16) return PixelIcon(Icon16, 16);
    if (size == 24) return PixelIcon(Icon24, 24);
    return {};
}

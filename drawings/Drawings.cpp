#include "Drawings.h"
#include "DrawingParts.h"
#include "HandDrawnIcon.h"
#include "IconColours.h"
#include "IconSizes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>

namespace {

using namespace drawing;

// A helix about a horizontal axis, seen a little from one end so that every
// turn is an ellipse: the near half of each turn in front, the far half behind.
struct Helix {
    double startX;  // axis position where the winding starts (lowest point)
    double axisY;
    double pitch;
    double radiusY;  // half the coil diameter on screen
    double radiusX;  // half width of a turn's ellipse
    int turns;

    QPointF At(double angle) const
    {
        return {startX + pitch * angle / (2.0 * std::numbers::pi) + radiusX * std::sin(angle),
                axisY + radiusY * std::cos(angle)};
    }
    static bool InFront(double angle) { return std::sin(angle) < 0.0; }
};

// The strokes of one side of the helix, each half turn one path.
std::vector<QPainterPath> HelixStrokes(const Helix& helix, bool front)
{
    std::vector<QPainterPath> strokes;
    const int steps = 48;
    for (int half = 0; half < 2 * helix.turns; ++half) {
        const double from = half * std::numbers::pi;
        if (Helix::InFront(from + std::numbers::pi / 2.0) != front) {
            continue;
        }
        QPainterPath path(helix.At(from));
        for (int i = 1; i <= steps; ++i) {
            path.lineTo(helix.At(from + std::numbers::pi * i / steps));
        }
        strokes.push_back(path);
    }
    return strokes;
}

void DrawHelix(QPainter& painter, const Helix& helix)
{
    QPen back(WireBack, 1.3, Qt::DashLine, Qt::FlatCap);
    back.setDashPattern({3.0, 2.0});
    painter.setPen(back);
    for (const QPainterPath& stroke : HelixStrokes(helix, false)) {
        painter.drawPath(stroke);
    }
    // A white edge under each front stroke breaks the strokes behind it.
    const auto front = HelixStrokes(helix, true);
    painter.setPen(QPen(Qt::white, 5.0, Qt::SolidLine, Qt::RoundCap));
    for (const QPainterPath& stroke : front) {
        painter.drawPath(stroke);
    }
    painter.setPen(QPen(WireFront, 2.2, Qt::SolidLine, Qt::RoundCap));
    for (const QPainterPath& stroke : front) {
        painter.drawPath(stroke);
    }
}

// Short leads down from where the winding starts and ends mark the coil's length.
void DrawLeads(QPainter& painter, QPointF start, QPointF end)
{
    const QPointF down(0.0, 6.0);
    painter.save();
    painter.setPen(QPen(WireFront, 2.2, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(start, start + down);
    painter.drawLine(end, end + down);
    painter.restore();
}

// The icon's coil: copper wire on a blue tile.
QPixmap IconPixmap(int size)
{
    if (size == 16 || size == 24) return HandDrawnIcon(size);
    QPixmap pixmap(size, size);
    pixmap.setDevicePixelRatio(1.0);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const double s = size;

    const QRectF tile(s * 0.03, s * 0.03, s * 0.94, s * 0.94);
    QLinearGradient shade(tile.topLeft(), tile.bottomLeft());
    shade.setColorAt(0.0, IconColours::TileTop);
    shade.setColorAt(1.0, IconColours::TileBottom);
    painter.setPen(size >= 32 ? QPen(IconColours::TileEdge, s / 48.0) : Qt::NoPen);
    painter.setBrush(shade);
    painter.drawRoundedRect(tile, s * 0.2, s * 0.2);

    // Small icons have little room: the coil fills more of the tile there.
    const bool small = size < 32;
    const int turns = 3;
    const double radiusX = s * 0.12;
    const double pitch = s * (small ? 0.18 : 0.16);
    const double length = turns * pitch;
    const Helix helix{(s - length) / 2.0, s * 0.5, pitch, s * (small ? 0.33 : 0.3), radiusX, turns};
    const double wire = std::max(1.5, s * 0.08);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(IconColours::WireBehind, wire * 0.8, Qt::SolidLine, Qt::RoundCap));
    for (const QPainterPath& stroke : HelixStrokes(helix, false)) {
        painter.drawPath(stroke);
    }
    const auto front = HelixStrokes(helix, true);
    painter.setPen(QPen(IconColours::WireFront, wire, Qt::SolidLine, Qt::RoundCap));
    for (const QPainterPath& stroke : front) {
        painter.drawPath(stroke);
    }
    // A lighter core line gives the wire its round, metallic look at large sizes.
    if (size >= 32) {
        painter.setPen(QPen(IconColours::WireHighlight, wire * 0.3, Qt::SolidLine, Qt::RoundCap));
        for (const QPainterPath& stroke : front) {
            painter.drawPath(stroke);
        }
    }
    return pixmap;
}

}  // namespace

QPixmap SolenoidDiagram()
{
    QPixmap pixmap = BlankDiagram(219, 150);
    QPainter painter(&pixmap);
    PrepareDiagramPainter(painter);

    const Helix helix{56.0, 58.0, 28.0, 28.0, 13.0, 4};
    const double top = helix.axisY - helix.radiusY;
    const double bottom = helix.axisY + helix.radiusY;
    const double end = helix.startX + helix.turns * helix.pitch;

    DrawCentreLine(painter, {40.0, helix.axisY}, {188.0, helix.axisY});
    DrawHelix(painter, helix);
    DrawLeads(painter, {helix.startX, bottom}, {end, bottom});

    Label(painter, {(helix.startX + end) / 2.0, 13.0},
          QCoreApplication::translate("Drawings", "巻き数"));

    // Diameter, across the coil at the left.
    const double diameterX = 36.0;
    DimensionBetween(painter, {helix.startX + helix.pitch / 2.0 - 5.0, top}, {diameterX, top},
                     {helix.startX - 5.0, bottom}, {diameterX, bottom});
    const QString diameter = QCoreApplication::translate("Drawings", "直径");
    // Across, where the word is short enough for the room left of the line;
    // turned on its side along the line where it is not.
    if (QFontMetricsF(painter.font()).horizontalAdvance(diameter) <= diameterX - 4.0)
        Label(painter, {(diameterX - 4.0) / 2.0 + 2.0, helix.axisY}, diameter);
    else
        VerticalLabel(painter, {diameterX - 12.0, helix.axisY}, diameter);

    // Pitch, between the lowest points of two neighbouring turns.
    const double pitchLeft = helix.startX + helix.pitch;
    const double pitchRight = pitchLeft + helix.pitch;
    const double pitchY = bottom + 10.0;
    DimensionBetween(painter, {pitchLeft, bottom + 4.0}, {pitchLeft, pitchY},
                     {pitchRight, bottom + 4.0}, {pitchRight, pitchY});
    Label(painter, {(pitchLeft + pitchRight) / 2.0, pitchY + 10.0},
          QCoreApplication::translate("Drawings", "ピッチ"));

    // Length, along the whole winding.
    const double lengthY = 131.0;
    DimensionBetween(painter, {helix.startX, bottom + 8.0}, {helix.startX, lengthY},
                     {end, bottom + 8.0}, {end, lengthY});
    Label(painter, {(helix.startX + end) / 2.0, lengthY},
          QCoreApplication::translate("Drawings", "長さ"), true);

    painter.end();
    return pixmap;
}

QPixmap SquareCoilDiagram()
{
    QPixmap pixmap = BlankDiagram(209, 150);
    QPainter painter(&pixmap);
    PrepareDiagramPainter(painter);

    // The former: a block of square section, its far side up and to the right.
    const double blockLeft = 52.0;
    const double blockRight = 164.0;
    const double faceTop = 46.0;
    const double faceBottom = 94.0;
    const QPointF depth(22.0, -14.0);
    const QPolygonF frontFace({{blockLeft, faceTop},
                               {blockRight, faceTop},
                               {blockRight, faceBottom},
                               {blockLeft, faceBottom}});
    const QPolygonF topFace({{blockLeft, faceTop},
                             {blockRight, faceTop},
                             QPointF(blockRight, faceTop) + depth,
                             QPointF(blockLeft, faceTop) + depth});
    const QPolygonF endFace({{blockRight, faceTop},
                             QPointF(blockRight, faceTop) + depth,
                             QPointF(blockRight, faceBottom) + depth,
                             {blockRight, faceBottom}});
    painter.setPen(QPen(QColor(112, 112, 112), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor(222, 222, 222));
    painter.drawPolygon(topFace);
    painter.setBrush(QColor(168, 168, 168));
    painter.drawPolygon(endFace);
    painter.setBrush(QColor(196, 196, 196));
    painter.drawPolygon(frontFace);

    // Each turn climbs the front face, crosses the top to the far edge and
    // returns hidden behind the block, a quarter pitch on each face.
    const double start = 60.0;
    const double pitch = 24.0;
    const int turns = 4;
    const double end = start + turns * pitch;
    painter.setBrush(Qt::NoBrush);
    QPen hidden(QColor(72, 104, 200), 1.0, Qt::CustomDashLine, Qt::FlatCap);
    hidden.setDashPattern({3.0, 2.0});
    painter.setPen(hidden);
    for (int turn = 0; turn < turns; ++turn) {
        const double x = start + turn * pitch;
        const QPolygonF wire({QPointF(x + pitch / 2.0, faceTop) + depth,
                              QPointF(x + pitch * 0.75, faceBottom) + depth,
                              {x + pitch, faceBottom}});
        painter.drawPolyline(wire);
    }
    painter.setPen(QPen(WireFront, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (int turn = 0; turn < turns; ++turn) {
        const double x = start + turn * pitch;
        const QPolygonF wire({{x, faceBottom},
                              {x + pitch / 4.0, faceTop},
                              QPointF(x + pitch / 2.0, faceTop) + depth});
        painter.drawPolyline(wire);
    }
    DrawLeads(painter, {start, faceBottom}, {end, faceBottom});

    Label(painter, {(start + end) / 2.0 + depth.x() / 2.0, 12.0},
          QCoreApplication::translate("Drawings", "巻き数"));

    // Side, the height of the front face at the left.
    const double sideX = blockLeft - 12.0;
    DimensionBetween(painter, {blockLeft - 3.0, faceTop}, {sideX, faceTop},
                     {blockLeft - 3.0, faceBottom}, {sideX, faceBottom});
    VerticalLabel(painter, {sideX - 12.0, (faceTop + faceBottom) / 2.0},
                  QCoreApplication::translate("Drawings", "辺の長さ"));

    // Pitch, between the feet of two neighbouring turns on the lower front edge.
    const double pitchLeft = start + pitch;
    const double pitchRight = pitchLeft + pitch;
    const double pitchY = faceBottom + 10.0;
    DimensionBetween(painter, {pitchLeft, faceBottom + 3.0}, {pitchLeft, pitchY},
                     {pitchRight, faceBottom + 3.0}, {pitchRight, pitchY});
    Label(painter, {(pitchLeft + pitchRight) / 2.0, pitchY + 10.0},
          QCoreApplication::translate("Drawings", "ピッチ"));

    // Length, along the whole winding.
    const double lengthY = 133.0;
    DimensionBetween(painter, {start, faceBottom + 8.0}, {start, lengthY}, {end, faceBottom + 8.0},
                     {end, lengthY});
    Label(painter, {(start + end) / 2.0, lengthY}, QCoreApplication::translate("Drawings", "長さ"),
          true);

    painter.end();
    return pixmap;
}

QIcon ApplicationIcon()
{
    QIcon icon;
    for (const int size : IconSizes) {
        icon.addPixmap(IconPixmap(size));
    }
    return icon;
}

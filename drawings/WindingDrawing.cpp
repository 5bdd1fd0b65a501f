// The winding window's diagram: the coil cut along its axis, with the wire's
// section magnified below it.
#include "Drawings.h"
#include "DrawingParts.h"

#include <QBrush>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPen>
#include <QRectF>

namespace {

using namespace drawing;

const QColor FormerEdge(112, 112, 112);
const QColor FormerFace(196, 196, 196);
const QColor Enamel(160, 182, 238);

// A wire in section: the enamel's ring around the bare copper.
void WireSection(QPainter& painter, QPointF centre, double overallRadius, double bareRadius)
{
    painter.save();
    painter.setPen(QPen(WireFront, 0.8));
    painter.setBrush(Enamel);
    painter.drawEllipse(centre, overallRadius, overallRadius);
    painter.setPen(Qt::NoPen);
    painter.setBrush(WireFront);
    painter.drawEllipse(centre, bareRadius, bareRadius);
    painter.restore();
}

// A quantity's symbol, in italics as in a formula (an upright l reads as I).
void SymbolLabel(QPainter& painter, QPointF centre, const QString& text,
                 bool clearBackground = false)
{
    painter.save();
    QFont font = painter.font();
    font.setItalic(true);
    painter.setFont(font);
    Label(painter, centre, text, clearBackground);
    painter.restore();
}

}  // namespace

QPixmap WindingDiagram()
{
    QPixmap pixmap = BlankDiagram(228, 276);
    QPainter painter(&pixmap);
    PrepareDiagramPainter(painter);

    // The section: the former, and the wire where it crosses the cut above
    // and below the axis. Half a turn carries the wire half a pitch along,
    // so the lower row stands half a pitch on from the upper one.
    const double axisY = 84.0;
    const double formerRadius = 26.0;
    const double overall = 7.0;  // the wire's overall and bare radii on screen
    const double bare = 5.0;
    const double pitch = 24.0;
    const int turns = 4;
    const double start = 66.0;
    const double end = start + turns * pitch;
    const double upperY = axisY - formerRadius - overall;
    const double lowerY = axisY + formerRadius + overall;
    const QRectF former(QPointF(46.0, axisY - formerRadius), QPointF(184.0, axisY + formerRadius));
    painter.setPen(QPen(FormerEdge, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(FormerFace);
    painter.drawRect(former);
    DrawCentreLine(painter, {34.0, axisY}, {192.0, axisY});
    for (int turn = 0; turn <= turns; ++turn)
        WireSection(painter, {start + turn * pitch, upperY}, overall, bare);
    for (int turn = 0; turn < turns; ++turn)
        WireSection(painter, {start + (turn + 0.5) * pitch, lowerY}, overall, bare);

    // The length, N pitches from where the winding starts to where it ends.
    const double lengthY = upperY - overall - 12.0;
    DimensionBetween(painter, {start, upperY - overall - 2.0}, {start, lengthY},
                     {end, upperY - overall - 2.0}, {end, lengthY});
    SymbolLabel(painter, {(start + end) / 2.0, lengthY}, QStringLiteral("l = N·p"), true);

    // The pitch, between two neighbouring turns of the lower row.
    const double pitchLeft = start + 1.5 * pitch;
    const double pitchRight = pitchLeft + pitch;
    const double pitchY = lowerY + overall + 10.0;
    DimensionBetween(painter, {pitchLeft, lowerY + overall + 2.0}, {pitchLeft, pitchY},
                     {pitchRight, lowerY + overall + 2.0}, {pitchRight, pitchY});
    SymbolLabel(painter, {(pitchLeft + pitchRight) / 2.0, pitchY + 10.0}, QStringLiteral("p"));

    // The current sheet's diameter, from the centre of the wire above to the
    // centre of the wire below.
    const double sheetX = 30.0;
    DimensionBetween(painter, {start - overall - 2.0, upperY}, {sheetX, upperY},
                     {start + pitch / 2.0 - overall - 2.0, lowerY}, {sheetX, lowerY});
    SymbolLabel(painter, {sheetX - 11.0, axisY}, QStringLiteral("D"));

    // The former's diameter, at its end beyond the winding.
    const double formerX = former.right() + 14.0;
    DimensionBetween(painter, {former.right() + 3.0, former.top()}, {formerX, former.top()},
                     {former.right() + 3.0, former.bottom()}, {formerX, former.bottom()});
    VerticalLabel(painter, {formerX + 12.0, axisY},
                  QCoreApplication::translate("Drawings", "ボビンの直径"));

    // The wire's section, magnified: its overall diameter above, the bare
    // copper's below.
    const QPointF wire(114.0, 213.0);
    const double overallRadius = 24.0;
    const double bareRadius = 17.0;
    WireSection(painter, wire, overallRadius, bareRadius);
    const double overallY = wire.y() - overallRadius - 10.0;
    DimensionBetween(
        painter, {wire.x() - overallRadius, wire.y() - 2.0}, {wire.x() - overallRadius, overallY},
        {wire.x() + overallRadius, wire.y() - 2.0}, {wire.x() + overallRadius, overallY});
    Label(painter, {wire.x(), overallY - 11.0},
          QCoreApplication::translate("Drawings", "仕上がり外径"));
    const double bareY = wire.y() + overallRadius + 10.0;
    DimensionBetween(painter, {wire.x() - bareRadius, wire.y() + 2.0},
                     {wire.x() - bareRadius, bareY}, {wire.x() + bareRadius, wire.y() + 2.0},
                     {wire.x() + bareRadius, bareY});
    Label(painter, {wire.x(), bareY + 11.0}, QCoreApplication::translate("Drawings", "線径"));

    painter.end();
    return pixmap;
}

#pragma once
// What the program's dimensioned diagrams share: their colours, a blank
// picture and its painter, and the parts of a drawing (dimensions with their
// extension lines, labels, centre lines). Internal to the drawings library.

#include <QColor>
#include <QPainter>
#include <QPixmap>
#include <QPointF>
#include <QString>

namespace drawing {

inline const QColor WireFront(24, 72, 200);
inline const QColor WireBack(120, 150, 226);
inline const QColor Dimension(0, 0, 0);
inline const QColor Extension(96, 96, 96);
inline const QColor CentreLine(176, 176, 176);

// A white picture of the size, at one device pixel per pixel.
QPixmap BlankDiagram(int width, int height);
// Antialiased lines and text, in the labels' font.
void PrepareDiagramPainter(QPainter& painter);

// A dimension between two features: from each feature an extension line that
// runs through the end of the dimension line and a little beyond, then the
// dimension line from a to b with an arrowhead at each end pointing outwards.
// The extension lines start at fromA and fromB, beside the features.
void DimensionBetween(QPainter& painter, QPointF fromA, QPointF a, QPointF fromB, QPointF b);

// A label centred on a point; with a clear background it interrupts the line beneath.
void Label(QPainter& painter, QPointF centre, const QString& text, bool clearBackground = false);
// A label along a vertical line: Japanese stacked one character per line,
// Latin letters turned to read from the bottom up.
void VerticalLabel(QPainter& painter, QPointF centre, const QString& text);

// The dash-dotted line of an axis.
void DrawCentreLine(QPainter& painter, QPointF a, QPointF b);

}  // namespace drawing

#include "DrawingParts.h"

#include <algorithm>
#include <cmath>

#include <QFont>
#include <QFontMetricsF>
#include <QPen>
#include <QPolygonF>
#include <QStringList>

namespace drawing {

namespace {

// The labels are Japanese; Qt falls back to any installed CJK face for glyphs
// that the first choices lack.
QFont LabelFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Noto Sans JP"),
                      QStringLiteral("Source Han Sans JP"), QStringLiteral("IPAexGothic"),
                      QStringLiteral("IPAGothic"), QStringLiteral("TakaoPGothic"),
                      QStringLiteral("VL PGothic"), QStringLiteral("WenQuanYi Zen Hei")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(12);
    return font;
}

void Arrowhead(QPainter& painter, QPointF tip, QPointF from)
{
    const QPointF direction = tip - from;
    const double length = std::hypot(direction.x(), direction.y());
    const QPointF along = direction / length;
    const QPointF across(-along.y(), along.x());
    const double headLength = 6.0;
    const double halfWidth = 2.2;
    const QPointF base = tip - along * headLength;
    const QPolygonF head({tip, base + across * halfWidth, base - across * halfWidth});
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Dimension);
    painter.drawPolygon(head);
    painter.restore();
}

// A dimension line with an arrowhead at each end, pointing outwards at a and b.
void DimensionLine(QPainter& painter, QPointF a, QPointF b)
{
    painter.save();
    painter.setPen(QPen(Dimension, 1.0));
    painter.drawLine(a, b);
    Arrowhead(painter, a, b);
    Arrowhead(painter, b, a);
    painter.restore();
}

void ExtensionLine(QPainter& painter, QPointF a, QPointF b)
{
    painter.save();
    painter.setPen(QPen(Extension, 0.8));
    painter.drawLine(a, b);
    painter.restore();
}

// The end of an extension line from `from` through `to`: a little beyond it.
QPointF Beyond(QPointF from, QPointF to)
{
    const QPointF direction = to - from;
    return to + direction / std::hypot(direction.x(), direction.y()) * 3.0;
}

}  // namespace

QPixmap BlankDiagram(int width, int height)
{
    QPixmap pixmap(width, height);
    pixmap.setDevicePixelRatio(1.0);
    pixmap.fill(Qt::white);
    return pixmap;
}

void PrepareDiagramPainter(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(LabelFont());
}

void DimensionBetween(QPainter& painter, QPointF fromA, QPointF a, QPointF fromB, QPointF b)
{
    ExtensionLine(painter, fromA, Beyond(fromA, a));
    ExtensionLine(painter, fromB, Beyond(fromB, b));
    DimensionLine(painter, a, b);
}

void Label(QPainter& painter, QPointF centre, const QString& text, bool clearBackground)
{
    const QFontMetricsF metrics(painter.font());
    const double width = metrics.horizontalAdvance(text);
    const double height = metrics.height();
    const QRectF box(centre.x() - width / 2.0, centre.y() - height / 2.0, width, height);
    painter.save();
    if (clearBackground) {
        painter.fillRect(box.adjusted(-3.0, 0.0, 3.0, 0.0), Qt::white);
    }
    painter.setPen(Dimension);
    painter.drawText(box, Qt::AlignCenter, text);
    painter.restore();
}

void VerticalLabel(QPainter& painter, QPointF centre, const QString& text)
{
    const QFontMetricsF metrics(painter.font());
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x0250; })) {
        painter.save();
        painter.translate(centre);
        painter.rotate(-90.0);
        Label(painter, {0.0, 0.0}, text);
        painter.restore();
        return;
    }
    const double step = metrics.height() - 1.0;
    const double top = centre.y() - step * text.size() / 2.0;
    painter.save();
    painter.setPen(Dimension);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QRectF cell(centre.x() - step / 2.0, top + step * i, step, step);
        painter.drawText(cell, Qt::AlignCenter, QString(text[i]));
    }
    painter.restore();
}

void DrawCentreLine(QPainter& painter, QPointF a, QPointF b)
{
    QPen pen(CentreLine, 0.8, Qt::CustomDashLine, Qt::FlatCap);
    pen.setDashPattern({12.0, 3.0, 2.0, 3.0});
    painter.save();
    painter.setPen(pen);
    painter.drawLine(a, b);
    painter.restore();
}

}  // namespace drawing

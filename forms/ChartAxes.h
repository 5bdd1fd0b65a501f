#pragma once
// The axes of the chart viewer: their ranges from a view's curves and marks,
// and the Qt Charts axis of each kind. Part of the chart module.

#include <vector>

#include <QList>
#include <QPointF>

#include "PlotViewer.h"

class QAbstractAxis;
class QFont;
class QObject;

struct AxisRange {
    double from;
    double to;
};

struct AxisRanges {
    AxisRange x;
    std::vector<AxisRange> y;  // one for each of the view's vertical axes
};

// Each axis's range: a fixed one as given, otherwise the span of what is drawn
// against it, widened a little (on a logarithmic axis by a ratio) so that
// nothing lies on the frame.
AxisRanges RangesOf(const PlotView& view);

// A linear or logarithmic axis with the title and range, owned by `owner`;
// a linear one with a free end is widened to round ticks where `nice`.
// Its labels in the font given, its title in the same, bold.
QAbstractAxis* MakeAxis(const PlotAxis& axis, AxisRange range, bool nice, const QFont& font,
                        QObject* owner);
// The range an axis ended with.
AxisRange RangeOf(const QAbstractAxis* axis);

// The index of the point whose x lies nearest (on a logarithmic scale where
// the values are all above 0), -1 for no points. Points are in x order.
int NearestIndex(const QList<QPointF>& points, double x);

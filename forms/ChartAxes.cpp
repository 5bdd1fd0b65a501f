#include "ChartAxes.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QtCharts/QLogValueAxis>
#include <QtCharts/QValueAxis>

namespace {

struct Span {
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();
    void Take(double value, bool logarithmic)
    {
        if (!std::isfinite(value) || (logarithmic && !(value > 0))) return;
        low = std::min(low, value);
        high = std::max(high, value);
    }
};

AxisRange Widened(const PlotAxis& axis, Span span)
{
    const bool fixedFrom = std::isfinite(axis.from), fixedTo = std::isfinite(axis.to);
    if (fixedFrom) span.low = axis.from;
    if (fixedTo) span.high = axis.to;
    if (fixedFrom && fixedTo) return {axis.from, axis.to};
    if (!(span.low <= span.high)) return axis.logarithmic ? AxisRange{1, 10} : AxisRange{0, 1};
    if (axis.logarithmic) {
        // Whole decades where the span is wide, so that the labels are 10ⁿ.
        const double low = std::pow(10.0, std::floor(std::log10(span.low)));
        const double high = std::pow(10.0, std::ceil(std::log10(span.high)));
        if (high / low >= 100) return {fixedFrom ? span.low : low, fixedTo ? span.high : high};
        return {fixedFrom ? span.low : span.low / 1.2, fixedTo ? span.high : span.high * 1.2};
    }
    const double margin = span.high > span.low ? (span.high - span.low) * 0.05
                                               : std::max(std::fabs(span.high) * 0.05, 1.0);
    return {fixedFrom ? span.low : span.low - margin, fixedTo ? span.high : span.high + margin};
}

}  // namespace

AxisRanges RangesOf(const PlotView& view)
{
    Span x;
    std::vector<Span> y(std::max<std::size_t>(view.yAxes.size(), 1));
    for (const PlotCurve& curve : view.curves) {
        const std::size_t axis = static_cast<std::size_t>(curve.axis);
        for (const QPointF& point : curve.points) {
            x.Take(point.x(), view.x.logarithmic);
            if (axis < y.size())
                y[axis].Take(point.y(), axis < view.yAxes.size() && view.yAxes[axis].logarithmic);
        }
    }
    for (const PlotMark& mark : view.marks) x.Take(mark.x, view.x.logarithmic);
    AxisRanges ranges{Widened(view.x, x), {}};
    // The horizontal axis ends where the sweep does, a linear one a little
    // beyond, so that a mark at an end stays in view whole.
    if (x.low <= x.high && !(std::isfinite(view.x.from) && std::isfinite(view.x.to))) {
        const double margin = view.x.logarithmic ? 0 : (x.high - x.low) * 0.02;
        ranges.x = {x.low - margin, x.high + margin};
    }
    for (std::size_t a = 0; a < y.size(); ++a)
        ranges.y.push_back(Widened(a < view.yAxes.size() ? view.yAxes[a] : PlotAxis{}, y[a]));
    return ranges;
}

namespace {

QAbstractAxis* MakeAxisOfKind(const PlotAxis& axis, AxisRange range, bool nice, QObject* owner)
{
    if (axis.logarithmic) {
        auto* log = new QLogValueAxis(owner);
        log->setBase(10);
        // Up to 10⁷ without an exponent; Qt Charts' localised labels take no bare %g.
        log->setLabelFormat(QStringLiteral("%.8g"));
        log->setMinorTickCount(8);
        log->setRange(range.from, range.to);
        log->setTitleText(axis.title);
        return log;
    }
    auto* linear = new QValueAxis(owner);
    linear->setRange(range.from, range.to);
    if (nice && !(std::isfinite(axis.from) && std::isfinite(axis.to))) {
        linear->applyNiceNumbers();
    } else if (range.to > range.from) {
        // The range kept, the ticks on round numbers: 1, 2 or 5 × 10ⁿ apart, about five.
        const double rough = (range.to - range.from) / 5;
        const double decade = std::pow(10.0, std::floor(std::log10(rough)));
        const double step = rough / decade >= 5   ? 5 * decade
                            : rough / decade >= 2 ? 2 * decade
                                                  : decade;
        linear->setTickType(QValueAxis::TicksDynamic);
        linear->setTickAnchor(0);
        linear->setTickInterval(step);
    }
    linear->setLabelFormat(QStringLiteral("%.6g"));
    linear->setTitleText(axis.title);
    return linear;
}

}  // namespace

QAbstractAxis* MakeAxis(const PlotAxis& axis, AxisRange range, bool nice, const QFont& font,
                        QObject* owner)
{
    QAbstractAxis* made = MakeAxisOfKind(axis, range, nice, owner);
    made->setLabelsFont(font);
    QFont title = font;
    title.setBold(true);
    made->setTitleFont(title);
    return made;
}

AxisRange RangeOf(const QAbstractAxis* axis)
{
    if (const auto* log = qobject_cast<const QLogValueAxis*>(axis)) return {log->min(), log->max()};
    if (const auto* linear = qobject_cast<const QValueAxis*>(axis))
        return {linear->min(), linear->max()};
    return {0, 1};
}

int NearestIndex(const QList<QPointF>& points, double x)
{
    if (points.isEmpty()) return -1;
    const bool logarithmic = x > 0 && points.front().x() > 0 && points.back().x() > 0;
    const auto distance = [&](const QPointF& p) {
        return logarithmic ? std::fabs(std::log(p.x() / x)) : std::fabs(p.x() - x);
    };
    const auto nearest = std::min_element(
        points.begin(), points.end(),
        [&](const QPointF& a, const QPointF& b) { return distance(a) < distance(b); });
    return static_cast<int>(nearest - points.begin());
}

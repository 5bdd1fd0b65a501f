/*
 * Turns one calculated winding into the charts of the plot page. One sweep over the frequency
 * feeds the views of |Z|, phase, Q and apparent inductance, which share an axis, marks and CSV
 * text; two more sweeps, over the turns and over the pitch, each feed a view of their own. The
 * curves are read from the sweeps by small column functions that also convert units, while the
 * marks and the design's points come from the given answer itself. Nothing is kept between calls.
 */
#include "WindingPlotViews.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "FieldText.h"
#include "TextConversion.h"
#include "WindingSweep.h"

namespace {

// Five significant digits, written as the result block writes numbers.
QString Short(double value)
{
    // Infinity and NaN have no digits to round, so a dash stands for them.
    if (!std::isfinite(value)) return QStringLiteral("—");
    char digits[32];
    // Rounding is done by printing and reading back: 12345.678 becomes "12346", then the number
    // 12346, which FloatToStr writes. Both C calls use the same locale, so the decimal sign
    // printed is the one read.
    std::snprintf(digits, sizeof digits, "%.5g", value);
    return QString::fromStdU16String(FloatToStr(std::strtod(digits, nullptr)));
}

// An entry of a unit list as the axes write it ("MHz", "in").
QString UnitText(UnitKind kind, int unit)
{
    const UnitList& list = UnitsOf(kind);
    // An index outside the list, such as the -1 of a list with nothing chosen, takes the list's
    // initial entry.
    if (unit < 0 || unit >= static_cast<int>(list.entries.size())) unit = list.initialIndex;
    return QString::fromUtf16(list.entries[static_cast<std::size_t>(unit)].text).trimmed();
}

using Column = double (*)(const winding::WindingResult&);

// One column of a sweep as points; values that are not finite, and on a
// logarithmic axis those not above 0, are left out.
QList<QPointF> PointsOf(const std::vector<sheet::SweepPoint>& sweep, Column column,
                        bool positive = false)
{
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(sweep.size()));
    for (const sheet::SweepPoint& point : sweep) {
        const double y = column(point.answer.coil);
        // A point left out leaves no gap marker; the list is just shorter than the sweep.
        if (std::isfinite(y) && (!positive || y > 0))
            points.append({static_cast<double>(point.value), y});
    }
    return points;
}

QString Csv(std::string_view swept, const std::vector<sheet::SweepPoint>& sweep,
            std::initializer_list<std::string_view> columns)
{
    // The columns are passed on as a pointer and a length into the caller's initializer list,
    // which lives until the end of the calling expression; the view must not be kept longer.
    return QString::fromStdString(sheet::SweepCsv(swept, sweep, {columns.begin(), columns.size()}));
}

}  // namespace

PlotViews WindingPlots::Make(const sheet::WindingAnswer& design, int frequencyUnit)
{
    PlotViews made;
    made.number = Short;
    made.decimalSeparator = QChar(DecimalSeparator());
    const winding::WindingResult& coil = design.coil;
    // Without a working frequency above 0 its mark, the Q curves over turns and pitch and their
    // CSV columns are left out.
    const bool working = design.frequency > 0;
    const QString unit = UnitText(UnitKind::Frequency, frequencyUnit);
    // Dividing by this factor gives the number on the axis: with a factor of 1e6, 7.1e6 becomes
    // 7.1.
    const double hertz = InputFactor(UnitKind::Frequency, frequencyUnit);

    // Against the frequency.
    const std::vector<sheet::SweepPoint> sweep = sheet::FrequencySweep(
        design, sheet::FrequencyPlotRange(design, frequencyUnit), frequencyUnit);
    const PlotAxis frequency{tr("周波数 (%1)").arg(unit), QStringLiteral("%1 ") + unit, true};
    std::vector<PlotMark> marks;
    if (working)
        marks.push_back({tr("使用周波数 %1 %2").arg(Short(design.frequency / hertz), unit),
                         design.frequency / hertz});
    if (std::isfinite(coil.selfResonance))
        marks.push_back({tr("自己共振 %1 %2").arg(Short(coil.selfResonance / hertz), unit),
                         coil.selfResonance / hertz});
    // The description repeats the names of the marks, so its numbers agree with those in the
    // chart.
    QString atMarks;
    for (const PlotMark& mark : marks) atMarks += tr("%1。").arg(mark.name);
    if (!std::isfinite(coil.selfResonance))
        atMarks += tr(
            "この取り付け方の自己共振周波数は求められないため、インピーダンスと位相は示せません。");
    // The swept column is headed with the unit, as in "frequency_MHz", because its values are in
    // that unit and not in hertz.
    const QString csv = Csv("frequency_" + unit.toStdString(), sweep,
                            {"ac_resistance_ohm", "q", "inductance_apparent_uH", "impedance_ohm",
                             "phase_deg", "q_effective"});
    const auto frequencyView = [&](QString name, QString description) {
        PlotView view;
        view.name = std::move(name);
        view.description = description + QLatin1Char(' ') + atMarks;
        view.x = frequency;
        view.marks = marks;
        view.csv = csv;
        return view;
    };

    PlotView impedance =
        frequencyView(tr("インピーダンス |Z|"),
                      tr("周波数 (対数目盛) に対するインピーダンスの大きさ (対数目盛)。"));
    // The last `true` makes the axis logarithmic, so the curve below must ask PointsOf for values
    // above 0.
    impedance.yAxes.push_back({tr("|Z| (Ω)"), tr("%1 Ω"), true});
    impedance.curves.push_back(
        {tr("|Z|"), tr("%1 Ω"), 0,
         PointsOf(
             sweep, [](const winding::WindingResult& c) { return c.impedance; }, true)});
    made.views.push_back(std::move(impedance));

    PlotView phase =
        frequencyView(tr("位相"), tr("周波数 (対数目盛) に対するインピーダンスの位相。"));
    // An inductive impedance lies towards +90° and a capacitive one towards -90°, so this fixed
    // range holds both sides of the resonance.
    PlotAxis degrees{tr("位相 (°)"), tr("%1°"), false};
    degrees.from = -90;
    degrees.to = 90;
    phase.yAxes.push_back(degrees);
    phase.curves.push_back(
        {tr("位相"), tr("%1°"), 0, PointsOf(sweep, [](const winding::WindingResult& c) {
             // Radians to degrees: π/2 becomes 90.
             return c.impedancePhase * (180 / 3.141592653589793);
         })});
    made.views.push_back(std::move(phase));

    PlotView q =
        frequencyView(tr("Q"), tr("周波数 (対数目盛) に対する Q と、自己容量を含む実効 Q。"));
    PlotAxis quality{tr("Q"), QStringLiteral("%1"), false};
    quality.from = 0;
    q.yAxes.push_back(quality);
    q.curves.push_back(
        {tr("Q (2πfL/R)"), QStringLiteral("%1"), 0,
         PointsOf(sweep, [](const winding::WindingResult& c) { return c.qualityFactor; })});
    q.curves.push_back(
        {tr("実効 Q"), QStringLiteral("%1"), 0,
         PointsOf(
             sweep, [](const winding::WindingResult& c) { return c.effectiveQualityFactor; },
             true)});
    // Refers into the curve just added; adding another curve to `q`, or moving `q`, before the
    // last use would leave it dangling.
    const QList<QPointF>& effective = q.curves.back().points;
    if (!effective.isEmpty()) {
        // max_element may be dereferenced only because the list is not empty; of equal maxima it
        // gives the first.
        const QPointF best =
            *std::max_element(effective.begin(), effective.end(),
                              [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); });
        // The 1 is the index of the curve, the effective Q being the second; the view has a single
        // axis, 0.
        q.points.push_back({tr("実効 Q の最大 %1").arg(Short(best.y())), 1, best});
        q.description +=
            tr("実効 Q は %1 %2 で最大の %3。").arg(Short(best.x()), unit, Short(best.y()));
    }
    made.views.push_back(std::move(q));

    PlotView apparent = frequencyView(tr("見かけのインダクタンス"),
                                      tr("周波数 (対数目盛) に対する見かけのインダクタンス L/(1 − "
                                         "(f/f₀)²) (対数目盛)。自己共振周波数より下だけ。"));
    // From just below L to twenty times it: the curve leaves the top towards the resonance.
    PlotAxis henries{tr("インダクタンス (μH)"), tr("%1 μH"), true};
    // Henries to microhenries, then the margins: 1e-5 H is 10 μH, so the axis runs from 8 to 200
    // μH.
    henries.from = coil.inductance * 1e6 / 1.25;
    henries.to = coil.inductance * 1e6 * 20;
    apparent.yAxes.push_back(henries);
    apparent.curves.push_back(
        {tr("見かけのインダクタンス"), tr("%1 μH"), 0,
         PointsOf(
             sweep, [](const winding::WindingResult& c) { return c.apparentInductance * 1e6; },
             true)});
    // The plain L is drawn for comparison, to show how far the apparent value has risen above it.
    apparent.curves.push_back(
        {tr("インダクタンス L"), tr("%1 μH"), 0,
         PointsOf(
             sweep, [](const winding::WindingResult& c) { return c.inductance * 1e6; }, true)});
    made.views.push_back(std::move(apparent));

    // Against the design: the turns at its pitch, the pitch at its turns.
    const auto designView = [&](QString name, PlotAxis x, double here,
                                const std::vector<sheet::SweepPoint>& points,
                                std::string_view swept) {
        PlotView view;
        view.name = std::move(name);
        // `x` is moved from here on, so the description below reads the title and the readout from
        // view.x.
        view.x = std::move(x);
        PlotAxis inductance{tr("インダクタンス (μH)"), tr("%1 μH"), false};
        inductance.from = 0;
        view.yAxes.push_back(inductance);
        view.curves.push_back(
            {tr("インダクタンス"), tr("%1 μH"), 0,
             PointsOf(points, [](const winding::WindingResult& c) { return c.inductance * 1e6; })});
        view.points.push_back({tr("この設計 %1 μH").arg(Short(coil.inductance * 1e6)),
                               0,
                               {here, coil.inductance * 1e6}});
        // Q has a scale of its own: this is the second axis and the second curve, hence the index
        // 1 in both the curve and the point. The inductance must stay first.
        if (working) {
            PlotAxis designQ{tr("Q (%1 %2)").arg(Short(design.frequency / hertz), unit),
                             QStringLiteral("%1"), false};
            designQ.from = 0;
            view.yAxes.push_back(designQ);
            view.curves.push_back({tr("Q"), QStringLiteral("%1"), 1,
                                   PointsOf(points, [](const winding::WindingResult& c) {
                                       return c.qualityFactor;
                                   })});
            view.points.push_back({tr("この設計の Q %1").arg(Short(coil.qualityFactor)),
                                   1,
                                   {here, coil.qualityFactor}});
        }
        view.marks.push_back({tr("この設計"), here});
        // The four texts go in by one call of arg, so a percent sign within an inserted text is
        // not taken for a place to fill. The axis's readout serves as the pattern for the design's
        // own value, as in "12 回".
        view.description =
            tr("%1に対するインダクタンス%2 (ボビンと線はこの設計のまま)。この設計は %3 で %4 μH。")
                .arg(view.x.title, working ? tr("と使用周波数での Q") : QString(),
                     view.x.readout.arg(Short(here)), Short(coil.inductance * 1e6));
        view.csv = working ? Csv(swept, points,
                                 {"inductance_uH", "ac_resistance_ohm", "q", "self_resonance_MHz"})
                           : Csv(swept, points, {"inductance_uH", "self_resonance_MHz"});
        return view;
    };
    made.views.push_back(
        designView(tr("巻数に対する L と Q"), {tr("巻数"), tr("%1 回"), false}, coil.turns,
                   sheet::TurnsSweep(design, sheet::TurnsPlotRange(design)), "turns"));
    // The pitch in the design page's length unit, as the sweep takes it.
    const QString length = UnitText(UnitKind::Length, design.lengthUnit);
    // The design's pitch is converted to the sweep's length unit, or its mark and point would lie
    // off the curve.
    made.views.push_back(designView(
        tr("ピッチに対する L と Q"),
        {tr("ピッチ (%1)").arg(length), QStringLiteral("%1 ") + length, false},
        fieldtext::LengthIn(coil.pitch, design.lengthUnit),
        sheet::PitchSweep(design, sheet::PitchPlotRange(design)), "pitch_" + length.toStdString()));
    return made;
}

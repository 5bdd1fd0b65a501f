/*
 * Takes the coil of a finished answer through a range of frequencies, turns or pitches and writes
 * the results as CSV. The three sweeps share one loop: a value of the range becomes field text, a
 * callback reads that text into a fresh copy of the coil's input, and the model analyses it. A
 * plot range is made in the unit its own sweep reads, so the frequency range and the frequency
 * sweep must be given the same unit entry. Nothing is kept between points or calls.
 */
#include "WindingSweep.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "Exceptions.h"
#include "FieldText.h"
#include "LogarithmicSpacing.h"
#include "TextConversion.h"
#include "Utf8.h"
#include "WindingReaders.h"

namespace sheet {

namespace {

// The coil of an answer as the model's input: the turns and pitch it came to.
winding::WindingInput CoilInput(const WindingAnswer& answer)
{
    winding::WindingInput input;
    input.formerDiameter = answer.coil.formerDiameter;
    input.wire = winding::MakeWireWithOverallDiameter(answer.bareDiameter, answer.overallDiameter);
    input.pitch = answer.coil.pitch;
    // For a turns design this is the whole-turn coil, not the real solution in exactTurns.
    input.turns = answer.coil.turns;
    input.temperature = answer.temperature;
    input.frequency = answer.frequency;
    input.mounting = answer.mounting;
    input.formerPermittivity = answer.formerPermittivity;
    return input;
}

// A value as a field would hold it: the text the command line gives the
// sheet, in the program's decimal separator, so that it is read back as the
// sheet reads a typed value.
std::u16string FieldTextOf(long double value) { return FloatToStr(value); }

// A value that the callback or the model refuses leaves no point. The result can therefore be
// shorter than range.count, and a point is matched to its value by SweepPoint::value, not by its
// index.
template <class Change>
std::vector<SweepPoint> Sweep(const WindingAnswer& design, const SweepRange& range, Change&& change)
{
    std::vector<SweepPoint> points;
    points.reserve(range.count);
    for (std::size_t i = 0; i < range.count; ++i) {
        const long double value = SweepValue(range, i);
        winding::WindingInput input = CoilInput(design);
        WindingAnswer answer = design;
        answer.mode = WindingMode::Analysis;
        answer.exactTurns.reset();
        answer.wantedInductance.reset();
        try {
            change(input, FieldTextOf(value));
            answer.coil = winding::AnalyseWinding(input);
        } catch (const winding::EWindingError&) {
            continue;
        } catch (const Exception&) {
            continue;  // beyond the double format, or a text that does not read back
        }
        // The frequency stands in the answer beside the coil, so without this line a frequency
        // sweep would leave the design's frequency in its points.
        answer.frequency = input.frequency;
        points.push_back({value, std::move(answer)});
    }
    return points;
}

// A range of a hundred values a decade through `through` (a point of its
// grid), from at most `lower` to at least `upper`, its ends written-exact.
SweepRange LogarithmicRangeThrough(long double through, long double lower, long double upper)
{
    long double perDecade = 100;
    long double first = 0, last = 0;
    // Grid point k is through * 10^(k / perDecade), with `through` itself at k = 0. For through 1,
    // lower 0.05 and upper 3, k runs from -131 to 48: 180 points from about 0.049 to 3.02. A span
    // of more than 2000 steps halves the density until it fits or falls below 2 a decade.
    for (;; perDecade /= 2) {
        first = std::floor(perDecade * std::log10(lower / through));
        last = std::ceil(perDecade * std::log10(upper / through));
        if (last - first <= 2000 || perDecade < 2) break;
    }
    const auto written = [](long double value) { return StrToFloat(FloatToStr(value)); };
    return {written(through * std::pow(10.0L, first / perDecade)),
            written(through * std::pow(10.0L, last / perDecade)),
            static_cast<std::size_t>(last - first) + 1, true};
}

}  // namespace

long double SweepValue(const SweepRange& range, std::size_t i)
{
    if (range.logarithmic) return LogarithmicValue(range.from, range.to, range.count, i);
    if (range.count < 2) return range.from;
    // The stored end is returned as it is, since adding up steps could miss it by rounding. The
    // count test before it keeps count - 1 from being zero, or from wrapping round for an empty
    // range.
    if (i + 1 == range.count) return range.to;
    return range.from + static_cast<long double>(i) * ((range.to - range.from) / (range.count - 1));
}

std::string CommandLineNumber(long double value)
{
    std::u16string text = FloatToStr(value);
    // A decimal comma left in the text would split one number into two cells of the CSV.
    std::replace(text.begin(), text.end(), DecimalSeparator(), u'.');
    return ToUtf8(text);
}

std::string CommandLineRange(const SweepRange& range)
{
    std::string text = CommandLineNumber(range.from) + ':' + CommandLineNumber(range.to) + ':';
    if (range.logarithmic) return text + 'x' + std::to_string(range.count);
    // From 1 to 21 with 11 values this gives 1:21:2. A single value has no step, so 1 is written
    // instead of dividing by zero.
    return text +
           CommandLineNumber(range.count < 2 ? 1 : (range.to - range.from) / (range.count - 1));
}

std::vector<SweepPoint> FrequencySweep(const WindingAnswer& design, const SweepRange& range,
                                       int unit)
{
    return Sweep(design, range, [&](winding::WindingInput& input, std::u16string text) {
        Fields fields;
        fields.Set(Field::frequency, std::move(text));
        fields.SetUnit(Field::frequencyUnit, unit);
        input.frequency = windingfields::WithUnit(fields, Field::frequency, UnitKind::Frequency,
                                                  Field::frequencyUnit);
    });
}

std::vector<SweepPoint> TurnsSweep(const WindingAnswer& design, const SweepRange& range)
{
    return Sweep(design, range, [](winding::WindingInput& input, std::u16string_view text) {
        input.turns = fieldtext::Real(text).ToDouble();
    });
}

std::vector<SweepPoint> PitchSweep(const WindingAnswer& design, const SweepRange& range)
{
    return Sweep(design, range, [&](winding::WindingInput& input, std::u16string text) {
        Fields fields;
        fields.Set(Field::pitch, std::move(text));
        fields.SetUnit(Field::lengthUnit, design.lengthUnit);
        input.pitch = windingfields::Pitch(fields, design.overallDiameter);
    });
}

SweepRange FrequencyPlotRange(const WindingAnswer& design, int unit)
{
    const winding::WindingResult& c = design.coil;
    const long double hertz = InputFactor(UnitKind::Frequency, unit);
    // A self-resonance that is not finite is replaced by selfResonanceFree, so that the range has
    // a centre. With a resonance of 10 and a working frequency of 2 in the chosen unit, the limits
    // are 0.2 and 30.
    const long double resonance =
        (std::isfinite(c.selfResonance) ? c.selfResonance : c.selfResonanceFree) / hertz;
    const long double working = design.frequency / hertz;
    const long double lower = working > 0 ? working / 10 : resonance / 100;
    return LogarithmicRangeThrough(resonance, lower, 3 * std::max(resonance, working));
}

SweepRange TurnsPlotRange(const WindingAnswer& design)
{
    const long double top =
        std::max(2 * std::round(static_cast<long double>(design.coil.turns)), 4.0L);
    // The step is a whole number that keeps the range to 501 points or fewer. 10 turns give 1 to
    // 20 in steps of 1; 400 turns give a top of 800, a step of 2 and 400 points ending at 799, the
    // last one on the grid.
    const long double step = std::ceil((top - 1) / 500);
    const std::size_t count = static_cast<std::size_t>(std::floor((top - 1) / step)) + 1;
    return {1, 1 + static_cast<long double>(count - 1) * step, count, false};
}

SweepRange PitchPlotRange(const WindingAnswer& design)
{
    const auto written = [](long double value) { return StrToFloat(FloatToStr(value)); };
    const auto inUnit = [&](double metres) {
        return fieldtext::LengthInExtended(metres, design.lengthUnit);
    };
    const long double closeWound = written(inUnit(design.overallDiameter));
    const long double widest = std::max(3 * closeWound, 1.5L * inUnit(design.coil.pitch));
    return {closeWound, written(widest), 101, false};
}

std::string SweepCsv(std::string_view sweptColumn, const std::vector<SweepPoint>& points,
                     std::span<const std::string_view> columns)
{
    std::string out(sweptColumn);
    for (const std::string_view name : columns) (out += ',') += name;
    out += '\n';
    for (const SweepPoint& point : points) {
        out += CommandLineNumber(point.value);
        // The columns are found by name in each point's own set, so one that a point lacks leaves
        // an empty cell and the later cells stay under their headers.
        const std::vector<WindingColumn> values =
            WindingColumns(point.answer, ColumnSetOf(point.answer));
        for (const std::string_view name : columns) {
            out += ',';
            const auto column =
                std::find_if(values.begin(), values.end(),
                             [&](const WindingColumn& c) { return c.name == name; });
            if (column != values.end() && std::isfinite(column->value))
                out += CommandLineNumber(column->value);
        }
        out += '\n';
    }
    return out;
}

}  // namespace sheet

// The winding's sweeps: each point is the coil the sheet gives for the same
// fields with that one value typed (so a table of spirelo-calc and a plot of
// the window agree), the plots' ranges hold what they promise, and the CSV
// is written as the command line writes numbers, in every locale.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "../support/DecimalSeparatorScope.h"
#include "LogarithmicSpacing.h"
#include "TextConversion.h"
#include "WindingSweep.h"

namespace {

using sheet::Field;

constexpr int MHz = 2;

sheet::Fields Design(const char16_t* turns, const char16_t* inductance, const char16_t* frequency)
{
    sheet::Fields fields;
    fields.Set(Field::former, u"20");
    fields.Set(Field::wire, u"0.8");
    fields.Set(Field::turns, turns);
    fields.Set(Field::inductance, inductance);
    fields.Set(Field::pitch, u"");
    fields.Set(Field::frequency, frequency);
    fields.SetUnit(Field::inductanceUnit, 1);
    fields.SetUnit(Field::frequencyUnit, MHz);
    return fields;
}

TEST(LogarithmicSpacing, EndsExactAndOneRatioBetweenNeighbours)
{
    for (const auto& [from, to, count] :
         {std::tuple{1.0L, 100.0L, 50}, {0.7L, 210.0L, 7}, {1e3L, 1e-3L, 13}}) {
        EXPECT_EQ(LogarithmicValue(from, to, count, 0), from);
        EXPECT_EQ(LogarithmicValue(from, to, count, count - 1), to);
        const long double ratio = std::pow(to / from, 1.0L / (count - 1));
        for (int i = 1; i < count; ++i)
            EXPECT_NEAR(
                LogarithmicValue(from, to, count, i) / LogarithmicValue(from, to, count, i - 1),
                ratio, 1e-15L);
    }
    EXPECT_NEAR(LogarithmicValue(1, 100, 3, 1), 10, 1e-15L);
}

// A sweep's point is what the sheet reads from the same fields with the
// value typed as the command line writes it: for an analysis, a turns design
// (whose whole-turn coil does not change with the frequency) and a pitch design.
TEST(WindingSweep, EachPointIsTheSheetsAnswerForThatValue)
{
    for (const sheet::Fields& fields :
         {Design(u"29", u"", u"7"), Design(u"", u"10", u"7"), Design(u"35", u"10", u"")}) {
        const sheet::WindingAnswer design = sheet::Winding(fields);
        const sheet::SweepRange range{0.5L, 200, 9, true};
        const std::vector<sheet::SweepPoint> points = sheet::FrequencySweep(design, range, MHz);
        ASSERT_EQ(points.size(), 9u);
        for (const sheet::SweepPoint& point : points) {
            SCOPED_TRACE(static_cast<double>(point.value));
            sheet::Fields typed = fields;
            typed.Set(Field::frequency, FloatToStr(point.value));
            const sheet::WindingAnswer expected = sheet::Winding(typed);
            const winding::WindingResult &a = point.answer.coil, &b = expected.coil;
            EXPECT_EQ(point.answer.frequency, expected.frequency);
            EXPECT_EQ(a.turns, b.turns);
            EXPECT_EQ(a.pitch, b.pitch);
            EXPECT_EQ(a.inductance, b.inductance);
            EXPECT_EQ(a.acResistance, b.acResistance);
            EXPECT_EQ(a.qualityFactor, b.qualityFactor);
            EXPECT_EQ(a.impedance, b.impedance);
            EXPECT_EQ(a.impedancePhase, b.impedancePhase);
            EXPECT_EQ(a.effectiveQualityFactor, b.effectiveQualityFactor);
            EXPECT_EQ(a.selfResonance, b.selfResonance);
        }
    }
}

TEST(WindingSweep, TurnsAndPitchKeepTheRestOfTheCoil)
{
    const sheet::Fields fields = Design(u"", u"10", u"7");
    const sheet::WindingAnswer design = sheet::Winding(fields);
    const auto turns = sheet::TurnsSweep(design, sheet::TurnsPlotRange(design));
    ASSERT_EQ(turns.front().value, 1);
    ASSERT_EQ(turns.back().value, 2 * design.coil.turns);
    const auto here = std::find_if(turns.begin(), turns.end(),
                                   [&](const auto& p) { return p.value == design.coil.turns; });
    ASSERT_NE(here, turns.end());
    EXPECT_EQ(here->answer.coil.inductance, design.coil.inductance);
    EXPECT_EQ(here->answer.coil.qualityFactor, design.coil.qualityFactor);
    for (std::size_t i = 1; i < turns.size(); ++i) {
        EXPECT_GT(turns[i].answer.coil.inductance, turns[i - 1].answer.coil.inductance);
        EXPECT_EQ(turns[i].answer.coil.pitch, design.coil.pitch);
    }

    const sheet::SweepRange pitchRange = sheet::PitchPlotRange(design);
    EXPECT_NEAR(static_cast<double>(pitchRange.from), design.overallDiameter * 1e3, 1e-12);
    EXPECT_GE(pitchRange.to, 3 * pitchRange.from - 1e-12L);
    const auto pitches = sheet::PitchSweep(design, pitchRange);
    ASSERT_EQ(pitches.size(), pitchRange.count);  // close winding itself is no overlap
    EXPECT_EQ(pitches.front().answer.coil.inductance, design.coil.inductance);
    for (std::size_t i = 1; i < pitches.size(); ++i) {
        EXPECT_LT(pitches[i].answer.coil.inductance, pitches[i - 1].answer.coil.inductance);
        EXPECT_EQ(pitches[i].answer.coil.turns, design.coil.turns);
    }
}

// The pitch is swept in the design's length unit, from close winding (the
// overall diameter as typed) on, each point the coil of that pitch typed in
// the unit; in inches and mils too the first point is close-wound exactly.
TEST(WindingSweep, ThePitchIsSweptInTheDesignsLengthUnit)
{
    const struct {
        int unit;
        const char16_t *former, *wire, *outer;
    } units[] = {
        {0, u"20", u"0.8", u"0.86"}, {1, u"0.8", u"0.032", u"0.034"}, {2, u"800", u"32", u"34"}};
    for (const auto& unit : units) {
        SCOPED_TRACE(unit.unit);
        sheet::Fields fields = Design(u"29", u"", u"7");
        fields.Set(Field::former, unit.former);
        fields.Set(Field::wire, unit.wire);
        fields.Set(Field::wireOuter, unit.outer);
        fields.SetUnit(Field::lengthUnit, unit.unit);
        const sheet::WindingAnswer design = sheet::Winding(fields);
        const sheet::SweepRange range = sheet::PitchPlotRange(design);
        EXPECT_EQ(range.from, StrToFloat(unit.outer));
        EXPECT_GE(range.to, 3 * range.from * (1 - 1e-15L));
        const auto pitches = sheet::PitchSweep(design, range);
        ASSERT_EQ(pitches.size(), range.count);
        EXPECT_EQ(pitches.front().answer.coil.pitch, design.overallDiameter);
        for (std::size_t i = 0; i < pitches.size(); i += 10) {
            SCOPED_TRACE(static_cast<double>(pitches[i].value));
            sheet::Fields typed = fields;
            typed.Set(Field::pitch, FloatToStr(pitches[i].value));
            const sheet::WindingAnswer expected = sheet::Winding(typed);
            EXPECT_EQ(pitches[i].answer.coil.pitch, expected.coil.pitch);
            EXPECT_EQ(pitches[i].answer.coil.inductance, expected.coil.inductance);
            EXPECT_EQ(pitches[i].answer.coil.qualityFactor, expected.coil.qualityFactor);
        }
    }
}

// From a tenth of the working frequency (a hundredth of the self-resonance
// without one) to three times the self-resonance, the self-resonance itself
// on a point, the ends as their texts give them back.
TEST(WindingSweep, TheFrequencyPlotSpansTheResonanceAndHitsIt)
{
    for (const char16_t* frequency : {u"7", u"", u"0.01", u"200"}) {
        SCOPED_TRACE(ToUtf8(frequency));
        for (const char* mounting : {"free", "grounded"}) {
            sheet::Fields fields = Design(u"", u"10", frequency);
            fields.Set(
                Field::mounting,
                std::u16string(mounting, mounting + std::char_traits<char>::length(mounting)));
            const sheet::WindingAnswer design = sheet::Winding(fields);
            const sheet::SweepRange range = sheet::FrequencyPlotRange(design, MHz);
            const double f0 = design.coil.selfResonance * 1e-6, f = design.frequency * 1e-6;
            EXPECT_TRUE(range.logarithmic);
            EXPECT_LE(range.from, (f > 0 ? f / 10 : f0 / 100) * (1 + 1e-12));
            EXPECT_GE(range.to, 3 * std::max(f0, f) * (1 - 1e-12));
            const long double ratio = std::pow(range.to / range.from, 1.0L / (range.count - 1));
            EXPECT_NEAR(static_cast<double>(ratio), std::pow(10.0, 0.01),
                        1e-12);                                          // a hundred a decade
            EXPECT_GT(range.from * ratio, (f > 0 ? f / 10 : f0 / 100));  // and no more
            EXPECT_EQ(StrToFloat(FloatToStr(range.from)), range.from);
            EXPECT_EQ(StrToFloat(FloatToStr(range.to)), range.to);
            bool hit = false;
            for (std::size_t i = 0; i < range.count; ++i)
                hit = hit || std::fabs(sheet::SweepValue(range, i) / f0 - 1) < 1e-14;
            EXPECT_TRUE(hit);
        }
    }
}

TEST(WindingSweep, CsvWritesNumbersAsTheCommandLineInEveryLocale)
{
    const DecimalSeparatorScope comma(u',');
    sheet::Fields fields = Design(u"29", u"", u"7,5");
    fields.Set(Field::wire, u"0,8");
    const sheet::WindingAnswer design = sheet::Winding(fields);
    const std::vector<sheet::SweepPoint> points =
        sheet::FrequencySweep(design, {1, 100, 3, true}, MHz);
    const std::string_view columns[] = {"impedance_ohm", "inductance_apparent_uH", "q"};
    const std::string csv = sheet::SweepCsv("frequency_MHz", points, columns);
    std::istringstream lines(csv);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "frequency_MHz,impedance_ohm,inductance_apparent_uH,q");
    std::vector<std::string> rows;
    while (std::getline(lines, line)) rows.push_back(line);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].rfind("1,", 0), 0u);
    EXPECT_EQ(rows[1].rfind("10,", 0), 0u);
    // 100 MHz lies above the resonance: no apparent inductance, an empty cell.
    EXPECT_NE(rows[2].find(",,"), std::string::npos) << rows[2];
    std::string q = std::string(ToUtf8(FloatToStr(points[0].answer.coil.qualityFactor)));
    std::replace(q.begin(), q.end(), ',', '.');
    EXPECT_EQ(rows[0].substr(rows[0].rfind(',') + 1), q);
    EXPECT_EQ(sheet::CommandLineRange({0.5L, 200, 9, true}), "0.5:200:x9");
    EXPECT_EQ(sheet::CommandLineRange({1, 3, 5, false}), "1:3:0.5");
}

}  // namespace

#pragma once
// The coil of a winding answer analysed again across a range of one of its
// inputs: the working frequency, the turns or the pitch, the rest as the
// answer has them. The windows' plots and spirelo-calc's tables of the same
// range show the same numbers: a range's values are made and read as the
// command line makes and reads FROM:TO:xN and FROM:TO:STEP. Qt-free.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "WindingSheet.h"

namespace sheet {

// Count values from `from` to `to`, on a logarithmic scale (FROM:TO:xN) or a
// linear one (step (to − from)/(count − 1), FROM:TO:STEP). The ends are
// numbers that their command-line text gives back exactly.
struct SweepRange {
    long double from;
    long double to;
    std::size_t count;
    bool logarithmic;
};

// Value i of the range, and its text as the command line writes it (full stop).
long double SweepValue(const SweepRange& range, std::size_t i);
std::string CommandLineNumber(long double value);
// The range as the command line takes it: "FROM:TO:xN" or "FROM:TO:STEP".
std::string CommandLineRange(const SweepRange& range);

// One value of a sweep and the answer there.
struct SweepPoint {
    long double value;     // in the sweep's unit, as the command line is given it
    WindingAnswer answer;  // the same coil with that value; its mode that of an analysis
};

// The working frequency across a range in the entry `unit` of the frequency
// list; the turns as plain numbers; the pitch in the answer's length unit,
// read as the sheet reads the field. Values the model refuses are left out.
std::vector<SweepPoint> FrequencySweep(const WindingAnswer& design, const SweepRange& range,
                                       int unit);
std::vector<SweepPoint> TurnsSweep(const WindingAnswer& design, const SweepRange& range);
std::vector<SweepPoint> PitchSweep(const WindingAnswer& design, const SweepRange& range);

// The plots' ranges. The frequency: from a tenth of the working frequency
// (a hundredth of the self-resonance without one) to three times the
// self-resonance, a hundred points a decade with the self-resonance on one of
// them so that the resonance is drawn at its height. The turns: whole turns
// from 1 to twice the design's. The pitch: from close winding to three
// times the overall wire diameter or one and a half times the design's pitch.
SweepRange FrequencyPlotRange(const WindingAnswer& design, int unit);
SweepRange TurnsPlotRange(const WindingAnswer& design);
SweepRange PitchPlotRange(const WindingAnswer& design);

// A sweep as CSV: a header of the swept column's name and the named columns
// (WindingColumns' names), then a row for each point, numbers written as
// spirelo-calc's tables write them and empty where the coil has none.
std::string SweepCsv(std::string_view sweptColumn, const std::vector<SweepPoint>& points,
                     std::span<const std::string_view> columns);

}  // namespace sheet

#pragma once
// What the winding model's analysis, its designs and its search share: the
// checks of an input, the inductances of a coil, and the figures of a wire
// that are the same for every coil wound of it.

#include "Winding.h"

namespace winding::detail {

// The pitch the input winds at (its overall diameter when close-wound).
double PitchOf(const WindingInput& input);

// Refuses a coil that cannot be wound at the pitch (see AnalyseWinding).
void CheckCoil(const WindingInput& input, double pitch);

// L_s with the exact Nagaoka coefficient, Rosa's A and B, and the round-wire inductance.
struct Inductances {
    double currentSheet, a, b, roundWire;
};
Inductances InductancesOf(double turns, double pitch, double sheetDiameter, double bareDiameter);
// The same with Rosa's A (RosaA(pitch, bare diameter)) given: a design asks at
// many turns of one pitch.
Inductances InductancesWithRosaA(double turns, double pitch, double sheetDiameter, double rosaA);

// The copper's figures at the input's temperature and frequency, which depend
// on the wire alone: a design takes them once for both its whole-turn coils,
// the search once for each wire. Never refuses; the analysis checks the input.
struct WireFigures {
    double resistivity;      // Ω·m
    double skinDepth;        // m; NaN without a working frequency
    double skinEffectRatio;  // NaN without a working frequency
};
WireFigures WireFiguresOf(const WindingInput& input);

// AnalyseWinding and DesignWinding with the figures of the input's wire given
// (WireFiguresOf of an input with the same wire, temperature and frequency).
WindingResult AnalyseWinding(const WindingInput& input, const WireFigures& wire);
WindingDesign DesignWinding(double inductance, const WindingInput& input, const WireFigures& wire);

}  // namespace winding::detail

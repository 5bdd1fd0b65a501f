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

// The two parts of DesignWinding, for an input that CheckCoil has passed, a
// positive target and rosaA = RosaA(pitch, bare diameter): the real turns
// whose round-wire inductance is the target (refusing a target that one turn
// exceeds), and the design of those turns, with the coil of the whole turns
// either side whose inductance lies nearer.
long double TurnsFor(double inductance, const WindingInput& input, double pitch, double rosaA);
WindingDesign NearestWholeTurns(double inductance, const WindingInput& input,
                                const WireFigures& wire, double rosaA, long double exact);

// True where the round-wire inductance of one turn (InductancesWithRosaA at
// one turn) certainly lies above 0 and below the target, shown by bounds
// without computing it; false where it cannot be shown so.
bool OneTurnLiesBelow(double inductance, double pitch, double sheetDiameter, double rosaA);

// Refuses turns below 1 or not finite (see AnalyseWinding).
void CheckTurns(const WindingInput& input);

// An analysis in two parts, which a design takes apart: CoilOf gives the
// coil's geometry and inductances with their refusals, for an input that
// CheckCoil and CheckTurns have passed and its inductances l (InductancesOf
// its turns, pitch and sheet diameter); AnalyseRest adds the rest. With
// Figures::Checked it computes only what could refuse the coil, and of that
// nothing it can show finite beforehand: the other figures are left unset.
enum class Figures { All, Checked };
WindingResult CoilOf(const WindingInput& input, double pitch, const Inductances& l);
void AnalyseRest(const WindingInput& input, const WireFigures& wire, WindingResult& r,
                 Figures figures);

}  // namespace winding::detail

#pragma once
// What the winding model's analysis and its designs share: the checks of an
// input and the inductances of a coil.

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

}  // namespace winding::detail

#pragma once
// The winding model: from a round former, a wire and a pitch to the coil one
// winds, with its inductance as a round-wire coil, its wire, its resistance
// with the skin and proximity effects, its Q, its self-capacitance and its
// self-resonance as it is mounted; and the turns, or the pitch, that give a
// wanted inductance. SI units throughout (metres, henries, ohms, farads,
// hertz), taken once from the sheet. Qt-free; the windows and the command
// line share it through the sheet.
//
// The methods and their sources are listed in docs/winding-methods.md.

#include <string_view>
#include <vector>

#include "Copper.h"
#include "RosaCorrection.h"
#include "Wire.h"
#include "WindingError.h"

namespace winding {

// How the coil is connected, which decides how it resonates by itself.
enum class Mounting {
    Free,      // both ends go to the circuit, nothing grounded near (half-wave mode)
    Grounded,  // one end grounded (quarter-wave mode, as a base-fed coil)
};

struct WindingInput {
    double formerDiameter = 0;  // m
    Wire wire{};
    double pitch = 0;         // m; 0 means close-wound (the overall diameter)
    double turns = 0;         // may be fractional; at least 1
    double temperature = 20;  // °C
    double frequency = 0;     // Hz; 0 means no working frequency
    Mounting mounting = Mounting::Free;
    double formerPermittivity = 1;  // relative; 1 for a self-supporting coil
};

enum class WindingWarning {
    FewTurns,               // Rosa's corrections are meant for more than two turns
    WidePitch,              // pitch near or beyond D/2: the correction is outside its intent
    CapacitanceOutOfTable,  // l/D outside Medhurst's table: no Medhurst capacitance, no grounded
                            // resonance
    NearSelfResonance,      // working frequency above a third of the self-resonance
    AboveSelfResonance,     // at or above it: the coil is no inductor there
    ProximityBelowTable,    // the wire is thin for its skin depth: Arnold's table starts above it
    MedhurstResistanceThinWire,   // Medhurst's factor is for wire many skin depths thick: no
                                  // cross-check
    OverallDiameterInterpolated,  // the grade's overall diameter lies between rows of its table
    OverallDiameterExtrapolated,  // ... beyond the rows of its table
};

// The window's and the command's text of a warning (UTF-8, Japanese).
std::string_view WarningText(WindingWarning warning);

struct WindingResult {
    double turns;                 // as used
    double formerDiameter;        // m
    double pitch;                 // m
    double currentSheetDiameter;  // m, former + overall wire diameter
    double length;                // m, N·p
    double lengthToDiameter;      // l / D

    double currentSheetInductance;  // H, exact Nagaoka coefficient
    double rosaA;                   // per turn
    double rosaB;
    double inductance;         // H, round wire: L_s − μ0·a·N·(A + B)
    double correctionPercent;  // (L − L_s) / L_s · 100

    double wireLength;    // m, N·√((πD)² + p²), leads excluded
    double resistivity;   // Ω·m at the temperature
    double dcResistance;  // Ω

    // At the working frequency; NaN when there is none.
    double skinDepth;                // m
    double skinEffectRatio;          // R_ac / R_dc of the wire straight
    double proximityPsi;             // Arnold's Ψ
    double acResistance;             // Ω, skin and proximity effect (Arnold)
    double qualityFactor;            // 2πfL / R_ac
    double qualityFactorSkinOnly;    // 2πfL / (R_dc · skin-effect ratio): a bound no coil reaches
    double medhurstProximityFactor;  // Medhurst's R(coil) / R(wire straight); NaN for thin wire
    double qualityFactorMedhurst;    // 2πfL with Medhurst's resistance, a cross-check
    double apparentInductance;  // H, L / (1 − (f/f_SRF)²); NaN at or above the self-resonance
    // The lumped model at the working frequency (LumpedModel.h): NaN as well
    // where the mounting has no self-resonance.
    double impedance;               // Ω, |Z|
    double impedancePhase;          // rad
    double effectiveQualityFactor;  // Im Z / Re Z

    double selfCapacitance;          // F, Knight, with the former's permittivity
    double selfCapacitanceMedhurst;  // F, Medhurst's H·D; NaN outside his table
    double velocityFactor;           // Knight's helical velocity factor of the free coil
    double selfResonanceFree;        // Hz, free coil (Knight)
    double
        selfResonanceGrounded;  // Hz, grounded coil: 1/(2π√(L·C_Medhurst)); NaN outside the table
    double selfResonance;       // Hz, the one of the input's mounting

    std::vector<WindingWarning> warnings;
};

// Everything above for one coil. EWindingError for a former diameter that is
// not positive, a pitch below the overall wire diameter (turns would overlap),
// fewer than one turn, a negative frequency, a temperature outside copper's
// linear range or a former permittivity below 1; EOverflow for inputs whose
// results do not fit the double format.
WindingResult AnalyseWinding(const WindingInput& input);

struct WindingDesign {
    double exactTurns;      // the real N whose round-wire inductance is the target
    WindingResult nearest;  // the whole-turn coil nearest the target inductance
};

// The turns for a wanted inductance with the input's former, wire, pitch,
// temperature and frequency (input.turns is ignored), solved with the
// round-wire inductance; then the whole number of turns (at least 1) whose
// inductance lies nearest the target. EWindingError for an inductance that is
// not positive or that one turn already exceeds.
WindingDesign DesignWinding(double inductance, const WindingInput& input);

// The pitch that gives a wanted inductance with the input's whole number of
// turns (input.pitch is ignored), and that coil. EWindingError where even
// close winding gives less than the target, or where the pitch would have to
// pass the coil's diameter.
WindingResult DesignPitch(double inductance, const WindingInput& input);

// ---- Self-capacitance -------------------------------------------------------

// Medhurst's H (pF per cm of diameter) for l/D from 0.1 to 50, linear between
// his tabulated points; std::nullopt outside.
std::optional<double> MedhurstH(double lengthToDiameter);

}  // namespace winding

#pragma once
// The winding model: from a round former, a wire and a pitch to the coil one
// winds, with its inductance as a round-wire coil, its wire, its resistance,
// its Q and its self-capacitance; and the turns that give a wanted
// inductance. SI units throughout (metres, henries, ohms, farads, hertz),
// except where a name says millimetres. Qt-free; the windows and the command
// line share it through the sheet.
//
// The methods and their sources are listed in docs/winding-methods.md.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "KaBase.h"

namespace winding {

// A winding input the model refuses (a pitch below the wire, a gauge that does
// not exist, ...). Part of the toolkit's standard error family; the message is
// a narrow UTF-8 text to show as it is.
class EWindingError : public kaexception {
public:
    using kaexception::kaexception;
};

// ---- Wire -----------------------------------------------------------------

enum class GaugeSystem { AWG, SWG };

// A gauge number: AWG 0000 is -3, 000 is -2, 00 is -1; SWG 7/0 is -6 ... 1/0
// is 0.
struct WireGauge {
    GaugeSystem system;
    int number;
};

// Bare diameter in millimetres. AWG by its defining formula
// 0.127 mm · 92^((36 − n)/39), for 0000 (−3) to 56; SWG from the British
// Standard Wire Gauge table, 7/0 (−6) to 50. EWindingError outside.
double GaugeDiameterMm(const WireGauge& gauge);

// Reads a gauge name, letters in either case, no spaces: "awg24", "awg0",
// "awg00" … "awg0000", "awg2/0" … "awg4/0"; "swg24", "swg0", "swg00" …
// "swg0000000", "swg1/0" … "swg7/0". Text that does not begin with "awg" or
// "swg" is not a gauge name (std::nullopt; the caller reads it as a number);
// text that does but is malformed or out of range is refused (EWindingError).
std::optional<WireGauge> ParseWireGauge(std::string_view text);

enum class EnamelGrade { None, Grade1, Grade2, Grade3 };

// The maximum overall diameter (mm) of IEC 60317-0-1 for a nominal conductor
// diameter (mm) and grade, from the rows of its table the program holds
// (0.040 mm to 0.170 mm); the bare diameter for EnamelGrade::None.
// EWindingError for a diameter or grade the table does not hold.
double EnamelledDiameterMm(double bareMm, EnamelGrade grade);

struct Wire {
    double bareDiameter;     // copper, m
    double overallDiameter;  // over the enamel, m
};

// Both from millimetres: the overall diameter from the grade's table, or
// typed. Refuses a diameter that is not positive and an overall diameter
// below the bare one.
Wire MakeWire(double bareMm, EnamelGrade grade);
Wire MakeWireWithOverallDiameter(double bareMm, double overallMm);

// ---- Copper ---------------------------------------------------------------

// Annealed copper (IACS): 1.7241e-8 Ω·m at 20 °C, 0.00393 per kelvin.
inline constexpr double kCopperResistivity20 = 1.7241e-8;
inline constexpr double kCopperTemperatureCoefficient = 0.00393;
double CopperResistivity(double temperatureCelsius);

// δ = √(ρ / (π f μ0)), metres.
double SkinDepth(double resistivity, double frequency);

// R_ac / R_dc of a straight round wire of radius r at skin depth δ, exact:
// Re[(kr/2) J0(kr)/J1(kr)], k = (1 − j)/δ. Tends to 1 at low frequency and to
// r/(2δ) + 1/4 at high frequency.
double SkinEffectRatio(double radius, double skinDepth);

// ---- Rosa's round-wire corrections ------------------------------------------

// Self-inductance correction of one turn: 5/4 − ln(2p/d), d the bare diameter.
double RosaA(double pitch, double bareDiameter);

// Mutual-inductance correction for N turns: Rosa's sum over all pairs of
// turns, in closed form (2/N)[ln G(N+1) + ¾N(N−1) − ½N² ln N] with Barnes'
// G; 0 for one turn. For fractional N the same closed form continues it.
// EWindingError for N < 1.
double RosaB(double turns);

// ---- The coil -------------------------------------------------------------

struct WindingInput {
    double formerDiameter = 0;        // m
    Wire wire{};
    double pitch = 0;                 // m; 0 means close-wound (the overall diameter)
    double turns = 0;                 // may be fractional; at least 1
    double temperature = 20;          // °C
    double frequency = 0;             // Hz; 0 means no working frequency
};

enum class WindingWarning {
    FewTurns,                  // Rosa's corrections are meant for more than two turns
    WidePitch,                 // pitch near or beyond D/2: the correction is outside its intent
    CapacitanceOutOfTable,     // l/D outside Medhurst's table: no self-capacitance
    LongCoilResonance,         // l/D > 2: the measured self-resonance lies well above the estimate
    NearSelfResonance,         // working frequency within 20 % below the self-resonance
    AboveSelfResonance,        // at or above it: the coil is no inductor there
    ProximityNotIncluded,      // AC resistance holds the skin effect of a straight wire only
};

// The window's and the command's text of a warning (UTF-8, Japanese).
std::string_view WarningText(WindingWarning warning);

struct WindingResult {
    double turns;                    // as used
    double pitch;                    // m
    double currentSheetDiameter;     // m, former + overall wire diameter
    double length;                   // m, N·p
    double lengthToDiameter;         // l / D

    double currentSheetInductance;   // H, exact Nagaoka coefficient
    double rosaA;                    // per turn
    double rosaB;
    double inductance;               // H, round wire: L_s − μ0·a·N·(A + B)
    double correctionPercent;        // (L − L_s) / L_s · 100

    double wireLength;               // m, N·√((πD)² + p²), leads excluded
    double resistivity;              // Ω·m at the temperature
    double dcResistance;             // Ω

    // At the working frequency; NaN when there is none.
    double skinDepth;                // m
    double skinEffectRatio;          // R_ac / R_dc, skin effect only
    double acResistance;             // Ω, skin effect only
    double qualityFactor;            // 2πfL / R_ac: an upper bound (no proximity effect)

    // Medhurst; NaN outside his table (with CapacitanceOutOfTable).
    double selfCapacitance;          // F
    double selfResonance;            // Hz, 1/(2π√(L·C))

    std::vector<WindingWarning> warnings;
};

// Everything above for one coil. EWindingError for a former diameter that is
// not positive, a pitch below the overall wire diameter (turns would overlap),
// fewer than one turn, a negative frequency or a temperature below absolute
// zero.
WindingResult AnalyseWinding(const WindingInput& input);

struct WindingDesign {
    double exactTurns;       // the real N whose round-wire inductance is the target
    WindingResult nearest;   // the whole-turn coil nearest the target inductance
};

// The turns for a wanted inductance with the input's former, wire, pitch,
// temperature and frequency (input.turns is ignored), solved with the
// round-wire inductance; then the whole number of turns (at least 1) whose
// inductance lies nearest the target. EWindingError for an inductance that is
// not positive or that one turn already exceeds.
WindingDesign DesignWinding(double inductance, const WindingInput& input);

// ---- Self-capacitance -------------------------------------------------------

// Medhurst's H (pF per cm of diameter) for l/D from 0.1 to 50, linear between
// his tabulated points; std::nullopt outside.
std::optional<double> MedhurstH(double lengthToDiameter);

}  // namespace winding

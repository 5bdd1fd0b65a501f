#pragma once
// The wire of a winding: its bare diameter from a gauge or in metres, and its
// overall diameter over the enamel from the grade's table of IEC 60317-0-1 or
// as typed. SI units (metres). The sources are in docs/winding-methods.md.

#include <optional>
#include <string_view>

#include "WindingError.h"

namespace winding {

enum class GaugeSystem { AWG, SWG };

// A gauge number: AWG 0000 is -3, 000 is -2, 00 is -1; SWG 7/0 is -6 ... 1/0
// is 0.
struct WireGauge {
    GaugeSystem system;
    int number;
};

// Bare diameter in metres. AWG by its defining formula
// 0.127 mm · 92^((36 − n)/39), for 0000 (−3) to 56; SWG from the British
// Standard Wire Gauge table, 7/0 (−6) to 50. EWindingError outside.
double GaugeDiameter(const WireGauge& gauge);

// Reads a gauge name, letters in either case, no spaces: "awg24", "awg0",
// "awg00" … "awg0000", "awg2/0" … "awg4/0"; "swg24", "swg0", "swg00" …
// "swg0000000", "swg1/0" … "swg7/0". Text that does not begin with "awg" or
// "swg" is not a gauge name (std::nullopt; the caller reads it as a number);
// text that does but is malformed or out of range is refused (EWindingError).
std::optional<WireGauge> ParseWireGauge(std::string_view text);

enum class EnamelGrade { None, Grade1, Grade2, Grade3 };

// Where an overall diameter comes from.
enum class OverallDiameterSource {
    Bare,          // no enamel
    Table,         // a row of the grade's table
    Interpolated,  // between two rows of the grade's table
    Extrapolated,  // beyond the grade's first or last row
    Typed,         // given by the user
};

struct OverallDiameter {
    double value;  // m
    OverallDiameterSource source;
};

// The bare diameters for which a grade gives an overall diameter: every AWG
// and SWG size and more (m).
inline constexpr double kEnamelledFrom = 0.010e-3;
inline constexpr double kEnamelledTo = 13e-3;

// The maximum overall diameter of IEC 60317-0-1 for a bare diameter (m) and
// grade: the table's value where it has a row for the diameter; between its
// rows, the grade's increase over the bare diameter interpolated as a power of
// the diameter through the two neighbouring rows; beyond them, extrapolated as
// the power through the end row and the row nearest a factor of two inside;
// in both cases rounded to the table's 0.001 mm. The bare diameter for
// EnamelGrade::None. EWindingError outside kEnamelledFrom … kEnamelledTo.
OverallDiameter EnamelledDiameter(double bare, EnamelGrade grade);

struct Wire {
    double bareDiameter;     // copper, m
    double overallDiameter;  // over the enamel, m
    OverallDiameterSource overallSource = OverallDiameterSource::Typed;
};

// Both in metres: the overall diameter from the grade's table, or typed.
// Refuses a diameter that is not positive and an overall diameter below the
// bare one.
Wire MakeWire(double bare, EnamelGrade grade);
Wire MakeWireWithOverallDiameter(double bare, double overall);

}  // namespace winding

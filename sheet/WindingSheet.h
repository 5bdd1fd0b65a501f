#pragma once
// The winding design on the sheet: the winding window's and spirelo-calc's
// "winding" command's fields read by the program's field rules, the model's
// result, and the texts both show of it. Qt-free.
//
// Fields (FieldNames.h; all texts, a length in the unit of the list
// "length-unit": mm, in or mil, mm when not set):
//   "former"       former diameter, a length
//   "wire"         bare wire diameter, a length, or a gauge name ("awg24", "swg24")
//   "enamel"       none | grade1 | grade2 | grade3 (any letter case; empty or
//                  not set: grade1), or
//   "wire-outer"   the overall diameter over the enamel, a length (read when
//                  set and not empty; then "enamel" is not read)
//   "turns"        turns (a real number), and/or
//   "inductance"   the wanted inductance in the list "inductance-unit": with
//                  the turns, the pitch is designed for it; without, the turns
//   "pitch"        a length; empty or 0 means close-wound; not read when the
//                  pitch is designed
//   "frequency"    in the list "frequency-unit"; empty means none
//   "temperature"  °C; empty means 20 °C
//   "mounting"     free | grounded; empty or not set: free
//   "former-permittivity"  the former's relative permittivity, or a material
//                  (air, ptfe, polyethylene, polystyrene); empty: air
// They are read in this order, so the first bad field in it is the one named;
// a refusal of the model names the field of the quantity it concerns.
// Lengths and values are taken into SI once, here; a positive value that the
// double format cannot hold ends with the underflow or overflow fault.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Fields.h"
#include "Winding.h"

namespace sheet {

enum class WindingMode {
    Analysis,     // the turns given
    TurnsDesign,  // the turns for the wanted inductance
    PitchDesign,  // the pitch for the wanted inductance with the turns given
};

struct WindingAnswer {
    WindingMode mode;
    winding::WindingResult coil;       // the coil (the nearest whole-turn coil of a turns design)
    double bareDiameter;               // m
    double overallDiameter;            // m
    std::optional<double> exactTurns;  // a turns design's real solution
    std::optional<double> wantedInductance;  // H, a design's target
    double temperature;                      // °C
    double frequency;                        // Hz; 0 when none
    winding::Mounting mounting;
    double formerPermittivity;
    int lengthUnit = 0;  // the length list's entry the lengths are shown in: 0 mm, 1 in, 2 mil
};

// Reads the fields and analyses the coil, or designs it for the inductance.
// The field rules' errors (EConvertError, the fault kinds), a field the rules
// refuse (EWindingError: an unknown enamel grade or gauge) and the model's
// refusals pass to the caller; Fields::FailedField names the field at fault.
WindingAnswer Winding(const Fields& in);

// One output column: its name and its value (NaN when there is none).
struct WindingColumn {
    std::string_view name;
    double value;
};

// What decides which columns a table has: whether a working frequency is
// given and whether the turns are designed.
struct WindingColumnSet {
    bool frequency;
    bool turnsDesign;
};
WindingColumnSet ColumnSetOf(const WindingAnswer& answer);

// The numeric columns of spirelo-calc's table, in its order: former_mm …
// dc_resistance_ohm, those at a working frequency (skin_depth_mm,
// ac_resistance_ohm, q, q_skin_only, q_medhurst, inductance_apparent_uH,
// and the lumped model's impedance_ohm, phase_deg, q_effective),
// self_capacitance_pF … former_permittivity. NaN values where the answer has
// none (an empty probe answer gives the names). The lengths are in the
// answer's length unit, their names ending in it (former_in, skin_depth_mil);
// the wire's length stays in metres.
std::vector<WindingColumn> WindingColumns(const WindingAnswer& answer, WindingColumnSet set);
inline std::vector<WindingColumn> WindingColumns(const WindingAnswer& answer)
{
    return WindingColumns(answer, ColumnSetOf(answer));
}

// The mounting's name as the field takes it ("free", "grounded").
std::string_view MountingName(winding::Mounting mounting);

// The warnings' texts (UTF-8), in the model's order.
std::vector<std::string> WindingWarnings(const WindingAnswer& answer);

// A number as the result's lines write it: five significant digits with the
// program's decimal separator, a dash for none.
std::u16string WindingFigure(double value);

// The result as the lines a user copies (labels in the language in use,
// numbers to five significant digits with the program's decimal separator,
// lengths in the answer's length unit and the wire's in metres), warnings
// excluded.
std::u16string WindingBlock(const WindingAnswer& answer);

}  // namespace sheet

#include "WindingCommand.h"

#include <algorithm>

#include "WindingFields.h"
#include "WindingReaders.h"
#include "WindingSheet.h"

namespace {

using sheet::Field;

std::vector<NamedField> Calculate(const Inputs& in)
{
    const sheet::WindingAnswer answer = sheet::Winding(in);
    return WindingFields(answer, sheet::ColumnSetOf(answer));
}

// The sheet's columns: those of a working frequency only when one is given,
// turns_real only when the turns are designed; the lengths named by their unit.
std::vector<std::string> Columns(const std::vector<std::string_view>& given, const Inputs& units)
{
    const auto isGiven = [&](std::string_view name) {
        return std::find(given.begin(), given.end(), name) != given.end();
    };
    return WindingColumnNames(
        {isGiven(Field::frequency), isGiven(Field::inductance) && !isGiven(Field::turns)},
        sheet::windingfields::LengthUnit(units));
}

std::u16string Unused(const Inputs&) { return {}; }

}  // namespace

Command WindingCommand()
{
    Command command{
        .name = "winding",
        .summary =
            "winding design of a round coil: turns, pitch or inductance, wire, resistance, Q and "
            "self-resonance",
        .values =
            {
                {Field::former, Reading::Length, Field::lengthUnit, false,
                 "diameter of the round former, in the unit of --length-unit"},
                {Field::wire,
                 Reading::Text,
                 {},
                 false,
                 "bare wire diameter in the unit of --length-unit, or a gauge name such as awg24 "
                 "or swg24"},
                {Field::enamel,
                 Reading::Text,
                 {},
                 true,
                 "enamel by IEC 60317-0-1's maximum overall diameter: none, grade1 (the default), "
                 "grade2 or "
                 "grade3; not with --wire-outer"},
                {Field::wireOuter, Reading::Length, Field::lengthUnit, true,
                 "overall wire diameter over the enamel, in the unit of --length-unit; not with "
                 "--enamel"},
                {Field::turns,
                 Reading::RealTurns,
                 {},
                 true,
                 "number of turns, a real number; with --inductance, the pitch is designed for it"},
                {Field::inductance, Reading::WithUnit, Field::inductanceUnit, true,
                 "the inductance wanted, in the unit of --inductance-unit: without --turns the "
                 "turns are "
                 "designed for it (the real solution and the nearest whole-turn coil are shown); "
                 "with "
                 "--turns, the pitch"},
                {Field::pitch, Reading::Text, Field::lengthUnit, true,
                 "winding pitch in the unit of --length-unit; 0 or not given: close-wound (the "
                 "overall "
                 "wire diameter); not with both --turns and --inductance"},
                {Field::frequency, Reading::WithUnit, Field::frequencyUnit, true,
                 "working frequency, in the unit of --frequency-unit, for the skin depth, AC "
                 "resistance, Q "
                 "and the apparent inductance"},
                {Field::temperature,
                 Reading::Text,
                 {},
                 true,
                 "copper temperature in degrees Celsius, -100 to 200 (default 20)",
                 "C"},
                {Field::mounting,
                 Reading::Text,
                 {},
                 true,
                 "free (both ends to the circuit, the default) or grounded (one end grounded): "
                 "decides "
                 "which self-resonance self_resonance_MHz gives"},
                {Field::formerPermittivity,
                 Reading::Text,
                 {},
                 true,
                 "relative permittivity of the former, a number of at least 1 or air, ptfe, "
                 "polyethylene, "
                 "polystyrene (default 1, air: a self-supporting coil)"},
            },
        .turnsOrPitch = false,
        .units = {{Field::inductanceUnit, UnitKind::Inductance},
                  {Field::frequencyUnit, UnitKind::Frequency},
                  {Field::lengthUnit, UnitKind::Length}},
        .result = {"winding", {}, {}},
        .catching = reports::Catching::Handler,
        .exact = false,
        .calculate = Unused,
        .exclusive = {{Field::enamel, Field::wireOuter}},
        .oneOrBoth = {{Field::turns, Field::inductance}},
        .resultColumns = Columns,
        .calculateFields = Calculate,
        .resultNotes =
            "The columns from skin_depth_mm to q_effective come with --frequency only,\n"
            "turns_real with --inductance without --turns. ac_resistance_ohm and q\n"
            "include the proximity effect of the neighbouring turns (Arnold 1951);\n"
            "q_skin_only leaves it out (a bound no coil reaches), q_medhurst takes it\n"
            "from Medhurst's 1947 factor (a cross-check, for wire many skin depths thick).\n"
            "inductance_apparent_uH is L / (1 - (f/f0)^2) below the self-resonance f0.\n"
            "impedance_ohm, phase_deg and q_effective (Im Z / Re Z) are those of the coil\n"
            "as a lumped circuit: L and ac_resistance_ohm in series, in parallel with the\n"
            "capacitance that resonates with L at self_resonance_MHz. A logarithmic sweep,\n"
            "--frequency 1:100:x50, gives them across a band.\n"
            "self_capacitance_pF is Knight's (2016) with the former's permittivity,\n"
            "self_capacitance_medhurst_pF Medhurst's; self_resonance_MHz is that of the\n"
            "mounting: free (Knight's helical velocity factor) or grounded (Medhurst's\n"
            "lumped estimate), both given as self_resonance_free_MHz and\n"
            "self_resonance_grounded_MHz. warnings is a list in JSON and one cell joined\n"
            "with \"; \" in CSV and TSV. One calculation prints the header and its one row\n"
            "(CSV unless --format). With --length-unit in or mil the lengths are given and\n"
            "shown in that unit, their columns named by it (given_former_in, former_in,\n"
            "skin_depth_mil, ...); wire_length_m stays in metres.\n",
        .designFile = true,
    };
    return command;
}

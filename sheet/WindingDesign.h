#pragma once
// A winding design as one keeps it: the inputs of the winding window's design
// page (and of spirelo-calc's winding command) as values in SI units, with
// the names of the wire gauge, enamel grade, mounting and former material
// where those were chosen, and the unit lists chosen for display. It goes to
// and from the fields the sheet reads, so that a design saved from one front
// end calculates the same coil in the other. Qt-free.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "Fields.h"
#include "WindingSheet.h"

namespace sheet {

struct WindingDesign {
    WindingMode mode = WindingMode::Analysis;
    double formerDiameter = 0;                 // m
    std::string formerMaterial = "air";        // a key of winding::kFormerMaterials, or empty when
    std::optional<double> formerPermittivity;  // the permittivity is typed
    std::string wireGauge;                  // "awg24", "swg2/0"; empty when the diameter is typed
    double bareDiameter = 0;                // m (the gauge's, when a gauge is named)
    std::string enamel = "grade1";          // none | grade1 | grade2 | grade3, or empty when
    std::optional<double> overallDiameter;  // the overall diameter is typed, m
    std::optional<double> turns;            // given: Analysis and PitchDesign
    std::optional<double> inductance;       // H, wanted: TurnsDesign and PitchDesign
    double pitch = 0;                       // m, 0 close-wound; not read by PitchDesign
    std::optional<double> frequency;        // Hz; none when not set
    double temperature = 20;                // °C
    std::string mounting = "free";          // free | grounded
    int inductanceUnit = -1;                // entries of the unit lists (FieldText.h);
    int frequencyUnit = -1;                 // -1 the list's initial one
    int lengthUnit = 0;                     // the lengths' entry: 0 mm, 1 in, 2 mil
};

// The fields of the winding, in the sheet's reading order.
inline constexpr std::array windingFields = {Field::former,
                                             Field::wire,
                                             Field::enamel,
                                             Field::wireOuter,
                                             Field::turns,
                                             Field::inductance,
                                             Field::pitch,
                                             Field::frequency,
                                             Field::temperature,
                                             Field::mounting,
                                             Field::formerPermittivity};

// The design that fields hold, given the answer that Winding(in) gave for
// them (so the fields are known to be readable); the values are those the
// calculation took.
WindingDesign DesignOf(const Fields& in, const WindingAnswer& answer);

// The fields that hold the design, as the window hands them to the sheet: only
// those the mode reads, each value in the shortest text (with the decimal
// separator in use) that the sheet reads back as the same double, lengths in
// the design's length unit and the inductance and frequency in theirs. A
// pitch of 0 and no frequency are empty texts.
Fields FieldsOf(const WindingDesign& design);

// The ASCII names of the unit lists' entries as the file and the command line
// give them: mH uH nH, Hz kHz MHz, mm in mil (index -1: the initial entry's).
std::string_view UnitName(UnitKind kind, int index);
std::optional<int> UnitIndexOf(UnitKind kind, std::string_view name);

// The mode's name in the design file: turns-given, turns-designed, pitch-designed.
std::string_view ModeName(WindingMode mode);
std::optional<WindingMode> ModeOf(std::string_view name);

}  // namespace sheet

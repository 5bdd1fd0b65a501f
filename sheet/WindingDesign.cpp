/*
 * Converts a winding design between the texts of its fields and a WindingDesign of plain values,
 * and maps units and modes to fixed names and back. DesignOf takes the fields together with the
 * answer to them. FieldsOf goes the other way through ShortestText, which tries more and more
 * digits against a field's reader until the same double comes back. The mode decides what FieldsOf
 * leaves out: the inductance in Analysis, the turns in TurnsDesign, the pitch in PitchDesign.
 */
#include "WindingDesign.h"

#include <charconv>

#include "DecimalSeparator.h"
#include "SelfResonance.h"
#include "Utf8.h"
#include "Wire.h"
#include "WindingReaders.h"

namespace sheet {

namespace {

using namespace windingfields;

// A value rounded to `precision` significant digits, as a person types it:
// plain decimals from 1e-5 to below 1e16, the exponent form beyond; no
// trailing zeros.
std::string Decimal(long double value, int precision)
{
    // The scientific form has one digit before its point, so digits and exponent can be taken
    // apart and laid out anew. 0.00125 at precision 3 gives 1.25e-03, hence the digits 125 and the
    // exponent -3.
    char buffer[64];
    const char* const end = std::to_chars(buffer, buffer + sizeof buffer, value,
                                          std::chars_format::scientific, precision - 1)
                                .ptr;
    const std::string_view scientific(buffer, std::size_t(end - buffer));
    const std::size_t e = scientific.find('e');
    const bool negative = scientific.front() == '-';
    std::string digits;
    for (const char c : scientific.substr(0, e))
        if (c >= '0' && c <= '9') digits += c;
    int exponent = 0;
    // from_chars takes a minus but no plus. Without the skip, e+04 would leave exponent at 0.
    std::from_chars(scientific.data() + e + 1 + (scientific[e + 1] == '+'),
                    scientific.data() + scientific.size(), exponent);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    std::string out = negative ? "-" : "";
    if (exponent < -5 || exponent >= 16) {
        // to_string writes the exponent with no plus and no leading zero, as in 1.5e20 or 1.5e-7.
        out += digits.substr(0, 1);
        if (digits.size() > 1) out += '.' + digits.substr(1);
        return out + 'e' + std::to_string(exponent);
    }
    // Exponent -3 needs two zeros after the point, so 125 becomes 0.00125.
    if (exponent < 0) return out + "0." + std::string(std::size_t(-exponent - 1), '0') + digits;
    // The count of digits before the point. 254 with exponent 4 is filled up to 25400; 125 with
    // exponent 1 is split into 12.5.
    const std::size_t whole = std::size_t(exponent) + 1;
    if (digits.size() <= whole) return out + digits + std::string(whole - digits.size(), '0');
    return out + digits.substr(0, whole) + '.' + digits.substr(whole);
}

// The shortest text of `shown` (the value in the field's unit) that `read`
// takes back to exactly `value`; 21 digits, enough for any extended value,
// when no shorter one does.
template <class Read>
std::u16string ShortestText(double value, long double shown, Read&& read)
{
    // Declared outside the loop so that the last, longest text is still there to return when no
    // precision reads back equal.
    std::u16string text;
    for (int precision = 1; precision <= 21; ++precision) {
        text.clear();
        for (const char c : Decimal(shown, precision))
            text += c == '.' ? DecimalSeparator() : char16_t(c);
        try {
            if (read(text) == value) return text;
        } catch (...) {
            // Not a text the field takes back (an underflow on the way): more digits.
        }
    }
    return text;
}

// DesignOf reads the former with the same LengthOf, so a text written here brings back the same
// metres there.
std::u16string LengthText(double metres, int unit)
{
    return ShortestText(metres, fieldtext::LengthInExtended(metres, unit),
                        [unit](std::u16string_view text) { return LengthOf(text, unit); });
}

std::u16string RealText(double value)
{
    return ShortestText(value, value,
                        [](std::u16string_view text) { return fieldtext::Real(text).ToDouble(); });
}

std::u16string UnitText(double si, UnitKind kind, int index)
{
    // The division is in long double, so that shown has digits beyond those of a double. The
    // reader multiplies by the same factor and rounds to double only at the end.
    const double factor = InputFactor(kind, index);
    return ShortestText(si, si / static_cast<long double>(factor), [&](std::u16string_view text) {
        const Extended typed = fieldtext::Real(text);
        return NotUnderflowed(typed, (typed * factor).ToDouble());
    });
}

// An index outside the list, negative or too large, becomes the list's initial entry.
int ListEntry(UnitKind kind, int index)
{
    const UnitList& list = UnitsOf(kind);
    return index < 0 || index >= int(list.entries.size()) ? list.initialIndex : index;
}

std::string_view GradeName(winding::EnamelGrade grade)
{
    switch (grade) {
    case winding::EnamelGrade::None:
        return "none";
    case winding::EnamelGrade::Grade1:
        return "grade1";
    case winding::EnamelGrade::Grade2:
        return "grade2";
    case winding::EnamelGrade::Grade3:
        return "grade3";
    }
    // Reached only by a value that is none of the enumerators.
    return "grade1";
}

// A field that is set but holds just blanks counts as not typed.
bool Typed(const Fields& in, Field field) { return in.Has(field) && !Blank(in.Text(field)); }

}  // namespace

// The answer must come from these same fields, since the design mixes both: names and some numbers
// are read from the texts again, the rest is taken from the answer.
WindingDesign DesignOf(const Fields& in, const WindingAnswer& answer)
{
    WindingDesign design;
    design.mode = answer.mode;
    design.lengthUnit = LengthUnit(in);
    design.formerDiameter = LengthOf(in.Text(Field::former), design.lengthUnit);
    const std::u16string& wire = in.Text(Field::wire);
    // A gauge is kept by name beside its diameter, so that FieldsOf can write the name back
    // instead of a length.
    if (winding::ParseWireGauge(ToUtf8(wire))) design.wireGauge = Lower(wire);
    design.bareDiameter = answer.bareDiameter;
    // A typed outer diameter takes the place of the enamel grade. FieldsOf makes the same choice
    // by whether overallDiameter is set.
    if (Typed(in, Field::wireOuter)) {
        design.enamel.clear();
        design.overallDiameter = answer.overallDiameter;
    } else {
        design.enamel = GradeName(Grade(in.Text(Field::enamel)));
    }
    // In TurnsDesign the turns are the result, so whatever text their field holds is neither read
    // nor able to fail.
    if (answer.mode != WindingMode::TurnsDesign)
        design.turns = fieldtext::Real(in.Text(Field::turns)).ToDouble();
    design.inductance = answer.wantedInductance;
    if (answer.mode != WindingMode::PitchDesign && Typed(in, Field::pitch))
        design.pitch = Pitch(in, answer.overallDiameter);
    // A frequency of 0 or less is not stored, and FieldsOf then writes a blank.
    if (answer.frequency > 0) design.frequency = answer.frequency;
    design.temperature = answer.temperature;
    design.mounting = MountingName(answer.mounting);
    const std::u16string& former = in.Text(Field::formerPermittivity);
    // Blank means air and a known name is stored as its key. Any other text is taken as a number:
    // the name is emptied and the answer's permittivity stored.
    if (Blank(former)) {
        design.formerMaterial = "air";
    } else if (const auto material = winding::FindFormerMaterial(ToUtf8(former))) {
        design.formerMaterial = material->key;
    } else {
        design.formerMaterial.clear();
        design.formerPermittivity = answer.formerPermittivity;
    }
    design.inductanceUnit = ListEntry(UnitKind::Inductance, in.Unit(Field::inductanceUnit));
    design.frequencyUnit = ListEntry(UnitKind::Frequency, in.Unit(Field::frequencyUnit));
    return design;
}

Fields FieldsOf(const WindingDesign& design)
{
    Fields fields;
    // Settled once and used for both the list and the texts, so that a length is written in the
    // unit the list shows.
    const int unit = ListEntry(UnitKind::Length, design.lengthUnit);
    fields.SetUnit(Field::lengthUnit, unit);
    fields.Set(Field::former, LengthText(design.formerDiameter, unit));
    fields.Set(Field::wire, design.wireGauge.empty() ? LengthText(design.bareDiameter, unit)
                                                     : FromUtf8(design.wireGauge));
    if (design.overallDiameter)
        fields.Set(Field::wireOuter, LengthText(*design.overallDiameter, unit));
    else
        fields.Set(Field::enamel, FromUtf8(design.enamel));
    if (design.mode != WindingMode::TurnsDesign && design.turns)
        fields.Set(Field::turns, RealText(*design.turns));
    if (design.mode != WindingMode::Analysis && design.inductance)
        fields.Set(Field::inductance,
                   UnitText(*design.inductance, UnitKind::Inductance, design.inductanceUnit));
    fields.SetUnit(Field::inductanceUnit, ListEntry(UnitKind::Inductance, design.inductanceUnit));
    // A pitch of 0 becomes a blank text, which DesignOf takes as no pitch typed.
    if (design.mode != WindingMode::PitchDesign)
        fields.Set(Field::pitch,
                   design.pitch == 0 ? std::u16string() : LengthText(design.pitch, unit));
    fields.Set(Field::frequency, design.frequency ? UnitText(*design.frequency, UnitKind::Frequency,
                                                             design.frequencyUnit)
                                                  : std::u16string());
    fields.SetUnit(Field::frequencyUnit, ListEntry(UnitKind::Frequency, design.frequencyUnit));
    fields.Set(Field::temperature, RealText(design.temperature));
    fields.Set(Field::mounting, FromUtf8(design.mounting));
    // A stored number wins over the material's name.
    fields.Set(Field::formerPermittivity, design.formerPermittivity
                                              ? RealText(*design.formerPermittivity)
                                              : FromUtf8(design.formerMaterial));
    return fields;
}

namespace {

struct NamedUnit {
    UnitKind kind;
    int index;
    std::string_view name;
};

// index is the entry's position in its kind's unit list, so the rows must follow that list's
// order.
constexpr NamedUnit unitNames[] = {
    {UnitKind::Inductance, 0, "mH"}, {UnitKind::Inductance, 1, "uH"},
    {UnitKind::Inductance, 2, "nH"}, {UnitKind::Frequency, 0, "Hz"},
    {UnitKind::Frequency, 1, "kHz"}, {UnitKind::Frequency, 2, "MHz"},
    {UnitKind::Length, 0, "mm"},     {UnitKind::Length, 1, "in"},
    {UnitKind::Length, 2, "mil"},
};

}  // namespace

std::string_view UnitName(UnitKind kind, int index)
{
    // Done before the search, so an index out of range gives the initial unit's name. A kind with
    // no rows, such as Capacitance, gives an empty name.
    index = ListEntry(kind, index);
    for (const NamedUnit& unit : unitNames)
        if (unit.kind == kind && unit.index == index) return unit.name;
    return {};
}

// The name must match in case, and the kind must match too: mm asked for as a Frequency gives
// nullopt.
std::optional<int> UnitIndexOf(UnitKind kind, std::string_view name)
{
    for (const NamedUnit& unit : unitNames)
        if (unit.kind == kind && unit.name == name) return unit.index;
    return std::nullopt;
}

namespace {

// Both lookups below use this one table, so a mode's name leads back to the same mode as long as
// the names differ.
constexpr std::pair<WindingMode, std::string_view> modeNames[] = {
    {WindingMode::Analysis, "turns-given"},
    {WindingMode::TurnsDesign, "turns-designed"},
    {WindingMode::PitchDesign, "pitch-designed"},
};

}  // namespace

std::string_view ModeName(WindingMode mode)
{
    for (const auto& [each, name] : modeNames)
        if (each == mode) return name;
    return {};
}

// An unknown name gives nullopt, leaving the caller to choose between a default and an error.
std::optional<WindingMode> ModeOf(std::string_view name)
{
    for (const auto& [mode, each] : modeNames)
        if (each == name) return mode;
    return std::nullopt;
}

}  // namespace sheet

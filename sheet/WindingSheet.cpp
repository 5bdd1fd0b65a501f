/*
 * Runs the winding model on the fields of a design and presents its answer. Winding reads the
 * fields, chooses one of three calculations by which of turns and inductance are filled in, and
 * returns a WindingAnswer in SI units that also remembers the length unit. WindingColumns and
 * WindingBlock then convert that answer to display units, as named numbers and as translated text.
 * A refusal by the model is traced back to a field before it leaves Winding, so the caller can
 * point to the entry at fault.
 */
#include "WindingSheet.h"

#include <array>
#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "FieldText.h"
#include "NumberFormatting.h"
#include "SelfResonance.h"
#include "Translation.h"
#include "Utf8.h"
#include "WindingReaders.h"

namespace sheet {

namespace {

using namespace windingfields;

// The field of the quantity a refusal of the model concerns.
Field FieldOf(winding::WindingQuantity quantity, const Fields& in)
{
    using Q = winding::WindingQuantity;
    switch (quantity) {
    case Q::Former:
        return Field::former;
    case Q::Wire:
        return Field::wire;
    case Q::OverallDiameter:
        // The overall diameter comes from the outer diameter field when it is filled in and
        // otherwise from the enamel grade. This test must stay the same as the one in Winding, or
        // the wrong field is blamed.
        return in.Has(Field::wireOuter) && !Blank(in.Text(Field::wireOuter)) ? Field::wireOuter
                                                                             : Field::enamel;
    case Q::Pitch:
        return Field::pitch;
    case Q::Turns:
        return Field::turns;
    case Q::Inductance:
        return Field::inductance;
    case Q::Frequency:
        return Field::frequency;
    case Q::Temperature:
        return Field::temperature;
    case Q::Permittivity:
        return Field::formerPermittivity;
    case Q::None:
        break;
    }
    return {};
}

}  // namespace

// The wire is built before the pitch is read, because Pitch compares the typed value with the
// overall diameter. The mode must also be known by then, since it decides whether a pitch may be
// given at all. Blank pitch, frequency and temperature leave the defaults of WindingInput in
// place.
WindingAnswer Winding(const Fields& in)
{
    winding::WindingInput input;
    input.formerDiameter = Length(in, Field::former);
    const double bare = BareDiameter(in);
    // A given outer diameter takes precedence, and the enamel field is then not read at all.
    if (in.Has(Field::wireOuter) && !Blank(in.Text(Field::wireOuter))) {
        const double outer = Length(in, Field::wireOuter);
        // The lambda ignores its text. Going through Rule ties a refusal by the wire maker, such
        // as one over how the two diameters fit together, to the outer diameter field.
        input.wire = in.Rule(Field::wireOuter, [&](std::u16string_view) {
            return winding::MakeWireWithOverallDiameter(bare, outer);
        });
    } else {
        const winding::EnamelGrade grade = in.Rule(Field::enamel, Grade);
        // The enamel field is used a second time for the same purpose: the first call reads the
        // grade, this one charges a refusal by MakeWire to it.
        input.wire = in.Rule(Field::enamel,
                             [&](std::u16string_view) { return winding::MakeWire(bare, grade); });
    }
    const bool turnsGiven = in.Has(Field::turns) && !Blank(in.Text(Field::turns));
    const bool inductanceGiven = in.Has(Field::inductance) && !Blank(in.Text(Field::inductance));
    // Blank turns mean that the turns are sought, whether or not an inductance was typed; the
    // inductance is then read in any case. Turns with an inductance ask for the pitch, and turns
    // alone ask for the figures of the coil as given.
    const WindingMode mode = !turnsGiven       ? WindingMode::TurnsDesign
                             : inductanceGiven ? WindingMode::PitchDesign
                                               : WindingMode::Analysis;
    std::optional<double> wanted;
    const auto real = [](std::u16string_view text) { return fieldtext::Real(text).ToDouble(); };
    if (turnsGiven) input.turns = in.Rule(Field::turns, real);
    if (mode != WindingMode::Analysis)
        wanted = WithUnit(in, Field::inductance, UnitKind::Inductance, Field::inductanceUnit);
    if (!Blank(in.Text(Field::pitch))) {
        // The pitch is the unknown in this mode, so a typed one would contradict it. The reader
        // only throws, so the assignment below is not reached.
        if (mode == WindingMode::PitchDesign)
            in.Rule(Field::pitch, [](std::u16string_view) -> int {
                throw winding::EWindingError(
                    std::string(i18n::translate("WindingSheet",
                                                "巻数と目標のインダクタンスからピッチを求めるときは"
                                                "、ピッチを入力しないでください。")));
            });
        input.pitch = Pitch(in, input.wire.overallDiameter);
    }
    if (!Blank(in.Text(Field::frequency)))
        input.frequency = WithUnit(in, Field::frequency, UnitKind::Frequency, Field::frequencyUnit);
    if (!Blank(in.Text(Field::temperature))) input.temperature = in.Rule(Field::temperature, real);
    input.mounting = in.Rule(Field::mounting, MountingOf);
    input.formerPermittivity = in.Rule(Field::formerPermittivity, Permittivity);

    // The answer is filled by position, with the coil and the exact turns empty until the model
    // has run. The inputs are stored with it so that the columns and the block need nothing but
    // the answer.
    WindingAnswer answer{mode,
                         {},
                         input.wire.bareDiameter,
                         input.wire.overallDiameter,
                         {},
                         wanted,
                         input.temperature,
                         input.frequency,
                         input.mounting,
                         input.formerPermittivity,
                         LengthUnit(in)};
    // The model knows quantities, not fields, so its refusals are caught here and mapped to a
    // field. The bare throw passes on the same exception; other kinds of exception go through
    // untouched.
    try {
        switch (mode) {
        case WindingMode::TurnsDesign: {
            winding::WindingDesign design = winding::DesignWinding(*wanted, input);
            // Only this mode sets the exact turns. In the other two they stay empty, which the
            // columns and the block each handle in their own way.
            answer.exactTurns = design.exactTurns;
            answer.coil = std::move(design.nearest);
            break;
        }
        case WindingMode::PitchDesign:
            answer.coil = winding::DesignPitch(*wanted, input);
            break;
        case WindingMode::Analysis:
            answer.coil = winding::AnalyseWinding(input);
            break;
        }
    } catch (const winding::EWindingError& refusal) {
        in.Blame(FieldOf(refusal.Quantity(), in));
        throw;
    }
    return answer;
}

namespace {

// The answer's entry of the length list; one outside it is millimetres, as a
// field's reading takes it.
std::size_t LengthEntryOf(const WindingAnswer& answer)
{
    const int unit = answer.lengthUnit;
    // The result indexes both the unit list and the three column names of each length, so an entry
    // outside the list must not get through.
    return unit > 0 && unit < int(UnitsOf(UnitKind::Length).entries.size()) ? std::size_t(unit) : 0;
}

}  // namespace

// The set is separate from the answer so that one set can be used for several answers, which then
// have the same columns in the same order.
WindingColumnSet ColumnSetOf(const WindingAnswer& answer)
{
    return {answer.frequency > 0, answer.mode == WindingMode::TurnsDesign};
}

std::vector<WindingColumn> WindingColumns(const WindingAnswer& a, WindingColumnSet set)
{
    const winding::WindingResult& c = a.coil;
    std::vector<WindingColumn> columns;
    // The fullest set has 28 columns, so the vector does not have to grow.
    columns.reserve(30);
    const auto add = [&](std::string_view name, double value) { columns.push_back({name, value}); };
    // A length, named by its unit: the names in mm, in and mil.
    const std::size_t unit = LengthEntryOf(a);
    const auto length = [&](const std::array<std::string_view, 3>& names, double metres) {
        // The name and the converted value are chosen by the same entry: with entry 1, a former of
        // 0.0254 m becomes former_in with the value 1. The wire's length does not go through here
        // and stays in metres.
        add(names[unit], fieldtext::LengthIn(metres, int(unit)));
    };
    length({"former_mm", "former_in", "former_mil"}, c.formerDiameter);
    length({"wire_bare_mm", "wire_bare_in", "wire_bare_mil"}, a.bareDiameter);
    length({"wire_outer_mm", "wire_outer_in", "wire_outer_mil"}, a.overallDiameter);
    length({"pitch_mm", "pitch_in", "pitch_mil"}, c.pitch);
    add("turns", c.turns);
    // When the set asks for this column but the answer has no exact turns, NaN holds its place and
    // the later columns do not shift.
    if (set.turnsDesign) add("turns_real", a.exactTurns.value_or(std::nan("")));
    length({"mean_diameter_mm", "mean_diameter_in", "mean_diameter_mil"}, c.currentSheetDiameter);
    length({"length_mm", "length_in", "length_mil"}, c.length);
    // From here on SI values are scaled to the unit in the column's name: 2.5e-6 H becomes 2.5 uH,
    // 3e-12 F becomes 3 pF and 1.4e7 Hz becomes 14 MHz.
    add("inductance_sheet_uH", c.currentSheetInductance * 1e6);
    add("inductance_uH", c.inductance * 1e6);
    add("rosa_correction_percent", c.correctionPercent);
    add("wire_length_m", c.wireLength);
    add("dc_resistance_ohm", c.dcResistance);
    // The set decides here, not the answer's own frequency.
    if (set.frequency) {
        length({"skin_depth_mm", "skin_depth_in", "skin_depth_mil"}, c.skinDepth);
        add("ac_resistance_ohm", c.acResistance);
        add("q", c.qualityFactor);
        add("q_skin_only", c.qualityFactorSkinOnly);
        add("q_medhurst", c.qualityFactorMedhurst);
        add("inductance_apparent_uH", c.apparentInductance * 1e6);
        add("impedance_ohm", c.impedance);
        // The model gives the phase in radians; a quarter turn, about 1.5708, becomes 90 degrees.
        add("phase_deg", c.impedancePhase * (180 / 3.141592653589793));
        add("q_effective", c.effectiveQualityFactor);
    }
    add("self_capacitance_pF", c.selfCapacitance * 1e12);
    add("self_capacitance_medhurst_pF", c.selfCapacitanceMedhurst * 1e12);
    add("self_resonance_MHz", c.selfResonance * 1e-6);
    add("self_resonance_free_MHz", c.selfResonanceFree * 1e-6);
    add("self_resonance_grounded_MHz", c.selfResonanceGrounded * 1e-6);
    add("former_permittivity", a.formerPermittivity);
    return columns;
}

std::string_view MountingName(winding::Mounting mounting)
{
    // These are the words MountingOf accepts, so a name written here can be read back as a
    // mounting.
    return mounting == winding::Mounting::Grounded ? "grounded" : "free";
}

std::vector<std::string> WindingWarnings(const WindingAnswer& answer)
{
    std::vector<std::string> texts;
    for (const winding::WindingWarning warning : answer.coil.warnings)
        texts.emplace_back(winding::WarningText(warning));
    return texts;
}

// Five significant digits, written as the result fields write numbers.
std::u16string WindingFigure(double value)
{
    if (!std::isfinite(value)) return u"—";
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.5g", value);
    // Rounding goes through text and back, and FloatToStr then writes the rounded number in the
    // usual form. 123456.7 is printed as 1.2346e+05 and reaches FloatToStr as 123460, so no
    // exponent of snprintf gets into the result.
    return FloatToStr(std::strtod(digits, nullptr));
}

namespace {

std::u16string Short(double value) { return WindingFigure(value); }

// A line "label: value unit"; a value that is not a number is shown as a dash, without the unit.
void Line(std::u16string& out, std::string_view label, double value, std::u16string_view unit)
{
    out += FromUtf8(label);
    out += u": ";
    out += Short(value);
    // A figure without a unit, such as Q, passes an empty one and gets no trailing space.
    if (!unit.empty() && std::isfinite(value)) {
        out += u' ';
        out += unit;
    }
    out += u'\n';
}

// A line of a count, written whole by the language's pattern ("%1" the value).
void CountLine(std::u16string& out, std::string_view pattern, double value)
{
    out += i18n::Arg(FromUtf8(pattern), Short(value));
    out += u'\n';
}

}  // namespace

// The lines follow a fixed order, each ending in a line break. Lengths take the unit of the
// answer, while the other figures keep fixed units. It shows fewer figures than the columns:
// impedance, phase and the effective Q, for instance, are left out.
std::u16string WindingBlock(const WindingAnswer& a)
{
    const winding::WindingResult& c = a.coil;
    std::u16string out;
    const std::size_t unit = LengthEntryOf(a);
    const std::u16string_view unitText = UnitsOf(UnitKind::Length).entries[unit].text;
    const auto length = [&](std::string_view label, double metres) {
        Line(out, label, fieldtext::LengthIn(metres, int(unit)), unitText);
    };
    CountLine(out, i18n::translate("WindingSheet", "巻数: %1 回"), c.turns);
    // Missing exact turns drop the line altogether, where the columns would show NaN.
    if (a.exactTurns)
        CountLine(out, i18n::translate("WindingSheet", "巻数 (実数解): %1 回"), *a.exactTurns);
    Line(out, i18n::translate("WindingSheet", "インダクタンス"), c.inductance * 1e6, u"μH");
    Line(out, i18n::translate("WindingSheet", "電流シート近似のインダクタンス"),
         c.currentSheetInductance * 1e6, u"μH");
    Line(out, i18n::translate("WindingSheet", "丸線補正 (Rosa)"), c.correctionPercent, u"%");
    length(i18n::translate("WindingSheet", "線の外径"), a.overallDiameter);
    length(i18n::translate("WindingSheet", "ピッチ"), c.pitch);
    length(i18n::translate("WindingSheet", "巻線の径 D"), c.currentSheetDiameter);
    length(i18n::translate("WindingSheet", "巻線の長さ l"), c.length);
    Line(out, i18n::translate("WindingSheet", "線の長さ (リード除く)"), c.wireLength, u"m");
    // This line has two values, so it is built directly instead of with Line: the inner call fills
    // in the temperature, the outer one the resistance.
    out += i18n::Arg(i18n::Arg(FromUtf8(i18n::translate("WindingSheet", "直流抵抗 (%1 °C): %2 Ω")),
                               Short(a.temperature)),
                     Short(c.dcResistance));
    out += u'\n';
    // Without a working frequency the figures that depend on it are left out. Self-capacitance and
    // self-resonance belong to the coil alone and are shown either way.
    if (a.frequency > 0) {
        length(i18n::translate("WindingSheet", "表皮深さ"), c.skinDepth);
        Line(out, i18n::translate("WindingSheet", "交流抵抗 (表皮効果と近接効果, Arnold)"),
             c.acResistance, u"Ω");
        Line(out, i18n::translate("WindingSheet", "Q"), c.qualityFactor, {});
        Line(out, i18n::translate("WindingSheet", "Q (Medhurst の係数による検算)"),
             c.qualityFactorMedhurst, {});
        Line(out, i18n::translate("WindingSheet", "Q (表皮効果のみ, 届かない上限)"),
             c.qualityFactorSkinOnly, {});
        Line(out, i18n::translate("WindingSheet", "見かけのインダクタンス (使用周波数で)"),
             c.apparentInductance * 1e6, u"μH");
    }
    Line(out, i18n::translate("WindingSheet", "自己容量 (Knight)"), c.selfCapacitance * 1e12,
         u"pF");
    Line(out, i18n::translate("WindingSheet", "自己容量 (Medhurst)"),
         c.selfCapacitanceMedhurst * 1e12, u"pF");
    // The mounting chosen first: its resonance is the one the warnings and the
    // apparent inductance follow.
    const auto free = [&] {
        Line(out, i18n::translate("WindingSheet", "自己共振周波数 (両端を回路に接続, Knight)"),
             c.selfResonanceFree * 1e-6, u"MHz");
    };
    const auto grounded = [&] {
        Line(out, i18n::translate("WindingSheet", "自己共振周波数 (一端を接地, Medhurst)"),
             c.selfResonanceGrounded * 1e-6, u"MHz");
    };
    // Both resonances are shown in either case; only their order depends on the mounting.
    if (a.mounting == winding::Mounting::Free) {
        free();
        grounded();
    } else {
        grounded();
        free();
    }
    // The last line break is removed, so the caller decides what follows the block.
    if (!out.empty()) out.pop_back();
    return out;
}

}  // namespace sheet

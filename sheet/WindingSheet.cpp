#include "WindingSheet.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "NumberFormatting.h"
#include "Translation.h"
#include "Utf8.h"

namespace sheet {

namespace {

bool Blank(std::u16string_view text) { return text.find_first_not_of(u' ') == text.npos; }

// A bare diameter in metres: a gauge name, or millimetres by the field rule.
double BareDiameter(std::u16string_view text)
{
    const std::string narrow = ToUtf8(text);
    if (const auto gauge = winding::ParseWireGauge(narrow)) return winding::GaugeDiameterMm(*gauge) * 1e-3;
    return fieldtext::Millimetres(text);
}

winding::EnamelGrade Grade(std::u16string_view text)
{
    if (text == u"none") return winding::EnamelGrade::None;
    if (text == u"grade1") return winding::EnamelGrade::Grade1;
    if (text == u"grade2") return winding::EnamelGrade::Grade2;
    if (text == u"grade3") return winding::EnamelGrade::Grade3;
    throw winding::EWindingError(
        std::string(i18n::translate("WindingSheet", "エナメルの種別は none、grade1、grade2、grade3 のいずれかで指定してください。")));
}

}  // namespace

WindingAnswer Winding(const Fields& in)
{
    winding::WindingInput input;
    input.formerDiameter = in.Millimetres("former");
    const double bare = in.Rule("wire", BareDiameter);
    if (in.Has("wire-outer") && !Blank(in.Text("wire-outer"))) {
        const double outer = in.Millimetres("wire-outer");
        input.wire = winding::MakeWireWithOverallDiameter(bare * 1e3, outer * 1e3);
    } else {
        const winding::EnamelGrade grade = in.Rule("enamel", Grade);
        input.wire = in.Rule("enamel", [&](std::u16string_view) { return winding::MakeWire(bare * 1e3, grade); });
    }
    std::optional<double> wanted;
    if (in.Has("turns") && !Blank(in.Text("turns")))
        input.turns = in.Real("turns").ToDouble();
    else
        wanted = in.WithUnit("inductance", UnitKind::Inductance, "inductance-unit");
    if (!Blank(in.Text("pitch"))) input.pitch = in.Millimetres("pitch");
    if (!Blank(in.Text("frequency")))
        input.frequency = in.WithUnit("frequency", UnitKind::Frequency, "frequency-unit");
    if (!Blank(in.Text("temperature"))) input.temperature = in.Real("temperature").ToDouble();

    WindingAnswer answer{{}, input.wire.bareDiameter, input.wire.overallDiameter, {}, wanted,
                         input.temperature, input.frequency};
    if (wanted) {
        winding::WindingDesign design = winding::DesignWinding(*wanted, input);
        answer.exactTurns = design.exactTurns;
        answer.coil = std::move(design.nearest);
    } else {
        answer.coil = winding::AnalyseWinding(input);
    }
    return answer;
}

std::vector<WindingColumn> WindingColumns(const WindingAnswer& a)
{
    const winding::WindingResult& c = a.coil;
    const double formerMm = (c.currentSheetDiameter - a.overallDiameter) * 1e3;
    std::vector<WindingColumn> columns{
        {"former_mm", formerMm},
        {"wire_bare_mm", a.bareDiameter * 1e3},
        {"wire_outer_mm", a.overallDiameter * 1e3},
        {"pitch_mm", c.pitch * 1e3},
        {"turns", c.turns},
        {"mean_diameter_mm", c.currentSheetDiameter * 1e3},
        {"length_mm", c.length * 1e3},
        {"inductance_sheet_uH", c.currentSheetInductance * 1e6},
        {"inductance_uH", c.inductance * 1e6},
        {"rosa_correction_percent", c.correctionPercent},
        {"wire_length_m", c.wireLength},
        {"dc_resistance_ohm", c.dcResistance},
    };
    if (a.frequency > 0) {
        columns.push_back({"skin_depth_mm", c.skinDepth * 1e3});
        columns.push_back({"ac_resistance_ohm", c.acResistance});
        columns.push_back({"q", c.qualityFactor});
    }
    columns.push_back({"self_capacitance_pF", c.selfCapacitance * 1e12});
    columns.push_back({"self_resonance_MHz", c.selfResonance * 1e-6});
    return columns;
}

std::vector<std::string> WindingWarnings(const WindingAnswer& answer)
{
    std::vector<std::string> texts;
    for (const winding::WindingWarning warning : answer.coil.warnings) texts.emplace_back(winding::WarningText(warning));
    return texts;
}

namespace {

// Five significant digits, written as the result fields write numbers.
std::u16string Short(double value)
{
    if (!std::isfinite(value)) return u"—";
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.5g", value);
    return FloatToStr(std::strtod(digits, nullptr));
}

// A line "label: value unit"; a value that is not a number is shown as a dash, without the unit.
void Line(std::u16string& out, std::string_view label, double value, std::u16string_view unit)
{
    out += FromUtf8(label);
    out += u": ";
    out += Short(value);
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

std::u16string WindingBlock(const WindingAnswer& a)
{
    const winding::WindingResult& c = a.coil;
    std::u16string out;
    CountLine(out, i18n::translate("WindingSheet", "巻数: %1 回"), c.turns);
    if (a.exactTurns) CountLine(out, i18n::translate("WindingSheet", "巻数 (実数解): %1 回"), *a.exactTurns);
    Line(out, i18n::translate("WindingSheet", "インダクタンス"), c.inductance * 1e6, u"μH");
    Line(out, i18n::translate("WindingSheet", "電流シート近似のインダクタンス"), c.currentSheetInductance * 1e6, u"μH");
    Line(out, i18n::translate("WindingSheet", "丸線補正 (Rosa)"), c.correctionPercent, u"%");
    Line(out, i18n::translate("WindingSheet", "線の外径"), a.overallDiameter * 1e3, u"mm");
    Line(out, i18n::translate("WindingSheet", "ピッチ"), c.pitch * 1e3, u"mm");
    Line(out, i18n::translate("WindingSheet", "巻線の径 D"), c.currentSheetDiameter * 1e3, u"mm");
    Line(out, i18n::translate("WindingSheet", "巻線の長さ l"), c.length * 1e3, u"mm");
    Line(out, i18n::translate("WindingSheet", "線の長さ (リード除く)"), c.wireLength, u"m");
    out += i18n::Arg(i18n::Arg(FromUtf8(i18n::translate("WindingSheet", "直流抵抗 (%1 °C): %2 Ω")), Short(a.temperature)),
                     Short(c.dcResistance));
    out += u'\n';
    if (a.frequency > 0) {
        Line(out, i18n::translate("WindingSheet", "表皮深さ"), c.skinDepth * 1e3, u"mm");
        Line(out, i18n::translate("WindingSheet", "交流抵抗 (表皮効果のみ)"), c.acResistance, u"Ω");
        Line(out, i18n::translate("WindingSheet", "Q (上限)"), c.qualityFactor, {});
    }
    Line(out, i18n::translate("WindingSheet", "自己容量 (Medhurst)"), c.selfCapacitance * 1e12, u"pF");
    Line(out, i18n::translate("WindingSheet", "自己共振周波数"), c.selfResonance * 1e-6, u"MHz");
    if (!out.empty()) out.pop_back();
    return out;
}

}  // namespace sheet

/*
 * Puts a design and its answer into words for a reader: the inputs as labelled lines, the
 * warnings, the methods with their sources, and a plain text that joins them with the results. The
 * input values are taken from FieldsOf, so they appear in the design's display units and with the
 * digits the sheet would read back. Translated texts are UTF-8 while values and the finished
 * report are UTF-16, so labels and phrases pass through FromUtf8 where the two meet.
 */
#include "WindingDesignReport.h"

#include "Translation.h"
#include "Utf8.h"

namespace sheet {

namespace {

// The last return serves "grade1" and also a name that matches none of the tests. The caller asks
// only when no overall diameter is typed, because the grade is empty otherwise.
std::string_view EnamelText(std::string_view name)
{
    if (name == "none") return i18n::translate("WindingDesignReport", "なし (裸線)");
    if (name == "grade2") return i18n::translate("WindingDesignReport", "2種");
    if (name == "grade3") return i18n::translate("WindingDesignReport", "3種");
    return i18n::translate("WindingDesignReport", "1種");
}

// As with the enamel, the last return covers both "air" and a key not tested above.
std::string_view MaterialText(std::string_view key)
{
    if (key == "ptfe") return i18n::translate("WindingDesignReport", "PTFE");
    if (key == "polyethylene") return i18n::translate("WindingDesignReport", "ポリエチレン");
    if (key == "polystyrene") return i18n::translate("WindingDesignReport", "ポリスチレン");
    return i18n::translate("WindingDesignReport", "空気 (自立巻き)");
}

std::string_view ModeText(WindingMode mode)
{
    switch (mode) {
    case WindingMode::Analysis:
        return i18n::translate("WindingDesignReport", "巻き数を与えて計算");
    case WindingMode::TurnsDesign:
        return i18n::translate("WindingDesignReport", "インダクタンスから巻き数を求める");
    case WindingMode::PitchDesign:
        return i18n::translate("WindingDesignReport", "巻き数とインダクタンスからピッチを求める");
    }
    // Reached only when the mode holds a value outside the cases above.
    return {};
}

std::u16string WithUnit(const std::u16string& number, std::u16string_view unit)
{
    return number + u' ' + std::u16string(unit);
}

// Gives the unit as the list displays it, without the alignment blank. An index outside the list,
// -1 included, falls back to the initial entry, so the access below stays in range.
std::u16string UnitText(UnitKind kind, int index)
{
    const UnitList& list = UnitsOf(kind);
    const int entry = index < 0 || index >= int(list.entries.size()) ? list.initialIndex : index;
    std::u16string text = list.entries[std::size_t(entry)].text;
    // The list writes " Hz" with a blank, to line up with kHz and MHz.
    if (!text.empty() && text.front() == u' ') text.erase(0, 1);
    return text;
}

}  // namespace

// Lists the inputs in reading order. FieldsOf leaves out what the mode does not read, so asking
// the fields decides whether turns, inductance and pitch get a line: a turns design shows the
// inductance and pitch but no turns.
std::vector<ReportLine> DesignInputLines(const WindingDesign& d)
{
    const Fields fields = FieldsOf(d);
    const auto text = [&](Field field) { return fields.Text(field); };
    std::vector<ReportLine> lines;
    const auto add = [&](std::string_view label, std::u16string value) {
        lines.push_back({std::string(label), std::move(value)});
    };
    // One unit serves the former, wire, overall diameter and pitch, since the design has a single
    // length unit.
    const std::u16string length = UnitText(UnitKind::Length, d.lengthUnit);
    add(Field::former.Caption(), WithUnit(text(Field::former), length));
    if (d.formerPermittivity)
        add(Field::formerPermittivity.Caption(), text(Field::formerPermittivity));
    else
        add(i18n::translate("WindingDesignReport", "ボビンの材質"),
            FromUtf8(MaterialText(d.formerMaterial)));
    // A gauge such as "awg24" is a name and takes no unit; a typed diameter does.
    add(Field::wire.Caption(),
        d.wireGauge.empty() ? WithUnit(text(Field::wire), length) : text(Field::wire));
    if (d.overallDiameter)
        add(Field::wireOuter.Caption(), WithUnit(text(Field::wireOuter), length));
    else
        add(Field::enamel.Caption(), FromUtf8(EnamelText(d.enamel)));
    add(i18n::translate("WindingDesignReport", "求めるもの"), FromUtf8(ModeText(d.mode)));
    if (fields.Has(Field::turns)) add(Field::turns.Caption(), text(Field::turns));
    if (fields.Has(Field::inductance))
        add(Field::inductance.Caption(),
            WithUnit(text(Field::inductance), UnitText(UnitKind::Inductance, d.inductanceUnit)));
    // A pitch of 0 has an empty field text, so the line would show a bare unit; it says
    // close-wound instead.
    if (fields.Has(Field::pitch))
        add(Field::pitch.Caption(), d.pitch == 0
                                        ? FromUtf8(i18n::translate("WindingDesignReport", "密巻き"))
                                        : WithUnit(text(Field::pitch), length));
    // Listed even when no frequency is set, so that the reader sees there is none. The field's
    // text would be empty in that case.
    add(Field::frequency.Caption(),
        d.frequency
            ? WithUnit(text(Field::frequency), UnitText(UnitKind::Frequency, d.frequencyUnit))
            : FromUtf8(i18n::translate("WindingDesignReport", "なし")));
    add(Field::temperature.Caption(), WithUnit(text(Field::temperature), u"°C"));
    // Anything other than "grounded" is described as having both ends connected to the circuit.
    add(Field::mounting.Caption(),
        FromUtf8(d.mounting == "grounded"
                     ? i18n::translate("WindingDesignReport", "一端を接地")
                     : i18n::translate("WindingDesignReport", "両端を回路に接続")));
    return lines;
}

// The list is fixed and does not depend on the design: both self-capacitance methods appear, each
// labelled with the mounting it applies to. A change to how a figure is calculated needs its entry
// here changed by hand.
std::vector<MethodSource> WindingMethods()
{
    return {
        {i18n::translate("WindingDesignReport", "電流シートのインダクタンス"),
         i18n::translate("WindingDesignReport", "長岡係数 (完全楕円積分、算術幾何平均)"),
         "Abramowitz and Stegun 17.6; L. V. King, 1924"},
        {i18n::translate("WindingDesignReport", "丸線のインダクタンス"),
         i18n::translate("WindingDesignReport", "Rosa の補正 A, B (幾何平均距離)"),
         "E. B. Rosa, Bull. Bureau of Standards, 1906, 1907; F. W. Grover, Inductance "
         "Calculations, 1946"},
        {i18n::translate("WindingDesignReport", "線径と仕上がり外径"),
         i18n::translate("WindingDesignReport", "AWG、SWG、エナメルの種別ごとの最大外径"),
         "ASTM B258; BS 3737:1964; IEC 60317-0-1"},
        {i18n::translate("WindingDesignReport", "直流抵抗"),
         i18n::translate("WindingDesignReport", "国際標準軟銅の抵抗率と温度係数"),
         "IEC 60028:1925"},
        {i18n::translate("WindingDesignReport", "表皮効果"),
         i18n::translate("WindingDesignReport", "丸線の厳密解 (ベッセル関数)"), "—"},
        {i18n::translate("WindingDesignReport", "交流抵抗と Q"),
         i18n::translate("WindingDesignReport", "Arnold の近接効果 (検算は Medhurst の係数)"),
         "A. H. M. Arnold, J. IEE, 1951; R. G. Medhurst, Wireless Engineer 24, 1947"},
        {i18n::translate("WindingDesignReport", "自己容量と自己共振 (両端を回路に接続)"),
         i18n::translate("WindingDesignReport", "Knight の式 (ボビンの比誘電率とピッチ角)"),
         "D. W. Knight, The self-resonance and self-capacitance of solenoid coils, 2016"},
        {i18n::translate("WindingDesignReport", "自己容量と自己共振 (一端を接地)"),
         i18n::translate("WindingDesignReport", "Medhurst の表による集中定数の見積もり"),
         "R. G. Medhurst, Wireless Engineer 24, 1947"},
        {i18n::translate("WindingDesignReport", "巻き数とピッチの設計"),
         i18n::translate("WindingDesignReport",
                         "丸線のインダクタンスで解く (巻き数は割線法、ピッチは二分法)"),
         "H. A. Wheeler, Proc. IRE 16, 1928"},
    };
}

// One marked line per warning, with line breaks between them and none at the end. The result is
// empty when there are no warnings, which DesignReportText uses to leave out the whole section.
std::u16string WarningLines(const WindingAnswer& answer)
{
    std::u16string lines;
    for (const std::string& warning : WindingWarnings(answer)) {
        if (!lines.empty()) lines += u'\n';
        lines +=
            i18n::Arg(FromUtf8(i18n::translate("WindingDesignReport", "※ %1")), FromUtf8(warning));
    }
    return lines;
}

// The captions are functions and not constants, so the translation is looked up at each call.
std::string_view InputsCaption() { return i18n::translate("WindingDesignReport", "入力"); }
std::string_view ResultsCaption() { return i18n::translate("WindingDesignReport", "計算結果"); }
std::string_view WarningsCaption() { return i18n::translate("WindingDesignReport", "注意"); }
std::string_view MethodsCaption() { return i18n::translate("WindingDesignReport", "手法と出典"); }

// Joins title, inputs, results, warnings and methods in that order. Each part ends its own last
// line, which the captions rely on.
std::u16string DesignReportText(std::u16string_view title, const WindingDesign& design,
                                const WindingAnswer& answer)
{
    std::u16string out = std::u16string(title) + u'\n';
    // The leading line break closes no text; it makes the blank line that sets a section apart
    // from the one before.
    const auto caption = [&](std::string_view text) { out += u"\n[" + FromUtf8(text) + u"]\n"; };
    caption(InputsCaption());
    for (const ReportLine& line : DesignInputLines(design))
        out += FromUtf8(line.label) + u": " + line.value + u'\n';
    caption(ResultsCaption());
    out += WindingBlock(answer) + u'\n';
    if (const std::u16string warnings = WarningLines(answer); !warnings.empty()) {
        caption(WarningsCaption());
        out += warnings + u'\n';
    }
    caption(MethodsCaption());
    for (const MethodSource& method : WindingMethods())
        out += FromUtf8(method.figure) + u": " + FromUtf8(method.method) + u" (" +
               FromUtf8(method.source) + u")\n";
    return out;
}

}  // namespace sheet

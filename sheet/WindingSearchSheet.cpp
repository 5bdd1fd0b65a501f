/*
 * Reads the search's fields into constraints, and turns what the search found back into forms the
 * winding sheet can use. WindingSearch expands the former and wire texts, which may be lists or
 * ranges, into explicit candidates, with Range and AddWires stopping at a common limit. A found
 * design then goes either through AnswerOf, for display as a winding's answer, or through
 * WindingFieldsOf, which writes field texts that wind it again. Both need the constraints the
 * design was found with. The FieldOf overloads and NothingFound explain a search that was refused
 * or came up empty.
 */
#include "WindingSearchSheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "DecimalSeparator.h"
#include "NumberFormatting.h"
#include "Translation.h"
#include "Utf8.h"
#include "WindingReaders.h"

namespace sheet {

namespace {

using namespace windingfields;

// More values than a search could try in reasonable time is a typing mistake.
constexpr std::size_t kMostListed = 10000;

std::u16string_view Trimmed(std::u16string_view text)
{
    const std::size_t first = text.find_first_not_of(u' ');
    // A text of spaces alone gives an empty view. Past this point a non-space character exists, so
    // find_last_not_of cannot return npos.
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(u' ') - first + 1);
}

// The items of a list: ";" separates them always, "," where it is not the
// decimal separator.
std::vector<std::u16string_view> Items(std::u16string_view text)
{
    const bool commaIsDecimal = DecimalSeparator() == u',';
    std::vector<std::u16string_view> items;
    std::size_t start = 0;
    // The loop runs one step past the end so that the last item is closed too. An empty text
    // therefore gives one empty item, not none. Where the comma is the decimal separator,
    // "0,8;1,2" gives two items, "0,8" and "1,2".
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == u';' || (text[i] == u',' && !commaIsDecimal)) {
            items.push_back(Trimmed(text.substr(start, i - start)));
            start = i + 1;
        }
    }
    return items;
}

[[noreturn]] void TooMany()
{
    throw winding::EWindingError(std::string(
        i18n::Arg(i18n::translate("WindingSearchSheet", "値が多すぎます（%1 個まで）。"),
                  std::to_string(kMostListed))));
}

// FROM, FROM + STEP, … not past TO, in the text's own unit.
std::vector<long double> Range(long double from, long double to, long double step)
{
    // The negated comparison also refuses a NaN step. FROM may be larger than TO, because the
    // direction is taken from the two ends and the step stays positive.
    if (!(step > 0) || !std::isfinite(from) || !std::isfinite(to))
        throw winding::EWindingError(std::string(
            i18n::translate("WindingSearchSheet",
                            "範囲は FROM:TO:STEP（STEP は 0 より大きく）で指定してください。")));
    std::vector<long double> values;
    const long double direction = to >= from ? 1 : -1;
    for (long double k = 0;; ++k) {
        // Each value is computed from FROM by multiplication, so rounding errors do not add up
        // along the range.
        const long double value = from + direction * k * step;
        // The tolerance of a billionth of a step keeps TO itself when rounding puts it slightly
        // too far: 0.3 to 1.5 by 0.1 gives 13 values, ending at 1.5. A TO that is off the grid is
        // not reached, so 20 to 41 by 10 ends at 40.
        if (direction * (value - to) > 1e-9L * step) break;
        // The check comes before the push, so exactly kMostListed values are still accepted. It
        // also ends the loop when the step is too small to change FROM at all.
        if (values.size() == kMostListed) TooMany();
        values.push_back(value);
    }
    return values;
}

std::vector<double> Formers(std::u16string_view text)
{
    std::vector<double> formers;
    const std::vector<std::u16string_view> parts = [&] {
        std::vector<std::u16string_view> p;
        std::size_t start = 0;
        for (std::size_t i = 0; i <= text.size(); ++i)
            if (i == text.size() || text[i] == u':') {
                p.push_back(Trimmed(text.substr(start, i - start)));
                start = i + 1;
            }
        return p;
    }();
    // Only exactly three parts make a range. With any other number of colons the whole text is
    // read as a list, and a colon left in an item goes to the length reader.
    if (parts.size() == 3) {
        // The range is stepped in millimetres, as typed, and each value is taken into metres
        // afterwards, so the steps fall on the numbers the user wrote.
        for (const long double mm :
             Range(fieldtext::Real(parts[0]).Value(), fieldtext::Real(parts[1]).Value(),
                   fieldtext::Real(parts[2]).Value()))
            formers.push_back(NotUnderflowed(Extended(mm), fieldtext::FromMillimetres(mm)));
        return formers;
    }
    for (const std::u16string_view item : Items(text)) {
        if (formers.size() == kMostListed) TooMany();
        // Empty items are not skipped here, unlike in Wires; they go to the length reader like the
        // others.
        formers.push_back(MillimetresOf(item));
    }
    return formers;
}

std::string GaugeName(const winding::WireGauge& gauge)
{
    const std::string system = gauge.system == winding::GaugeSystem::AWG ? "awg" : "swg";
    // Sizes beyond 0 are held as negative numbers: -1 is written 2/0 and -3 is written 4/0, while
    // 0 itself is plain 0.
    return system + (gauge.number >= 0 ? std::to_string(gauge.number)
                                       : std::to_string(1 - gauge.number) + "/0");
}

[[noreturn]] void UnreadableWires(std::u16string_view item)
{
    throw winding::EWindingError(i18n::Arg(
        i18n::translate("WindingSearchSheet",
                        "線の指定「%1」を読めません（例: "
                        "awg14..awg30、swg16..swg30/2、0.3..1.5/0.1、awg14,awg16,0.8）。"),
        ToUtf8(item)));
}

// One item of the wire list: a gauge or a diameter, or a range of either.
void AddWires(std::u16string_view item, std::vector<winding::SearchWire>& wires)
{
    const std::size_t dots = item.find(u"..");
    if (dots == item.npos) {
        // A single item keeps its own text as the name, which WindingFieldsOf later uses to tell a
        // gauge from a diameter. The diameter is read in millimetres, the default entry of
        // BareDiameterOf.
        wires.push_back({ToUtf8(item), BareDiameterOf(item)});
        return;
    }
    const std::u16string_view from = Trimmed(item.substr(0, dots));
    std::u16string_view to = Trimmed(item.substr(dots + 2));
    std::u16string_view step;
    // A step follows the last "/", unless that is the "/0" of a gauge such as awg4/0.
    if (const std::size_t slash = to.rfind(u'/');
        slash != to.npos && slash + 1 < to.size() && Trimmed(to.substr(slash + 1)) != u"0") {
        step = Trimmed(to.substr(slash + 1));
        to = Trimmed(to.substr(0, slash));
    }
    const auto first = winding::ParseWireGauge(ToUtf8(from));
    const auto last = winding::ParseWireGauge(ToUtf8(to));
    if (first && last) {
        const int stride = step.empty() ? 1 : static_cast<int>(fieldtext::WholeNumber(step));
        // A range cannot run from one gauge system to the other, since their numbers name
        // different sizes. A stride below 1 would keep the loop from reaching its end.
        if (first->system != last->system || stride < 1) UnreadableWires(item);
        const int direction = last->number >= first->number ? 1 : -1;
        // Counting works in either direction and across the sizes beyond 0: awg4/0 to awg2 runs
        // from -3 to 2, six wires. For swg16 to swg30 with stride 2 it gives 16, 18 and so on up
        // to 30, eight wires.
        for (int n = first->number; direction * (last->number - n) >= 0; n += direction * stride) {
            if (wires.size() == kMostListed) TooMany();
            const winding::WireGauge gauge{first->system, n};
            wires.push_back({GaugeName(gauge), winding::GaugeDiameter(gauge)});
        }
        return;
    }
    // What is left must be a range of two diameters, and that needs a step. A gauge at one end
    // with a diameter at the other is refused, as is a diameter range without a step.
    if (first || last || step.empty()) UnreadableWires(item);
    for (const long double mm : Range(fieldtext::Real(from).Value(), fieldtext::Real(to).Value(),
                                      fieldtext::Real(step).Value())) {
        // The list is shared by all items, so wires added by earlier items count towards the
        // limit.
        if (wires.size() == kMostListed) TooMany();
        char name[32];
        std::snprintf(name, sizeof name, "%.6Lg", mm);
        // The name is rounded to six digits for display, while the diameter comes from the
        // unrounded value.
        wires.push_back({name, NotUnderflowed(Extended(mm), fieldtext::FromMillimetres(mm))});
    }
}

std::vector<winding::SearchWire> Wires(std::u16string_view text)
{
    std::vector<winding::SearchWire> wires;
    for (const std::u16string_view item : Items(text))
        if (!item.empty()) AddWires(item, wires);
    return wires;
}

double Real(std::u16string_view text) { return fieldtext::Real(text).ToDouble(); }

// The fewest digits in which a length reads back, in millimetres, as the
// same metres, never fewer than its whole part has. The millimetres of a
// double are exact in a long double, and 21 digits always give them back.
std::u16string MillimetreText(double metres)
{
    const long double mm = static_cast<long double>(metres) * 1000;
    std::u16string text;
    // Starting with as many digits as the whole part has keeps %Lg from switching to an exponent:
    // 120 mm with one digit would be written 1e+02.
    const int whole = mm >= 1 ? static_cast<int>(std::floor(std::log10(mm))) + 1 : 1;
    for (int digits = std::min(whole, 21); digits <= 21; ++digits) {
        char written[48];
        std::snprintf(written, sizeof written, "%.*Lg", digits, mm);
        text = FromUtf8(written);
        for (char16_t& c : text)
            if (c == u'.') c = DecimalSeparator();
        // The text is checked with the same reader that will read it later. For 0.0254 m the first
        // try, 25, reads back as 0.025 m and fails; 25.4 matches and ends the loop.
        if (MillimetresOf(text) == metres) break;
    }
    return text;
}

}  // namespace

winding::SearchConstraints WindingSearch(const Fields& in)
{
    // A limit whose field is blank is not assigned and keeps the default of SearchConstraints.
    // Enamel, mounting and permittivity are read even when blank, because their readers supply the
    // default.
    winding::SearchConstraints c;
    c.inductance = WithUnit(in, Field::inductance, UnitKind::Inductance, Field::inductanceUnit);
    c.frequency = WithUnit(in, Field::frequency, UnitKind::Frequency, Field::frequencyUnit);
    c.formerDiameters = in.Rule(Field::former, Formers);
    if (!Blank(in.Text(Field::maxLength))) c.maxLength = Millimetres(in, Field::maxLength);
    if (!Blank(in.Text(Field::maxWireLength)))
        c.maxWireLength = in.Rule(Field::maxWireLength, Real);
    c.wires = in.Rule(Field::wire, Wires);
    c.enamel = in.Rule(Field::enamel, Grade);
    if (!Blank(in.Text(Field::maxPitchRatio)))
        c.maxPitchRatio = in.Rule(Field::maxPitchRatio, Real);
    c.mounting = in.Rule(Field::mounting, MountingOf);
    c.formerPermittivity = in.Rule(Field::formerPermittivity, Permittivity);
    if (!Blank(in.Text(Field::minSelfResonanceRatio)))
        c.minSelfResonanceRatio = in.Rule(Field::minSelfResonanceRatio, Real);
    if (!Blank(in.Text(Field::top))) {
        const double top = in.Rule(
            Field::top, [](std::u16string_view text) { return fieldtext::WholeNumber(text); });
        // The range is checked while the value is still a double, before the cast to size_t. The
        // second Rule call exists only to throw, so that the refusal is recorded against this
        // field.
        if (!(top >= 1 && top <= 1000))
            in.Rule(Field::top, [](std::u16string_view) -> int {
                throw winding::EWindingError(std::string(i18n::translate(
                    "WindingSearchSheet", "示す設計の数は 1 から 1000 までにしてください。")));
            });
        c.top = static_cast<std::size_t>(top);
    }
    if (!Blank(in.Text(Field::temperature))) c.temperature = in.Rule(Field::temperature, Real);
    return c;
}

// The initialisers follow the member order of WindingAnswer, so a member added or moved there must
// be matched here. The length unit that Winding puts last is left out and keeps its default. The
// mode is the turns design because a candidate's pitch is given and its turns follow from the
// wanted inductance.
WindingAnswer AnswerOf(const winding::SearchDesign& design, const winding::SearchConstraints& c)
{
    return {WindingMode::TurnsDesign,
            design.coil,
            design.wireUsed.bareDiameter,
            design.wireUsed.overallDiameter,
            design.exactTurns,
            c.inductance,
            c.temperature,
            c.frequency,
            c.mounting,
            c.formerPermittivity};
}

Field FieldOf(winding::SearchRejection rejection)
{
    switch (rejection) {
    case winding::SearchRejection::NoCoil:
        return Field::inductance;
    case winding::SearchRejection::Length:
        return Field::maxLength;
    case winding::SearchRejection::WireLength:
        return Field::maxWireLength;
    case winding::SearchRejection::SelfResonance:
        return Field::minSelfResonanceRatio;
    }
    return {};
}

Field FieldOf(winding::WindingQuantity quantity)
{
    using Q = winding::WindingQuantity;
    switch (quantity) {
    case Q::Former:
        return Field::former;
    // The search has no field for an outer diameter, so a refusal of it falls on the wire list,
    // which the diameter starts from.
    case Q::Wire:
    case Q::OverallDiameter:
        return Field::wire;
    case Q::Inductance:
        return Field::inductance;
    case Q::Frequency:
        return Field::frequency;
    case Q::Temperature:
        return Field::temperature;
    case Q::Permittivity:
        return Field::formerPermittivity;
    // Pitch and turns are chosen by the search, not typed as such, so no field is named for them.
    case Q::Pitch:
    case Q::Turns:
    case Q::None:
        break;
    }
    return {};
}

// The design's wire is an index into the wires of the constraints, so c must be the set this
// design came from. Turns, outer diameter and length unit are not set: the winding then designs
// the turns, builds the wire from the enamel and reads lengths in millimetres, which is how they
// are written here.
Fields WindingFieldsOf(const winding::SearchDesign& design, const winding::SearchConstraints& c,
                       const Fields& search)
{
    Fields fields;
    fields.Set(Field::former, MillimetreText(design.formerDiameter));
    const std::string& wire = c.wires[design.wire].name;
    // A gauge keeps its name, so the winding looks up the same diameter. For a diameter the name
    // may be rounded, so the text is made from the bare diameter instead.
    fields.Set(Field::wire, winding::ParseWireGauge(wire)
                                ? FromUtf8(wire)
                                : MillimetreText(design.wireUsed.bareDiameter));
    fields.Set(Field::enamel, search.Text(Field::enamel));
    fields.Set(Field::inductance, search.Text(Field::inductance));
    fields.SetUnit(Field::inductanceUnit, search.Unit(Field::inductanceUnit));
    // The pitch the search gave the candidate, not the coil's own figure.
    fields.Set(Field::pitch, MillimetreText(design.pitchRatio * design.wireUsed.overallDiameter));
    fields.Set(Field::frequency, search.Text(Field::frequency));
    fields.SetUnit(Field::frequencyUnit, search.Unit(Field::frequencyUnit));
    // When the search left the temperature blank, the value it used is written out, so that the
    // winding does not depend on a default of its own.
    fields.Set(Field::temperature, Blank(search.Text(Field::temperature))
                                       ? FloatToStr(c.temperature)
                                       : search.Text(Field::temperature));
    fields.Set(Field::mounting, search.Text(Field::mounting));
    fields.Set(Field::formerPermittivity, search.Text(Field::formerPermittivity));
    return fields;
}

std::string NothingFound(const winding::SearchOutcome& outcome)
{
    const winding::SearchRejection most = winding::MostRuledOutBy(outcome);
    std::string_view reason;
    switch (most) {
    case winding::SearchRejection::NoCoil:
        reason =
            i18n::translate("WindingSearchSheet", "目標のインダクタンスになるコイルを巻けません");
        break;
    case winding::SearchRejection::Length:
        reason = i18n::translate("WindingSearchSheet", "コイルの長さが上限を超えます");
        break;
    case winding::SearchRejection::WireLength:
        reason = i18n::translate("WindingSearchSheet", "線の長さが上限を超えます");
        break;
    case winding::SearchRejection::SelfResonance:
        reason = i18n::translate("WindingSearchSheet",
                                 "自己共振周波数が使用周波数の指定の倍数に届きません");
        break;
    }
    // The arguments are filled from the inside out: the number of candidates, the number ruled out
    // for the commonest reason, then that reason. With 1200 candidates of which 700 were too long,
    // the line gives 1200, 700 and the length limit.
    return i18n::Arg(
        i18n::Arg(i18n::Arg(i18n::translate(
                                "WindingSearchSheet",
                                "条件を満たす設計はありません。%1 件の候補のうち %2 件は、%3。"),
                            std::to_string(outcome.candidates)),
                  std::to_string(outcome.rejected[static_cast<std::size_t>(most)])),
        reason);
}

}  // namespace sheet

/*
 * Turns the text of a design file into a DesignFile, or refuses it by throwing EDesignFileError
 * with a translated message. Control runs from the cheapest and broadest test to the narrowest:
 * size, JSON syntax, format name, version, then the members of each object. A Section wraps one
 * JSON object and names its members by their dotted path in messages. It points into the parsed
 * tree without owning it, so the tree must outlive the sections made from it. The readers fill a
 * design that starts with its default values, so an optional member that is absent keeps its
 * default.
 */
#include "WindingDesignFile.h"

#include <cctype>
#include <algorithm>
#include <cmath>

#include "Json.h"
#include "SelfResonance.h"
#include "Translation.h"
#include "Wire.h"

namespace sheet {

namespace {

[[noreturn]] void Refuse(std::string message) { throw EDesignFileError(message); }

// The path fills the pattern's %1, as in "inputs.turns", so the message says which member is at
// fault.
[[noreturn]] void RefuseAt(std::string_view pattern, std::string_view path)
{
    Refuse(i18n::Arg(pattern, path));
}

// Builds one sentence from the parser's line, column and problem. The nested Arg calls fill the
// placeholders from the inside out: line into %1, column into %2, and the problem's text into %3.
std::string SyntaxMessage(const json::SyntaxError& error)
{
    using P = json::SyntaxError::Problem;
    // The switch has no default label, so a compiler that checks enum switches can point out a
    // Problem that has no text here.
    const auto problem = [&]() -> std::string_view {
        switch (error.problem) {
        case P::Empty:
            return i18n::translate("WindingDesignFile", "中身がありません");
        case P::Unexpected:
            return i18n::translate("WindingDesignFile", "ここに置けない文字があります");
        case P::UnexpectedEnd:
            return i18n::translate("WindingDesignFile", "途中で終わっています");
        case P::BadNumber:
            return i18n::translate("WindingDesignFile", "数値の書き方が正しくありません");
        case P::NumberRange:
            return i18n::translate("WindingDesignFile", "数値が倍精度の範囲を超えています");
        case P::BadString:
            return i18n::translate("WindingDesignFile",
                                   "文字列に使えない文字かエスケープがあります");
        case P::BadUtf8:
            return i18n::translate("WindingDesignFile", "UTF-8 ではないバイトがあります");
        case P::RepeatedKey:
            return i18n::translate("WindingDesignFile", "同じキーが 2 度あります");
        case P::TooDeep:
            return i18n::translate("WindingDesignFile", "入れ子が深すぎます");
        case P::TrailingText:
            return i18n::translate("WindingDesignFile", "値の後に余分なものがあります");
        }
        // Reached only for a value outside the cases above; the message then keeps its position
        // but has no detail.
        return {};
    }();
    return i18n::Arg(
        i18n::Arg(i18n::Arg(i18n::translate("WindingDesignFile",
                                            "JSON として読めません (%1 行 %2 桁目): %3。"),
                            std::to_string(error.line)),
                  std::to_string(error.column)),
        problem);
}

// An object of the file read member by member: every member must be one the
// format has, and each is taken once by its reader.
class Section {
public:
    // A null value stands for a section that is absent. It passes here, and Find then yields null
    // for every key, so the optional readers give nothing while Required refuses. A value that is
    // present but is not an object, such as a number or null, is refused at once, so the other
    // methods may take its members for granted.
    Section(const json::Value* value, std::string path) : value_(value), path_(std::move(path))
    {
        if (value_ && value_->kind != json::Value::Kind::Object)
            RefuseAt(
                i18n::translate("WindingDesignFile", "%1 はオブジェクトでなければなりません。"),
                path_);
    }
    bool Present() const { return value_ != nullptr; }

    // Refuses a member that no reader asked for.
    void OnlyThese(const std::vector<std::string_view>& keys) const
    {
        // An absent section has no members that could be unknown.
        if (!value_) return;
        for (const json::Member& member : value_->members) {
            bool known = false;
            for (const std::string_view key : keys) known = known || member.key == key;
            if (!known)
                RefuseAt(i18n::translate("WindingDesignFile", "%1 はこの形式にない項目です。"),
                         Path(member.key));
        }
    }

    const std::vector<json::Member>& Members() const
    {
        // The function returns a reference, so the empty list for an absent section has to outlive
        // the call; a static one does.
        static const std::vector<json::Member> none;
        return value_ ? value_->members : none;
    }
    const json::Value* Find(std::string_view key) const
    {
        return value_ ? value_->Find(key) : nullptr;
    }
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    std::string Path(std::string_view key) const
    {
        // In the section "inputs" the key "turns" gives "inputs.turns". The top level has an empty
        // path and gives plain "inputs", without a leading dot.
        return path_.empty() ? std::string(key) : path_ + '.' + std::string(key);
    }

    // Judges presence by the key alone. A member holding JSON null is present here and is refused
    // later by the kind checks in NumberOf or TextOf.
    const json::Value& Required(std::string_view key) const
    {
        const json::Value* found = Find(key);
        if (!found) RefuseAt(i18n::translate("WindingDesignFile", "%1 がありません。"), Path(key));
        return *found;
    }
    double Number(std::string_view key) const { return NumberOf(Required(key), key); }
    // None means that the key is absent. A value of another kind, null included, is refused and
    // not taken as missing, which is why ReadInputs tests the frequency for null itself.
    std::optional<double> OptionalNumber(std::string_view key) const
    {
        const json::Value* found = Find(key);
        return found ? std::optional<double>(NumberOf(*found, key)) : std::nullopt;
    }
    std::string Text(std::string_view key) const { return TextOf(Required(key), key); }
    std::optional<std::string> OptionalText(std::string_view key) const
    {
        const json::Value* found = Find(key);
        return found ? std::optional<std::string>(TextOf(*found, key)) : std::nullopt;
    }
    // Refuses the key whatever its value, even null: a file may not hold a figure that its mode
    // would calculate or ignore.
    void Forbid(std::string_view key, std::string_view mode) const
    {
        if (Has(key))
            Refuse(i18n::Arg(
                i18n::Arg(i18n::translate("WindingDesignFile",
                                          "mode が %1 のときは %2 を書かないでください。"),
                          mode),
                Path(key)));
    }
    // Refuses two members that state the same thing in different ways. Having neither passes, and
    // the caller decides whether a default applies.
    void NotBoth(std::string_view first, std::string_view second) const
    {
        if (Has(first) && Has(second))
            Refuse(i18n::Arg(
                i18n::Arg(i18n::translate("WindingDesignFile",
                                          "%1 と %2 はどちらか一方だけを書いてください。"),
                          Path(first)),
                Path(second)));
    }
    [[noreturn]] void BadName(std::string_view key, std::string_view name,
                              std::string_view choices) const
    {
        Refuse(i18n::Arg(
            i18n::Arg(i18n::Arg(i18n::translate("WindingDesignFile",
                                                "%1 の \"%2\" は使えません (%3 のいずれか)。"),
                                Path(key)),
                      name),
            choices));
    }

private:
    double NumberOf(const json::Value& value, std::string_view key) const
    {
        if (value.kind != json::Value::Kind::Number)
            RefuseAt(i18n::translate("WindingDesignFile", "%1 は数値でなければなりません。"),
                     Path(key));
        return value.number;
    }
    std::string TextOf(const json::Value& value, std::string_view key) const
    {
        if (value.kind != json::Value::Kind::String)
            RefuseAt(i18n::translate("WindingDesignFile", "%1 は文字列でなければなりません。"),
                     Path(key));
        return value.text;
    }

    const json::Value* value_;
    std::string path_;
};

// Fills the design from the "inputs" object. The mode is read first because it decides which of
// turns, inductance and pitch are required and which are forbidden. The wrong kind of value or an
// unknown name ends the reading by an exception, so a partly filled design does not reach the
// caller of ParseDesignFile.
void ReadInputs(const Section& in, WindingDesign& d)
{
    in.OnlyThese({"mode", "former_diameter_m", "former_material", "former_permittivity",
                  "wire_gauge", "wire_bare_diameter_m", "enamel", "wire_overall_diameter_m",
                  "turns", "inductance_H", "pitch_m", "frequency_Hz", "temperature_C", "mounting"});
    const std::string mode = in.Text("mode");
    const auto known = ModeOf(mode);
    if (!known) in.BadName("mode", mode, "turns-given, turns-designed, pitch-designed");
    d.mode = *known;

    d.formerDiameter = in.Number("former_diameter_m");
    in.NotBoth("former_material", "former_permittivity");
    if (const auto material = in.OptionalText("former_material")) {
        // The key of the table entry is stored rather than the file's text, so the design holds
        // the name as the table spells it.
        const auto found = winding::FindFormerMaterial(*material);
        if (!found)
            in.BadName("former_material", *material, "air, ptfe, polyethylene, polystyrene");
        d.formerMaterial = found->key;
    }
    // The condition tests whether a number was given, not its value. Clearing the material drops
    // the default "air", so that exactly one of material and permittivity describes the former.
    if ((d.formerPermittivity = in.OptionalNumber("former_permittivity"))) d.formerMaterial.clear();

    // A gauge is read by its name; the bare diameter beside it is its diameter, for reference.
    if (const auto gauge = in.OptionalText("wire_gauge")) {
        std::optional<winding::WireGauge> parsed;
        // ParseWireGauge can reject a name by returning nothing or by throwing. The catch leaves
        // parsed empty, so both ways end in the same refusal with the list of gauges.
        try {
            parsed = winding::ParseWireGauge(*gauge);
        } catch (const kaexception&) {
            // A gauge beyond its system's sizes, refused below as any other name.
        }
        if (!parsed) in.BadName("wire_gauge", *gauge, "awg0000 … awg56, swg7/0 … swg50");
        d.wireGauge = *gauge;
        // The design keeps gauge names in lower case. The cast matters because tolower is
        // undefined for a negative char, which a byte above 127 can be.
        for (char& c : d.wireGauge) c = char(std::tolower(static_cast<unsigned char>(c)));
        d.bareDiameter = winding::GaugeDiameter(*parsed);
        // Called for its check alone: the number is dropped in favour of the gauge's diameter, but
        // a value that is not a number is still refused.
        in.OptionalNumber("wire_bare_diameter_m");
    } else {
        // Without a gauge nothing else gives the wire's size, so here the diameter is required.
        d.bareDiameter = in.Number("wire_bare_diameter_m");
    }
    in.NotBoth("enamel", "wire_overall_diameter_m");
    if (const auto enamel = in.OptionalText("enamel")) {
        if (*enamel != "none" && *enamel != "grade1" && *enamel != "grade2" && *enamel != "grade3")
            in.BadName("enamel", *enamel, "none, grade1, grade2, grade3");
        d.enamel = *enamel;
    }
    // Works as for the permittivity: a typed overall diameter clears the default "grade1", so the
    // design does not name a grade that contradicts it.
    if ((d.overallDiameter = in.OptionalNumber("wire_overall_diameter_m"))) d.enamel.clear();

    // The given figures are required and the one to be found is forbidden. With "turns-designed",
    // for example, inductance_H must be there, and a turns member is refused because it would be
    // mistaken for an input.
    switch (d.mode) {
    case WindingMode::Analysis:
        d.turns = in.Number("turns");
        in.Forbid("inductance_H", mode);
        break;
    case WindingMode::TurnsDesign:
        in.Forbid("turns", mode);
        d.inductance = in.Number("inductance_H");
        break;
    case WindingMode::PitchDesign:
        d.turns = in.Number("turns");
        d.inductance = in.Number("inductance_H");
        in.Forbid("pitch_m", mode);
        break;
    }
    // For a pitch design this yields 0, since Forbid has already refused the member. In the other
    // modes an absent pitch means close-wound.
    d.pitch = in.OptionalNumber("pitch_m").value_or(0);
    // The writer puts null for a frequency that is not set, so null has to read back as none.
    // OptionalNumber would refuse it as not being a number.
    if (const json::Value* frequency = in.Find("frequency_Hz");
        frequency && frequency->kind != json::Value::Kind::Null)
        d.frequency = in.Number("frequency_Hz");
    d.temperature = in.OptionalNumber("temperature_C").value_or(20);
    if (const auto mounting = in.OptionalText("mounting")) {
        if (*mounting != "free" && *mounting != "grounded")
            in.BadName("mounting", *mounting, "free, grounded");
        d.mounting = *mounting;
    }
}

// Reads the units chosen for display. The section and each of its members may be absent; the
// inductance and frequency units then become -1, the list's initial entry.
void ReadDisplay(const Section& display, WindingDesign& d)
{
    display.OnlyThese({"inductance_unit", "frequency_unit", "length_unit"});
    // Gives the index of the named entry, or -1 when the key is absent. An unknown name is refused
    // with the choices listed.
    const auto unit = [&](std::string_view key, UnitKind kind, std::string_view choices) {
        const auto name = display.OptionalText(key);
        if (!name) return -1;
        const auto index = UnitIndexOf(kind, *name);
        if (!index) display.BadName(key, *name, choices);
        return *index;
    };
    d.inductanceUnit = unit("inductance_unit", UnitKind::Inductance, "mH, uH, nH");
    d.frequencyUnit = unit("frequency_unit", UnitKind::Frequency, "Hz, kHz, MHz");
    // The length unit has no -1 state, so max turns an absent name into 0, millimetres. "in" gives
    // 1 and passes unchanged.
    d.lengthUnit = std::max(0, unit("length_unit", UnitKind::Length, "mm, in, mil"));
}

// Takes the stored figures and warnings for reference; nothing is compared with a fresh
// calculation here. Names that no column has are refused, but a column that is missing is
// accepted.
void ReadResults(const Section& results, DesignFile& file)
{
    if (!results.Present()) return;
    // The columns of every length unit: each names its lengths by its own.
    std::vector<std::string_view> names{"mounting", "warnings"};
    for (int unit = 0; unit < int(UnitsOf(UnitKind::Length).entries.size()); ++unit) {
        // The probe carries nothing but a length unit, because its columns are wanted for their
        // names and not their values. The names gathered over all length units are accepted
        // together, whichever unit the display section names.
        WindingAnswer probe{};
        probe.lengthUnit = unit;
        for (const WindingColumn& column : WindingColumns(probe, {true, true}))
            if (std::find(names.begin(), names.end(), column.name) == names.end())
                names.push_back(column.name);
    }
    results.OnlyThese(names);
    for (const json::Member& member : results.Members()) {
        // These two members are not figures; they are read by their own kinds below.
        if (member.key == "mounting" || member.key == "warnings") continue;
        // A null figure keeps its name with no value, so it differs from a figure the file does
        // not mention.
        if (member.value.kind == json::Value::Kind::Null)
            file.results.push_back({member.key, std::nullopt});
        else
            file.results.push_back({member.key, results.Number(member.key)});
    }
    // Checks that the mounting is a text and drops it; the design's own mounting comes from the
    // inputs.
    results.OptionalText("mounting");
    if (const json::Value* warnings = results.Find("warnings")) {
        if (warnings->kind != json::Value::Kind::Array)
            RefuseAt(
                i18n::translate("WindingDesignFile", "%1 は文字列の配列でなければなりません。"),
                results.Path("warnings"));
        for (const json::Value& warning : warnings->items) {
            if (warning.kind != json::Value::Kind::String)
                RefuseAt(
                    i18n::translate("WindingDesignFile", "%1 は文字列の配列でなければなりません。"),
                    results.Path("warnings"));
            file.warnings.push_back(warning.text);
        }
    }
}

}  // namespace

// Runs the checks in an order that gives the most useful message: a foreign file is told it is not
// a design, and a newer one that it is newer, before any unknown member is complained of.
DesignFile ParseDesignFile(std::string_view text)
{
    // Comes before parsing, so the work and memory spent on a text are bounded. A text of exactly
    // 1048576 bytes still passes.
    if (text.size() > maxDesignFileSize)
        Refuse(i18n::Arg(i18n::translate("WindingDesignFile",
                                         "ファイルが大きすぎます (設計ファイルは %1 バイトまで)。"),
                         std::to_string(maxDesignFileSize)));
    // Declared outside the try block because the sections below point into it until the function
    // returns.
    json::Value root;
    try {
        root = json::Parse(text);
    } catch (const json::SyntaxError& error) {
        // Turns the parser's exception into EDesignFileError, the type that callers are told to
        // expect.
        Refuse(SyntaxMessage(error));
    }
    // A root that is an array or a plain value has no members to search, so it gets the same
    // refusal as an object without a format.
    const json::Value* format =
        root.kind == json::Value::Kind::Object ? root.Find("format") : nullptr;
    if (!format || format->kind != json::Value::Kind::String || format->text != designFormatName)
        Refuse(std::string(i18n::translate("WindingDesignFile",
                                           "Spirelo のコイル設計ファイルではありません (format が "
                                           "\"spirelo-coil\" ではありません)。")));
    const json::Value* version = root.Find("version");
    // Written as !(x >= 1) so that a value that compares false with everything is refused too. The
    // floor test refuses fractions: 1.5 has the floor 1 and differs from it.
    if (!version || version->kind != json::Value::Kind::Number || !(version->number >= 1) ||
        version->number != std::floor(version->number))
        Refuse(std::string(
            i18n::translate("WindingDesignFile", "version が 1 以上の整数ではありません。")));
    // Must come before OnlyThese, since a newer version may have members this one does not know.
    // With designFormatVersion at 1, a file of version 2 stops here.
    if (version->number > designFormatVersion)
        Refuse(i18n::Arg(
            i18n::Arg(i18n::translate("WindingDesignFile",
                                      "この設計ファイルは形式の版 %1 で、このプログラムが読める版 "
                                      "(%2) より新しいものです。新しい Spirelo で開いてください。"),
                      json::Number(version->number)),
            std::to_string(designFormatVersion)));
    const Section top(&root, {});
    top.OnlyThese({"format", "version", "inputs", "display", "results"});
    DesignFile file;
    const Section inputs(&top.Required("inputs"), "inputs");
    ReadInputs(inputs, file.design);
    // Find gives null when the section is absent, which Section accepts; inputs above goes through
    // Required instead.
    ReadDisplay(Section(top.Find("display"), "display"), file.design);
    ReadResults(Section(top.Find("results"), "results"), file);
    return file;
}

}  // namespace sheet

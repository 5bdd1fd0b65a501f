// The design file as the program writes it: one member per line, the inputs
// in the design page's order, every number in the shortest text that reads
// back as the same double.
#include "Json.h"
#include "WindingDesignFile.h"

namespace sheet {

namespace {

// Writes one object member per line, two blanks deeper per level.
class Writer {
public:
    // Starts an object and makes it the current one. Each Open needs its Close, as the depth sets
    // the indentation of what follows. The outermost object is opened at depth 0, where Key writes
    // nothing, so its key is ignored.
    void Open(std::string_view key)
    {
        Key(key);
        out_ += '{';
        ++depth_;
        first_ = true;
    }
    void Close()
    {
        // The depth drops first, so the brace lines up with the object's own key: closing "inputs"
        // goes from 2 to 1 and indents by two blanks.
        --depth_;
        out_ += '\n' + std::string(2 * depth_, ' ') + '}';
        // The enclosing object now has at least this member, so its next one needs a comma. That
        // is why one flag serves all levels.
        first_ = false;
    }
    // Takes text that is already JSON and adds it unquoted and unchecked; this is how null and the
    // warnings array get in.
    void Raw(std::string_view key, std::string_view json)
    {
        Key(key);
        out_ += json;
    }
    void Text(std::string_view key, std::string_view text) { Raw(key, json::Quoted(text)); }
    void Number(std::string_view key, double value) { Raw(key, json::Number(value)); }
    std::string Finish() { return out_ + '\n'; }

private:
    void Key(std::string_view key)
    {
        if (depth_ == 0) return;
        // The comma goes in front of a member and not after it, so the last member of an object
        // has none.
        out_ += first_ ? "\n" : ",\n";
        out_ += std::string(2 * depth_, ' ');
        out_ += json::Quoted(key) + ": ";
        first_ = false;
    }

    std::string out_;
    int depth_ = 0;
    bool first_ = true;
};

}  // namespace

// Writes the members that ParseDesignFile accepts. Of each pair the reader refuses together, one
// is written, and the conditions on the mode match the reader's Forbid calls.
std::string DesignFileText(const WindingDesign& d, const WindingAnswer& answer)
{
    Writer w;
    w.Open({});
    w.Text("format", designFormatName);
    w.Number("version", designFormatVersion);
    w.Open("inputs");
    w.Text("mode", ModeName(d.mode));
    w.Number("former_diameter_m", d.formerDiameter);
    if (d.formerPermittivity)
        w.Number("former_permittivity", *d.formerPermittivity);
    else
        w.Text("former_material", d.formerMaterial);
    if (!d.wireGauge.empty()) w.Text("wire_gauge", d.wireGauge);
    // Written even beside a gauge. The reader then takes the diameter from the gauge and checks
    // only that this is a number.
    w.Number("wire_bare_diameter_m", d.bareDiameter);
    if (d.overallDiameter)
        w.Number("wire_overall_diameter_m", *d.overallDiameter);
    else
        w.Text("enamel", d.enamel);
    // The design may still hold turns in a mode that calculates them; writing them would make the
    // reader refuse the file.
    if (d.mode != WindingMode::TurnsDesign && d.turns) w.Number("turns", *d.turns);
    if (d.mode != WindingMode::Analysis && d.inductance) w.Number("inductance_H", *d.inductance);
    if (d.mode != WindingMode::PitchDesign) w.Number("pitch_m", d.pitch);
    w.Raw("frequency_Hz", d.frequency ? json::Number(*d.frequency) : "null");
    w.Number("temperature_C", d.temperature);
    w.Text("mounting", d.mounting);
    w.Close();
    w.Open("display");
    // An index of -1 is written as the name of the list's initial entry, so reading the file back
    // gives that entry's own index and not -1.
    w.Text("inductance_unit", UnitName(UnitKind::Inductance, d.inductanceUnit));
    w.Text("frequency_unit", UnitName(UnitKind::Frequency, d.frequencyUnit));
    w.Text("length_unit", UnitName(UnitKind::Length, d.lengthUnit));
    w.Close();
    w.Open("results");
    for (const WindingColumn& column : WindingColumns(answer)) w.Number(column.name, column.value);
    w.Text("mounting", MountingName(answer.mounting));
    std::string warnings = "[";
    // The text starts as "[", of size 1, so a size above 1 means that a warning is already there
    // and a comma is due. With no warnings the result is "[]".
    for (const std::string& warning : WindingWarnings(answer))
        warnings += (warnings.size() > 1 ? ", " : "") + json::Quoted(warning);
    w.Raw("warnings", warnings + ']');
    w.Close();
    w.Close();
    return w.Finish();
}

}  // namespace sheet

#include "Help.h"

#include <cctype>
#include <string>
#include <vector>

#include "Table.h"
#include "UnitNames.h"

#ifndef SPIRELO_VERSION
#error "SPIRELO_VERSION is set by the build"
#endif

namespace {

std::string_view ValuePlaceholder(Reading reading)
{
    switch (reading) {
    case Reading::Millimetres:
    case Reading::Diameter:
        return "MM";
    case Reading::RealTurns:
    case Reading::WholeTurns:
        return "N";
    case Reading::WithUnit:
        return "V";
    case Reading::Length:
        return "LENGTH";
    case Reading::Text:
        return "VALUE";
    }
    return {};
}

std::string_view UnitOf(const Command& command, std::string_view unitOption)
{
    for (const UnitOption& unit : command.units)
        if (unit.name == unitOption) return UnitOptionName(unit);
    return {};
}

// What a value option means, in which unit it is given.
std::string ValueMeaning(const Command& command, const ValueOption& value)
{
    if (!value.meaning.empty()) return std::string(value.meaning);
    const std::string name(value.name);
    switch (value.reading) {
    case Reading::Diameter:
        return "diameter of the coil, in millimetres";
    case Reading::Millimetres:
        if (value.name == sheet::Field::side)
            return "side of the square cross-section, in millimetres";
        if (value.name == sheet::Field::pitch)
            return "winding pitch (distance from one turn to the next), in millimetres" +
                   std::string(command.turnsOrPitch ? "; instead of --turns" : "");
        return "length of the coil, in millimetres";
    case Reading::RealTurns:
        return "number of turns, a real number; instead of --pitch";
    case Reading::WholeTurns:
        return "number of turns, a whole number" +
               std::string(command.turnsOrPitch ? "; instead of --pitch" : "");
    case Reading::WithUnit:
    case Reading::Length:
    case Reading::Text:
        break;
    }
    // The tool commands look for a coil of the inductance given; the LC
    // commands take it as one of the tank's two values.
    const bool wanted =
        value.name == sheet::Field::inductance && command.catching == Catching::Handler;
    return (wanted ? "the inductance wanted" : "the " + name) + ", in the unit of --" +
           std::string(UnitOf(command, value.unitOption));
}

std::string UnitMeaning(const Command& command, const UnitOption& unit)
{
    if (unit.kind == UnitKind::Length)
        return "unit of the lengths given and shown: " + std::string(UnitChoices(unit.kind)) +
               " for millimetres, inches (25.4 mm) or mils (0.001 in) (default " +
               std::string(UnitSpelling(unit.kind, -1)) + ")";
    std::string what = unit.kind == UnitKind::Inductance    ? "inductance"
                       : unit.kind == UnitKind::Capacitance ? "capacitance"
                                                            : "frequency";
    const bool ofResult = command.result.unitOption == unit.name;
    bool ofValue = false;
    for (const ValueOption& value : command.values)
        ofValue = ofValue || value.unitOption == unit.name;
    const std::string role = ofResult && ofValue ? "given and shown" : ofResult ? "shown" : "given";
    std::string meaning = "unit of the " + what + " " + role + ": " +
                          std::string(UnitChoices(unit.kind)) + " (default " +
                          std::string(UnitSpelling(unit.kind, -1)) + ")";
    if (unit.kind != UnitKind::Frequency)
        meaning += "; the Greek mu and the micro sign are accepted";
    if (unit.name == UnitAlias) meaning += "; --unit is the same option";
    return meaning;
}

// An option and its meaning, the meaning in a column of its own, wrapped at
// 79 characters (a word longer than the column keeps its line).
void WriteOption(std::ostream& out, const std::string& option, const std::string& meaning)
{
    constexpr std::size_t column = 28, width = 79;
    std::string line = "  " + option;
    if (line.size() + 1 >= column) {
        out << line << '\n';
        line.clear();
    }
    line.resize(column, ' ');
    std::size_t start = 0;
    bool lineHasWords = false;
    while (start < meaning.size()) {
        std::size_t end = meaning.find(' ', start);
        if (end == meaning.npos) end = meaning.size();
        const std::string_view word(meaning.data() + start, end - start);
        // Where a line is full, the rest goes on under the column (Japanese
        // text has no blanks, and UTF-8 counts bytes, so this is about ASCII).
        if (lineHasWords && line.size() + 1 + word.size() > width) {
            out << line << '\n';
            line.assign(column, ' ');
            lineHasWords = false;
        }
        if (lineHasWords) line += ' ';
        line += word;
        lineHasWords = true;
        start = end + 1;
    }
    out << line << '\n';
}

}  // namespace

void WriteProgramHelp(std::ostream& out)
{
    out << "usage: spirelo-calc COMMAND [OPTIONS]\n"
           "       spirelo-calc help COMMAND | COMMAND --help\n"
           "       spirelo-calc --version\n\n"
           "Computes what Spirelo's windows compute and prints the text of the result field.\n\n"
           "commands:\n";
    for (const Command& command : Commands()) {
        std::string name(command.name);
        name.resize(16, ' ');
        out << "  " << name << command.summary << '\n';
    }
    out << "\nNumbers are read and written with a full stop as the decimal separator,\n"
           "whatever the locale. A value may be FROM:TO:STEP, FROM:TO:xN (N values evenly\n"
           "spaced on a logarithmic scale, FROM and TO included) or a list separated by '"
        << char(ListSeparator)
        << "';\nthe command then prints a table (--format csv|tsv|json). --input FILE reads\n"
           "one calculation per line of a CSV file whose header names the options.\n"
           "winding --save FILE and --design FILE write and read the winding window's\n"
           "design files (.spirelo-coil).\n\n"
           "The messages of the calculations (as the windows word them) are in the\n"
           "user's language where Spirelo has it: LANGUAGE, LC_ALL, LC_MESSAGES and LANG\n"
           "choose, Japanese otherwise; --lang ja|en before or after the command\n"
           "overrides them. Options, help and numbers are the same in every language.\n";
}

void WriteCommandUsage(const Command& command, std::ostream& out)
{
    out << "usage: spirelo-calc " << command.name;
    for (const ValueOption& value : command.values) {
        if (command.turnsOrPitch && value.name == sheet::Field::turns) {
            out << " (--turns N | --pitch MM)";
            continue;
        }
        if (command.turnsOrPitch && value.name == sheet::Field::pitch) continue;
        bool alternative = false;
        for (const auto& [first, second] : command.alternatives) {
            const ValueOption* other = nullptr;
            for (const ValueOption& candidate : command.values)
                if (candidate.name == second) other = &candidate;
            if (value.name == first && other)
                out << " (--" << first << ' ' << ValuePlaceholder(value.reading) << " | --"
                    << second << ' ' << ValuePlaceholder(other->reading) << ')';
            alternative = alternative || value.name == first || value.name == second;
        }
        if (alternative) continue;
        if (value.optional)
            out << " [--" << value.name << ' ' << ValuePlaceholder(value.reading) << ']';
        else
            out << " --" << value.name << ' ' << ValuePlaceholder(value.reading);
    }
    for (const UnitOption& unit : command.units)
        out << " [--" << UnitOptionName(unit) << ' ' << UnitChoices(unit.kind) << ']';
    if (command.exact) out << " [--exact]";
    out << " [--format csv|tsv|json] [--input FILE]";
    // A design file stands for the values and their units.
    if (command.designFile)
        out << " [--save FILE]\n       spirelo-calc " << command.name
            << " --design FILE [--save FILE] [--format csv|tsv|json]";
    out << '\n';
}

void WriteCommandHelp(const Command& command, std::ostream& out)
{
    WriteCommandUsage(command, out);
    std::string summary(command.summary);
    summary.front() = char(std::toupper(static_cast<unsigned char>(summary.front())));
    out << '\n' << summary << ".\n\noptions:\n";
    for (const ValueOption& value : command.values)
        WriteOption(
            out,
            "--" + std::string(value.name) + " " + std::string(ValuePlaceholder(value.reading)),
            ValueMeaning(command, value));
    for (const UnitOption& unit : command.units)
        WriteOption(out, "--" + std::string(UnitOptionName(unit)) + " UNIT",
                    UnitMeaning(command, unit));
    if (command.exact)
        WriteOption(
            out, "--exact",
            command.name.starts_with("square")
                ? "evaluate the square coil's closed form in 50 digits, without the "
                  "cancellation of the windows' precision for very short coils"
                : "take the Nagaoka coefficient from exact elliptic integrals instead of the "
                  "windows' Simpson's rule");
    WriteOption(out, "--format FORMAT",
                "print a table as csv, tsv or json (default csv), also for one calculation");
    WriteOption(out, "--input FILE",
                "one calculation per line of a CSV file (- for standard input) whose header names "
                "options without --, e.g. diameter,length,turns, in any letter case; a table the "
                "command wrote reads back, a unit in a column's name (inductance_nH) chooses the "
                "option's unit and the result's columns are made anew");
    if (command.designFile) {
        WriteOption(out, "--design FILE",
                    "take the values and units from a design file (.spirelo-coil, as the winding "
                    "window saves "
                    "it); no value or unit option, nor --input, beside it");
        WriteOption(out, "--save FILE",
                    "after one calculation that succeeds, write its design to FILE "
                    "(.spirelo-coil), which the "
                    "winding window opens; not with a range, a list or --input");
    }
    WriteOption(out, "--lang LANGUAGE", "the language of the calculations' messages, ja or en");
    WriteOption(out, "--help, -h", "show this text");
    out << "\nNumbers take a full stop as the decimal separator in every locale. A value\n"
           "may be FROM:TO:STEP (inclusive), FROM:TO:xN (N values from FROM to TO evenly\n"
           "spaced on a logarithmic scale, both above 0) or a list separated by '"
        << char(ListSeparator) << "' for a table.\n";
    if (command.resultColumns) {
        out << "\nThe result is a row of several columns: the given options (given_...),\nthen\n";
        std::string line;
        const std::vector<std::string> columns =
            command.resultColumns({sheet::Field::frequency, sheet::Field::inductance}, Inputs{});
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const std::string word = columns[i] + (i + 1 < columns.size() ? "," : ".");
            if (line.size() + 1 + word.size() > 79) {
                out << line << '\n';
                line.clear();
            }
            line += (line.empty() ? "" : " ") + word;
        }
        out << line << "\n" << command.resultNotes;
    }
}

void WriteVersion(std::ostream& out) { out << "spirelo-calc " SPIRELO_VERSION "\n"; }

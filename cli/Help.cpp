/*
 * Builds the wording of the help from the command table and prints it through a CommandLineParser.
 * The helptext functions derive each description from an option's reading, its unit and the
 * command's flags, so a new command gets most of its help from its table entry. Usage and
 * CommandNotes describe a whole command, the former asking the CLI11 app how each option's value
 * is named. The Write functions at the end build a parser for the one text they print, and the app
 * they use belongs to that parser.
 */
#include "Help.h"

#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "CommandLineParser.h"
#include "HelpFormatter.h"
#include "Table.h"
#include "UnitNames.h"

#ifndef SPIRELO_VERSION
#error "SPIRELO_VERSION is set by the build"
#endif

namespace helptext {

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
    // Each enumerator returns above; this line serves only a value outside the enumeration.
    return {};
}

namespace {

// Gives the spelling that the command line uses for a unit option, found by its field name, or an
// empty text when the command has no such unit.
std::string_view UnitOf(const Command& command, std::string_view unitOption)
{
    for (const UnitOption& unit : command.units)
        if (unit.name == unitOption) return UnitOptionName(unit);
    return {};
}

// An option as the usage shows it: its name, and the name of its value as
// CLI11 gives it (with the choices of its check), if it takes one.
std::string Shown(const CLI::App& app, std::string_view name)
{
    // CLI11 throws when the app has no option of this name, so the command table and the options
    // registered in the app must agree.
    const CLI::Option* option = app.get_option("--" + std::string(name));
    std::string shown = "--" + std::string(name);
    if (!option->get_type_name().empty()) shown += " " + option->get_type_name();
    return shown;
}

std::string Optional(const std::string& shown) { return "[" + shown + "]"; }

}  // namespace

// What a value option means, in which unit it is given.
std::string ValueMeaning(const Command& command, const ValueOption& value)
{
    // A text in the command table takes precedence over the wording derived from the reading.
    if (!value.meaning.empty()) return std::string(value.meaning);
    const std::string name(value.name);
    switch (value.reading) {
    case Reading::Diameter:
        return "diameter of the coil, in millimetres";
    case Reading::Millimetres:
        // One reading serves several fields, so the field's name decides the wording; a field that
        // is neither side nor pitch is described as the coil's length.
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
        // These readings have no wording of their own and go on to the general sentence below,
        // which names the unit option.
        break;
    }
    // The tool commands look for a coil of the inductance given; the LC
    // commands take it as one of the tank's two values.
    const bool wanted =
        value.name == sheet::Field::inductance && command.catching == Catching::Handler;
    // A frequency, for instance, reads "the frequency, in the unit of --" and then the name of its
    // unit option.
    return (wanted ? "the inductance wanted" : "the " + name) + ", in the unit of --" +
           std::string(UnitOf(command, value.unitOption));
}

std::string UnitMeaning(const Command& command, const UnitOption& unit)
{
    // A length unit applies to the values given and the result alike, so its text needs none of
    // the role worked out below. The index -1 asks UnitSpelling for the spelling shown as the
    // default.
    if (unit.kind == UnitKind::Length)
        return "unit of the lengths given and shown: millimetres, inches (25.4 mm) or mils "
               "(0.001 in) (default " +
               std::string(UnitSpelling(unit.kind, -1)) + ")";
    std::string what = unit.kind == UnitKind::Inductance    ? "inductance"
                       : unit.kind == UnitKind::Capacitance ? "capacitance"
                                                            : "frequency";
    // The same unit option can belong to the result, to values or to both. Both give "given and
    // shown", the result alone gives "shown", and all else gives "given".
    const bool ofResult = command.result.unitOption == unit.name;
    bool ofValue = false;
    for (const ValueOption& value : command.values)
        ofValue = ofValue || value.unitOption == unit.name;
    const std::string role = ofResult && ofValue ? "given and shown" : ofResult ? "shown" : "given";
    std::string meaning = "unit of the " + what + " " + role + " (default " +
                          std::string(UnitSpelling(unit.kind, -1)) + ")";
    // The mu spellings concern the inductance and capacitance units, so the note is left out for a
    // frequency.
    if (unit.kind != UnitKind::Frequency)
        meaning += "; the Greek mu and the micro sign are accepted";
    return meaning;
}

std::string_view ExactMeaning(const Command& command)
{
    // The choice rests on the command's name: a command for the square coil must keep the "square"
    // prefix to get the right text.
    return command.name.starts_with("square")
               ? "evaluate the square coil's closed form in 50 digits, without the "
                 "cancellation of the windows' precision for very short coils"
               : "take the Nagaoka coefficient from exact elliptic integrals instead of the "
                 "windows' Simpson's rule";
}

std::string ProgramNotes()
{
    // The separator is taken from the constant instead of being typed into the text, so the help
    // follows a change of it. The blank line in the text marks a paragraph, and HelpFormatter
    // wraps each one separately.
    return "Numbers are read and written with a full stop as the decimal separator, whatever the "
           "locale. A value may be FROM:TO:STEP, FROM:TO:xN (N values evenly spaced on a "
           "logarithmic scale, FROM and TO included) or a list separated by '" +
           std::string(1, char(ListSeparator)) +
           "'; the command then prints a table (--format csv|tsv|json). --input FILE reads one "
           "calculation per line of a CSV file whose header names the options. winding --save "
           "FILE and --design FILE write and read the winding window's design files "
           "(.spirelo-coil).\n\n"
           "The messages of the calculations (as the windows word them) are in the user's "
           "language where Spirelo has it: LANGUAGE, LC_ALL, LC_MESSAGES and LANG choose, "
           "Japanese otherwise; --lang ja|en before or after the command overrides them. "
           "Options, help and numbers are the same in every language.";
}

// Goes through the values in the command's order, so the usage lists them as the window reads
// them. Pairs of exclusive and oneOrBoth are not grouped here; their options appear singly, in
// brackets where they are marked optional.
std::vector<std::vector<std::string>> Usage(const Command& command, const CLI::App& app)
{
    std::vector<std::string> words;
    for (const ValueOption& value : command.values) {
        // Turns and pitch share one group at the place of turns, such as (--turns N | --pitch MM);
        // pitch is skipped when its own turn comes.
        if (command.turnsOrPitch && value.name == sheet::Field::turns) {
            words.push_back("(" + Shown(app, sheet::Field::turns) + " | " +
                            Shown(app, sheet::Field::pitch) + ")");
            continue;
        }
        if (command.turnsOrPitch && value.name == sheet::Field::pitch) continue;
        bool alternative = false;
        // The group is written when the first option of a pair is met, while the second only sets
        // the flag that skips it. The first must therefore be among the command's values, or the
        // pair would not be shown at all.
        for (const auto& [first, second] : command.alternatives) {
            if (value.name == first)
                words.push_back("(" + Shown(app, first) + " | " + Shown(app, second) + ")");
            alternative = alternative || value.name == first || value.name == second;
        }
        if (alternative) continue;
        words.push_back(value.optional ? Optional(Shown(app, value.name)) : Shown(app, value.name));
    }
    for (const UnitOption& unit : command.units)
        words.push_back(Optional(Shown(app, UnitOptionName(unit))));
    if (command.exact) words.push_back(Optional(Shown(app, "exact")));
    words.push_back(Optional(Shown(app, "format")));
    if (command.inputFile) words.push_back(Optional(Shown(app, "input")));
    // Without design files there is one way to call the command. Otherwise a second form is added,
    // in which --design replaces every value and unit option and --input.
    if (!command.designFile) return {words};
    // A design file stands for the values and their units.
    words.push_back(Optional(Shown(app, "save")));
    return {words,
            {Shown(app, "design"), Optional(Shown(app, "save")), Optional(Shown(app, "format"))}};
}

std::string CommandNotes(const Command& command)
{
    std::string notes =
        "Numbers take a full stop as the decimal separator in every locale. A value may be "
        "FROM:TO:STEP (inclusive), FROM:TO:xN (N values from FROM to TO evenly spaced on a "
        "logarithmic scale, both above 0) or a list separated by '" +
        std::string(1, char(ListSeparator)) + "' for a table.";
    // A null resultColumns means a result of one column, which needs no list.
    if (command.resultColumns) {
        notes += "\n\nThe result is a row of several columns: the given options (given_...), then";
        // The columns depend on the options given and the units, so the list shown is the one for
        // a frequency and an inductance with the units of a fresh Inputs.
        const std::vector<std::string> columns =
            command.resultColumns({sheet::Field::frequency, sheet::Field::inductance}, Inputs{});
        // Commas separate the names and a full stop ends the list: columns a and b are written "
        // a, b."
        for (std::size_t i = 0; i < columns.size(); ++i)
            notes += " " + columns[i] + (i + 1 < columns.size() ? "," : ".");
        notes += "\n\n" + std::string(command.resultNotes);
    }
    return notes;
}

}  // namespace helptext

void WriteProgramHelp(std::ostream& out)
{
    const CommandLineParser parser;
    out << parser.program.help();
}

void WriteCommandUsage(const Command& command, std::ostream& out)
{
    const CommandLineParser parser;
    // The formatter is called directly because a usage error needs the usage lines alone, without
    // descriptions and notes. The command's name is added here, as make_usage takes the full name
    // to print.
    out << HelpFormatter().make_usage(parser.Of(command).app,
                                      "spirelo-calc " + std::string(command.name));
}

void WriteCommandHelp(const Command& command, std::ostream& out)
{
    const CommandLineParser parser;
    // CLI11 appends the app's own name to the text passed, so the usage starts with the program
    // and the command here too.
    out << parser.Of(command).app->help("spirelo-calc");
}

// The version is joined to its neighbours as adjacent literals, so the build must define it as a
// quoted string.
void WriteVersion(std::ostream& out) { out << "spirelo-calc " SPIRELO_VERSION "\n"; }

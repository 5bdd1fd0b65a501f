#pragma once
// What spirelo-calc says about itself: --help, help COMMAND, --version and the
// short usage that follows a usage error. The words are here; CLI11 lays them
// out (HelpFormatter), and each option's choices come from its check.

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "Commands.h"

namespace CLI {
class App;
}

void WriteProgramHelp(std::ostream& out);
void WriteCommandHelp(const Command& command, std::ostream& out);
void WriteCommandUsage(const Command& command, std::ostream& out);
void WriteVersion(std::ostream& out);

// The words of the help, given to CLI11 with each option.
namespace helptext {

inline constexpr std::string_view Program =
    "Computes what Spirelo's windows compute and prints the text of the result field.";
// The paragraphs after the program's commands and after a command's options,
// separated by blank lines.
std::string ProgramNotes();
std::string CommandNotes(const Command& command);

// The name of the value an option takes ("MM", "N").
std::string_view ValuePlaceholder(Reading reading);
inline constexpr std::string_view UnitPlaceholder = "UNIT";
inline constexpr std::string_view FormatPlaceholder = "FORMAT";
inline constexpr std::string_view FilePlaceholder = "FILE";
inline constexpr std::string_view LanguagePlaceholder = "LANGUAGE";
inline constexpr std::string_view CommandPlaceholder = "COMMAND";

std::string ValueMeaning(const Command& command, const ValueOption& value);
std::string UnitMeaning(const Command& command, const UnitOption& unit);
std::string_view ExactMeaning(const Command& command);
inline constexpr std::string_view Format = "print a table (default csv), also for one calculation";
inline constexpr std::string_view Input =
    "one calculation per line of a CSV file (- for standard input) whose header names options "
    "without --, e.g. diameter,length,turns, in any letter case; a table the command wrote reads "
    "back, a unit in a column's name (inductance_nH) chooses the option's unit and the result's "
    "columns are made anew";
inline constexpr std::string_view Design =
    "take the values and units from a design file (.spirelo-coil, as the winding window saves "
    "it); no value or unit option, nor --input, beside it";
inline constexpr std::string_view Save =
    "after one calculation that succeeds, write its design to FILE (.spirelo-coil), which the "
    "winding window opens; not with a range, a list or --input";
inline constexpr std::string_view Language =
    "the language of the calculations' messages, before or after the command";
inline constexpr std::string_view Help = "show this text";
inline constexpr std::string_view Version = "show the program's version";
inline constexpr std::string_view HelpTopic = "the command to describe";

// A command's usage, one list of words for each way to call it, after
// "spirelo-calc COMMAND": the options it needs, its alternatives in
// parentheses, the others in brackets, each with the name of its value as
// the command's options in app give it.
std::vector<std::vector<std::string>> Usage(const Command& command, const CLI::App& app);

}  // namespace helptext

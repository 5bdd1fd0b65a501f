#pragma once
// The command line of spirelo-calc understood (CLI11): which command, the
// texts of its value options as typed, its units, switches and language.
// Nothing is calculated or checked against the field rules here; that is the
// run's job.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Commands.h"
#include "Table.h"

struct GivenValue {
    const ValueOption* option;
    std::string text;  // as typed (UTF-8)
};

struct Request {
    enum class Action { Calculate, ProgramHelp, CommandHelp, Version };
    Action action = Action::Calculate;
    const Command* command = nullptr;  // nullptr only for ProgramHelp and Version
    std::vector<GivenValue> values;    // in the command's reading order
    Inputs units;                      // the unit options given, by the command's own names
    bool exact = false;
    std::optional<TableFormat> format;
    std::optional<std::string> input;     // --input FILE ("-": standard input)
    std::optional<std::string> design;    // --design FILE
    std::optional<std::string> save;      // --save FILE
    std::optional<std::string> language;  // --lang, before or after the command
};

// A command line that cannot be understood: what is wrong, and the command it
// was for when that much was understood.
struct UsageProblem {
    const Command* command = nullptr;
    std::string problem;
};

std::variant<Request, UsageProblem> ParseCommandLine(const std::vector<std::string>& arguments);

// What a command still lacks once its values are known (from the command
// line and an input file's columns): a missing option, or both or neither of
// --turns and --pitch. Nothing when the set is complete. The values typed and
// those of a file meet the same rules, so these are checked here for both,
// and not by CLI11, which sees only what is typed.
std::optional<std::string> IncompleteValues(const Command& command,
                                            const std::vector<std::string_view>& given);

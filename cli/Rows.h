#pragma once
// Running what the command line asks for: one calculation, or a table whose
// rows come from the options' ranges and lists (and an input file), each row
// calculated and written before the next is made.

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "CommandLine.h"

// Exit statuses.
inline constexpr int ExitSuccess = 0;
inline constexpr int ExitCalculationFailed = 1;  // a calculation (or a table row) failed
inline constexpr int ExitUsage = 2;              // the command line was not understood
inline constexpr int ExitOutputFailed = 3;       // the output could not be written

// Reports a usage problem on err: the problem, then the command's usage.
int ReportUsage(const UsageProblem& problem, std::ostream& err);

// Runs a request of Action::Calculate. Usage problems that show only now (a
// range that is not one, too many rows, an input file's header) are reported
// as by ReportUsage.
int RunCalculation(const Request& request, std::ostream& out, std::ostream& err);

// How one calculation ended, as the command line reports it.
struct RowOutcome {
    bool ok;
    std::string text;                     // the result, or the message (UTF-8)
    std::string_view option;              // the option at fault, where one value is
    std::vector<NamedField> fields = {};  // a result of several columns
};

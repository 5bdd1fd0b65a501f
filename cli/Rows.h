#pragma once
// Running what the command line asks for: one calculation, whose result or
// failure line is written here, or a table (TableRun.h); and the exit
// statuses and the usage report that every run shares.

#include <ostream>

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

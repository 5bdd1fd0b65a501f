#pragma once
// spirelo-calc as a function: the arguments after the program's name in, the
// exit status out, every text written to the given streams.

#include <ostream>
#include <string>
#include <vector>

// Exit statuses.
inline constexpr int ExitSuccess = 0;
inline constexpr int ExitCalculationFailed = 1;  // a calculation (or a table row) failed
inline constexpr int ExitUsage = 2;              // the command line was not understood

int RunSpireloCalc(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

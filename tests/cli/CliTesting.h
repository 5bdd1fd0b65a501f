#pragma once
// Runs spirelo-calc in the test's own process, as the program's main does,
// and keeps what it wrote to each stream.

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "SpireloCalc.h"
#include "../support/ReportTexts.h"

namespace clitest {

struct CalcRun {
    int status;
    std::string out, err;
};

inline CalcRun Calc(const std::vector<std::string>& arguments)
{
    std::ostringstream out, err;
    const int status = RunSpireloCalc(arguments, out, err);
    return {status, out.str(), err.str()};
}

// The built program itself, through the shell: its arguments as the shell
// reads them, then redirections ("2>&1 >/dev/full"), with the variables of
// environment ("LC_ALL=de_DE.UTF-8") set for it alone. What it wrote to the
// pipe, and its exit status.
struct ProcessRun {
    int status;
    std::string out;
};

inline ProcessRun RunProgram(const std::string& arguments, const std::string& streams,
                             const std::string& environment = "")
{
    const std::string command = environment + (environment.empty() ? "" : " ") +
                                std::string(SPIRELO_CALC_PROGRAM) + " " + arguments + " " + streams;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {-1, {}};
    std::string out;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, n);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

inline std::string Line(const std::string& text) { return text + "\n"; }

// Readable failures: the command line that ran.
inline std::string Joined(const std::vector<std::string>& arguments)
{
    std::string line = "spirelo-calc";
    for (const std::string& argument : arguments) line += " '" + argument + "'";
    return line;
}

// The windows' texts, as the shared list has them; the command line's own
// texts below.
inline const std::string InvalidInput = report_texts::InvalidInput;
inline const std::string ZeroPitch = report_texts::ZeroPitch;
inline const std::string ZeroDivide = report_texts::ZeroDivide;
inline const std::string InvalidOperation = report_texts::InvalidOperation;
inline const std::string Overflow = report_texts::Overflow;
// An inverse command whose search brackets no answer.
inline const std::string NoCoilInRange = "no coil in the search range gives this inductance";
inline const std::string NotANumber = "the result is not a number";
inline const std::string NotPositive = "a dimension must be greater than 0";

}  // namespace clitest

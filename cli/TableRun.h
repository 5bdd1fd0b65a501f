#pragma once
// A table run: rows made from the options' ranges and lists and from the
// lines of an input file, each row calculated and written before the next is
// made. A row that fails is written as a failed row and the run goes on.

#include <ostream>

#include "CommandLine.h"

// Runs the request as a table. A range that is not one, too many rows or an
// input file's header that does not fit are usage problems (ReportUsage); an
// input file that cannot be read to its end ends the table with one line.
int RunTable(const Request& request, std::ostream& out, std::ostream& err);

#pragma once
// --design FILE and --save FILE of the commands that take them (the winding):
// a design file's inputs are the command's values and units, as if typed as
// options; after one calculation that succeeds, its design is written to a
// file before the result is printed, so a file that cannot be written leaves
// no result behind that looks saved.

#include <ostream>

#include "CommandLine.h"

// Runs a request of Action::Calculate, with its design files. A design file
// that cannot be read or written is a usage problem ("cannot read FILE:
// reason", "cannot write FILE: reason").
int RunWithDesignFiles(const Request& request, std::ostream& out, std::ostream& err);

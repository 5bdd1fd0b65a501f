#pragma once
// spirelo-calc's "winding-search" command: the design search of the sheet,
// whose result is a table of the best designs ranked by Q, and a line on
// standard error that tells how many candidates were tried and met the
// constraints (with progress on a terminal).

#include "Commands.h"

Command WindingSearchCommand();

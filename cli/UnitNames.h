#pragma once
// The names by which the command line gives the entries of the unit lists.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Commands.h"

// The entry of the kind's list that a name stands for: the ASCII names (mH,
// uH, nH, uF, nF, pF, Hz, kHz, MHz, mm, in, mil), the windows' own spellings
// and the micro sign that keyboards type.
std::optional<int> UnitIndex(UnitKind kind, std::string_view name);
// The ASCII name of an entry (the initial one for -1), for table headers.
std::string_view UnitSpelling(UnitKind kind, int index);
// The ASCII names of the kind's entries, in the list's order: mH, uH, nH.
std::vector<std::string> UnitSpellings(UnitKind kind);

// The command-line name of a unit option: the coil commands' inductance unit
// is --inductance-unit as on the LC commands (--unit stays as its alias).
std::string_view UnitOptionName(const UnitOption& unit);
inline constexpr sheet::Field UnitAlias = sheet::Field::unit;

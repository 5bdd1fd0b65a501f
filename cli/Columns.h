#pragma once
// The names of a table's columns: as the table writes them, and as --input
// reads them back, so that a table the program wrote is an input it reads.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Commands.h"

// The column of a value option: its name and unit ("diameter_mm",
// "inductance_nH"), after "given_" where the result has several columns.
std::string ValueColumn(const Command& command, const ValueOption& value, const Inputs& units);
// The column of a result of one column ("inductance_uH", "turns").
std::string ResultColumnName(const Command& command, const Inputs& units);

// What a column of an input file's header stands for: a value option, or a
// column of the result, which a calculation makes anew (its cells are read
// past). A unit in its name is that of unit, at entry unitIndex of its list.
struct HeaderColumn {
    const ValueOption* option = nullptr;  // nullptr for a result column
    const UnitOption* unit = nullptr;     // nullptr where the name gives no unit
    int unitIndex = -1;
};

// The option a header cell names (blanks around it and a "--" before it
// dropped), in any letter case, with the unit after "_" as it is written
// ("inductance_uH", not "inductance_UH"). A header that names an option
// "given_NAME", as the table of a result of several columns does (prefixed),
// names its options so and no other way. Nothing when it names none.
std::optional<HeaderColumn> ReadOptionColumn(const Command& command, std::string_view cell,
                                             bool prefixed);
// The column of the result that a header cell names, by the same rules:
// the command's one result column, or one of resultColumns, those of a
// result of several columns for the options given. Nothing when it names none.
std::optional<HeaderColumn> ReadResultColumn(const Command& command, std::string_view cell,
                                             const std::vector<std::string>& resultColumns);
// True when the cell names an option as "given_NAME".
bool IsGivenColumn(std::string_view cell);
// The cell without blanks around it and without a "--" before it.
std::string_view ColumnName(std::string_view cell);

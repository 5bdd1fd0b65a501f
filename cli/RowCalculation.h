#pragma once
// One calculation of a run, as the command line makes it: the values taken
// from their texts and checked by their fields' rules, the sheet's
// calculation, and how it ended in the command line's words, with the option
// at fault. One calculation and every row of a table are made so.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CommandLine.h"
#include "Table.h"

// What a value's text is, read by its field's rule: the same conversion that
// the calculation makes, so that the option at fault can be named.
enum class Check {
    Fine,
    Zero,        // 0 (or a pitch within the windows' ε of it): a fault, if one comes, is its
    Unreadable,  // the field rule refuses it (a conversion error or a fault on reading)
    Negative,    // a dimension below 0
};

// One value option of the run: where its texts come from, and what the
// current one is.
struct Slot {
    const ValueOption* option;
    std::optional<ValueSeries> series;  // a command-line value
    std::size_t fileColumn = 0;         // otherwise a cell of the input file
    std::string cell;                   // the current text (UTF-8)
    std::string jsonNumber;             // the same as a JSON number, or empty
    Check check = Check::Fine;
};

// How one calculation ended, as the command line reports it.
struct RowOutcome {
    bool ok;
    std::string text;                     // the result, or the message (UTF-8)
    sheet::Field option;                  // the option at fault, where one value is
    std::vector<NamedField> fields = {};  // a result of several columns
};

// The calculation of one row, with the checks that name the option at fault.
class RowCalculation {
public:
    RowCalculation(const Command& command, const Request& request);

    // Takes the slot's current text into the inputs and checks it. A whole
    // number of a range is checked by its value, which its text reads back as.
    void Take(Slot& slot, std::u16string text, bool generated,
              std::optional<long long> whole = std::nullopt);

    // Calculates with the texts taken, the slots in the command's reading order.
    RowOutcome Run(const std::vector<Slot>& slots);

private:
    const Command& command_;
    Inputs inputs_;
};

// The columns of a result of several columns for the options of a run.
std::vector<std::string> ResultColumns(const Command& command, const std::vector<Slot>& slots,
                                       const Inputs& units);

// A row's fields in the order of the columns; empty (null) where it has none.
std::vector<TableCell> ResultCells(const std::vector<std::string>& columns,
                                   const std::vector<NamedField>& fields);

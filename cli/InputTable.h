#pragma once
// The input file of --input, opened, with its header matched to the
// command's columns: the options its cells give, and the units its column
// names give them.

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "CommandLine.h"
#include "InputFile.h"

struct InputTable {
    explicit InputTable(const std::string& fileName);

    std::string name;  // as messages show it
    FileInputBuffer buffer;
    CsvRecords records;
    std::size_t columns = 0;  // the cells of the header, and of every record
    // The options the file gives, each with the cell that holds it.
    std::vector<std::pair<const ValueOption*, std::size_t>> options;
};

// Why an input file cannot be used: a header that does not fit the command
// (a usage problem, told with the command's usage), or a file that cannot be
// read (told on one line).
struct InputProblem {
    bool reading;
    std::string text;
};

// Reads the header of request.input into input, and sets the units that its
// columns name where the command line names none.
std::optional<InputProblem> OpenInput(Request& request, InputTable& input);

// Why the records of the input ended before its end; nothing when they
// reached it.
std::optional<std::string> InputReadProblem(const InputTable& input);

#include "InputTable.h"

#include <cstring>

#include "Columns.h"
#include "Escape.h"
#include "Messages.h"
#include "Reports.h"
#include "UnitNames.h"

namespace text = reports::commandline;

InputTable::InputTable(const std::string& fileName)
    : name(EscapeForMessage(fileName)), buffer(fileName), records(buffer)
{}

std::optional<std::string> InputReadProblem(const InputTable& input)
{
    if (input.records.TooLong()) return text::InputLineTooLong(input.name, input.records.Line());
    if (const int error = ReadError(input.buffer))
        return text::CannotRead(input.name, std::strerror(error));
    return std::nullopt;
}

std::optional<InputProblem> OpenInput(Request& request, InputTable& input)
{
    const auto usage = [](std::string problem) { return InputProblem{false, std::move(problem)}; };
    std::vector<std::string> header;
    if (!input.records.Next(header)) {
        if (auto problem = InputReadProblem(input)) return InputProblem{true, std::move(*problem)};
        return usage(std::string(text::InputNoHeader));
    }
    input.columns = header.size();
    const Command& command = *request.command;
    bool prefixed = false;
    for (const std::string& cell : header)
        prefixed = prefixed || (command.resultColumns && IsGivenColumn(cell));

    // The options first, whose units the command line may not contradict;
    // the rest are the result's columns for the options given, whose unit is
    // taken only where nothing else names one.
    std::vector<std::size_t> others;
    for (std::size_t c = 0; c < header.size(); ++c) {
        const std::optional<HeaderColumn> read = ReadOptionColumn(command, header[c], prefixed);
        if (!read) {
            others.push_back(c);
            continue;
        }
        const std::string column = EscapeForMessage(ColumnName(header[c]));
        for (const auto& [earlier, cell] : input.options)
            if (earlier == read->option)
                return usage(text::InputRepeatedColumn(input.name, column));
        for (const GivenValue& value : request.values)
            if (value.option == read->option)
                return usage(text::InputAlsoGiven(input.name, read->option->name));
        if (read->unit) {
            const int named = request.units.Unit(read->unit->name);
            if (named >= 0 && named != read->unitIndex)
                return usage(text::InputUnitDiffers(input.name, column, UnitOptionName(*read->unit),
                                                    UnitSpelling(read->unit->kind, named)));
            request.units.SetUnit(read->unit->name, read->unitIndex);
        }
        input.options.emplace_back(read->option, c);
    }
    std::vector<std::string_view> given;
    for (const GivenValue& value : request.values) given.push_back(value.option->name);
    for (const auto& column : input.options) given.push_back(column.first->name);
    const std::vector<std::string> resultColumns = command.resultColumns
                                                       ? command.resultColumns(given, request.units)
                                                       : std::vector<std::string>();
    for (const std::size_t c : others) {
        const std::optional<HeaderColumn> read =
            ReadResultColumn(command, header[c], resultColumns);
        if (!read)
            return usage(
                text::InputUnknownColumn(input.name, EscapeForMessage(ColumnName(header[c]))));
        if (read->unit && request.units.Unit(read->unit->name) < 0)
            request.units.SetUnit(read->unit->name, read->unitIndex);
    }
    if (auto incomplete = IncompleteValues(command, given)) return usage(std::move(*incomplete));
    return std::nullopt;
}

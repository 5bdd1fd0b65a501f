#include "TableRun.h"

#include <optional>

#include "Columns.h"
#include "Escape.h"
#include "InputTable.h"
#include "Messages.h"
#include "Reports.h"
#include "RowCalculation.h"
#include "Rows.h"
#include "Utf8.h"

namespace text = reports::commandline;

namespace {

// An input file that cannot be read, or not to its end: one line, after the
// rows before it.
int ReportInputFailure(const Command& command, std::string_view problem, std::ostream& err)
{
    err << text::FailurePrefix(command.name) << EscapeControls(problem) << '\n';
    return ExitUsage;
}

}  // namespace

int RunTable(const Request& given, std::ostream& out, std::ostream& err)
{
    const Command& command = *given.command;
    const auto usage = [&](std::string problem) {
        return ReportUsage({&command, std::move(problem)}, err);
    };

    // The input file's header may name the units.
    Request request = given;
    std::optional<InputTable> input;
    std::vector<std::pair<const ValueOption*, std::size_t>> fileColumns;
    if (request.input) {
        input.emplace(*request.input);
        if (auto problem = OpenInput(request, *input)) {
            if (problem->reading) return ReportInputFailure(command, problem->text, err);
            return usage(std::move(problem->text));
        }
        fileColumns = input->options;
    }

    // The slots in the command's reading order; the row count from the
    // series' counts before anything is made.
    std::vector<Slot> slots;
    std::vector<std::size_t> counts;
    std::vector<std::size_t> seriesSlots;
    for (const ValueOption& option : command.values) {
        for (const GivenValue& value : request.values) {
            if (value.option != &option) continue;
            std::string problem;
            std::optional<ValueSeries> series = ValueSeries::Read(FromUtf8(value.text), problem);
            if (!series) return usage(text::InRange(option.name, problem));
            counts.push_back(series->Count());
            seriesSlots.push_back(slots.size());
            slots.push_back({&option, std::move(series), 0, {}, {}, Check::Fine});
        }
        for (const auto& [fileOption, column] : fileColumns)
            if (fileOption == &option)
                slots.push_back({&option, std::nullopt, column, {}, {}, Check::Fine});
    }
    if (!Odometer::Rows(counts, MaxTableRows)) return usage(text::TooManyRows(MaxTableRows));

    std::vector<std::string> header;
    for (const Slot& slot : slots)
        header.push_back(ValueColumn(command, *slot.option, request.units));
    std::vector<std::string> resultColumns;
    if (command.resultColumns) {
        resultColumns = ResultColumns(command, slots, request.units);
        header.insert(header.end(), resultColumns.begin(), resultColumns.end());
    } else {
        header.push_back(ResultColumnName(command, request.units));
    }
    TableWriter writer(out, request.format.value_or(TableFormat::Csv), std::move(header));

    RowCalculation calculation(command, request);
    std::vector<TableCell> cells(slots.size());
    bool allSucceeded = true;
    // A series with one value is taken once for the whole run.
    for (std::size_t s : seriesSlots)
        if (slots[s].series->Count() == 1)
            calculation.Take(slots[s], slots[s].series->Text(0), slots[s].series->Generated());

    const auto runRows = [&]() -> bool {
        Odometer odometer(counts);
        std::vector<std::size_t> previous(counts.size(), std::size_t(-1));
        do {
            const auto position = odometer.Position();
            for (std::size_t k = 0; k < seriesSlots.size(); ++k) {
                Slot& slot = slots[seriesSlots[k]];
                if (counts[k] == 1 || position[k] == previous[k]) continue;
                calculation.Take(slot, slot.series->Text(position[k]), slot.series->Generated(),
                                 slot.series->WholeValue(position[k]));
                previous[k] = position[k];
            }
            for (std::size_t i = 0; i < slots.size(); ++i)
                cells[i] = {slots[i].cell, slots[i].jsonNumber};
            const RowOutcome outcome = calculation.Run(slots);
            if (outcome.ok && command.resultColumns) {
                writer.Row(cells, ResultCells(resultColumns, outcome.fields));
            } else if (outcome.ok) {
                writer.Row(cells, outcome.text);
            } else {
                allSucceeded = false;
                writer.FailedRow(cells, outcome.text, outcome.option);
            }
            if (!out) return false;
        } while (odometer.Next());
        return true;
    };

    if (!request.input) {
        runRows();
    } else {
        std::vector<std::string> record;
        bool written = true;
        while (written && input->records.Next(record)) {
            if (record.size() != input->columns) {
                writer.Finish();
                return usage(text::InputCellCount(input->name, input->records.Line(), record.size(),
                                                  input->columns));
            }
            for (Slot& slot : slots)
                if (!slot.series) calculation.Take(slot, FromUtf8(record[slot.fileColumn]), false);
            written = runRows();
        }
        if (const auto problem = written ? InputReadProblem(*input) : std::nullopt) {
            writer.Finish();
            return ReportInputFailure(command, *problem, err);
        }
    }
    writer.Finish();
    return allSucceeded ? ExitSuccess : ExitCalculationFailed;
}

#include "Rows.h"

#include "Escape.h"
#include "Help.h"
#include "Columns.h"
#include "Messages.h"
#include "Reports.h"
#include "RowCalculation.h"
#include "TableRun.h"
#include "Utf8.h"

namespace text = reports::commandline;

int ReportUsage(const UsageProblem& problem, std::ostream& err)
{
    err << "spirelo-calc: ";
    if (problem.command) err << problem.command->name << ": ";
    // The problem may quote what was typed; it is escaped once more as a
    // whole, which leaves the escapes already in it as they are.
    err << EscapeControls(problem.problem) << '\n';
    if (problem.command)
        WriteCommandUsage(*problem.command, err);
    else
        err << "usage: spirelo-calc COMMAND [OPTIONS]; spirelo-calc --help lists the commands\n";
    return ExitUsage;
}

namespace {

int RunSingle(const Request& request, std::ostream& out, std::ostream& err)
{
    const Command& command = *request.command;
    RowCalculation calculation(command, request);
    std::vector<Slot> slots;
    for (const GivenValue& value : request.values)
        slots.push_back({value.option, {}, 0, {}, {}, Check::Fine});
    for (std::size_t i = 0; i < slots.size(); ++i)
        calculation.Take(slots[i], FromUtf8(request.values[i].text), false);
    const RowOutcome outcome = calculation.Run(slots);
    if (outcome.ok && command.resultColumns) {
        // Several columns: the header and the one row, as a table of one row.
        std::vector<std::string> header;
        for (const Slot& slot : slots)
            header.push_back(ValueColumn(command, *slot.option, request.units));
        const std::vector<std::string> results = ResultColumns(command, slots, request.units);
        header.insert(header.end(), results.begin(), results.end());
        TableWriter writer(out, request.format.value_or(TableFormat::Csv), std::move(header));
        std::vector<TableCell> cells;
        for (const Slot& slot : slots) cells.push_back({slot.cell, slot.jsonNumber});
        writer.Row(cells, ResultCells(results, outcome.fields));
        writer.Finish();
        return ExitSuccess;
    }
    if (outcome.ok) {
        out << outcome.text << '\n';
        return ExitSuccess;
    }
    err << text::FailurePrefix(command.name);
    if (outcome.option) {
        for (const GivenValue& value : request.values)
            if (value.option->name == outcome.option)
                err << text::ValuePrefix(outcome.option, EscapeForMessage(value.text));
    }
    err << EscapeControls(outcome.text) << '\n';
    return ExitCalculationFailed;
}

}  // namespace

int RunCalculation(const Request& request, std::ostream& out, std::ostream& err)
{
    if (request.command->run) return request.command->run(request, out, err);
    bool table = request.format.has_value() || request.input.has_value();
    for (const GivenValue& value : request.values)
        table = table || IsTableText(FromUtf8(value.text));
    return table ? RunTable(request, out, err) : RunSingle(request, out, err);
}

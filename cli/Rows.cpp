#include "Rows.h"

#include <optional>

#include "Escape.h"
#include "Exceptions.h"
#include "Help.h"
#include "Columns.h"
#include "InputTable.h"
#include "KaBase.h"
#include "Messages.h"
#include "Reports.h"
#include "TextConversion.h"
#include "UnitNames.h"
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

// The UTF-8 text of a number that FloatToStr wrote (ASCII only).
void Narrow(const std::u16string& number, std::string& out)
{
    out.resize(number.size());
    for (std::size_t i = 0; i < number.size(); ++i) out[i] = char(number[i]);
}

bool IsDimension(Reading reading)
{
    return reading != Reading::WithUnit && reading != Reading::Text;
}

UnitKind KindOf(const Command& command, std::string_view unitOption)
{
    for (const UnitOption& unit : command.units)
        if (unit.name == unitOption) return unit.kind;
    return UnitKind::Inductance;
}

// What a value's text is, read by its field's rule: the same conversion that
// the calculation makes, so that the option at fault can be named.
enum class Check {
    Fine,
    Zero,        // 0 (or a pitch within the windows' ε of it): a fault, if one comes, is its
    Unreadable,  // the field rule refuses it (a conversion error or a fault on reading)
    Negative,    // a dimension below 0
};

Check CheckValue(const Command& command, const ValueOption& option, std::u16string_view value,
                 const Inputs& units)
{
    if (option.reading == Reading::Text) return Check::Fine;  // the calculation reads it
    double read;
    try {
        switch (option.reading) {
        case Reading::Millimetres:
            read = fieldtext::Millimetres(value);
            break;
        case Reading::Diameter:
            read = fieldtext::DiameterAsRadius(value);
            break;
        case Reading::RealTurns:
            read = fieldtext::Real(value).ToDouble();
            break;
        case Reading::WholeTurns:
            read = fieldtext::WholeNumber(value);
            break;
        case Reading::Length:
            read = fieldtext::Length(value, units.Unit(option.unitOption));
            break;
        case Reading::WithUnit:
        case Reading::Text:
        default:
            read = fieldtext::WithUnit(value, KindOf(command, option.unitOption),
                                       units.Unit(option.unitOption));
        }
    } catch (...) {
        return Check::Unreadable;
    }
    if (read == 0 || (option.name == "pitch" && NearlyEqual(read, 0.0))) return Check::Zero;
    if (IsDimension(option.reading) && read < 0) return Check::Negative;
    return Check::Fine;
}

// A window's message as the command line shows it: the bisection's own texts
// become what they mean for the user.
std::string CommandLineMessage(const Outcome& outcome)
{
    switch (outcome.failure) {
    case Outcome::Failure::NoCoilInRange:
        return std::string(text::NoCoilInSearchRange);
    case Outcome::Failure::SearchDidNotConverge:
        return std::string(text::SearchDidNotConverge);
    case Outcome::Failure::Other:
        break;
    }
    return ToUtf8(outcome.text);
}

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

// The option whose value a failed calculation was reading: the first value in
// reading order that the field rules refuse (the calculation reads in the
// same order, so its error is that value's), else the first value of 0 (or a
// pitch of nearly 0), which is what a fault after the reading comes from;
// none when every value is a number other than 0. Once the calculations tell
// which field they were reading when they failed, that answer replaces this one.
const Slot* OptionAtFault(const std::vector<Slot>& slots)
{
    for (const Slot& slot : slots)
        if (slot.check == Check::Unreadable) return &slot;
    for (const Slot& slot : slots)
        if (slot.check == Check::Zero) return &slot;
    return nullptr;
}

// The calculation of one row, with the checks that name the option at fault.
class RowCalculation {
public:
    RowCalculation(const Command& command, const Request& request)
        : command_(command), inputs_(request.units)
    {
        inputs_.exact = request.exact;
    }

    // Takes the slot's current text into the inputs and checks it. A whole
    // number of a range is checked by its value, which its text reads back as.
    void Take(Slot& slot, std::u16string text, bool generated,
              std::optional<long long> whole = std::nullopt)
    {
        if (generated) {
            Narrow(text, slot.cell);
            slot.jsonNumber = slot.cell;
            if (whole && (*whole <= 2147483647LL || slot.option->reading != Reading::WholeTurns)) {
                slot.check = *whole == 0                                       ? Check::Zero
                             : *whole < 0 && IsDimension(slot.option->reading) ? Check::Negative
                                                                               : Check::Fine;
                inputs_.Set(slot.option->name, std::move(text));
                return;
            }
        } else {
            slot.cell = ToUtf8(text);
            const auto json = AsJsonNumber(slot.cell);
            slot.jsonNumber = json ? std::string(*json) : std::string();
        }
        slot.check = CheckValue(command_, *slot.option, text, inputs_);
        if (!generated && slot.jsonNumber.empty() && slot.check != Check::Unreadable) {
            // A number the field reads that JSON does not (+5, .5, 0x10): as
            // the result fields would write it.
            try {
                const long double value = slot.option->reading == Reading::WholeTurns
                                              ? static_cast<long double>(StrToInt(text))
                                              : StrToFloat(text);
                Narrow(FloatToStr(value), slot.jsonNumber);
            } catch (const EConvertError&) {}
        }
        inputs_.Set(slot.option->name, std::move(text));
    }

    RowOutcome Run(const std::vector<Slot>& slots)
    {
        for (const Slot& slot : slots) {
            if (slot.check == Check::Negative)
                return {false, std::string(text::NotPositive), slot.option->name};
            if (slot.check == Check::Unreadable) break;
        }
        const Outcome outcome = Calculate(command_, inputs_);
        if (!outcome.ok) {
            // The winding's sheet tells the field at fault itself, whether in
            // reading or in the model's refusal.
            if (command_.calculateFields)
                return {false, CommandLineMessage(outcome), outcome.field};
            const Slot* atFault = OptionAtFault(slots);
            return {false, CommandLineMessage(outcome),
                    atFault ? atFault->option->name : std::string_view()};
        }
        for (const Slot& slot : slots)
            if (slot.check == Check::Zero && IsDimension(slot.option->reading))
                return {false, std::string(text::NotPositive), slot.option->name};
        if (command_.calculateFields) return {true, {}, {}, outcome.fields};
        std::string result;
        Narrow(outcome.text, result);
        if (result == "NAN") return {false, std::string(text::ResultNotANumber), {}};
        if (result == "INF" || result == "-INF")
            return {false, std::string(text::ResultInfinite), {}};
        return {true, std::move(result), {}};
    }

private:
    const Command& command_;
    Inputs inputs_;
};

// The columns of a result of several columns for the options of a run.
std::vector<std::string> ResultColumns(const Command& command, const std::vector<Slot>& slots,
                                       const Inputs& units)
{
    std::vector<std::string_view> given;
    for (const Slot& slot : slots) given.push_back(slot.option->name);
    return command.resultColumns(given, units);
}

// A row's fields in the order of the columns; empty (null) where it has none.
std::vector<TableCell> ResultCells(const std::vector<std::string>& columns,
                                   const std::vector<NamedField>& fields)
{
    std::vector<TableCell> cells;
    for (const std::string& column : columns) {
        TableCell cell{{}, "null"};
        for (const NamedField& field : fields)
            if (field.name == column) cell = {field.text, field.json};
        cells.push_back(cell);
    }
    return cells;
}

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
    if (!outcome.option.empty()) {
        for (const GivenValue& value : request.values)
            if (value.option->name == outcome.option)
                err << text::ValuePrefix(outcome.option, EscapeForMessage(value.text));
    }
    err << EscapeControls(outcome.text) << '\n';
    return ExitCalculationFailed;
}

// An input file that cannot be read, or not to its end: one line, after the
// rows before it.
int ReportInputFailure(const Command& command, std::string_view problem, std::ostream& err)
{
    err << text::FailurePrefix(command.name) << EscapeControls(problem) << '\n';
    return ExitUsage;
}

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

}  // namespace

int RunCalculation(const Request& request, std::ostream& out, std::ostream& err)
{
    if (request.command->run) return request.command->run(request, out, err);
    bool table = request.format.has_value() || request.input.has_value();
    for (const GivenValue& value : request.values)
        table = table || IsTableText(FromUtf8(value.text));
    return table ? RunTable(request, out, err) : RunSingle(request, out, err);
}

#include "SpireloCalc.h"

#include <cctype>
#include <optional>
#include <string_view>

#include "Commands.h"
#include "Table.h"
#include "Utf8.h"

namespace {

// The unit names of the command line: ASCII first, then the spellings of the
// windows' lists and the micro sign that keyboards type.
struct UnitName {
    UnitKind kind;
    int index;
    std::string_view name;
};

constexpr UnitName unitNames[] = {
    {UnitKind::Inductance, 0, "mH"},   {UnitKind::Inductance, 1, "uH"},
    {UnitKind::Inductance, 2, "nH"},   {UnitKind::Capacitance, 0, "uF"},
    {UnitKind::Capacitance, 1, "nF"},  {UnitKind::Capacitance, 2, "pF"},
    {UnitKind::Frequency, 0, "Hz"},    {UnitKind::Frequency, 1, "kHz"},
    {UnitKind::Frequency, 2, "MHz"},   {UnitKind::Inductance, 1, "\u03BCH"},
    {UnitKind::Inductance, 1, "\u00B5H"}, {UnitKind::Capacitance, 0, "\u03BCF"},
    {UnitKind::Capacitance, 0, "\u00B5F"}, {UnitKind::Frequency, 0, " Hz"},
};

std::optional<int> UnitIndex(UnitKind kind, std::string_view name)
{
    for (const UnitName& unit : unitNames)
        if (unit.kind == kind && unit.name == name) return unit.index;
    return std::nullopt;
}

// The ASCII name of a unit, for the header of a table.
std::string_view UnitSpelling(UnitKind kind, int index)
{
    if (index < 0) index = UnitsOf(kind).initialIndex;
    for (const UnitName& unit : unitNames)
        if (unit.kind == kind && unit.index == index) return unit.name;
    return {};
}

std::string_view UnitChoices(UnitKind kind)
{
    switch (kind) {
    case UnitKind::Inductance: return "mH|uH|nH";
    case UnitKind::Capacitance: return "uF|nF|pF";
    case UnitKind::Frequency: return "Hz|kHz|MHz";
    }
    return {};
}

std::string_view ValuePlaceholder(Reading reading)
{
    switch (reading) {
    case Reading::Millimetres:
    case Reading::Diameter: return "MM";
    case Reading::RealTurns:
    case Reading::WholeTurns: return "N";
    case Reading::WithUnit: return "V";
    }
    return {};
}

void WriteProgramUsage(std::ostream& out)
{
    out << "usage: spirelo-calc COMMAND [OPTIONS]\n"
           "       spirelo-calc COMMAND --help\n\n"
           "Computes what Spirelo's windows compute and prints the text of the result field.\n\n"
           "commands:\n";
    for (const Command& command : Commands()) {
        std::string name(command.name);
        name.resize(16, ' ');
        out << "  " << name << command.summary << '\n';
    }
    out << "\nA value may be FROM:TO:STEP or a list separated by '" << ToUtf8(std::u16string(1, ListSeparator()))
        << "';\nthe command then prints a table (--format csv|tsv|json).\n";
}

void WriteCommandUsage(const Command& command, std::ostream& out)
{
    out << "usage: spirelo-calc " << command.name;
    for (const ValueOption& value : command.values) {
        if (command.turnsOrPitch && value.name == "turns") {
            out << " (--turns N | --pitch MM)";
            continue;
        }
        if (command.turnsOrPitch && value.name == "pitch") continue;
        out << " --" << value.name << ' ' << ValuePlaceholder(value.reading);
    }
    for (const UnitOption& unit : command.units)
        out << " [--" << unit.name << ' ' << UnitChoices(unit.kind) << ']';
    if (command.exact) out << " [--exact]";
    out << " [--format csv|tsv|json]\n";
}

void WriteCommandHelp(const Command& command, std::ostream& out)
{
    WriteCommandUsage(command, out);
    std::string summary(command.summary);
    summary.front() = char(std::toupper(static_cast<unsigned char>(summary.front())));
    out << '\n' << summary << ".\n\n"
        << "Lengths are in millimetres. Units default to the windows' first choices\n"
           "(uH, pF, kHz). A value may be FROM:TO:STEP or a list for a table.\n";
    if (command.exact)
        out << "--exact takes the Nagaoka coefficient from exact elliptic integrals\n"
               "instead of the windows' Simpson's rule.\n";
}

int UsageError(const Command* command, const std::string& problem, std::ostream& err)
{
    err << "spirelo-calc: " << problem << '\n';
    if (command)
        WriteCommandUsage(*command, err);
    else
        err << "usage: spirelo-calc COMMAND [OPTIONS]; spirelo-calc --help lists the commands\n";
    return ExitUsage;
}

// The command line of one command, understood.
struct Request {
    std::vector<std::pair<const ValueOption*, std::u16string>> values;  // in reading order
    Inputs units;
    bool exact = false;
    std::optional<TableFormat> format;
};

std::string HeaderName(std::string_view name, std::string_view unit)
{
    return unit.empty() ? std::string(name) : std::string(name) + '_' + std::string(unit);
}

std::string ValueColumn(const Command& command, const ValueOption& value, const Inputs& units)
{
    switch (value.reading) {
    case Reading::Millimetres:
    case Reading::Diameter: return HeaderName(value.name, "mm");
    case Reading::RealTurns:
    case Reading::WholeTurns: return std::string(value.name);
    case Reading::WithUnit: break;
    }
    for (const UnitOption& unit : command.units)
        if (unit.name == value.unitOption)
            return HeaderName(value.name, UnitSpelling(unit.kind, units.Unit(unit.name)));
    return std::string(value.name);
}

std::string ResultColumnName(const Command& command, const Inputs& units)
{
    const ResultColumn& result = command.result;
    if (result.unitOption.empty()) return HeaderName(result.name, result.fixedUnit);
    for (const UnitOption& unit : command.units)
        if (unit.name == result.unitOption)
            return HeaderName(result.name, UnitSpelling(unit.kind, units.Unit(unit.name)));
    return std::string(result.name);
}

int RunSingle(const Command& command, const Request& request, std::ostream& out, std::ostream& err)
{
    Inputs inputs = request.units;
    inputs.exact = request.exact;
    for (const auto& [value, text] : request.values) inputs.Set(value->name, text);
    const Outcome outcome = Calculate(command, inputs);
    (outcome.ok ? out : err) << ToUtf8(outcome.text) << '\n';
    return outcome.ok ? ExitSuccess : ExitCalculationFailed;
}

int RunTable(const Command& command, const Request& request, std::ostream& out, std::ostream& err)
{
    std::vector<std::vector<std::u16string>> columns;
    std::size_t rows = 1;
    for (const auto& [value, text] : request.values) {
        std::string problem;
        std::optional<std::vector<std::u16string>> texts;
        if (IsTableText(text))
            texts = ExpandTableText(text, problem);
        else
            texts = std::vector<std::u16string>{text};
        if (!texts) return UsageError(&command, "--" + std::string(value->name) + ": " + problem, err);
        rows *= texts->size();
        if (rows > MaxTableRows)
            return UsageError(&command, "a table may have at most " + std::to_string(MaxTableRows) + " rows", err);
        columns.push_back(std::move(*texts));
    }

    std::vector<std::string> header;
    for (const auto& [value, text] : request.values) header.push_back(ValueColumn(command, *value, request.units));
    header.push_back(ResultColumnName(command, request.units));
    TableWriter writer(out, request.format.value_or(TableFormat::Csv), header);

    // The last option varies fastest, so rows come in the command's own order
    // whatever the order of the options on the command line.
    std::vector<std::size_t> position(columns.size(), 0);
    Inputs inputs = request.units;
    inputs.exact = request.exact;
    std::vector<std::string> cells(columns.size() + 1);
    bool allSucceeded = true;
    for (std::size_t row = 0; row < rows; ++row) {
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const std::u16string& text = columns[c][position[c]];
            inputs.Set(request.values[c].first->name, text);
            cells[c] = ToUtf8(text);
        }
        const Outcome outcome = Calculate(command, inputs);
        cells.back() = ToUtf8(outcome.text);
        allSucceeded = allSucceeded && outcome.ok;
        writer.Row(cells, outcome.ok);
        for (std::size_t c = columns.size(); c-- > 0;) {
            if (++position[c] < columns[c].size()) break;
            position[c] = 0;
        }
    }
    writer.Finish();
    return allSucceeded ? ExitSuccess : ExitCalculationFailed;
}

const ValueOption* FindValue(const Command& command, std::string_view name)
{
    for (const ValueOption& value : command.values)
        if (value.name == name) return &value;
    return nullptr;
}

const UnitOption* FindUnit(const Command& command, std::string_view name)
{
    for (const UnitOption& unit : command.units)
        if (unit.name == name) return &unit;
    return nullptr;
}

int RunCommand(const Command& command, const std::vector<std::string>& arguments, std::ostream& out,
               std::ostream& err)
{
    Request request;
    std::vector<std::pair<std::string_view, std::string>> given;  // value options as typed
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            WriteCommandHelp(command, out);
            return ExitSuccess;
        }
        if (argument.rfind("--", 0) != 0)
            return UsageError(&command, "unexpected argument '" + argument + "'", err);
        const std::size_t equals = argument.find('=');
        const std::string name = argument.substr(2, equals == argument.npos ? argument.npos : equals - 2);
        if (name == "exact" && equals == argument.npos) {
            if (!command.exact) return UsageError(&command, "--exact is for the solenoid commands only", err);
            request.exact = true;
            continue;
        }
        const ValueOption* value = FindValue(command, name);
        const UnitOption* unit = FindUnit(command, name);
        if (!value && !unit && name != "format")
            return UsageError(&command, "unknown option --" + name + " for " + std::string(command.name), err);
        std::string text;
        if (equals != argument.npos) {
            text = argument.substr(equals + 1);
        } else if (i + 1 < arguments.size()) {
            text = arguments[++i];  // taken as it is, also when it starts with '-'
        } else {
            return UsageError(&command, "--" + name + " needs a value", err);
        }
        if (name == "format") {
            if (text == "csv") request.format = TableFormat::Csv;
            else if (text == "tsv") request.format = TableFormat::Tsv;
            else if (text == "json") request.format = TableFormat::Json;
            else return UsageError(&command, "--format is csv, tsv or json", err);
        } else if (unit) {
            const std::optional<int> index = UnitIndex(unit->kind, text);
            if (!index)
                return UsageError(&command, "--" + name + " is " + std::string(UnitChoices(unit->kind)), err);
            request.units.SetUnit(unit->name, *index);
        } else {
            for (const auto& earlier : given)
                if (earlier.first == value->name)
                    return UsageError(&command, "--" + name + " given twice", err);
            given.emplace_back(value->name, text);
        }
    }

    const auto isGiven = [&](std::string_view name) {
        for (const auto& option : given)
            if (option.first == name) return true;
        return false;
    };
    if (command.turnsOrPitch && isGiven("turns") == isGiven("pitch"))
        return UsageError(&command, "give either --turns or --pitch", err);
    for (const ValueOption& value : command.values) {
        const bool alternative = command.turnsOrPitch && (value.name == "turns" || value.name == "pitch");
        if (!isGiven(value.name)) {
            if (!alternative) return UsageError(&command, "missing --" + std::string(value.name), err);
            continue;
        }
        for (const auto& option : given)
            if (option.first == value.name) request.values.emplace_back(&value, FromUtf8(option.second));
    }

    bool table = request.format.has_value();
    for (const auto& value : request.values) table = table || IsTableText(value.second);
    return table ? RunTable(command, request, out, err) : RunSingle(command, request, out, err);
}

}  // namespace

int RunSpireloCalc(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
{
    if (arguments.empty()) return UsageError(nullptr, "no command", err);
    const std::string& first = arguments.front();
    if (first == "--help" || first == "-h" || first == "help") {
        WriteProgramUsage(out);
        return ExitSuccess;
    }
    const Command* command = FindCommand(first);
    if (!command) return UsageError(nullptr, "unknown command '" + first + "'", err);
    return RunCommand(*command, arguments, out, err);
}

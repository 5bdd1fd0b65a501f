/*
 * Turns options and results into table column names, and header cells back into the option and
 * unit they stand for. Writing and reading both take an option's unit from UnitPartOf, so a name
 * made by ValueColumn is one that ReadOptionColumn understands. The two readers first strip the
 * cell through ColumnName and leave the check of a unit to Named. Nothing is kept between calls:
 * the pointers returned lead into the Command passed in, which has to outlive them.
 */
#include "Columns.h"

#include "LetterCase.h"
#include "UnitNames.h"

namespace {

constexpr std::string_view GivenPrefix = "given_";

std::string HeaderName(std::string_view name, std::string_view unit)
{
    return unit.empty() ? std::string(name) : std::string(name) + '_' + std::string(unit);
}

const UnitOption* UnitOptionOf(const Command& command, sheet::Field name)
{
    for (const UnitOption& unit : command.units)
        if (unit.name == name) return &unit;
    // Callers take nullptr as "no unit to choose", and the column then goes by its bare name.
    return nullptr;
}

// How the unit of a column is written after its name: not at all, as one
// fixed text, or as an entry of a unit option's list.
struct UnitPart {
    std::string_view fixed;
    const UnitOption* option = nullptr;
};

// The one rule for an option's unit, shared by OptionColumn and ReadOptionColumn; a reading
// changed here changes the tables written and the headers accepted together.
UnitPart UnitPartOf(const Command& command, const ValueOption& value)
{
    switch (value.reading) {
    case Reading::Text:
        // The unit of a list (the winding's pitch in the length list), or a fixed one.
        if (const UnitOption* unit = UnitOptionOf(command, value.unitOption)) return {{}, unit};
        return {value.fixedUnit};
    case Reading::Millimetres:
    case Reading::Diameter:
        return {"mm"};
    case Reading::RealTurns:
    case Reading::WholeTurns:
        return {};
    case Reading::WithUnit:
    case Reading::Length:
        break;
    }
    return {{}, UnitOptionOf(command, value.unitOption)};
}

std::string OptionColumn(const Command& command, const ValueOption& value, const Inputs& units)
{
    const UnitPart unit = UnitPartOf(command, value);
    if (unit.option)
        return HeaderName(value.name,
                          UnitSpelling(unit.option->kind, units.Unit(unit.option->name)));
    return HeaderName(value.name, unit.fixed);
}

// The column that cell names if it is name, bare or with the unit part;
// nothing otherwise.
std::optional<HeaderColumn> Named(std::string_view cell, std::string_view name,
                                  const UnitPart& unit)
{
    // The bare name is accepted even where a unit could follow; the empty unit in the answer tells
    // the caller that the header chose none.
    if (SameIgnoringCase(cell, name)) return HeaderColumn{};
    // The size test comes before the index, which would otherwise run past a cell equal in length
    // to the name. For "length_mm" and "length", character 6 is the "_" and "mm" is left;
    // "lengths" fails here.
    if (!StartsIgnoringCase(cell, name) || cell.size() <= name.size() || cell[name.size()] != '_')
        return std::nullopt;
    const std::string_view written = cell.substr(name.size() + 1);
    if (!unit.fixed.empty()) {
        // Compared with its case, unlike the name: "Length_mm" passes and "length_MM" does not.
        if (written == unit.fixed) return HeaderColumn{};
    } else if (unit.option) {
        if (const auto index = UnitIndex(unit.option->kind, written))
            return HeaderColumn{nullptr, unit.option, *index};
    }
    // A suffix that is not a unit of this column, or any suffix on a column without units
    // ("turns_mm"), makes the whole cell unknown.
    return std::nullopt;
}

}  // namespace

std::string ValueColumn(const Command& command, const ValueOption& value, const Inputs& units)
{
    const std::string column = OptionColumn(command, value, units);
    return command.resultColumns ? std::string(GivenPrefix) + column : column;
}

std::string ResultColumnName(const Command& command, const Inputs& units)
{
    const ResultColumn& result = command.result;
    if (!result.unitOption) return HeaderName(result.name, result.fixedUnit);
    if (const UnitOption* unit = UnitOptionOf(command, result.unitOption))
        return HeaderName(result.name, UnitSpelling(unit->kind, units.Unit(unit->name)));
    // The result points to a unit option that the command does not list, so there is no spelling
    // to add.
    return std::string(result.name);
}

// The answer is a view into the caller's text and lives no longer than that. Blanks go first, so
// that "--" is found in "  --length ".
std::string_view ColumnName(std::string_view cell)
{
    while (!cell.empty() && cell.back() == ' ') cell.remove_suffix(1);
    while (!cell.empty() && cell.front() == ' ') cell.remove_prefix(1);
    if (cell.starts_with("--")) cell.remove_prefix(2);
    return cell;
}

bool IsGivenColumn(std::string_view cell)
{
    // Only the prefix is looked at: "given_" before an unknown name is true too, and
    // ReadOptionColumn then finds no option for it.
    return StartsIgnoringCase(ColumnName(cell), GivenPrefix);
}

std::optional<HeaderColumn> ReadOptionColumn(const Command& command, std::string_view cell,
                                             bool prefixed)
{
    std::string_view name = ColumnName(cell);
    // Refuses both mismatches: a bare name in a prefixed header, and a "given_" name in a plain
    // one.
    if (StartsIgnoringCase(name, GivenPrefix) != prefixed) return std::nullopt;
    if (prefixed) name.remove_prefix(GivenPrefix.size());
    // No field's name has a "_": the option is what comes before the first.
    std::string option(name.substr(0, name.find('_')));
    // Only this copy is lowered for the lookup. name keeps its letters, since Named still has to
    // read the unit with its case: "given_Inductance_uH" looks up "inductance" and passes on
    // "Inductance_uH".
    for (char& c : option) c = LowerAscii(c);
    const std::optional<sheet::Field> field = sheet::FieldNamed(option);
    if (!field) return std::nullopt;
    for (const ValueOption& value : command.values) {
        if (value.name != *field) continue;
        auto column = Named(name, value.name, UnitPartOf(command, value));
        if (column) column->option = &value;
        // The option is settled by its name, so a unit that Named refused ends the search with
        // nothing.
        return column;
    }
    return std::nullopt;
}

std::optional<HeaderColumn> ReadResultColumn(const Command& command, std::string_view cell,
                                             const std::vector<std::string>& resultColumns)
{
    const std::string_view name = ColumnName(cell);
    if (!command.resultColumns) {
        const ResultColumn& result = command.result;
        return Named(name, result.name,
                     {result.fixedUnit, UnitOptionOf(command, result.unitOption)});
    }
    // The names of several columns are the sheet's, each with its unit after
    // the last "_", if any.
    for (const std::string_view column : resultColumns) {
        // Split at the last "_", because the name itself may hold others: "a_b_mm" is the name
        // "a_b" with the unit "mm".
        const std::size_t unit = column.rfind('_');
        // Named would also take the bare name, so the sizes must agree first: "A_B_mm" matches
        // "a_b_mm", but "a_b" does not. A column of a single result, above, may leave its unit
        // out.
        const bool named =
            unit == std::string_view::npos
                ? SameIgnoringCase(name, column)
                : name.size() == column.size() &&
                      Named(name, column.substr(0, unit), {column.substr(unit + 1)}).has_value();
        if (named) return HeaderColumn{};
    }
    return std::nullopt;
}

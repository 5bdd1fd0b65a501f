/*
 * Describes the program's commands as data and runs the one chosen. Each Command joins its value
 * options, units and result column to the function that calculates it; the command line, the help
 * and the column names are all made from these records. The list is built on the first call of
 * Commands and stays in place, so other code can hold pointers to its entries. Calculate runs a
 * command on its Inputs and turns an exception into an Outcome with a message, a field and, for
 * some searches, a kind of failure.
 */
#include "Commands.h"

#include "KaBisection.h"
#include "KaInverseCalculators.h"

#include <exception>

#include "Reports.h"
#include "Sheet.h"
#include "WindingCommand.h"
#include "WindingSearchCommand.h"

namespace {

// A command over the sheet's calculation: the options are its fields.
template <const sheet::Calculation& calculation>
std::u16string Calculated(const Inputs& in)
{
    // Both switches must be set before the call, which receives the context as its second
    // argument. They are written through a const Inputs, so a calculation leaves its mark on the
    // caller's context.
    in.context.exact = in.exact;
    in.context.refuseNonPositiveSquare = true;
    return calculation(in, in.context).text;
}

using sheet::Field;

// The last member names the unit option that a value is read with. It is empty for the lengths and
// turns here, whose unit follows from the reading: "mm" or none.
constexpr ValueOption diameterOption{Field::diameter, Reading::Diameter, {}};
constexpr ValueOption sideOption{Field::side, Reading::Millimetres, {}};
constexpr ValueOption lengthOption{Field::length, Reading::Millimetres, {}};
constexpr ValueOption pitchOption{Field::pitch, Reading::Millimetres, {}};
constexpr ValueOption realTurnsOption{Field::turns, Reading::RealTurns, {}};
// The same field as realTurnsOption under another reading. A command lists one of the two, since
// options are found by field name and the first match wins.
constexpr ValueOption wholeTurnsOption{Field::turns, Reading::WholeTurns, {}};
// Has to go with inductanceUnit in the command's units: without it, Field::unit leads to no list
// and the column loses its unit.
constexpr ValueOption inductanceOption{Field::inductance, Reading::WithUnit, Field::unit};
constexpr UnitOption inductanceUnit{Field::unit, UnitKind::Inductance};

constexpr ResultColumn InMillimetres(Field field) { return {field, "mm", {}}; }

template <const sheet::Calculation& calculation>
Command Tool(std::string_view summary, std::vector<ValueOption> values, bool turnsOrPitch,
             ResultColumn result, bool exact = false)
{
    // The inductance goes first, so callers list only the other values. The order matters: it is
    // the order in which the command line hands the values on, and the parser keeps its options at
    // the same indices.
    values.insert(values.begin(), inductanceOption);
    return {.name = calculation.name,
            .summary = summary,
            .values = std::move(values),
            .turnsOrPitch = turnsOrPitch,
            .units = {inductanceUnit},
            .result = result,
            .catching = calculation.catching,
            .exact = exact,
            .calculate = Calculated<calculation>};
}

// The LC window's rows as options, each value with its own unit list.
template <const sheet::Calculation& calculation>
Command LC(std::string_view summary, const sheet::Row& first, const sheet::Row& second,
           const sheet::Row& result)
{
    // The result's unit is an option like those of the two given values, so three units can be
    // chosen though only two values are typed. For the resonant frequency, the inductance and the
    // capacitance are given with their units, and the frequency is written in the third.
    return {
        .name = calculation.name,
        .summary = summary,
        .values = {{first.name, Reading::WithUnit, first.unit},
                   {second.name, Reading::WithUnit, second.unit}},
        .turnsOrPitch = false,
        .units = {{first.unit, first.kind}, {second.unit, second.kind}, {result.unit, result.kind}},
        .result = {result.name, {}, result.unit},
        .catching = calculation.catching,
        .exact = false,
        .calculate = Calculated<calculation>};
}

std::vector<Command> BuildCommands()
{
    // The order here is the order of Commands() and of the parser's subcommands. Names have to
    // differ, as FindCommand stops at the first match.
    std::vector<Command> commands;
    // Written out instead of made by Tool, which would put the inductance among the given values;
    // here it is the result, and inductanceUnit sets the unit of the answer.
    commands.push_back({.name = sheet::solenoid.name,
                        .summary = "inductance of a round solenoid (main window, solenoid tab)",
                        .values = {diameterOption, lengthOption, realTurnsOption, pitchOption},
                        .turnsOrPitch = true,
                        .units = {inductanceUnit},
                        .result = {Field::inductance, {}, Field::unit},
                        .catching = sheet::solenoid.catching,
                        .exact = true,
                        .calculate = Calculated<sheet::solenoid>});
    commands.push_back({.name = sheet::square.name,
                        .summary = "inductance of a square-section coil (main window, square tab)",
                        .values = {sideOption, lengthOption, realTurnsOption, pitchOption},
                        .turnsOrPitch = true,
                        .units = {inductanceUnit},
                        .result = {Field::inductance, {}, Field::unit},
                        .catching = sheet::square.catching,
                        .exact = true,
                        .calculate = Calculated<sheet::square>});
    commands.push_back(Tool<sheet::turns>("turns of a solenoid for an inductance",
                                          {diameterOption, lengthOption}, false,
                                          {Field::turns, {}, {}}, true));
    commands.push_back(Tool<sheet::pitch>("pitch of a solenoid for an inductance",
                                          {diameterOption, lengthOption}, false,
                                          InMillimetres(Field::pitch), true));
    // With turnsOrPitch true, IncompleteValues wants exactly one of the two: both typed is as much
    // a mistake as neither.
    commands.push_back(Tool<sheet::length>("length of a solenoid for an inductance",
                                           {diameterOption, wholeTurnsOption, pitchOption}, true,
                                           InMillimetres(Field::length), true));
    commands.push_back(Tool<sheet::diameter>("diameter of a solenoid for an inductance",
                                             {lengthOption, wholeTurnsOption, pitchOption}, true,
                                             InMillimetres(Field::diameter), true));
    commands.push_back(Tool<sheet::squareTurns>("turns of a square-section coil for an inductance",
                                                {sideOption, lengthOption}, false,
                                                {Field::turns, {}, {}}, true));
    commands.push_back(Tool<sheet::squarePitch>("pitch of a square-section coil for an inductance",
                                                {sideOption, lengthOption}, false,
                                                InMillimetres(Field::pitch), true));
    // No turns are offered here, so turnsOrPitch is false and the pitch is a value like the side.
    // With true, the check would treat it as half of a pair.
    commands.push_back(Tool<sheet::squareLength>(
        "length of a square-section coil for an inductance", {sideOption, pitchOption}, false,
        InMillimetres(Field::length), true));
    commands.push_back(Tool<sheet::squareSide>("side of a square-section coil for an inductance",
                                               {lengthOption, wholeTurnsOption, pitchOption}, true,
                                               InMillimetres(Field::side), true));
    commands.push_back(LC<sheet::lcFrequency>("resonant frequency of an LC tank",
                                              sheet::inductanceRow, sheet::capacitanceRow,
                                              sheet::frequencyRow));
    commands.push_back(LC<sheet::lcCapacitance>("capacitance that resonates an inductance",
                                                sheet::frequencyRow, sheet::inductanceRow,
                                                sheet::capacitanceRow));
    commands.push_back(LC<sheet::lcInductance>("inductance that resonates a capacitance",
                                               sheet::frequencyRow, sheet::capacitanceRow,
                                               sheet::inductanceRow));
    commands.push_back(WindingCommand());
    commands.push_back(WindingSearchCommand());
    return commands;
}

}  // namespace

std::span<const Command> Commands()
{
    // Built once, on the first call, and not changed after. Requests and parser options keep
    // addresses of these entries, and CommandLineParser::Of compares them by address, so a list
    // rebuilt for each call would leave those pointers dangling.
    static const std::vector<Command> commands = BuildCommands();
    return commands;
}

const Command* FindCommand(std::string_view name)
{
    for (const Command& command : Commands())
        if (command.name == name) return &command;
    // Names are compared letter for letter, so another letter case finds nothing. A caller has to
    // handle nullptr unless it has checked the name before.
    return nullptr;
}

Outcome Calculate(const Command& command, const Inputs& inputs)
{
    try {
        // A command that sets calculateFields answers with fields and leaves the text empty; its
        // calculate is then not called.
        if (command.calculateFields) return {true, {}, {}, command.calculateFields(inputs)};
        return {true, command.calculate(inputs)};
    } catch (...) {
        // The exception is held because it is needed twice: reports::Of makes the message from it
        // by the command's own catching rule, and the rethrow below sorts it by type.
        const std::exception_ptr error = std::current_exception();
        Outcome failed{false, reports::Of(command.catching, error).text, inputs.FailedField()};
        // Rethrown only to find its type. The last handler swallows whatever is not listed, so
        // such an error keeps the default failure kind along with its message and field.
        try {
            std::rethrow_exception(error);
        } catch (const EKaNoCoilInRange&) {
            failed.failure = Outcome::Failure::NoCoilInRange;
        } catch (const EKaBisectionSameSign&) {
            // Bisection needs ends of opposite sign to enclose a root. Without them there is no
            // coil to find between the ends, so this counts as the case above.
            failed.failure = Outcome::Failure::NoCoilInRange;
        } catch (const EKaBisectionTrialLimit&) {
            // Kept apart from the two above: the search ran out of trials, which does not show
            // that no coil exists.
            failed.failure = Outcome::Failure::SearchDidNotConverge;
        } catch (...) {}
        return failed;
    }
}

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
    in.context.exact = in.exact;
    in.context.refuseNonPositiveSquare = true;
    return calculation(in, in.context).text;
}

constexpr ValueOption diameterOption{"diameter", Reading::Diameter, {}};
constexpr ValueOption sideOption{"side", Reading::Millimetres, {}};
constexpr ValueOption lengthOption{"length", Reading::Millimetres, {}};
constexpr ValueOption pitchOption{"pitch", Reading::Millimetres, {}};
constexpr ValueOption realTurnsOption{"turns", Reading::RealTurns, {}};
constexpr ValueOption wholeTurnsOption{"turns", Reading::WholeTurns, {}};
constexpr ValueOption inductanceOption{"inductance", Reading::WithUnit, "unit"};
constexpr UnitOption inductanceUnit{"unit", UnitKind::Inductance};

constexpr ResultColumn InMillimetres(std::string_view name) { return {name, "mm", {}}; }

template <const sheet::Calculation& calculation>
Command Tool(std::string_view summary, std::vector<ValueOption> values, bool turnsOrPitch,
             ResultColumn result, bool exact = false)
{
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

template <const sheet::Calculation& calculation>
Command LC(std::string_view summary, std::string_view first, std::string_view second,
           std::string_view result)
{
    const auto kindOf = [](std::string_view quantity) {
        return quantity == "inductance"    ? UnitKind::Inductance
               : quantity == "capacitance" ? UnitKind::Capacitance
                                           : UnitKind::Frequency;
    };
    const auto unitOf = [](std::string_view quantity) {
        return quantity == "inductance"    ? std::string_view("inductance-unit")
               : quantity == "capacitance" ? std::string_view("capacitance-unit")
                                           : std::string_view("frequency-unit");
    };
    return {.name = calculation.name,
            .summary = summary,
            .values = {{first, Reading::WithUnit, unitOf(first)},
                       {second, Reading::WithUnit, unitOf(second)}},
            .turnsOrPitch = false,
            .units = {{unitOf(first), kindOf(first)},
                      {unitOf(second), kindOf(second)},
                      {unitOf(result), kindOf(result)}},
            .result = {result, {}, unitOf(result)},
            .catching = calculation.catching,
            .exact = false,
            .calculate = Calculated<calculation>};
}

std::vector<Command> BuildCommands()
{
    std::vector<Command> commands;
    commands.push_back({.name = sheet::solenoid.name,
                        .summary = "inductance of a round solenoid (main window, solenoid tab)",
                        .values = {diameterOption, lengthOption, realTurnsOption, pitchOption},
                        .turnsOrPitch = true,
                        .units = {inductanceUnit},
                        .result = {"inductance", {}, "unit"},
                        .catching = sheet::solenoid.catching,
                        .exact = true,
                        .calculate = Calculated<sheet::solenoid>});
    commands.push_back({.name = sheet::square.name,
                        .summary = "inductance of a square-section coil (main window, square tab)",
                        .values = {sideOption, lengthOption, realTurnsOption, pitchOption},
                        .turnsOrPitch = true,
                        .units = {inductanceUnit},
                        .result = {"inductance", {}, "unit"},
                        .catching = sheet::square.catching,
                        .exact = true,
                        .calculate = Calculated<sheet::square>});
    commands.push_back(Tool<sheet::turns>("turns of a solenoid for an inductance",
                                          {diameterOption, lengthOption}, false, {"turns", {}, {}},
                                          true));
    commands.push_back(Tool<sheet::pitch>("pitch of a solenoid for an inductance",
                                          {diameterOption, lengthOption}, false,
                                          InMillimetres("pitch"), true));
    commands.push_back(Tool<sheet::length>("length of a solenoid for an inductance",
                                           {diameterOption, wholeTurnsOption, pitchOption}, true,
                                           InMillimetres("length"), true));
    commands.push_back(Tool<sheet::diameter>("diameter of a solenoid for an inductance",
                                             {lengthOption, wholeTurnsOption, pitchOption}, true,
                                             InMillimetres("diameter"), true));
    commands.push_back(Tool<sheet::squareTurns>("turns of a square-section coil for an inductance",
                                                {sideOption, lengthOption}, false,
                                                {"turns", {}, {}}, true));
    commands.push_back(Tool<sheet::squarePitch>("pitch of a square-section coil for an inductance",
                                                {sideOption, lengthOption}, false,
                                                InMillimetres("pitch"), true));
    commands.push_back(
        Tool<sheet::squareLength>("length of a square-section coil for an inductance",
                                  {sideOption, pitchOption}, false, InMillimetres("length"), true));
    commands.push_back(Tool<sheet::squareSide>("side of a square-section coil for an inductance",
                                               {lengthOption, wholeTurnsOption, pitchOption}, true,
                                               InMillimetres("side"), true));
    commands.push_back(LC<sheet::lcFrequency>("resonant frequency of an LC tank", "inductance",
                                              "capacitance", "frequency"));
    commands.push_back(LC<sheet::lcCapacitance>("capacitance that resonates an inductance",
                                                "frequency", "inductance", "capacitance"));
    commands.push_back(LC<sheet::lcInductance>("inductance that resonates a capacitance",
                                               "frequency", "capacitance", "inductance"));
    commands.push_back(WindingCommand());
    commands.push_back(WindingSearchCommand());
    return commands;
}

}  // namespace

std::span<const Command> Commands()
{
    static const std::vector<Command> commands = BuildCommands();
    return commands;
}

const Command* FindCommand(std::string_view name)
{
    for (const Command& command : Commands())
        if (command.name == name) return &command;
    return nullptr;
}

Outcome Calculate(const Command& command, const Inputs& inputs)
{
    try {
        if (command.calculateFields) return {true, {}, {}, command.calculateFields(inputs)};
        return {true, command.calculate(inputs)};
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        Outcome failed{false, reports::Of(command.catching, error).text, inputs.FailedField()};
        try {
            std::rethrow_exception(error);
        } catch (const EKaNoCoilInRange&) {
            failed.failure = Outcome::Failure::NoCoilInRange;
        } catch (const EKaBisectionSameSign&) {
            failed.failure = Outcome::Failure::NoCoilInRange;
        } catch (const EKaBisectionTrialLimit&) {
            failed.failure = Outcome::Failure::SearchDidNotConverge;
        } catch (...) {}
        return failed;
    }
}

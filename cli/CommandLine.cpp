#include "CommandLine.h"

#include <algorithm>

#include <CLI/CLI.hpp>

#include "Escape.h"
#include "LetterCase.h"
#include "Messages.h"
#include "Reports.h"
#include "UnitNames.h"

namespace text = reports::commandline;

namespace {

// Every option takes its text as one value, also when it starts with '-',
// and may be given once; CLI11 keeps each occurrence so that a repeated one
// is told apart from a single one.
CLI::Option* ValueOf(CLI::App& app, const std::string& names, std::vector<std::string>& texts)
{
    return app.add_option(names, texts)
        ->expected(1)
        ->allow_extra_args(false)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
}

struct CommandOptions {
    const Command* command;
    CLI::App* app;
    std::vector<std::vector<std::string>> values;  // one per value option
    std::vector<CLI::Option*> valueOptions;
    std::vector<std::vector<std::string>> units;
    std::vector<CLI::Option*> unitOptions;
    std::vector<std::string> format, input, design, save;
    CLI::Option* formatOption = nullptr;
    CLI::Option* inputOption = nullptr;
    CLI::Option* designOption = nullptr;
    CLI::Option* saveOption = nullptr;
    CLI::Option* exactOption = nullptr;
    CLI::Option* helpOption = nullptr;
};

// The first argument that nobody took, as a report.
std::optional<std::string> Leftover(const std::vector<std::string>& remaining, bool commandKnown)
{
    if (remaining.empty()) return std::nullopt;
    const std::string& first = remaining.front();
    if (first.size() > 1 && first[0] == '-') {
        const std::size_t equals = first.find('=');
        return text::UnknownOption(EscapeForMessage(first.substr(0, equals)));
    }
    if (!commandKnown) return text::UnknownCommand(EscapeForMessage(first));
    return text::UnexpectedArgument(EscapeForMessage(first));
}

// A design file holds the values and their units, so none is typed beside
// it; --save keeps one calculation, so no input file either.
std::optional<std::string> DesignFileConflict(const CommandOptions& options, const Request& request)
{
    if (request.design) {
        for (std::size_t i = 0; i < options.values.size(); ++i)
            if (!options.values[i].empty())
                return text::DesignHoldsIt(options.command->values[i].name);
        for (std::size_t i = 0; i < options.units.size(); ++i)
            if (!options.units[i].empty())
                return text::DesignHoldsIt(UnitOptionName(options.command->units[i]));
        if (request.input) return text::DesignHoldsIt("input");
    }
    if (request.save && request.input) return std::string(text::SaveOneDesign);
    return std::nullopt;
}

std::variant<Request, UsageProblem> Understand(CommandOptions& options, const CLI::App& program)
{
    const Command& command = *options.command;
    const auto problem = [&](std::string what) { return UsageProblem{&command, std::move(what)}; };
    // What follows "--" is left to the program, the rest to the command.
    if (auto leftover = Leftover(options.app->remaining(), true)) return problem(*leftover);
    if (auto leftover = Leftover(program.remaining(), true)) return problem(*leftover);

    Request request;
    request.command = &command;
    if (options.helpOption->count() > 0) {
        request.action = Request::Action::CommandHelp;
        return request;
    }
    std::vector<CLI::Option*> all = options.valueOptions;
    all.insert(all.end(), options.unitOptions.begin(), options.unitOptions.end());
    for (CLI::Option* option : {options.formatOption, options.inputOption, options.exactOption,
                                options.designOption, options.saveOption})
        if (option) all.push_back(option);
    for (CLI::Option* option : all)
        if (option->count() > 1) return problem(text::GivenTwice(option->get_lnames().front()));

    if (options.exactOption && options.exactOption->count() > 0) {
        if (!command.exact) return problem(std::string(text::ExactOnlyForSolenoid));
        try {
            request.exact = options.exactOption->as<bool>();
        } catch (const CLI::Error&) {
            return problem(text::FlagTakesNoValue("exact"));
        }
    }
    for (std::size_t i = 0; i < command.units.size(); ++i) {
        if (options.units[i].empty()) continue;
        const UnitOption& unit = command.units[i];
        const std::optional<int> index = UnitIndex(unit.kind, options.units[i].front());
        if (!index) return problem(text::UnitChoice(UnitOptionName(unit), UnitChoices(unit.kind)));
        request.units.SetUnit(unit.name, *index);
    }
    if (!options.format.empty()) {
        const std::string& format = options.format.front();
        if (SameIgnoringCase(format, "csv"))
            request.format = TableFormat::Csv;
        else if (SameIgnoringCase(format, "tsv"))
            request.format = TableFormat::Tsv;
        else if (SameIgnoringCase(format, "json"))
            request.format = TableFormat::Json;
        else
            return problem(std::string(text::FormatChoice));
    }
    if (!options.input.empty()) request.input = options.input.front();
    if (!options.design.empty()) request.design = options.design.front();
    if (!options.save.empty()) request.save = options.save.front();
    if (auto conflict = DesignFileConflict(options, request)) return problem(*conflict);

    // The values in the command's reading order, whatever the order typed.
    for (std::size_t i = 0; i < command.values.size(); ++i)
        if (!options.values[i].empty())
            request.values.push_back({&command.values[i], options.values[i].front()});
    if (!request.input && !request.design) {
        std::vector<std::string_view> given;
        for (const GivenValue& value : request.values) given.push_back(value.option->name);
        if (auto incomplete = IncompleteValues(command, given)) return problem(*incomplete);
    }
    return request;
}

}  // namespace

std::optional<std::string> IncompleteValues(const Command& command,
                                            const std::vector<std::string_view>& given)
{
    const auto isGiven = [&](std::string_view name) {
        return std::find(given.begin(), given.end(), name) != given.end();
    };
    if (command.turnsOrPitch && isGiven(sheet::Field::turns) == isGiven(sheet::Field::pitch))
        return std::string(text::TurnsOrPitch);
    for (const auto& [first, second] : command.alternatives)
        if (isGiven(first) == isGiven(second)) return text::EitherOr(first, second);
    for (const auto& [first, second] : command.exclusive)
        if (isGiven(first) && isGiven(second)) return text::NotBoth(first, second);
    for (const auto& [first, second] : command.oneOrBoth)
        if (!isGiven(first) && !isGiven(second)) return text::OneOrBoth(first, second);
    for (const ValueOption& value : command.values) {
        const bool alternative = command.turnsOrPitch && (value.name == sheet::Field::turns ||
                                                          value.name == sheet::Field::pitch);
        if (!alternative && !value.optional && !isGiven(value.name))
            return text::Missing(value.name);
    }
    return std::nullopt;
}

std::variant<Request, UsageProblem> ParseCommandLine(const std::vector<std::string>& arguments)
{
    if (arguments.empty()) return UsageProblem{nullptr, std::string(text::NoCommand)};

    CLI::App app{"", "spirelo-calc"};
    app.set_help_flag();
    app.allow_extras();
    app.require_subcommand(0, 1);
    bool programHelp = false, version = false;
    app.add_flag("--help,-h", programHelp);
    app.add_flag("--version", version);

    // help [COMMAND]
    CLI::App* help = app.add_subcommand("help");
    help->set_help_flag();
    help->allow_extras();
    std::string helpTopic;
    help->add_option("command", helpTopic);

    // Each command's options are made for it alone; the vectors stay where
    // CLI11 was told they are.
    std::vector<CommandOptions> commands;
    commands.reserve(Commands().size());
    for (const Command& command : Commands()) {
        CommandOptions& options = commands.emplace_back();
        options.command = &command;
        options.app = app.add_subcommand(std::string(command.name));
        options.app->set_help_flag();
        options.app->allow_extras();
        options.values.resize(command.values.size());
        for (std::size_t i = 0; i < command.values.size(); ++i)
            options.valueOptions.push_back(ValueOf(
                *options.app, "--" + std::string(command.values[i].name), options.values[i]));
        options.units.resize(command.units.size());
        for (std::size_t i = 0; i < command.units.size(); ++i) {
            const UnitOption& unit = command.units[i];
            std::string names = "--" + std::string(UnitOptionName(unit));
            if (unit.name == UnitAlias) names += ",--" + std::string(UnitAlias);
            options.unitOptions.push_back(ValueOf(*options.app, names, options.units[i]));
        }
        options.formatOption = ValueOf(*options.app, "--format", options.format);
        options.inputOption = ValueOf(*options.app, "--input", options.input);
        if (command.designFile) {
            options.designOption = ValueOf(*options.app, "--design", options.design);
            options.saveOption = ValueOf(*options.app, "--save", options.save);
        }
        // Every command knows --exact, so that the others can say it is not theirs.
        options.exactOption = options.app->add_flag("--exact");
        options.helpOption = options.app->add_flag("--help,-h");
    }

    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    const CommandOptions* chosen = nullptr;
    try {
        app.parse(reversed);
    } catch (const CLI::ParseError& error) {
        for (const CommandOptions& options : commands)
            if (options.app->parsed()) chosen = &options;
        const Command* command = chosen ? chosen->command : nullptr;
        // An option at the end without its value is the one mismatch CLI11
        // raises for these options (each takes exactly one value); the
        // option is the last argument that names one.
        if (dynamic_cast<const CLI::ArgumentMismatch*>(&error)) {
            for (auto argument = arguments.rbegin(); argument != arguments.rend(); ++argument)
                if (argument->rfind("--", 0) == 0)
                    return UsageProblem{
                        command, text::NeedsValue(argument->substr(2, argument->find('=') - 2))};
        }
        return UsageProblem{command, error.what()};
    }

    if (version) {
        Request request;
        request.action = Request::Action::Version;
        return request;
    }
    for (CommandOptions& options : commands)
        if (options.app->parsed()) return Understand(options, app);
    if (help->parsed()) {
        if (auto leftover = Leftover(help->remaining(), true))
            return UsageProblem{nullptr, *leftover};
        Request request;
        request.action = Request::Action::ProgramHelp;
        if (helpTopic.empty()) return request;
        request.command = FindCommand(helpTopic);
        if (!request.command)
            return UsageProblem{nullptr, text::UnknownCommand(EscapeForMessage(helpTopic))};
        request.action = Request::Action::CommandHelp;
        return request;
    }
    if (auto leftover = Leftover(app.remaining(), false)) return UsageProblem{nullptr, *leftover};
    if (programHelp) {
        Request request;
        request.action = Request::Action::ProgramHelp;
        return request;
    }
    return UsageProblem{nullptr, std::string(text::NoCommand)};
}

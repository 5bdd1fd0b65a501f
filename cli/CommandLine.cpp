#include "CommandLine.h"

#include <algorithm>

#include <CLI/CLI.hpp>

#include "CommandLineParser.h"
#include "Escape.h"
#include "Messages.h"
#include "UnitNames.h"

namespace text = reports::commandline;

namespace {

bool Given(const CLI::Option* option) { return option && option->count() > 0; }

// The text of an option given once, as its check left it (a format in small
// letters, a unit by its ASCII name).
std::string TextOf(const CLI::Option* option) { return option->as<std::string>(); }

// The first argument that no option took, named as what it looks like: an
// option (without its "=value"), a command where none was given, or an
// argument.
std::string Stray(const CLI::App& app, bool commandGiven)
{
    std::vector<std::string> stray = app.remaining();
    std::erase(stray, "--");
    const std::string& first = stray.front();
    if (first.size() > 1 && first[0] == '-')
        return text::UnknownOption(EscapeForMessage(first.substr(0, first.find('='))));
    if (!commandGiven) return text::UnknownCommand(EscapeForMessage(first));
    return text::UnexpectedArgument(EscapeForMessage(first));
}

// The arguments that no option took, the command's before the program's
// (what follows "--" is left to the program); nothing when there are none.
std::optional<UsageProblem> StrayArguments(const CommandLineParser& parser,
                                           const CommandOptions* chosen)
{
    const Command* command = chosen ? chosen->command : nullptr;
    const bool commandGiven = chosen || parser.help->parsed();
    const std::vector<const CLI::App*> apps{chosen ? chosen->app : nullptr, parser.help,
                                            &parser.program};
    for (const CLI::App* app : apps)
        if (app && app->remaining_size() > 0)
            return UsageProblem{command, Stray(*app, commandGiven)};
    return std::nullopt;
}

TableFormat FormatOf(const std::string& name)
{
    return name == "tsv" ? TableFormat::Tsv : name == "json" ? TableFormat::Json : TableFormat::Csv;
}

// --lang may come before the command and after it, where CLI11 knows it as
// two options, of the program and of the command; that it comes once in all
// is checked here, and told as CLI11 tells it of one option.
std::optional<std::string> TakeLanguage(const std::vector<const CLI::Option*>& options,
                                        Request& request)
{
    std::size_t count = 0;
    for (const CLI::Option* option : options) {
        if (!Given(option)) continue;
        request.language = TextOf(option);
        count += option->count();
    }
    if (count > 1)
        return CLI::ArgumentMismatch::AtMost(options.front()->get_name(), 1, count).what();
    return std::nullopt;
}

std::variant<Request, UsageProblem> Understand(const CommandOptions& options,
                                               const CLI::Option* programLanguage)
{
    const Command& command = *options.command;
    const auto problem = [&](std::string what) { return UsageProblem{&command, std::move(what)}; };
    Request request;
    request.command = &command;
    if (auto twice = TakeLanguage({programLanguage, options.language}, request))
        return problem(*twice);
    if (Given(options.exact)) {
        // A flag's value (--exact=false) is read only when asked for.
        try {
            request.exact = options.exact->as<bool>();
        } catch (const CLI::ConversionError& error) {
            return problem(error.what());
        }
    }
    for (std::size_t i = 0; i < command.units.size(); ++i)
        if (Given(options.units[i]))
            request.units.SetUnit(command.units[i].name,
                                  *UnitIndex(command.units[i].kind, TextOf(options.units[i])));
    if (Given(options.format)) request.format = FormatOf(TextOf(options.format));
    if (Given(options.input)) request.input = TextOf(options.input);
    if (Given(options.design)) request.design = TextOf(options.design);
    if (Given(options.save)) request.save = TextOf(options.save);

    // The values in the command's reading order, whatever the order typed.
    for (std::size_t i = 0; i < command.values.size(); ++i)
        if (Given(options.values[i]))
            request.values.push_back({&command.values[i], TextOf(options.values[i])});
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
    CommandLineParser parser;
    const auto chosen = [&]() -> const CommandOptions* {
        for (const CommandOptions& options : parser.commands)
            if (options.app->parsed()) return &options;
        return nullptr;
    };
    Request request;
    try {
        // CLI11 takes the arguments last first.
        std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
        parser.program.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        // CLI11 answers --help before it looks for stray arguments, which are
        // a mistake beside it too.
        if (auto stray = StrayArguments(parser, chosen())) return *stray;
        // The help of the command given, or of the program.
        request.command = chosen() ? chosen()->command : nullptr;
        request.action =
            request.command ? Request::Action::CommandHelp : Request::Action::ProgramHelp;
        return request;
    } catch (const CLI::CallForVersion&) {
        request.action = Request::Action::Version;
        return request;
    } catch (const CLI::ExtrasError&) {
        if (auto stray = StrayArguments(parser, chosen())) return *stray;
        return UsageProblem{chosen() ? chosen()->command : nullptr, std::string(text::NoCommand)};
    } catch (const CLI::ParseError& error) {
        return UsageProblem{chosen() ? chosen()->command : nullptr, error.what()};
    }

    if (const CommandOptions* options = chosen())
        return Understand(*options, parser.programLanguage);
    if (auto twice = TakeLanguage({parser.programLanguage, parser.helpLanguage}, request))
        return UsageProblem{nullptr, *twice};
    if (parser.help->parsed()) {
        request.action = Request::Action::ProgramHelp;
        if (Given(parser.helpTopic)) {
            request.command = FindCommand(TextOf(parser.helpTopic));
            request.action = Request::Action::CommandHelp;
        }
        return request;
    }
    // Not CLI11's required subcommand: it would answer "spirelo-calc coil"
    // that a command is missing, before it tells of the stray "coil".
    return UsageProblem{nullptr, std::string(text::NoCommand)};
}

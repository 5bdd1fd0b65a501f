#include "CommandLineParser.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Help.h"
#include "HelpFormatter.h"
#include "Translation.h"
#include "UnitNames.h"

namespace {

// The headings of a command's options in its help.
const std::string valuesGroup = "values", unitsGroup = "units", filesGroup = "tables and files",
                  otherGroup = "other";

// Every option takes its text as one value, also when it starts with '-' (a
// negative number), and may be given once.
CLI::Option* AddOption(CLI::App& app, const std::string& names, std::string_view valueName,
                       std::string_view meaning, const std::string& group)
{
    return app.add_option(names)
        ->description(std::string(meaning))
        ->type_name(std::string(valueName))
        ->multi_option_policy(CLI::MultiOptionPolicy::Throw)
        ->group(group);
}

// The languages by their codes, in either letter case ("en" or "EN", not
// "en_US"). A choice that takes other spellings is a transform, not a check:
// the option's text is then the member's own spelling.
CLI::Option* AddLanguage(CLI::App& app, const std::string& group)
{
    std::vector<std::string> codes;
    for (const std::string_view code : i18n::Languages()) codes.emplace_back(code);
    return AddOption(app, "--lang", helptext::LanguagePlaceholder, helptext::Language, group)
        ->transform(CLI::IsMember(codes, CLI::ignore_case));
}

// A unit by its ASCII name, or the windows' own spellings and the micro sign
// that stand for it; a letter's case is part of the name (mH is not MH).
CLI::Option* AddUnit(CLI::App& app, const Command& command, const UnitOption& unit)
{
    std::string names = "--" + std::string(UnitOptionName(unit));
    if (unit.name == UnitAlias) names += ",--" + std::string(UnitAlias);
    const UnitKind kind = unit.kind;
    const auto spelling = [kind](std::string name) {
        const std::optional<int> index = UnitIndex(kind, name);
        return index ? std::string(UnitSpelling(kind, *index)) : name;
    };
    return AddOption(app, names, helptext::UnitPlaceholder, helptext::UnitMeaning(command, unit),
                     unitsGroup)
        ->transform(CLI::IsMember(UnitSpellings(kind), spelling));
}

CommandOptions AddCommand(CLI::App& program, const Command& command)
{
    CommandOptions options;
    options.command = &command;
    options.app = program.add_subcommand(std::string(command.name), std::string(command.summary))
                      ->group("commands")
                      ->footer(helptext::CommandNotes(command));
    CLI::App& app = *options.app;
    // The help flag, which the command took from the program before all its
    // options, comes last, under the others.
    app.set_help_flag();
    for (const ValueOption& value : command.values)
        options.values.push_back(AddOption(app, "--" + std::string(value.name),
                                           helptext::ValuePlaceholder(value.reading),
                                           helptext::ValueMeaning(command, value), valuesGroup));
    for (const UnitOption& unit : command.units)
        options.units.push_back(AddUnit(app, command, unit));
    options.format =
        AddOption(app, "--format", helptext::FormatPlaceholder, helptext::Format, filesGroup)
            ->transform(CLI::IsMember({"csv", "tsv", "json"}, CLI::ignore_case));
    if (command.inputFile)
        options.input =
            AddOption(app, "--input", helptext::FilePlaceholder, helptext::Input, filesGroup);
    if (command.designFile) {
        // A design file holds the values and their units, and --save keeps
        // one calculation, so neither goes with an input file.
        options.design =
            AddOption(app, "--design", helptext::FilePlaceholder, helptext::Design, filesGroup);
        options.save =
            AddOption(app, "--save", helptext::FilePlaceholder, helptext::Save, filesGroup);
        for (CLI::Option* given : options.values) options.design->excludes(given);
        for (CLI::Option* given : options.units) options.design->excludes(given);
        if (options.input) {
            options.design->excludes(options.input);
            options.save->excludes(options.input);
        }
    }
    if (command.exact)
        options.exact = app.add_flag("--exact")
                            ->description(std::string(helptext::ExactMeaning(command)))
                            ->multi_option_policy(CLI::MultiOptionPolicy::Throw)
                            ->group(otherGroup);
    options.language = AddLanguage(app, otherGroup);
    app.set_help_flag("--help,-h", std::string(helptext::Help))->group(otherGroup);
    return options;
}

}  // namespace

CommandLineParser::CommandLineParser() : program(std::string(helptext::Program), "spirelo-calc")
{
    // The subcommands take the formatter and the help flag that the program
    // has when they are made.
    program.formatter(std::make_shared<HelpFormatter>());
    program.footer(helptext::ProgramNotes());
    // One command at most: a second command's name is a stray argument.
    program.require_subcommand(0, 1);
    program.set_help_flag();
    // The language is checked before --version runs (the options' order).
    programLanguage = AddLanguage(program, "options");
    program.set_version_flag("--version", std::string(), std::string(helptext::Version))
        ->group("options");
    program.set_help_flag("--help,-h", std::string(helptext::Help))->group("options");

    std::vector<std::string> names;
    for (const Command& command : Commands()) names.emplace_back(command.name);
    // help takes no --help of its own: "help --help" is no way to ask.
    help = program.add_subcommand("help", "describe the program or a command")->group("");
    help->set_help_flag();
    helpTopic = help->add_option("command")
                    ->description(std::string(helptext::HelpTopic))
                    ->type_name(std::string(helptext::CommandPlaceholder))
                    ->check(CLI::IsMember(names));
    helpLanguage = AddLanguage(*help, "options");

    for (const Command& command : Commands()) commands.push_back(AddCommand(program, command));
}

const CommandOptions& CommandLineParser::Of(const Command& command) const
{
    for (const CommandOptions& options : commands)
        if (options.command == &command) return options;
    return commands.front();
}

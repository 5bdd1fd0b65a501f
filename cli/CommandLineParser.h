#pragma once
// spirelo-calc's command line as CLI11 knows it: the program's options, the
// help command and one subcommand for every command, each option with its
// words for the help, its choices and how often it may come. The command line
// is parsed and the help made by the same parser, so that the help names
// every option that is read.

#include <vector>

#include <CLI/CLI.hpp>

#include "Commands.h"

// A command's subcommand and its options.
struct CommandOptions {
    const Command* command = nullptr;
    CLI::App* app = nullptr;
    std::vector<CLI::Option*> values;  // in the order of command->values
    std::vector<CLI::Option*> units;   // in the order of command->units
    CLI::Option* exact = nullptr;      // the coil commands only
    CLI::Option* format = nullptr;
    CLI::Option* input = nullptr;   // unless the command takes no input file
    CLI::Option* design = nullptr;  // with command->designFile only
    CLI::Option* save = nullptr;
    CLI::Option* language = nullptr;
};

struct CommandLineParser {
    CommandLineParser();
    CommandLineParser(const CommandLineParser&) = delete;
    CommandLineParser& operator=(const CommandLineParser&) = delete;

    const CommandOptions& Of(const Command& command) const;

    CLI::App program;
    CLI::Option* programLanguage = nullptr;
    CLI::App* help = nullptr;  // help [COMMAND]
    CLI::Option* helpTopic = nullptr;
    CLI::Option* helpLanguage = nullptr;
    std::vector<CommandOptions> commands;  // in the order of Commands()
};

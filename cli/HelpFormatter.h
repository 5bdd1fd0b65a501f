#pragma once
// spirelo-calc's help as CLI11 lays it out, in lines that fit 80 columns
// (CLI11 2.1.2 writes a description on one line however long), with a usage
// that names the options a command needs and its alternatives (CLI11's says
// only [OPTIONS]), and one blank line between the parts.

#include <string>
#include <vector>

#include <CLI/CLI.hpp>

class HelpFormatter : public CLI::Formatter {
public:
    HelpFormatter();

    std::string make_help(const CLI::App* app, std::string name,
                          CLI::AppFormatMode mode) const override;
    std::string make_description(const CLI::App* app) const override;
    std::string make_usage(const CLI::App* app, std::string name) const override;
    std::string make_group(std::string group, bool isPositional,
                           std::vector<const CLI::Option*> options) const override;
    std::string make_subcommand(const CLI::App* command) const override;
    std::string make_footer(const CLI::App* app) const override;
    // The name of the option's value alone: the descriptions tell which
    // options go together, where CLI11 would list them (--design excludes
    // a dozen).
    std::string make_option_opts(const CLI::Option* option) const override;
    std::string make_option_desc(const CLI::Option* option) const override;
};

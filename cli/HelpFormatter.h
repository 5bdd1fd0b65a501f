#pragma once
// spirelo-calc's help as CLI11 lays it out, in lines that fit 80 columns
// (CLI11 2.1.2 writes a description on one line however long), with a usage
// that names the options a command needs and its alternatives (CLI11's says
// only [OPTIONS]), and one blank line between the parts.

#include <string>
#include <string_view>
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

// The words joined by blanks into lines of at most width characters, the
// first line starting with start, the others with indent; a word too long
// for a line has a line of its own. The help is ASCII, so a character is a
// byte.
std::string Wrapped(const std::vector<std::string>& words, std::size_t width,
                    const std::string& start = {}, const std::string& indent = {});
// A text's words, between blanks and line breaks.
std::vector<std::string> Words(std::string_view text);

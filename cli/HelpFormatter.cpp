/*
 * Lays out the help that CLI11 assembles, replacing its formatter's methods one by one. Each text
 * is split into words and wrapped again here, so line breaks in the source texts carry no meaning
 * except the blank lines between a footer's paragraphs. A command's usage comes from
 * helptext::Usage, found through the app's name, while the program's own usage is fixed text. An
 * app with a parent is taken to be a command throughout.
 */
#include "HelpFormatter.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <string_view>

#include "Commands.h"
#include "Help.h"

namespace {

constexpr std::size_t lineWidth = 79;
// Descriptions start at this column, which leaves them 79 - 28 = 51 characters a line.
constexpr std::size_t descriptionColumn = 28;

// A text's words, between blanks and line breaks.
std::vector<std::string> Words(std::string_view text)
{
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find_first_of(" \n", start), text.size());
        // Blanks in a row give an empty piece, which is skipped. At the last word end is the
        // text's size, so the next start lies beyond it and the loop stops.
        if (end > start) words.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

// The words joined by blanks into lines of at most width characters, the
// first line starting with start, the others with indent; a word too long
// for a line has a line of its own. The help is ASCII, so a character is a
// byte.
std::string Wrapped(const std::vector<std::string>& words, std::size_t width,
                    const std::string& start = {}, const std::string& indent = {})
{
    std::string text = start;
    std::size_t lineStart = 0, prefix = start.size();
    for (const std::string& word : words) {
        const std::size_t length = text.size() - lineStart;
        // A line longer than its prefix already holds a word. Without that test, a word too long
        // for the width would leave a line with nothing but the indent before it.
        if (length > prefix && length + 1 + word.size() > width) {
            text += '\n';
            lineStart = text.size();
            text += indent;
            prefix = indent.size();
        } else if (length > 0) {
            // A blank follows start but not indent, since a wrapped word is added directly after
            // it. An indent that is to line up with the first line must be one character longer
            // than start.
            text += ' ';
        }
        text += word;
    }
    return text;
}

// Each paragraph of a text (they are separated by blank lines) wrapped on its own.
std::string Paragraphs(std::string_view text)
{
    std::string wrapped;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find("\n\n"), text.size());
        if (!wrapped.empty()) wrapped += "\n\n";
        wrapped += Wrapped(Words(text.substr(0, end)), lineWidth);
        // The last paragraph has no blank line after it, so the step is limited to what is left.
        text.remove_prefix(std::min(end + 2, text.size()));
    }
    return wrapped;
}

}  // namespace

HelpFormatter::HelpFormatter()
{
    column_width(descriptionColumn);
    label("Usage", "usage");
}

std::string HelpFormatter::make_help(const CLI::App* app, std::string name,
                                     CLI::AppFormatMode mode) const
{
    return make_description(app) + "\n" + make_usage(app, name) + "\n" + make_groups(app, mode) +
           make_subcommands(app, mode) + "\n" + make_footer(app);
}

std::string HelpFormatter::make_description(const CLI::App* app) const
{
    // The test for an empty description also guards front(), which needs at least one character.
    std::string description = app->get_description();
    // A command's summary, as its help begins with it, is a sentence.
    if (app->get_parent() && !description.empty()) {
        description.front() = char(std::toupper(static_cast<unsigned char>(description.front())));
        description += '.';
    }
    return Wrapped(Words(description), lineWidth) + "\n";
}

std::string HelpFormatter::make_usage(const CLI::App* app, std::string name) const
{
    const std::string start = get_label("Usage") + ": ";
    if (!app->get_parent())
        return start + name + " COMMAND [OPTIONS]\n" + std::string(start.size(), ' ') + name +
               " help COMMAND | COMMAND --help\n" + std::string(start.size(), ' ') + name +
               " --version\n";
    const Command* command = FindCommand(app->get_name());
    // An app whose name is not in the command table falls back to CLI11's own usage.
    if (!command) return CLI::Formatter::make_usage(app, name);
    std::string usage;
    for (const std::vector<std::string>& words : helptext::Usage(*command, *app)) {
        // Only the first way to call the command carries the label; later ones begin with as many
        // blanks. With "usage: " (7) and a name of 14 characters, first has 21 and wrapped lines
        // are indented by 22, under the first word.
        const std::string first = (usage.empty() ? start : std::string(start.size(), ' ')) + name;
        usage += Wrapped(words, lineWidth, first, std::string(first.size() + 1, ' ')) + "\n";
    }
    return usage;
}

std::string HelpFormatter::make_group(std::string group, bool isPositional,
                                      std::vector<const CLI::Option*> options) const
{
    std::string text = group + ":\n";
    for (const CLI::Option* option : options) text += make_option(option, isPositional);
    return text;
}

std::string HelpFormatter::make_subcommand(const CLI::App* command) const
{
    std::stringstream out;
    // The description is wrapped beforehand to the 51 characters beside the name, so format_help
    // only has to place its lines.
    CLI::detail::format_help(
        out, command->get_display_name(true),
        Wrapped(Words(command->get_description()), lineWidth - descriptionColumn),
        descriptionColumn);
    return out.str();
}

std::string HelpFormatter::make_footer(const CLI::App* app) const
{
    // Without a footer nothing is added, not even a line break.
    return app->get_footer().empty() ? std::string() : Paragraphs(app->get_footer()) + "\n";
}

std::string HelpFormatter::make_option_opts(const CLI::Option* option) const
{
    // Only the value's name follows the option; CLI11's own additions, such as defaults and the
    // mark for required options, are left out.
    const std::string value = option->get_type_name();
    return value.empty() ? std::string() : " " + value;
}

std::string HelpFormatter::make_option_desc(const CLI::Option* option) const
{
    return Wrapped(Words(option->get_description()), lineWidth - descriptionColumn);
}

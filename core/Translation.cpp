#include "Translation.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

#include "Catalogues.h"

namespace i18n {

namespace {

std::string_view languageInUse = SourceLanguage;

const catalogue::Catalogue* CatalogueOf(std::string_view language)
{
    for (const catalogue::Catalogue& c : catalogue::Catalogues)
        if (c.language == language) return &c;
    return nullptr;
}

// The language part of a locale name: "en" of "en_GB.UTF-8@euro".
std::string_view LanguagePart(std::string_view code)
{
    return code.substr(0, code.find_first_of("_.@"));
}

}  // namespace

std::vector<std::string_view> Languages()
{
    std::vector<std::string_view> languages{SourceLanguage};
    for (const catalogue::Catalogue& c : catalogue::Catalogues) languages.push_back(c.language);
    return languages;
}

std::optional<std::string_view> LanguageOf(std::string_view code)
{
    const std::string_view wanted = LanguagePart(code);
    for (const std::string_view language : Languages())
        if (language == wanted) return language;
    return std::nullopt;
}

std::string_view PreferredLanguage(const VariableReader& variable)
{
    if (const std::optional<std::string> list = variable("LANGUAGE"); list && !list->empty()) {
        std::string_view rest = *list;
        while (!rest.empty()) {
            const std::size_t colon = rest.find(':');
            if (const auto language = LanguageOf(rest.substr(0, colon))) return *language;
            rest = colon == rest.npos ? std::string_view() : rest.substr(colon + 1);
        }
        return SourceLanguage;
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::optional<std::string> locale = variable(name);
        if (locale && !locale->empty()) return LanguageOf(*locale).value_or(SourceLanguage);
    }
    return SourceLanguage;
}

std::string_view PreferredLanguage()
{
    return PreferredLanguage([](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        if (!value) return std::nullopt;
        return std::string(value);
    });
}

std::string_view LanguageInUse() { return languageInUse; }

void Use(std::string_view code)
{
    // Kept as the catalogue's own view, so that it outlives the argument.
    languageInUse = LanguageOf(code).value_or(SourceLanguage);
}

std::optional<std::string_view> Find(std::string_view language, std::string_view context,
                                     std::string_view source)
{
    const catalogue::Catalogue* c = CatalogueOf(language);
    if (!c) return std::nullopt;
    const auto key = [](const catalogue::Entry& e) { return std::tie(e.context, e.source); };
    const auto found = std::lower_bound(
        c->entries.begin(), c->entries.end(), std::tie(context, source),
        [&](const catalogue::Entry& e, const auto& wanted) { return key(e) < wanted; });
    if (found == c->entries.end() || key(*found) != std::tie(context, source)) return std::nullopt;
    return found->translation;
}

std::string_view translate(std::string_view context, std::string_view source)
{
    return Find(languageInUse, context, source).value_or(source);
}

namespace {

// As QString::arg: every %n of the lowest n in text (1 to 9) becomes value.
template <class Char>
std::basic_string<Char> Replaced(std::basic_string_view<Char> text,
                                 std::basic_string_view<Char> value)
{
    const auto isMarker = [&](std::size_t i) {
        return text[i] == Char('%') && i + 1 < text.size() && text[i + 1] >= Char('1') &&
               text[i + 1] <= Char('9');
    };
    Char lowest = Char('9' + 1);
    for (std::size_t i = 0; i < text.size(); ++i)
        if (isMarker(i) && text[i + 1] < lowest) lowest = text[i + 1];
    std::basic_string<Char> out;
    out.reserve(text.size() + value.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isMarker(i) && text[i + 1] == lowest) {
            out += value;
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

std::string Arg(std::string_view text, std::string_view value) { return Replaced(text, value); }

std::u16string Arg(std::u16string_view text, std::u16string_view value)
{
    return Replaced(text, value);
}

LanguageOption TakeLanguageOption(const std::vector<std::string>& arguments)
{
    LanguageOption taken;
    const auto choices = [] {
        std::string list;
        for (const std::string_view language : Languages()) {
            if (!list.empty()) list += " or ";
            list += language;
        }
        return list;
    };
    bool given = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        std::optional<std::string> value;
        if (argument == "--") {
            // What follows "--" is no option.
            taken.otherArguments.insert(taken.otherArguments.end(),
                                        arguments.begin() + std::ptrdiff_t(i), arguments.end());
            break;
        }
        if (argument == "--lang") {
            if (i + 1 == arguments.size()) {
                taken.problem = "--lang needs a value";
                return taken;
            }
            value = arguments[++i];
        } else if (argument.starts_with("--lang=")) {
            value = argument.substr(7);
        } else {
            taken.otherArguments.push_back(argument);
            continue;
        }
        if (given) {
            taken.problem = "--lang given twice";
            return taken;
        }
        given = true;
        // A language is named by its code alone here, in either letter case:
        // "en" or "EN", not "en_US".
        std::string code = *value;
        for (char& c : code)
            if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        const auto language = LanguageOf(code);
        if (!language || *language != code) {
            taken.problem = "--lang is " + choices();
            return taken;
        }
        taken.language = language;
    }
    return taken;
}

}  // namespace i18n

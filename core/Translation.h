#pragma once
// The program's texts in the user's language. Japanese is the program's own
// language: every text is written in Japanese where it is used, and a
// catalogue per other language (translations/spirelo_<code>.ts, built into
// the program) gives its translation, found by the text's context and its
// Japanese source. The windows reach the same catalogues through Qt's
// translation hook (ui/CatalogueTranslator), so a text is translated once.
//
// Texts outside Qt are marked for lupdate by calling i18n::translate with
// two narrow string literals, the source in UTF-8.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace i18n {

// The language of the source texts.
inline constexpr std::string_view SourceLanguage = "ja";

// Every language the program speaks, its own first.
std::vector<std::string_view> Languages();

// The language of a code such as "en", "en_GB.UTF-8" or "ja_JP@x" if the
// program speaks it; nothing for C, POSIX and every other language.
std::optional<std::string_view> LanguageOf(std::string_view code);

// The language a user prefers, read from the variables in the usual order:
// LANGUAGE (a list such as "fr:en", whose first language the program speaks
// wins; when it names none of them, the program's own), else the first set of
// LC_ALL, LC_MESSAGES and LANG. Japanese when none asks for a language the
// program speaks. The variable reader returns nothing for an unset variable.
using VariableReader = std::function<std::optional<std::string>(const char* name)>;
std::string_view PreferredLanguage(const VariableReader& variable);
// The same, read from this process's environment.
std::string_view PreferredLanguage();

// The language in which translate answers; the program's own until Use.
std::string_view LanguageInUse();
// code must be one of Languages().
void Use(std::string_view code);

// Puts back the language that was in use (for code that changes it for a
// while, such as a command line run in-process).
class LanguageScope {
public:
    explicit LanguageScope(std::string_view code) : saved_(LanguageInUse()) { Use(code); }
    ~LanguageScope() { Use(saved_); }
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;

private:
    std::string_view saved_;
};

// The translation of source in context into the language in use, or nothing
// when that language is the program's own or its catalogue lacks the text.
std::optional<std::string_view> Find(std::string_view language, std::string_view context,
                                     std::string_view source);

// The text of source (UTF-8, a literal) in the language in use: its
// translation, or source itself.
std::string_view translate(std::string_view context, std::string_view source);

// text with every %n of the lowest number n (1 to 9) replaced by value, as
// QString::arg does: the one way a message carries values, so that a
// translation can put them in any order. Chained for %1, then %2, ...
std::string Arg(std::string_view text, std::string_view value);
std::u16string Arg(std::u16string_view text, std::u16string_view value);

}  // namespace i18n

namespace i18n {

// --lang CODE or --lang=CODE, given once anywhere among a program's
// arguments before a "--", names the language for that run over the user's
// preference.
struct LanguageOption {
    std::optional<std::string_view> language;  // nothing when not given
    std::string problem;                       // why the option cannot be taken; empty when it can
    std::vector<std::string> otherArguments;   // the arguments without the option
};
LanguageOption TakeLanguageOption(const std::vector<std::string>& arguments);

}  // namespace i18n

// The program's texts in the user's language: which language a user's
// variables and --lang choose, how a translation is found, and how a message
// carries its values in any order.
#include <gtest/gtest.h>

#include <map>

#include "Exceptions.h"
#include "NumberParsing.h"
#include "Reports.h"
#include "Translation.h"
#include "Utf8.h"

namespace {

TEST(Translation, TheUsersVariablesChooseALanguageTheProgramSpeaks)
{
    using Variables = std::map<std::string, std::string>;
    const struct {
        Variables variables;
        std::string_view language;
    } cases[] = {
        {{}, "ja"},
        {{{"LANG", "en_US.UTF-8"}}, "en"},
        {{{"LANG", "en"}}, "en"},
        {{{"LANG", "ja_JP.UTF-8"}}, "ja"},
        {{{"LANG", "C.UTF-8"}}, "ja"},
        {{{"LANG", "C"}}, "ja"},
        {{{"LANG", "POSIX"}}, "ja"},
        {{{"LANG", "de_DE.UTF-8"}}, "ja"},  // a language without a translation
        {{{"LANG", "eng"}}, "ja"},          // not English, only spelt like it
        // The first of LC_ALL, LC_MESSAGES and LANG that is set decides.
        {{{"LC_ALL", "C"}, {"LANG", "en_US.UTF-8"}}, "ja"},
        {{{"LC_ALL", "en_GB.UTF-8"}, {"LANG", "ja_JP.UTF-8"}}, "en"},
        {{{"LC_MESSAGES", "en_US.UTF-8@euro"}, {"LANG", "ja_JP"}}, "en"},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "en_US"}}, "en"},  // empty counts as unset
        // LANGUAGE comes first, and its first language the program speaks wins.
        {{{"LANGUAGE", "en"}}, "en"},
        {{{"LANGUAGE", "en"}, {"LC_ALL", "ja_JP.UTF-8"}}, "en"},
        {{{"LANGUAGE", "fr:en_GB:ja"}}, "en"},
        {{{"LANGUAGE", "fr:ja:en"}, {"LANG", "en_US.UTF-8"}}, "ja"},
        {{{"LANGUAGE", "fr:de"}, {"LANG", "en_US.UTF-8"}}, "ja"},  // a list with none of ours
        {{{"LANGUAGE", ""}, {"LANG", "en_US.UTF-8"}}, "en"},
    };
    for (const auto& c : cases) {
        const auto read = [&](const char* name) -> std::optional<std::string> {
            const auto found = c.variables.find(name);
            if (found == c.variables.end()) return std::nullopt;
            return found->second;
        };
        std::string trace;
        for (const auto& [name, value] : c.variables) trace += name + "=" + value + " ";
        SCOPED_TRACE(trace);
        EXPECT_EQ(i18n::PreferredLanguage(read), c.language);
    }
}

TEST(Translation, TheLangOptionIsTakenOutOfTheArgumentsOrRefused)
{
    using Arguments = std::vector<std::string>;
    const struct {
        Arguments arguments;
        std::optional<std::string_view> language;
        std::string problem;
        Arguments rest;
    } cases[] = {
        {{"solenoid", "--turns", "10"}, std::nullopt, "", {"solenoid", "--turns", "10"}},
        {{"--lang", "en", "solenoid"}, "en", "", {"solenoid"}},
        {{"solenoid", "--lang=ja", "--turns", "10"}, "ja", "", {"solenoid", "--turns", "10"}},
        {{"--lang", "EN", "solenoid"}, "en", "", {"solenoid"}},
        {{"--lang=Ja"}, "ja", "", {}},
        {{"--lang"}, std::nullopt, "--lang needs a value", {}},
        {{"--lang", "fr"}, std::nullopt, "--lang is ja or en", {}},
        {{"--lang=en_US"}, std::nullopt, "--lang is ja or en", {}},
        {{"--lang="}, std::nullopt, "--lang is ja or en", {}},
        {{"--lang", "en", "--lang", "en"}, std::nullopt, "--lang given twice", {}},
        {{"--language", "en"}, std::nullopt, "", {"--language", "en"}},
        {{"--lang", "en", "--", "--lang", "fr"}, "en", "", {"--", "--lang", "fr"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        const i18n::LanguageOption taken = i18n::TakeLanguageOption(c.arguments);
        EXPECT_EQ(taken.problem, c.problem);
        if (!c.problem.empty()) continue;
        EXPECT_EQ(taken.language, c.language);
        EXPECT_EQ(taken.otherArguments, c.rest);
    }
}

TEST(Translation, ATextIsTranslatedByItsContextAndSourceOrLeftAsItIs)
{
    EXPECT_EQ(i18n::LanguageInUse(), "ja");
    EXPECT_EQ(reports::InvalidInput(),
              "入力項目に有効な数値以外が入力されているか、何も入力されていない欄があります。");
    {
        const i18n::LanguageScope english("en");
        EXPECT_EQ(reports::InvalidInput(),
                  "An input field holds something other than a valid number, or a field is empty.");
        EXPECT_EQ(EZeroDivide().Message(), u"Floating-point division by zero");
        // The same source in a context without it, and a source no catalogue has.
        EXPECT_EQ(i18n::translate("NoSuchContext", "入力項目"), "入力項目");
        EXPECT_EQ(i18n::translate("Reports", "no such text"), "no such text");
        EXPECT_EQ(i18n::Find("en", "TMainForm", "入力項目"), "Input");
        EXPECT_EQ(i18n::Find("ja", "TMainForm", "入力項目"), std::nullopt);
    }
    EXPECT_EQ(i18n::LanguageInUse(), "ja");
    EXPECT_EQ(EZeroDivide().Message(), u"0 による浮動小数点数除算");
}

TEST(Translation, AMessageCarriesItsValuesWhereverItsLanguagePutsThem)
{
    EXPECT_EQ(i18n::Arg("'%1' は整数ではありません", "x%2"), "'x%2' は整数ではありません");
    // Replaced lowest number first, so a translation may swap them.
    EXPECT_EQ(i18n::Arg(i18n::Arg("%2 of %1, %2", "a"), "b"), "b of a, b");
    EXPECT_EQ(i18n::Arg(u"%1 mm, 20 % off, 100%", u"0.8"), u"0.8 mm, 20 % off, 100%");
    EXPECT_EQ(i18n::Arg("no marker", "v"), "no marker");

    // A value that looks like a marker is not replaced again.
    const i18n::LanguageScope english("en");
    try {
        StrToFloat(u"%1");
        ADD_FAILURE() << "no error";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message(), u"'%1' is not a valid floating-point value");
    }
}

}  // namespace

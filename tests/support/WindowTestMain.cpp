// Window tests run against the real widgets under Qt's offscreen platform, in
// Japanese whatever the environment asks for, or in the language that
// --lang CODE names (as the layout tests run in English too).
#include <gtest/gtest.h>

#include <cstdio>

#include <QApplication>

#include "CatalogueTranslator.h"
#include "TemporarySettings.h"
#include "TextConversion.h"
#include "Translation.h"

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Spirelo"));
    SetDecimalSeparator(u'.');
    const i18n::LanguageOption language = i18n::TakeLanguageOption({argv + 1, argv + argc});
    if (!language.problem.empty()) {
        std::fprintf(stderr, "%s\n", language.problem.c_str());
        return 2;
    }
    UseLanguage(language.language.value_or(i18n::SourceLanguage));
    ::testing::InitGoogleTest(&argc, argv);
    testsettings::UseTemporaryFolder();
    return RUN_ALL_TESTS();
}

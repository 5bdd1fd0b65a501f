// Entry routine: sets up the application, creates the window family, opens a
// design file given as an argument, and runs the event loop until the main
// window is closed.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "CatalogueTranslator.h"
#include "DesignArgument.h"
#include "DisplayCheck.h"
#include "ErrorReport.h"
#include "FirstPaintReport.h"
#include "MainFrm.h"
#include "Program.h"
#include "Translation.h"

int main(int argc, char* argv[])
{
    // The version is told without a display or an application object.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::fputs("spirelo " SPIRELO_VERSION "\n", stdout);
            return std::fflush(stdout) == 0 && !std::ferror(stdout) ? EXIT_SUCCESS : EXIT_FAILURE;
        }
    }
    const i18n::LanguageOption language = i18n::TakeLanguageOption({argv + 1, argv + argc});
    if (!language.problem.empty()) {
        std::fprintf(stderr, "spirelo: %s\n", language.problem.c_str());
        return EXIT_FAILURE;
    }
    if (!DisplayAvailable(argc, argv)) {
        std::fputs("spirelo: no display found; set DISPLAY or run inside a desktop session\n",
                   stderr);
        return EXIT_FAILURE;
    }
    DisplayConnection checked;
    if (const std::optional<std::string> display = UnreachableDisplay(argc, argv, &checked)) {
        std::fprintf(stderr,
                     "spirelo: cannot open display '%s'; set DISPLAY to a running X server or "
                     "run inside a desktop session\n",
                     display->c_str());
        return EXIT_FAILURE;
    }
    // The message boxes of the start-up report need the application object,
    // so it is made first; the windows live until the process ends.
    SpireloApplication application(argc, argv);
    // Qt has its own connection now.
    checked.Close();
    UseLanguage(language.language.value_or(i18n::PreferredLanguage()));
    std::unique_ptr<TMainForm> mainWindow;
    return RunStartUp([&] {
        SetUpApplication();
        mainWindow = MakeMainWindow();
        QuitAfterFirstPaintIfRequested(mainWindow.get());
        OpenDesignFileArgument(*mainWindow, QCoreApplication::arguments());
        RunUntilMainWindowCloses(*mainWindow);
    });
}

// Entry routine: sets up the application, creates the window family and runs
// the event loop until the main window is closed.

#include <memory>

#include "MainFrm.h"
#include "Program.h"
#include "StartUp.h"

int main(int argc, char* argv[])
{
    // The message boxes of the start-up report need the application object,
    // so it is made first; the windows live until the process ends.
    TApplication application(argc, argv);
    std::unique_ptr<TMainForm> mainWindow;
    return RunStartUp([&] {
        SetUpApplication();
        mainWindow = std::make_unique<TMainForm>();
        RunUntilMainWindowCloses(*mainWindow);
    });
}

// Entry routine: sets up the application, creates the four windows and runs
// the event loop until the main window is closed.

#include <cstdio>
#include <cstdlib>
#include <memory>

#include <QApplication>
#include <QWindow>

#include "DisplayCheck.h"
#include "Drawings.h"
#include "ErrorReport.h"
#include "LCTankCircuitFrm.h"
#include "MainFrm.h"
#include "StartUp.h"
#include "TextConversion.h"
#include "ToolFrm.h"
#include "ToolSquareFrm.h"

namespace {

// Every handler already runs under its own guard (ConnectHandler); this only
// keeps an error that slipped past one from ending the program.
class TApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        bool handled = false;
        RunEventHandler([&] { handled = QApplication::notify(receiver, event); });
        return handled;
    }
};

}  // namespace

int main(int argc, char* argv[])
{
    if (!DisplayAvailable(argc, argv)) {
        std::fputs("spirelo: no display found; set DISPLAY or run inside a desktop session\n", stderr);
        return EXIT_FAILURE;
    }
    // The message boxes of the start-up report need the application object,
    // so it is made first; the windows live until the process ends.
    TApplication application(argc, argv);
    std::unique_ptr<TMainForm> mainWindow;
    return RunStartUp([&] {
        // Closing the main window ends the program whatever else is open; the
        // secondary windows never keep it running.
        QApplication::setQuitOnLastWindowClosed(false);
        // The display name falls back to this; set as a display name, the
        // platform would append it to every other window's caption.
        QCoreApplication::setApplicationName(QStringLiteral("Spirelo"));
        QApplication::setWindowIcon(ApplicationIcon());
        // Lets the desktop tie the windows to the installed menu entry and icon.
        QGuiApplication::setDesktopFileName(QStringLiteral("spirelo"));
        SetDecimalSeparator(SystemDecimalSeparator());

        mainWindow = std::make_unique<TMainForm>();
        MainForm = mainWindow.get();
        // Owned by the main window: no task-bar entry of their own, hidden.
        ToolForm = new TToolForm(MainForm);
        ToolSquareForm = new TToolSquareForm(MainForm);
        LCTankCircuitForm = new TLCTankCircuitForm(MainForm);

        MainForm->show();
        QObject::connect(MainForm->windowHandle(), &QWindow::visibleChanged, &application,
                         [](bool visible) {
                             if (!visible) QCoreApplication::quit();
                         });
        QApplication::exec();
    });
}

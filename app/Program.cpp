#include "Program.h"

#include <QIcon>
#include <QWindow>

#include "ErrorReport.h"
#include "MainFrm.h"
#include "QtPluginsAside.h"
#include "StoredPictures.h"
#include "TextConversion.h"
#include "Typography.h"

bool SpireloApplication::notify(QObject* receiver, QEvent* event)
{
    bool handled = false;
    RunEventHandler([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

void SetUpApplication()
{
    // The main window's closing ends the program (RunUntilMainWindowCloses),
    // not the closing of the last window.
    QApplication::setQuitOnLastWindowClosed(false);
    // The display name falls back to this; set as a display name, the
    // platform would append it to every other window's caption.
    QCoreApplication::setApplicationName(QStringLiteral("Spirelo"));
    QApplication::setWindowIcon(StoredApplicationIcon());
    QApplication::setFont(WindowFont());
    // Lets the desktop tie the windows to the installed menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("spirelo"));
    SetDecimalSeparator(SystemDecimalSeparator());
}

std::unique_ptr<TMainForm> MakeMainWindow()
{
    const QtPluginsAside aside;
    auto window = std::make_unique<TMainForm>();
    LoadGroupBoxFrames(*window);
    return window;
}

namespace {

// Qt writes a new native window's icon to the X server twice: as it makes the
// window, and again as the widget hands on its icon (360 KB each time, every
// size of it). Made while the application has no icon, the window is given
// it once, when the application's icon comes back.
void MakeNativeWindowSendingIconOnce(QWidget& window)
{
    const QIcon icon = QApplication::windowIcon();
    QApplication::setWindowIcon(QIcon());
    window.winId();
    QApplication::setWindowIcon(icon);
}

}  // namespace

void RunUntilMainWindowCloses(TMainForm& mainWindow)
{
    MakeNativeWindowSendingIconOnce(mainWindow);
    mainWindow.show();
    // Hidden, not minimised: the exit command or the close button.
    const QMetaObject::Connection ending = QObject::connect(
        mainWindow.windowHandle(), &QWindow::visibleChanged, &mainWindow, [](bool visible) {
            if (!visible) QCoreApplication::quit();
        });
    QApplication::exec();
    QObject::disconnect(ending);
}

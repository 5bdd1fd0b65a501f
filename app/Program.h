#pragma once
// The program around its windows: the application object with its last net
// for errors, the application-wide settings, and the run that lasts as long
// as the main window.

#include <memory>

#include <QApplication>

class TMainForm;

// Every handler already runs under its own guard (ConnectHandler); notify
// only keeps an error that slipped past one from ending the program, and
// reports it as the event loop reports an escaped error.
class SpireloApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override;
};

// The settings that hold for every window: the application title "Spirelo"
// (the caption of every message box), the icon, the desktop entry, the one
// body font, and the decimal separator of the user's locale.
void SetUpApplication();

// The main window as the program starts it: made and painted without
// loading Qt's image plugins, which the window needs none of.
std::unique_ptr<TMainForm> MakeMainWindow();

// Shows the main window and runs the event loop until the main window is
// closed; the secondary windows never keep the program running.
void RunUntilMainWindowCloses(TMainForm& mainWindow);

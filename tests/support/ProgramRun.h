#pragma once
// Helpers of the tests that run the whole program or look at what it has
// loaded.

#include <fstream>
#include <string>

#include <QCoreApplication>
#include <QObject>
#include <QTimer>

#include "MainFrm.h"
#include "Program.h"

namespace app_test {

// Whether a file whose path contains `part` is mapped into this process
// (a library, a plugin).
inline bool Mapped(const std::string& part)
{
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find(part) != std::string::npos) return true;
    return false;
}

// Runs the program until its main window closes, as the program itself
// does; false when a watchdog of ten seconds had to end the run instead,
// which only a fault of the program lets happen.
inline bool RunUntilClosedWithinTenSeconds(TMainForm& mainWindow)
{
    bool timedOut = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        timedOut = true;
        QCoreApplication::quit();
    });
    watchdog.start(10000);
    RunUntilMainWindowCloses(mainWindow);
    return !timedOut;
}

}  // namespace app_test

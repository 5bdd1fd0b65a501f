#include "DesignArgument.h"

#include <string>
#include <vector>

#include <QTimer>

#include "ErrorReport.h"
#include "MainFrm.h"
#include "Translation.h"
#include "WindingDesignCommands.h"
#include "WindingFrm.h"

QString DesignFileArgument(const QStringList& arguments)
{
    // The language option by the same reading as the start's, so that its value is no file.
    std::vector<std::string> given;
    for (qsizetype i = 1; i < arguments.size(); ++i) given.push_back(arguments[i].toStdString());
    bool options = true;
    for (const std::string& argument : i18n::TakeLanguageOption(given).otherArguments) {
        if (options && argument == "--") {
            options = false;
            continue;
        }
        if (options && argument.starts_with('-')) continue;
        return QString::fromStdString(argument);
    }
    return {};
}

void OpenDesignFileArgument(TMainForm& mainWindow, const QStringList& arguments)
{
    const QString path = DesignFileArgument(arguments);
    if (path.isEmpty()) return;
    // After the main window has been shown, so that the winding window and a
    // report of the file come up over it.
    QTimer::singleShot(0, &mainWindow, [&mainWindow, path] {
        RunEventHandler([&] {
            mainWindow.WindingItemExecute();
            mainWindow.WindingForm()->DesignCommands()->Open(path);
        });
    });
}

#include "ProgramModules.h"

#include <QCoreApplication>

QString ModulePath(const QString& name)
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../" SPIRELO_MODULE_DIR "/") +
           name;
}

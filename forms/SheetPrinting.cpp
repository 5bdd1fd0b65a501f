#include "SheetPrinting.h"

#include <QLibrary>

#include "ProgramModules.h"
#include "SheetPrinter.h"

SheetPrinter* LoadedSheetPrinter(QString& problem)
{
    // The library stays loaded after the object is gone: the printer lives in it.
    QLibrary module(ModulePath(QStringLiteral("spirelo_print")));
    const auto printer = reinterpret_cast<SheetPrinterFunction>(module.resolve(SheetPrinterName));
    if (!printer) {
        problem = module.errorString();
        return nullptr;
    }
    return printer();
}

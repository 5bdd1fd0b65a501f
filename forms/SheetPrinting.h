#pragma once
// The design sheet's printer (SheetPrinter.h) as the window asks for it: its
// module is loaded when it is first asked for, and stays loaded.

#include <QString>

class SheetPrinter;

// The printer; null where its module cannot be loaded, with the loader's
// explanation in problem.
SheetPrinter* LoadedSheetPrinter(QString& problem);

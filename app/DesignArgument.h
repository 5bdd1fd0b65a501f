#pragma once
// A design file named on the command line, as a file manager starts the
// program for a double-clicked .spirelo-coil file: the winding window opens
// with it over the main window.

#include <QString>
#include <QStringList>

class TMainForm;

// The design file of the program's arguments (QCoreApplication::arguments(),
// the program first, Qt's own options already taken out): the first one that
// is neither an option nor --lang's value; after "--", every argument is a
// file. Later files are ignored. Empty for none.
QString DesignFileArgument(const QStringList& arguments);

// With a design file among the arguments, once the event loop runs: shows the
// winding window and opens the file there by the window's own Open, which
// reports a file it cannot open. Without one, nothing: the winding window is
// not built.
void OpenDesignFileArgument(TMainForm& mainWindow, const QStringList& arguments);

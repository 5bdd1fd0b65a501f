#pragma once
// The windows' modules: libraries of the program's own that a window loads
// when it first needs them (the plots' viewer, the design sheet's printer),
// so that the program starts without the Qt modules they are built on.

#include <QString>

// Where the module of that name lies beside the program: in
// SPIRELO_MODULE_DIR (lib/<multiarch>/spirelo) under the folder of bin/ once
// installed, and of app/ and tests/ in the build.
QString ModulePath(const QString& name);

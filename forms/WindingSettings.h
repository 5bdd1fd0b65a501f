#pragma once
// What the winding window keeps between runs, in the program's settings file
// in the user's configuration folder (QSettings, Spirelo/Spirelo.conf): the
// inputs of the design page when the window was last used, and the design
// files last opened or saved. Only the winding window reads and writes it;
// it is read when the window is made and written only once the window has
// been used.

#include <optional>

#include <QStringList>

#include "Fields.h"
#include "WindingSheet.h"

namespace windingsettings {

inline constexpr int recentDesignCount = 5;

struct LastInputs {
    sheet::Fields fields;  // as DesignFields gives them
    sheet::WindingMode mode;
};

// Nothing when no inputs were kept (or the file holds none that this
// program wrote).
std::optional<LastInputs> ReadLastInputs();
void WriteLastInputs(const sheet::Fields& fields, sheet::WindingMode mode);

// Most recent first, at most recentDesignCount.
QStringList ReadRecentDesigns();
void WriteRecentDesigns(const QStringList& paths);

}  // namespace windingsettings

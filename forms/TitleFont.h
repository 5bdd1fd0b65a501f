#pragma once
// The face of the main window's title block.

#include <QFont>
#include <QString>
#include <QStringList>

// The first installed of Arial and the faces drawn to its measures, in pixels.
QFont TitleFont(int pixels, bool italic = false);

// Its family among the installed ones (QFontDatabase::families()): Arial,
// else Liberation Sans, else Nimbus Sans, also when listed under a foundry's
// name ("Nimbus Sans [URW]"); the window font's, Noto Sans CJK JP, without any.
QString TitleFamily(const QStringList& installed);

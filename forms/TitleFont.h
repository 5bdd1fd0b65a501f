#pragma once
// The face of the main window's title block.

#include <QFont>

// The first installed of Arial and the faces drawn to its measures, in pixels.
QFont TitleFont(int pixels, bool italic = false);

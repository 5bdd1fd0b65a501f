#pragma once
// The program's pictures as tools/render_drawings painted them at build time,
// kept in the program's resources as raw pixels: showing them at start-up
// costs neither painting nor decoding them. The winding window's diagram is
// kept compressed, and decompressed when it is asked for.

#include <QIcon>
#include <QPixmap>

#include "IconSizes.h"

// ApplicationIcon() at every size of IconSizes.
QIcon StoredApplicationIcon();
// SolenoidDiagram(), SquareCoilDiagram() and WindingDiagram(), labelled in
// the language in use.
QPixmap StoredSolenoidDiagram();
QPixmap StoredSquareCoilDiagram();
QPixmap StoredWindingDiagram();

#pragma once
// The pictures of the program, painted at their natural sizes.

#include <QIcon>
#include <QPixmap>

// Dimensioned line drawing of the round solenoid, 219 × 150.
QPixmap SolenoidDiagram();
// Dimensioned line drawing of the square-section coil, 209 × 150.
QPixmap SquareCoilDiagram();
// The winding window's section of the coil and its wire, 228 × 276.
QPixmap WindingDiagram();
// The program's icon, 48 × 48.
QIcon ApplicationIcon();

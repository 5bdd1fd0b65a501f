#pragma once
// The design sheet of a winding design: one printed page with the inputs, the
// results, the warnings and the methods with their sources, for the printer
// and for a PDF file.

#include <QPixmap>
#include <QString>

#include "WindingDesign.h"
#include "WindingSheet.h"

class QPaintDevice;
class QRectF;

struct WindingDesignSheet {
    QString title;
    sheet::WindingDesign design;
    sheet::WindingAnswer answer;
};

// The sheet as rich text, in the language in use.
QString DesignSheetHtml(const WindingDesignSheet& sheet);

// Lays the sheet out in the page's rectangle of the device and paints it
// there, scaled down so that it keeps to the rectangle.
void PaintDesignSheet(QPaintDevice& device, const QRectF& page, const WindingDesignSheet& sheet);

// The drawing of the winding on the sheet: the design page's diagram of the
// coil in section (D, p, l = N·p and the wire's diameters), labelled in the
// language in use; the sheet leaves its place out for a null picture.
QPixmap WindingDiagramForSheet();

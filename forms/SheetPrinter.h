#pragma once
// The printer's side of the winding's design sheet: printing it through the
// print dialog and writing it as a PDF file. It lives in a module of its own
// (SheetPrinter.cpp, on Qt Print Support) that the window loads when a sheet
// is first printed or exported (SheetPrinting), so that the program starts
// without that library. Both sides share this header only.

#include <functional>

class QPaintDevice;
class QRectF;
class QString;
class QWidget;

// Paints the sheet on the device, keeping to the page's rectangle.
using SheetPainter = std::function<void(QPaintDevice& device, const QRectF& page)>;

class SheetPrinter {
public:
    virtual ~SheetPrinter() = default;
    // Asks for a printer in the print dialog over the window and, if the
    // user prints, paints the sheet on one page of it.
    virtual void PrintWithDialog(QWidget* window, const QString& documentName,
                                 const QString& dialogTitle, const SheetPainter& paint) = 0;
    // Paints the sheet on one page of a PDF file at the printer's high resolution.
    virtual void WritePdf(const QString& path, const QString& documentName, const QString& creator,
                          const SheetPainter& paint) = 0;
};

// The module's one entry point, looked up by name; the printer lives as long
// as the module.
using SheetPrinterFunction = SheetPrinter* (*)();
inline constexpr char SheetPrinterName[] = "SpireloSheetPrinter";

#include "SheetPrinter.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QRectF>
#include <QString>

namespace {

void PaintOnOnePage(QPrinter& printer, const SheetPainter& paint)
{
    // The painter's origin is the paint rectangle's corner already.
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    paint(printer, QRectF(QPointF(0, 0), page.size()));
}

class QtSheetPrinter final : public SheetPrinter {
public:
    void PrintWithDialog(QWidget* window, const QString& documentName, const QString& dialogTitle,
                         const SheetPainter& paint) override
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(documentName);
        QPrintDialog dialog(&printer, window);
        dialog.setWindowTitle(dialogTitle);
        if (dialog.exec() == QDialog::Accepted) PaintOnOnePage(printer, paint);
    }

    void WritePdf(const QString& path, const QString& documentName, const QString& creator,
                  const SheetPainter& paint) override
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setDocName(documentName);
        printer.setCreator(creator);
        PaintOnOnePage(printer, paint);
    }
};

}  // namespace

extern "C" Q_DECL_EXPORT SheetPrinter* SpireloSheetPrinter()
{
    static QtSheetPrinter printer;
    return &printer;
}

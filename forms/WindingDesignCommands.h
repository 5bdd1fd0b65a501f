#pragma once
// The winding window's design as a file the user keeps and shares: open,
// save and save as a .spirelo-coil design (Ctrl+O, Ctrl+S, Ctrl+Shift+S),
// the designs last used, print and export a one-page design sheet (Ctrl+P),
// and copy the design as text (its button, and Ctrl+C where nothing is
// selected). The window's title names the design's file, marked while the
// inputs differ from it. The last inputs go to the settings file when the
// window is closed after the user changed them, and come back in the next
// window.

#include <functional>
#include <optional>

#include <QObject>
#include <QString>
#include <QStringList>

#include "Fields.h"
#include "WindingSheet.h"

class QAction;
class QMenu;
class QPaintDevice;
class QPushButton;
class QRectF;
class QWidget;
class SheetPrinter;

class WindingDesignCommands : public QObject {
    Q_OBJECT
public:
    // What the commands do on the window's design page.
    struct Page {
        std::function<sheet::Fields()> fields;  // as the sheet reads them
        std::function<sheet::WindingMode()> mode;
        std::function<void(const sheet::Fields&, sheet::WindingMode)> fill;
        // Calculates and shows the result, or shows the refusal and gives nothing.
        std::function<std::optional<sheet::WindingAnswer>()> calculate;
    };

    // Fills the page with the last inputs kept, if any.
    WindingDesignCommands(QWidget* window, QWidget* designPage, Page page);

    // The design page's row of buttons: the design file's menu and copy.
    QWidget* Buttons() const { return buttons_; }

    // The commands as their dialogs end them; each reports its own failure
    // in a message box and returns whether it succeeded.
    bool Open(const QString& path);
    bool SaveTo(const QString& path);
    bool ExportPdf(const QString& path);
    bool Copy();

    // The file of the design in the window; empty before one is opened or saved.
    QString FilePath() const { return path_; }
    QStringList RecentDesigns() const;

    // Writes the inputs to the settings file if the user changed them since
    // they were last written or read.
    void KeepInputs();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OpenWithDialog();
    void Save();
    void SaveAs();
    void PrintWithDialog();
    void ExportPdfWithDialog();
    // The sheet of the design as the page shows it now, calculated again.
    void PaintSheet(QPaintDevice& device, const QRectF& page);
    // The sheet's printer, its module loaded when first asked for; null,
    // and reported, where it cannot be loaded.
    SheetPrinter* Printer();
    void FillRecentMenu();
    void Remember(const QString& path);
    void Forget(const QString& path);
    void InputsChanged();
    void ShowFileInTitle();
    QString SheetTitle() const;
    QString DialogFolder() const;

    QWidget* window_;
    Page page_;
    QString baseTitle_;
    QString path_;
    bool inputsChanged_ = false;
    bool filling_ = false;
    QWidget* buttons_ = nullptr;
    QMenu* recent_ = nullptr;
};

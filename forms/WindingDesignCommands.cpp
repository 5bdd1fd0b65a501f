/*
 * Turns the inputs on the winding page into a design file, clipboard text, a printed sheet or a
 * PDF, and fills the page from a design file or from the inputs kept in the settings. The page is
 * reached through the functions of Page; saving, copying and painting calculate anew and stop when
 * that gives no answer. path_ is the file in the window and decides the title, the folder the
 * dialogs start in and whether a change is marked. filling_ mutes InputsChanged while code sets
 * the widgets, and inputsChanged_ says that inputs wait for KeepInputs to write them.
 */
#include "WindingDesignCommands.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>

#include "ErrorReport.h"
#include "SheetPrinter.h"
#include "SheetPrinting.h"
#include "Typography.h"
#include "WindingDesignFile.h"
#include "WindingDesignReport.h"
#include "WindingDesignSheet.h"
#include "WindingSettings.h"

namespace {

std::string NativePath(const QString& path) { return QFile::encodeName(path).toStdString(); }

QString DesignFilter()
{
    // Qt splits a filter string into its separate entries at ";;", so the two translated texts
    // must not contain it.
    return WindingDesignCommands::tr("コイルの設計 (*.spirelo-coil)") + QStringLiteral(";;") +
           WindingDesignCommands::tr("すべてのファイル (*)");
}

// A widget that is neither a line edit nor a plain text edit counts as having a selection, so
// eventFilter accepts the copy key on its behalf and the page's own copy stays out of its way.
bool HasSelection(const QObject* field)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(field)) return line->hasSelectedText();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(field))
        return text->textCursor().hasSelection();
    return true;
}

}  // namespace

// The base title is taken before a file name is put into the window's title, since ShowFileInTitle
// builds each later title from it. The kept inputs go into the page before the change signals are
// connected.
WindingDesignCommands::WindingDesignCommands(QWidget* window, QWidget* designPage, Page page)
    : QObject(window), window_(window), page_(std::move(page)), baseTitle_(window->windowTitle())
{
    auto* menu = new QMenu(window);
    menu->setObjectName(QStringLiteral("DesignFile_Menu"));
    menu->setFont(MenuFont());
    const auto command = [&](const QString& text, const QKeySequence& key, const char* name,
                             void (WindingDesignCommands::*run)()) {
        auto* action = new QAction(text, window);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(key);
        menu->addAction(action);
        // In the window too, so that the shortcut works with the menu closed.
        window->addAction(action);
        // run is captured by value because it is a parameter of this helper, gone long before the
        // action is triggered.
        connect(action, &QAction::triggered, this,
                [this, run] { RunEventHandler([&] { (this->*run)(); }); });
        return action;
    };
    command(tr("開く(&O)..."), QKeySequence::Open, "OpenDesign_Action",
            &WindingDesignCommands::OpenWithDialog);
    command(tr("保存(&S)"), QKeySequence::Save, "SaveDesign_Action", &WindingDesignCommands::Save);
    command(tr("名前を付けて保存(&A)..."), QKeySequence::SaveAs, "SaveDesignAs_Action",
            &WindingDesignCommands::SaveAs);
    recent_ = menu->addMenu(tr("最近の設計(&R)"));
    recent_->setObjectName(QStringLiteral("RecentDesigns_Menu"));
    recent_->setFont(MenuFont());
    // The submenu is filled each time it is about to show, so it follows the stored list without
    // being told of changes.
    connect(recent_, &QMenu::aboutToShow, this, &WindingDesignCommands::FillRecentMenu);
    menu->addSeparator();
    command(tr("印刷(&P)..."), QKeySequence::Print, "PrintDesign_Action",
            &WindingDesignCommands::PrintWithDialog);
    // The empty key sequence leaves this command without a shortcut.
    command(tr("PDF に書き出す(&E)..."), {}, "ExportDesignPdf_Action",
            &WindingDesignCommands::ExportPdfWithDialog);

    buttons_ = new QWidget(designPage);
    buttons_->setObjectName(QStringLiteral("DesignFileButtons"));
    auto* row = new QHBoxLayout(buttons_);
    row->setContentsMargins(0, 0, 0, 0);
    auto* file = new QPushButton(tr("設計ファイル(&S)"), buttons_);
    file->setObjectName(QStringLiteral("DesignFile_Button"));
    file->setMenu(menu);
    file->setAccessibleName(tr("設計ファイル"));
    file->setAccessibleDescription(tr("設計を開く、保存する、印刷する、PDF に書き出す"));
    auto* copy = new QPushButton(tr("コピー(&Y)"), buttons_);
    copy->setObjectName(QStringLiteral("CopyDesign_Button"));
    copy->setAccessibleName(tr("コピー"));
    copy->setAccessibleDescription(tr("入力、計算結果、注意、手法と出典を文字としてコピーする"));
    row->addWidget(file);
    row->addWidget(copy);
    row->addStretch();
    connect(copy, &QPushButton::clicked, this, [this] { RunEventHandler([&] { Copy(); }); });

    // Ctrl+C copies the design where the focus is on the page and no text is selected.
    auto* copyKey = new QAction(designPage);
    copyKey->setShortcut(QKeySequence::Copy);
    copyKey->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    designPage->addAction(copyKey);
    connect(copyKey, &QAction::triggered, this, [this] { RunEventHandler([&] { Copy(); }); });

    if (const auto last = windingsettings::ReadLastInputs()) {
        filling_ = true;
        page_.fill(last->fields, last->mode);
        filling_ = false;
    }
    // textEdited reports the user's typing and not setText, whereas the lists and radio buttons
    // below also signal when code changes them; that is what filling_ has to cover. findChildren
    // sees the fields that exist now, so one added to the page later is not watched.
    for (QLineEdit* field : designPage->findChildren<QLineEdit*>()) {
        connect(field, &QLineEdit::textEdited, this, &WindingDesignCommands::InputsChanged);
        field->installEventFilter(this);
    }
    for (QPlainTextEdit* text : designPage->findChildren<QPlainTextEdit*>())
        text->installEventFilter(this);
    for (QComboBox* list : designPage->findChildren<QComboBox*>())
        connect(list, &QComboBox::currentIndexChanged, this, &WindingDesignCommands::InputsChanged);
    for (QRadioButton* choice : designPage->findChildren<QRadioButton*>())
        connect(choice, &QRadioButton::toggled, this, &WindingDesignCommands::InputsChanged);
    // Hiding the window and quitting the application both lead to KeepInputs. When both happen,
    // the second call finds inputsChanged_ cleared and writes nothing.
    window->installEventFilter(this);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &WindingDesignCommands::KeepInputs);
}

// Qt sends ShortcutOverride to the focused widget before it tries shortcuts: an accepted event
// comes back to the widget as a plain key press, an ignored one goes on to the shortcuts. With the
// cursor in a field and nothing selected, Ctrl+C is ignored here and so reaches the page's copy
// action.
bool WindingDesignCommands::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_ && event->type() == QEvent::Hide) {
        RunEventHandler([&] { KeepInputs(); });
    } else if (event->type() == QEvent::ShortcutOverride && watched != window_ &&
               static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        // A selection is the field's to copy (a read-only result box would
        // not claim the key itself); without one, the key goes on to the
        // page's copy of the design.
        event->setAccepted(HasSelection(watched));
        // Stops the field's own handling, which could accept the key even without a selection. The
        // hide event above is not stopped, as the window still needs it.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void WindingDesignCommands::InputsChanged()
{
    if (filling_) return;
    inputsChanged_ = true;
    // Without a file there is nothing for the inputs to differ from, and the title has no [*]
    // where Qt could show the mark.
    if (!path_.isEmpty()) window_->setWindowModified(true);
}

void WindingDesignCommands::KeepInputs()
{
    if (!inputsChanged_) return;
    windingsettings::WriteLastInputs(page_.fields(), page_.mode());
    // Cleared after the write, so that if writing throws, the flag stays set and a later call
    // tries again.
    inputsChanged_ = false;
}

QStringList WindingDesignCommands::RecentDesigns() const
{
    return windingsettings::ReadRecentDesigns();
}

// Moves a path to the front instead of listing it twice: A, B, C with C used again becomes C, A,
// B. Entries are compared as exact strings, so callers pass the absolute path.
void WindingDesignCommands::Remember(const QString& path)
{
    QStringList paths = windingsettings::ReadRecentDesigns();
    paths.removeAll(path);
    paths.prepend(path);
    windingsettings::WriteRecentDesigns(paths);
}

void WindingDesignCommands::Forget(const QString& path)
{
    QStringList paths = windingsettings::ReadRecentDesigns();
    // The settings are rewritten only if the path was in the list.
    if (paths.removeAll(path) > 0) windingsettings::WriteRecentDesigns(paths);
}

void WindingDesignCommands::FillRecentMenu()
{
    // clear() deletes the entries of the last showing, which the menu owns, and their connections
    // go with them.
    recent_->clear();
    const QStringList paths = RecentDesigns();
    for (int i = 0; i < paths.size(); ++i) {
        // The number doubles as the access key: the first entry for coil.spirelo-coil reads "&1
        // coil.spirelo-coil". Files of the same name in different folders look alike here, and the
        // tooltip with the full path tells them apart.
        QAction* entry = recent_->addAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(paths[i]).fileName()));
        entry->setToolTip(QDir::toNativeSeparators(paths[i]));
        // The handler keeps its own copy of the path, as the list read above is gone when the
        // entry is clicked.
        const QString path = paths[i];
        connect(entry, &QAction::triggered, this,
                [this, path] { RunEventHandler([&] { Open(path); }); });
    }
    if (paths.isEmpty()) recent_->addAction(tr("(なし)"))->setEnabled(false);
    // A QMenu does not show its actions' tooltips unless told to.
    recent_->setToolTipsVisible(true);
}

// Qt shows the modified mark at [*] and hides the placeholder otherwise. Both texts go in with one
// arg call, so a "%2" inside a file name is not itself replaced.
void WindingDesignCommands::ShowFileInTitle()
{
    window_->setWindowTitle(
        path_.isEmpty()
            ? baseTitle_
            : QStringLiteral("%1[*] - %2").arg(QFileInfo(path_).fileName(), baseTitle_));
}

QString WindingDesignCommands::SheetTitle() const
{
    return path_.isEmpty() ? baseTitle_
                           : QStringLiteral("%1 - %2").arg(baseTitle_, QFileInfo(path_).fileName());
}

// Prefers the folder of the open file, then that of the design used last, then the documents
// folder. value(0) gives an empty string when the list is empty.
QString WindingDesignCommands::DialogFolder() const
{
    const QString last = path_.isEmpty() ? RecentDesigns().value(0) : path_;
    if (!last.isEmpty()) return QFileInfo(last).absolutePath();
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

// The file is read and parsed in full before the page is touched, so one that fails leaves the
// inputs, path and title as they were. Exceptions other than EDesignFileError pass on to the
// caller. The result is true once the page is filled, even if the calculation then refuses the
// inputs.
bool WindingDesignCommands::Open(const QString& path)
{
    sheet::DesignFile file;
    try {
        file = sheet::ParseDesignFile(sheet::ReadDesignFileText(NativePath(path)));
    } catch (const sheet::EDesignFileError& error) {
        ShowReport(tr("設計ファイル %1 を開けません。\n%2")
                       .arg(QDir::toNativeSeparators(path), QString::fromUtf8(error.what()))
                       .toStdU16String());
        // A file that is gone leaves the recent list; one that exists but cannot be read stays.
        // The path is made absolute to match the form Remember stored.
        if (!QFileInfo::exists(path)) Forget(QFileInfo(path).absoluteFilePath());
        return false;
    }
    filling_ = true;
    page_.fill(sheet::FieldsOf(file.design), file.design.mode);
    filling_ = false;
    path_ = QFileInfo(path).absoluteFilePath();
    window_->setWindowModified(false);
    ShowFileInTitle();
    Remember(path_);
    // filling_ kept InputsChanged from setting the flag, and without it KeepInputs would return at
    // once and the opened design would not become the last inputs.
    inputsChanged_ = true;
    KeepInputs();
    // A file may hold inputs that the model refuses: the refusal is shown as a calculation's.
    page_.calculate();
    return true;
}

// Calculates first, so a design the model refuses is not written. If the write fails, the path,
// the title and the modified mark stay as they were.
bool WindingDesignCommands::SaveTo(const QString& path)
{
    const std::optional<sheet::WindingAnswer> answer = page_.calculate();
    if (!answer) return false;
    const std::string text =
        sheet::DesignFileText(sheet::DesignOf(page_.fields(), *answer), *answer);
    try {
        sheet::WriteDesignFileText(NativePath(path), text);
    } catch (const sheet::EDesignFileError& error) {
        ShowReport(tr("設計ファイル %1 に書き込めません。\n%2")
                       .arg(QDir::toNativeSeparators(path), QString::fromUtf8(error.what()))
                       .toStdU16String());
        return false;
    }
    // From here on Save writes to this path without asking, and changes of the inputs are marked
    // in the title.
    path_ = QFileInfo(path).absoluteFilePath();
    window_->setWindowModified(false);
    ShowFileInTitle();
    Remember(path_);
    inputsChanged_ = true;
    KeepInputs();
    return true;
}

bool WindingDesignCommands::Copy()
{
    const std::optional<sheet::WindingAnswer> answer = page_.calculate();
    if (!answer) return false;
    const sheet::WindingDesign design = sheet::DesignOf(page_.fields(), *answer);
    QGuiApplication::clipboard()->setText(QString::fromStdU16String(
        sheet::DesignReportText(SheetTitle().toStdU16String(), design, *answer)));
    return true;
}

// Runs when the printer hands over its device, after the commands have already calculated once; a
// refusal at this point leaves the page blank.
void WindingDesignCommands::PaintSheet(QPaintDevice& device, const QRectF& page)
{
    const std::optional<sheet::WindingAnswer> answer = page_.calculate();
    if (!answer) return;
    PaintDesignSheet(device, page,
                     {SheetTitle(), sheet::DesignOf(page_.fields(), *answer), *answer});
}

SheetPrinter* WindingDesignCommands::Printer()
{
    QString problem;
    SheetPrinter* printer = LoadedSheetPrinter(problem);
    if (!printer)
        ShowReport(tr("設計シートを印刷する部品を読み込めませんでした。\n%1")
                       .arg(problem)
                       .toStdU16String());
    return printer;
}

// The calculation comes before the probe because opening for writing empties an existing file: a
// refused design leaves the old PDF as it was.
bool WindingDesignCommands::ExportPdf(const QString& path)
{
    if (!page_.calculate()) return false;
    // QPrinter tells nothing of a file it cannot write: the file is tried first.
    QFile probe(path);
    if (!probe.open(QIODevice::WriteOnly)) {
        ShowReport(tr("PDF %1 に書き込めません。\n%2")
                       .arg(QDir::toNativeSeparators(path), probe.errorString())
                       .toStdU16String());
        return false;
    }
    probe.close();
    SheetPrinter* printer = Printer();
    if (!printer) return false;
    printer->WritePdf(
        path, SheetTitle(), QStringLiteral("Spirelo"),
        [this](QPaintDevice& device, const QRectF& page) { PaintSheet(device, page); });
    // The probe left the file empty, so any size above zero means that the printer wrote to it.
    return QFileInfo(path).size() > 0;
}

void WindingDesignCommands::OpenWithDialog()
{
    QFileDialog dialog(window_, tr("設計を開く"), DialogFolder(), DesignFilter());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        Open(dialog.selectedFiles().front());
}

void WindingDesignCommands::Save()
{
    if (path_.isEmpty())
        SaveAs();
    else
        SaveTo(path_);
}

void WindingDesignCommands::SaveAs()
{
    QFileDialog dialog(window_, tr("設計を名前を付けて保存"), DialogFolder(), DesignFilter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Added when the user types a name without a suffix: "coil" becomes "coil.spirelo-coil".
    dialog.setDefaultSuffix(QStringLiteral("spirelo-coil"));
    if (!path_.isEmpty()) dialog.selectFile(path_);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        SaveTo(dialog.selectedFiles().front());
}

void WindingDesignCommands::PrintWithDialog()
{
    // A refusal is shown before the print dialog, so the user does not choose a printer for a
    // design that has no result.
    if (!page_.calculate()) return;
    SheetPrinter* printer = Printer();
    if (!printer) return;
    printer->PrintWithDialog(
        window_, SheetTitle(), tr("設計シートを印刷"),
        [this](QPaintDevice& device, const QRectF& page) { PaintSheet(device, page); });
}

void WindingDesignCommands::ExportPdfWithDialog()
{
    if (!page_.calculate()) return;
    QFileDialog dialog(window_, tr("設計シートを PDF に書き出す"), DialogFolder(),
                       tr("PDF (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    // Only the last suffix is replaced: coil.v2.spirelo-coil suggests coil.v2.pdf, in the folder
    // DialogFolder gave.
    if (!path_.isEmpty())
        dialog.selectFile(QFileInfo(path_).completeBaseName() + QStringLiteral(".pdf"));
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        ExportPdf(dialog.selectedFiles().front());
}

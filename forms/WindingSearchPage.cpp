/*
 * Runs the search for windings and shows what it finds. A click reads the inputs into sheet
 * fields, has them turned into constraints and starts the search in another thread; a timer then
 * looks for its end, shows the progress and hands over to Finish. The state lies in two pointers:
 * `running_` is set while a search is under way and bars a second one, and `shown_` holds the last
 * complete search, from which a chosen row is handed to the callback. The widgets are touched in
 * the window's thread alone.
 */
#include "WindingSearchPage.h"

#include <chrono>
#include <future>
#include <utility>

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>

#include "ErrorReport.h"
#include "FieldRules.h"
#include "ListPurpose.h"
#include "Typography.h"
#include "WindingChoices.h"
#include "WindingSearchSheet.h"
#include "WindingSearchTable.h"
#include "ui_WindingSearchPage.h"

namespace {

using sheet::Field;

// How often a running search is looked at, and how long it runs before its
// progress is shown: a quick search shows its designs without a flicker.
constexpr std::chrono::milliseconds pollInterval{50};
constexpr std::chrono::milliseconds progressAfter{200};
// The progress bar's steps, whatever the number of candidates.
constexpr int progressSteps = 1000;

// Appends in the order of the table, so that a list position is also an index into `entries`;
// FieldOfChoice relies on it. The list is not cleared first.
template <std::size_t N>
void Fill(QComboBox* list, const WindingChoice (&entries)[N], int initial)
{
    for (const WindingChoice& entry : entries) list->addItem(ChoiceText(entry));
    list->setCurrentIndex(initial);
}

// Gives the sheet's text of the chosen entry rather than the text displayed. With nothing chosen
// (index -1) or an index past the table, the entry `otherwise` is taken, which must itself lie in
// the table.
template <std::size_t N>
std::u16string FieldOfChoice(const QComboBox* list, const WindingChoice (&entries)[N],
                             int otherwise)
{
    const int index = list->currentIndex();
    return std::u16string(entries[index < 0 || index >= int(N) ? otherwise : index].field);
}

}  // namespace

// A search under way: what it was asked, and its outcome to come.
struct TWindingSearchPage::Running {
    sheet::Fields fields;
    // The search thread reads this through a pointer, so it must stay unchanged and in place until
    // the outcome is ready.
    winding::SearchConstraints constraints;
    std::size_t total = 0;
    // Shared by both threads: the window reads `done` from it and sets `cancel` in it while the
    // search runs.
    winding::SearchProgress progress;
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    QString shownStatus;  // what the status line said of the designs shown
    // Declared last and so destroyed first: the destructor of a future from std::async waits for
    // its thread, which may still be using the members above.
    std::future<winding::SearchOutcome> outcome;
};

// The last complete search, whose designs the table shows.
struct TWindingSearchPage::Shown {
    // Kept from the time of the search, since the inputs on the page may have been changed by the
    // time a design is taken.
    sheet::Fields fields;
    winding::SearchConstraints constraints;
    winding::SearchOutcome outcome;
};

// Fills the lists, then sets the starting values, then connects the handlers. Values set here
// therefore start no handler, and the lists have their entries before one is chosen.
TWindingSearchPage::TWindingSearchPage(TakeDesign takeDesign, QWidget* parent)
    : QWidget(parent),
      ui(std::make_unique<Ui::TWindingSearchPage>()),
      takeDesign_(std::move(takeDesign)),
      timer_(new QTimer(this))
{
    ui->setupUi(this);
    setFont(WindowFont());

    FillUnitList(ui->SearchInductanceUnit_ComboBox, UnitKind::Inductance);
    FillUnitList(ui->SearchFrequencyUnit_ComboBox, UnitKind::Frequency);
    Fill(ui->SearchEnamel_ComboBox, kEnamelGrades, kInitialEnamelGrade);
    DescribeList(ui->SearchEnamel_ComboBox, tr("エナメルの種別"));
    Fill(ui->SearchFormerMaterial_ComboBox, kFormerMaterials, 0);
    DescribeList(ui->SearchFormerMaterial_ComboBox, tr("ボビンの材質"));
    Fill(ui->SearchMounting_ComboBox, kMountings, 0);
    DescribeList(ui->SearchMounting_ComboBox, tr("コイルの取り付け方"));

    // A search worth looking at from the start: 10 µH at 7 MHz on the common
    // formers and wires, no longer than 100 mm.
    ui->SearchInductance_Edit->setText(QStringLiteral("10"));
    ui->SearchFrequency_Edit->setText(QStringLiteral("7"));
    ui->SearchFrequencyUnit_ComboBox->setCurrentIndex(2);  // MHz
    ui->SearchFormers_Edit->setText(QStringLiteral("20:50:5"));
    ui->SearchWires_Edit->setText(QStringLiteral("awg14..awg30"));
    ui->MaxLength_Edit->setText(QStringLiteral("100"));
    ui->MaxPitchRatio_Edit->setText(QStringLiteral("3"));
    ui->MinSelfResonanceRatio_Edit->setText(QStringLiteral("3"));
    ui->Top_Edit->setText(QStringLiteral("20"));
    // Called directly because the list is not connected yet; it brings the permittivity field in
    // line with the first material.
    FormerMaterial_ComboBoxChange();

    designs_ = MakeDesignTable(ui->Designs_TableView);
    // The progress bar keeps its room when hidden, so that nothing moves.
    QSizePolicy keepRoom = ui->Search_ProgressBar->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    ui->Search_ProgressBar->setSizePolicy(keepRoom);
    // The range is fixed and the count scaled to it, because a number of candidates may be too
    // large for the bar's int.
    ui->Search_ProgressBar->setRange(0, progressSteps);
    // Room for two lines of the outcome, so that the table does not move.
    ui->SearchStatus_Label->setMinimumHeight(2 *
                                             ui->SearchStatus_Label->fontMetrics().lineSpacing());
    ui->SearchStatus_Label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Only the interval is set here; the timer runs from the start of a search until Finish.
    timer_->setInterval(pollInterval);

    ConnectHandler(ui->Search_Button, &QPushButton::clicked, this,
                   &TWindingSearchPage::Search_ButtonClick);
    ConnectHandler(ui->Cancel_Button, &QPushButton::clicked, this,
                   &TWindingSearchPage::Cancel_ButtonClick);
    ConnectHandler(ui->TakeDesign_Button, &QPushButton::clicked, this,
                   &TWindingSearchPage::TakeDesign_ButtonClick);
    // Double-click or Enter on a row.
    ConnectHandler(ui->Designs_TableView, &QTableView::activated, this,
                   &TWindingSearchPage::TakeDesign_ButtonClick);
    ConnectHandler(ui->SearchFormerMaterial_ComboBox, &QComboBox::currentIndexChanged, this,
                   &TWindingSearchPage::FormerMaterial_ComboBoxChange);
    ConnectHandler(timer_, &QTimer::timeout, this, &TWindingSearchPage::SearchTimerTick);
    // Enter in a field searches, as it calculates on the design page.
    for (QLineEdit* field : findChildren<QLineEdit*>())
        ConnectHandler(field, &QLineEdit::returnPressed, this,
                       &TWindingSearchPage::Search_ButtonClick);
    ConnectHandler(ui->Designs_TableView->horizontalHeader(), &QHeaderView::sortIndicatorChanged,
                   this, &TWindingSearchPage::Designs_SortChange);
}

// The sorted column gets room for its arrow.
void TWindingSearchPage::Designs_SortChange() { FitDesignColumns(ui->Designs_TableView); }

void TWindingSearchPage::resizeEvent(QResizeEvent* event)
{
    // The base class goes first, then the columns are fitted to the new width.
    QWidget::resizeEvent(event);
    FitDesignColumns(ui->Designs_TableView);
}

TWindingSearchPage::~TWindingSearchPage()
{
    // The thread works on the object that `running_` owns, so it must have ended before the
    // members go. Cancelling first keeps the wait from lasting for the whole search. The outcome
    // is not fetched, so an exception in it is dropped.
    if (running_) {
        running_->progress.cancel = true;
        running_->outcome.wait();
    }
}

void TWindingSearchPage::FormerMaterial_ComboBoxChange()
{
    // Search_ButtonClick and FieldWidget make the same test, so that the field open for typing is
    // the one read and the one named in a failure.
    ui->SearchPermittivity_Edit->setEnabled(ui->SearchFormerMaterial_ComboBox->currentIndex() ==
                                            kTypedPermittivity);
}

// The fields are read here, in the window's thread; the search itself runs
// in another, on all cores.
void TWindingSearchPage::Search_ButtonClick()
{
    // Disabling the button is not enough: Enter in a field comes here too.
    if (running_) return;
    // Held locally until the thread has started; a failure before that leaves the page and the
    // designs shown as they were.
    auto search = std::make_unique<Running>();
    sheet::Fields& fields = search->fields;
    SetField(fields, Field::inductance, ui->SearchInductance_Edit);
    SetUnit(fields, Field::inductanceUnit, ui->SearchInductanceUnit_ComboBox);
    SetField(fields, Field::frequency, ui->SearchFrequency_Edit);
    SetUnit(fields, Field::frequencyUnit, ui->SearchFrequencyUnit_ComboBox);
    SetField(fields, Field::former, ui->SearchFormers_Edit);
    SetField(fields, Field::maxLength, ui->MaxLength_Edit);
    SetField(fields, Field::maxWireLength, ui->MaxWireLength_Edit);
    SetField(fields, Field::wire, ui->SearchWires_Edit);
    fields.Set(Field::enamel,
               FieldOfChoice(ui->SearchEnamel_ComboBox, kEnamelGrades, kInitialEnamelGrade));
    SetField(fields, Field::maxPitchRatio, ui->MaxPitchRatio_Edit);
    fields.Set(Field::mounting, FieldOfChoice(ui->SearchMounting_ComboBox, kMountings, 0));
    // The permittivity comes from the typed field or from the material's table entry, so text left
    // in the disabled field has no effect.
    if (ui->SearchFormerMaterial_ComboBox->currentIndex() == kTypedPermittivity)
        SetField(fields, Field::formerPermittivity, ui->SearchPermittivity_Edit);
    else
        fields.Set(Field::formerPermittivity,
                   FieldOfChoice(ui->SearchFormerMaterial_ComboBox, kFormerMaterials, 0));
    SetField(fields, Field::minSelfResonanceRatio, ui->MinSelfResonanceRatio_Edit);
    SetField(fields, Field::top, ui->Top_Edit);
    try {
        search->constraints = sheet::WindingSearch(fields);
        search->total = winding::CandidateCount(search->constraints);
        // The plain pointer stays valid when the unique_ptr is moved to `running_`, since the
        // object itself does not move. The launch policy matters: a deferred task would never
        // report itself ready to the timer's check.
        Running* const asked = search.get();
        search->outcome = std::async(std::launch::async, [asked] {
            return winding::SearchWindings(asked->constraints, &asked->progress);
        });
    } catch (...) {
        // Must be called within the catch block, as ReportFailure takes the exception from
        // std::current_exception.
        ReportFailure(fields.FailedField());
        return;
    }
    // Saved before it is overwritten, so that Finish can put it back if the search fails.
    search->shownStatus = ui->SearchStatus_Label->text();
    running_ = std::move(search);
    ui->SearchStatus_Label->setText(tr("%1 件の候補を探索しています…").arg(running_->total));
    ShowSearching(true);
    timer_->start();
}

void TWindingSearchPage::Cancel_ButtonClick()
{
    // Only raises the flag. The page stays in its searching state until the thread has returned
    // and a later tick calls Finish.
    if (running_) running_->progress.cancel = true;
}

void TWindingSearchPage::SearchTimerTick()
{
    if (!running_) return;
    // A wait of zero just asks for the state, so the window is not held up.
    if (running_->outcome.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        Finish();
        return;
    }
    if (std::chrono::steady_clock::now() - running_->started < progressAfter) return;
    const std::size_t done = running_->progress.done.load();
    const std::size_t total = running_->total;
    QProgressBar* bar = ui->Search_ProgressBar;
    // The product is formed in long double, as in std::size_t it could overflow: 250000 of 1000000
    // gives step 250. A total of 0 would divide by zero and gives step 0.
    bar->setValue(total ? int(static_cast<long double>(done) * progressSteps / total) : 0);
    bar->setFormat(tr("%1 / %2 件").arg(done).arg(total));
    bar->setVisible(true);
}

// A complete search replaces the designs shown; a cancelled one leaves them,
// and so does a search the model refuses.
void TWindingSearchPage::Finish()
{
    // The timer is stopped, `running_` emptied and the buttons set back before an outcome or a
    // failure is dealt with, so each way out leaves the page ready for another search.
    timer_->stop();
    const std::unique_ptr<Running> search = std::move(running_);
    ShowSearching(false);
    winding::SearchOutcome outcome;
    try {
        // Rethrows here, in the window's thread, what the search threw in its own. It can be
        // called once for a future.
        outcome = search->outcome.get();
    } catch (const winding::EWindingError& refusal) {
        ui->SearchStatus_Label->setText(search->shownStatus);
        // The refusal names a quantity of the model, which is turned into the field that holds it.
        ReportFailure(sheet::FieldOf(refusal.Quantity()));
        return;
    } catch (...) {
        ui->SearchStatus_Label->setText(search->shownStatus);
        // Other exceptions carry no quantity to point at, so a default field value is passed.
        ReportFailure({});
        return;
    }
    // The return comes before `shown_` is touched, so the table and the search it belongs to stay
    // together. The note about the table is added only if there was an earlier search.
    if (outcome.cancelled) {
        ui->SearchStatus_Label->setText(
            tr("探索を中止しました (%1 件中 %2 件まで)。")
                .arg(search->total)
                .arg(outcome.candidates) +
            (shown_ ? tr("表は前の探索の結果のままです。") : QString()));
        return;
    }
    shown_ = std::make_unique<Shown>(
        Shown{std::move(search->fields), std::move(search->constraints), std::move(outcome)});
    // `outcome` has been moved from; from here on the result is read from `shown_`.
    const winding::SearchOutcome& found = shown_->outcome;
    ShowDesigns(ui->Designs_TableView, designs_, found, shown_->constraints);
    ui->TakeDesign_Button->setEnabled(!found.best.empty());
    // A complete search without designs has still replaced the former one, so the table is empty
    // too. The focus goes to the field of the limit that MostRuledOutBy gives, the one to change
    // next.
    if (found.best.empty()) {
        ui->SearchStatus_Label->setText(QString::fromStdString(sheet::NothingFound(found)));
        FocusField(sheet::FieldOf(winding::MostRuledOutBy(found)));
        return;
    }
    ui->SearchStatus_Label->setText(
        tr("%1 件の候補を探索し、%2 件が条件を満たしました。Q の高い %3 件を示します。")
            .arg(found.candidates)
            .arg(found.accepted)
            .arg(found.best.size()));
}

void TWindingSearchPage::ShowSearching(bool searching)
{
    // Asked before the buttons change, because disabling a button that has the focus takes the
    // focus from it.
    const bool cancelHadFocus = ui->Cancel_Button->hasFocus();
    // The Cancel button first, so that the focus leaving the Search button goes to it.
    ui->Cancel_Button->setEnabled(searching);
    ui->Search_Button->setEnabled(!searching);
    if (cancelHadFocus && !searching) ui->Search_Button->setFocus();
    // The bar is only hidden here; SearchTimerTick shows it once the search has lasted long
    // enough.
    if (!searching) ui->Search_ProgressBar->setVisible(false);
}

void TWindingSearchPage::TakeDesign_ButtonClick()
{
    if (!shown_) return;
    // The table can be sorted, so the row is not the index into `best` and has to be translated.
    // Without a current row the result is negative and nothing is taken.
    const int design = DesignOfRow(designs_, ui->Designs_TableView->currentIndex().row());
    if (design < 0) return;
    // The constraints and fields are those of the search that found the design, not what the
    // page's inputs hold now.
    takeDesign_(sheet::WindingFieldsOf(shown_->outcome.best[std::size_t(design)],
                                       shown_->constraints, shown_->fields));
}

// As the design page reports its failures: the field at fault named in the
// message, and given the focus with its text selected.
void TWindingSearchPage::ReportFailure(Field name)
{
    // Works only while an exception is being handled; the callers are all in catch blocks.
    const reports::Report report =
        reports::Of(reports::Catching::Handler, std::current_exception());
    QWidget* const field = FieldWidget(name);
    QString text = QString::fromStdU16String(report.text);
    // Both texts go in by one call of arg, so a "%1" within the report would be left as it is.
    if (field) text = tr("%1: %2").arg(field->accessibleName(), text);
    ShowReport(text.toStdU16String());
    FocusField(name);
}

void TWindingSearchPage::FocusField(Field name)
{
    QWidget* const field = FieldWidget(name);
    if (!field) return;
    field->setFocus(Qt::OtherFocusReason);
    // Selected so that typing replaces the value at fault; a list just gets the focus.
    if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->selectAll();
}

// Finds the control by going through a table that has to be kept in step with the fields set in
// Search_ButtonClick. For the permittivity it gives the control the value was read from: the typed
// field or the list of materials.
QWidget* TWindingSearchPage::FieldWidget(Field name) const
{
    const bool typedPermittivity =
        ui->SearchFormerMaterial_ComboBox->currentIndex() == kTypedPermittivity;
    const std::pair<Field, QWidget*> fields[] = {
        {Field::inductance, ui->SearchInductance_Edit},
        {Field::inductanceUnit, ui->SearchInductanceUnit_ComboBox},
        {Field::frequency, ui->SearchFrequency_Edit},
        {Field::frequencyUnit, ui->SearchFrequencyUnit_ComboBox},
        {Field::former, ui->SearchFormers_Edit},
        {Field::maxLength, ui->MaxLength_Edit},
        {Field::maxWireLength, ui->MaxWireLength_Edit},
        {Field::wire, ui->SearchWires_Edit},
        {Field::enamel, ui->SearchEnamel_ComboBox},
        {Field::maxPitchRatio, ui->MaxPitchRatio_Edit},
        {Field::mounting, ui->SearchMounting_ComboBox},
        {Field::formerPermittivity, typedPermittivity
                                        ? static_cast<QWidget*>(ui->SearchPermittivity_Edit)
                                        : ui->SearchFormerMaterial_ComboBox},
        {Field::minSelfResonanceRatio, ui->MinSelfResonanceRatio_Edit},
        {Field::top, ui->Top_Edit},
    };
    for (const auto& [field, widget] : fields)
        if (field == name) return widget;
    // For a field not in the table the message goes without a name and the focus stays where it
    // is.
    return nullptr;
}

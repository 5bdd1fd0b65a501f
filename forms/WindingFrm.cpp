/*
 * Runs the winding window: the design page's inputs go to the model as sheet::Fields, and the
 * answer comes back as text, warnings and a plot. DesignFields and SetDesignFields are the two
 * directions between widgets and fields, so an input added to one needs its counterpart in the
 * other, and an entry in FieldWidget to get the focus when it is at fault. The mode buttons decide
 * which inputs are enabled and which are read. A change of an input clears the result through
 * MarkResultStale, and a design found on the search page enters through CalculateDesign.
 */
#include "WindingFrm.h"

#include <algorithm>
#include <iterator>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ErrorReport.h"
#include "Fields.h"
#include "FieldRules.h"
#include "ListPurpose.h"
#include "SecondaryWindow.h"
#include "StoredPictures.h"
#include "Typography.h"
#include "WindingDesignCommands.h"
#include "WindingPlotPage.h"
#include "WindingSearchPage.h"
#include "WindingSheet.h"
#include "WindingChoices.h"
#include "ui_WindingFrm.h"

namespace {

using sheet::Field;

// The enamel list: the grades, then an entry for the overall diameter typed.
constexpr int typedOverall = static_cast<int>(std::size(kEnamelGrades));

// Adds the entries in table order, so that a list's index is also the index into its table;
// DesignFields and SetDesignFields rely on this.
template <class Entries>
void Fill(QComboBox* list, const Entries& entries)
{
    for (const WindingChoice& entry : entries) list->addItem(ChoiceText(entry));
}

// The lines the result shows at most (a design at a frequency), and the
// width of its longest line, in wide characters.
constexpr int resultLines = 26;
// Together with resultLines this fixes the size of the result box; a longer result has to raise
// them or it will wrap or scroll.
constexpr int resultWidth = 36;

}  // namespace

// Lists are filled and sizes measured first, and the handlers connected last, so that setting up
// the widgets does not run them.
TWindingForm::TWindingForm(QWidget* owner)
    : QWidget(owner, SecondaryWindowFlags), ui(std::make_unique<Ui::TWindingForm>())
{
    ui->setupUi(this);
    // The search page hands a chosen design back through this callback, which fills the design
    // page and calculates it.
    auto* search =
        new TWindingSearchPage([this](const sheet::Fields& design) { CalculateDesign(design); });
    ui->WindingPages->addTab(search, search->windowTitle());
    setFont(WindowFont());
    plotPage_ = new TWindingPlotPage(ui->WindingPages);
    ui->WindingPages->addTab(plotPage_, tr("グラフ"));

    Fill(ui->Enamel_ComboBox, kEnamelGrades);
    // Comes right after the grades, which puts it at the index typedOverall.
    ui->Enamel_ComboBox->addItem(tr("外径を入力"));
    ui->Enamel_ComboBox->setCurrentIndex(kInitialEnamelGrade);
    DescribeList(ui->Enamel_ComboBox, tr("エナメルの種別"));
    Fill(ui->FormerMaterial_ComboBox, kFormerMaterials);
    DescribeList(ui->FormerMaterial_ComboBox, tr("ボビンの材質"));
    Fill(ui->Mounting_ComboBox, kMountings);
    DescribeList(ui->Mounting_ComboBox, tr("コイルの取り付け方"));
    FillUnitList(ui->InductanceUnit_ComboBox, UnitKind::Inductance);
    FillUnitList(ui->FrequencyUnit_ComboBox, UnitKind::Frequency);
    FillUnitList(ui->LengthUnit_ComboBox, UnitKind::Length);
    ui->Diagram_Image->setPixmap(StoredWindingDiagram());
    ui->Temperature_Edit->setText(QStringLiteral("20"));
    // Read-only, and selectable by mouse and keyboard for copying.
    QPlainTextEdit* result = ui->Result_PlainTextEdit;
    result->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    result->setTabChangesFocus(true);
    // Room for resultLines lines, the frame above and below, and 8 pixels more.
    result->setFixedHeight(result->fontMetrics().lineSpacing() * resultLines +
                           2 * result->frameWidth() + 8);
    // Measures a full-width character, the unit in which resultWidth counts.
    const int columnWidth =
        result->fontMetrics().horizontalAdvance(QString(resultWidth, QChar(0x6570))) +
        2 * result->frameWidth() + 8;
    result->setFixedWidth(columnWidth);
    // Room for the warnings a coil can have at once, so that the window keeps its size.
    ui->Warning_Label->setFixedWidth(columnWidth);
    ui->Warning_Label->setMinimumHeight(ui->Warning_Label->fontMetrics().lineSpacing() * 9);
    ui->Warning_Label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The handlers are not connected yet, so they are called by hand to enable the fields that
    // suit the initial choices.
    Enamel_ComboBoxChange();
    FormerMaterial_ComboBoxChange();
    RadioButtonsClick();
    // Each unit caption keeps the room of its longest unit, so that the fields
    // stay where they are when the unit changes.
    for (int unit = ui->LengthUnit_ComboBox->count() - 1; unit >= 0; --unit) {
        // Goes through the units from last to first, which leaves the list on its first unit. The
        // handler is called directly because the list's signal is not connected yet.
        ui->LengthUnit_ComboBox->setCurrentIndex(unit);
        LengthUnit_ComboBoxChange();
        for (QLabel* caption :
             {ui->FormerUnitLabel, ui->WireUnitLabel, ui->WireOuterUnitLabel, ui->PitchUnitLabel})
            caption->setMinimumWidth(
                std::max(caption->minimumWidth(), caption->sizeHint().width()));
    }
    // The unit list comes after the inputs it applies to, before the button.
    setTabOrder(ui->Mounting_ComboBox, ui->LengthUnit_ComboBox);
    setTabOrder(ui->LengthUnit_ComboBox, ui->Calc_Button);
    AddDesignCommands();

    // A page does not tell the tab widget its height for a width, so the
    // design page asks its own layout, for the width the window gives it.
    ui->DesignPage->layout()->activate();
    // The sizes below come from the layouts, which is why the page's layout was activated first.
    const int diagramColumn =
        ui->DiagramLayout->sizeHint().width() + ui->DesignPageLayout->spacing();
    const int width = 420 + diagramColumn + columnWidth;
    // The page is narrower than the window by 2 * 4 taken off twice: a window 1020 wide asks for
    // the height at 1004.
    ui->DesignPage->setMinimumHeight(
        ui->DesignPage->layout()->totalHeightForWidth(width - 2 * 4 - 2 * 4));
    MakeSecondaryWindow(this, width);

    ConnectHandler(ui->Calc_Button, &QPushButton::clicked, this, &TWindingForm::Calc_ButtonClick);
    ConnectHandler(ui->Enamel_ComboBox, &QComboBox::currentIndexChanged, this,
                   &TWindingForm::Enamel_ComboBoxChange);
    ConnectHandler(ui->FormerMaterial_ComboBox, &QComboBox::currentIndexChanged, this,
                   &TWindingForm::FormerMaterial_ComboBoxChange);
    ConnectHandler(ui->LengthUnit_ComboBox, &QComboBox::currentIndexChanged, this,
                   &TWindingForm::LengthUnit_ComboBoxChange);
    for (QRadioButton* mode :
         {ui->Turns_RadioButton, ui->Inductance_RadioButton, ui->PitchDesign_RadioButton}) {
        // One change of mode toggles two buttons, the one going off and the one going on, so both
        // handlers run twice. That does no harm, as RadioButtonsClick reads the buttons afresh and
        // a second clearing finds nothing left.
        ConnectHandler(mode, &QRadioButton::toggled, this, &TWindingForm::RadioButtonsClick);
        ConnectHandler(mode, &QRadioButton::toggled, this, &TWindingForm::MarkResultStale);
    }
    // Any change of an input leaves the result without its inputs; Enter in a
    // field calculates.
    for (QLineEdit* field : ui->DesignPage->findChildren<QLineEdit*>()) {
        // textEdited comes from typing and not from setText, so filling the page by code does not
        // arrive here; SetDesignFields clears the result itself.
        ConnectHandler(field, &QLineEdit::textEdited, this, &TWindingForm::MarkResultStale);
        ConnectHandler(field, &QLineEdit::returnPressed, this, &TWindingForm::Calc_ButtonClick);
    }
    // Covers the unit lists too: the same number in another unit is another input.
    for (QComboBox* list : ui->DesignPage->findChildren<QComboBox*>())
        ConnectHandler(list, &QComboBox::currentIndexChanged, this, &TWindingForm::MarkResultStale);
    ui->Result_PlainTextEdit->setPlaceholderText(
        tr("[計算] を押すと、ここに結果が出ます。入力を変えると結果は消えます。"));
}

void TWindingForm::Enamel_ComboBoxChange()
{
    // The overall diameter can be typed only with the last entry chosen; with a grade,
    // DesignFields sends the grade instead.
    ui->WireOuter_Edit->setEnabled(ui->Enamel_ComboBox->currentIndex() == typedOverall);
}

void TWindingForm::FormerMaterial_ComboBoxChange()
{
    ui->Permittivity_Edit->setEnabled(ui->FormerMaterial_ComboBox->currentIndex() ==
                                      kTypedPermittivity);
}

// Every length field, and the lengths of the result, are in the one unit.
void TWindingForm::LengthUnit_ComboBoxChange()
{
    const QString unit = ui->LengthUnit_ComboBox->currentText();
    for (QLabel* caption : {ui->FormerUnitLabel, ui->WireOuterUnitLabel, ui->PitchUnitLabel})
        caption->setText(unit);
    // The wire field also names a gauge as an example, so with the unit "mm" its caption reads "mm
    // / awg24".
    ui->WireUnitLabel->setText(unit + QStringLiteral(" / awg24"));
}

// The quantity to be found is the one disabled: inductance when turns are given, turns when
// designing for an inductance, pitch when both turns and inductance are given. DesignFields leaves
// out the same inputs, so the two must change together.
void TWindingForm::RadioButtonsClick()
{
    const bool turns = ui->Turns_RadioButton->isChecked();
    const bool pitchDesign = ui->PitchDesign_RadioButton->isChecked();
    ui->Turns_Edit->setEnabled(turns || pitchDesign);
    ui->Inductance_Edit->setEnabled(!turns);
    ui->InductanceUnit_ComboBox->setEnabled(!turns);
    ui->Pitch_Edit->setEnabled(!pitchDesign);
}

// The design commands read the page when the window hides, which a visible
// window does once more as it is destroyed: they keep the inputs and go first.
TWindingForm::~TWindingForm()
{
    designCommands_->KeepInputs();
    // Deleting the object also ends its event filter and connections, so the hide that follows
    // during ~QWidget cannot reach a page whose members are already gone.
    delete designCommands_;
}

// Reads only the inputs that count for the chosen mode and lists; text left in a disabled field is
// not passed to the model.
sheet::Fields TWindingForm::DesignFields() const
{
    sheet::Fields fields;
    SetUnit(fields, Field::lengthUnit, ui->LengthUnit_ComboBox);
    SetField(fields, Field::former, ui->Former_Edit);
    SetField(fields, Field::wire, ui->Wire_Edit);
    // An index of -1 means that nothing is selected. It falls back to the initial grade, as it
    // would otherwise index before the table; the mounting and the material below fall back to
    // their first entry.
    const int enamel = ui->Enamel_ComboBox->currentIndex();
    if (enamel == typedOverall)
        SetField(fields, Field::wireOuter, ui->WireOuter_Edit);
    else
        fields.Set(Field::enamel,
                   std::u16string(kEnamelGrades[enamel < 0 ? kInitialEnamelGrade : enamel].field));
    // With the inductance button chosen, for example, the turns are left out while the inductance,
    // its unit and the pitch are read.
    if (!ui->Inductance_RadioButton->isChecked()) SetField(fields, Field::turns, ui->Turns_Edit);
    if (!ui->Turns_RadioButton->isChecked()) {
        SetField(fields, Field::inductance, ui->Inductance_Edit);
        SetUnit(fields, Field::inductanceUnit, ui->InductanceUnit_ComboBox);
    }
    if (!ui->PitchDesign_RadioButton->isChecked()) SetField(fields, Field::pitch, ui->Pitch_Edit);
    SetField(fields, Field::frequency, ui->Frequency_Edit);
    SetUnit(fields, Field::frequencyUnit, ui->FrequencyUnit_ComboBox);
    SetField(fields, Field::temperature, ui->Temperature_Edit);
    const int mounting = ui->Mounting_ComboBox->currentIndex();
    fields.Set(Field::mounting, std::u16string(kMountings[mounting < 0 ? 0 : mounting].field));
    const int material = ui->FormerMaterial_ComboBox->currentIndex();
    // Both branches set the same field: either the typed text or the text stored with the chosen
    // material.
    if (material == kTypedPermittivity)
        SetField(fields, Field::formerPermittivity, ui->Permittivity_Edit);
    else
        fields.Set(Field::formerPermittivity,
                   std::u16string(kFormerMaterials[material < 0 ? 0 : material].field));
    return fields;
}

// Sets every input, including those the mode does not use, so nothing of the previous design
// remains. Inputs absent from the fields become empty text or the initial choice of their list.
void TWindingForm::SetDesignFields(const sheet::Fields& fields, sheet::WindingMode mode)
{
    const auto text = [&](Field name) { return QString::fromStdU16String(fields.Text(name)); };
    // Finds the entry whose stored text equals the field's exactly. Entries with an empty text are
    // skipped, since a field without text would match them and the fallback would not be used.
    const auto entryOf = [&](const auto& entries, Field name, int otherwise) {
        for (int i = 0; i < int(std::size(entries)); ++i)
            if (!entries[i].field.empty() && entries[i].field == fields.Text(name)) return i;
        return otherwise;
    };
    const auto unitOf = [&](Field name, UnitKind kind) {
        // A negative index means that the fields give no usable unit, and the initial unit of that
        // kind is taken.
        const int index = fields.Unit(name);
        return index < 0 ? UnitsOf(kind).initialIndex : index;
    };
    ui->LengthUnit_ComboBox->setCurrentIndex(unitOf(Field::lengthUnit, UnitKind::Length));
    ui->Former_Edit->setText(text(Field::former));
    ui->Wire_Edit->setText(text(Field::wire));
    // An overall diameter in the fields wins over a grade, in line with DesignFields, which sends
    // one or the other.
    ui->Enamel_ComboBox->setCurrentIndex(
        fields.Has(Field::wireOuter) ? typedOverall
                                     : entryOf(kEnamelGrades, Field::enamel, kInitialEnamelGrade));
    ui->WireOuter_Edit->setText(text(Field::wireOuter));
    QRadioButton* const choice = mode == sheet::WindingMode::Analysis ? ui->Turns_RadioButton
                                 : mode == sheet::WindingMode::TurnsDesign
                                     ? ui->Inductance_RadioButton
                                     : ui->PitchDesign_RadioButton;
    choice->setChecked(true);
    ui->Turns_Edit->setText(text(Field::turns));
    ui->Inductance_Edit->setText(text(Field::inductance));
    ui->InductanceUnit_ComboBox->setCurrentIndex(
        unitOf(Field::inductanceUnit, UnitKind::Inductance));
    ui->Pitch_Edit->setText(text(Field::pitch));
    ui->Frequency_Edit->setText(text(Field::frequency));
    ui->FrequencyUnit_ComboBox->setCurrentIndex(unitOf(Field::frequencyUnit, UnitKind::Frequency));
    ui->Temperature_Edit->setText(text(Field::temperature));
    ui->Mounting_ComboBox->setCurrentIndex(entryOf(kMountings, Field::mounting, 0));
    // A permittivity that no material in the table holds selects the entry for typing and appears
    // in its field; for a listed material that field is emptied.
    const int material = entryOf(kFormerMaterials, Field::formerPermittivity, kTypedPermittivity);
    ui->FormerMaterial_ComboBox->setCurrentIndex(material);
    ui->Permittivity_Edit->setText(material == kTypedPermittivity ? text(Field::formerPermittivity)
                                                                  : QString());
    // Lists and buttons send no signal when they are set to the value they already have, so the
    // enabled fields, captions and result are brought up to date here in any case.
    Enamel_ComboBoxChange();
    FormerMaterial_ComboBoxChange();
    LengthUnit_ComboBoxChange();
    RadioButtonsClick();
    MarkResultStale();
}

// Gives the widget to focus for a field at fault. The unit fields are not in the table, so they
// give null, as does any other field without an entry.
QWidget* TWindingForm::FieldWidget(Field field) const
{
    const struct {
        Field name;
        QWidget* widget;
    } widgets[] = {
        {Field::former, ui->Former_Edit},
        {Field::wire, ui->Wire_Edit},
        {Field::enamel, ui->Enamel_ComboBox},
        {Field::wireOuter, ui->WireOuter_Edit},
        {Field::turns, ui->Turns_Edit},
        {Field::inductance, ui->Inductance_Edit},
        {Field::pitch, ui->Pitch_Edit},
        {Field::frequency, ui->Frequency_Edit},
        {Field::temperature, ui->Temperature_Edit},
        {Field::mounting, ui->Mounting_ComboBox},
        {Field::formerPermittivity, ui->Permittivity_Edit->isEnabled()
                                        ? static_cast<QWidget*>(ui->Permittivity_Edit)
                                        : ui->FormerMaterial_ComboBox},
    };
    for (const auto& entry : widgets)
        if (entry.name == field) return entry.widget;
    return nullptr;
}

void TWindingForm::MarkResultStale()
{
    // The plot is cleared on every call, before the early return, since that return looks only at
    // the texts.
    plotPage_->ClearDesign();
    if (ui->Result_PlainTextEdit->toPlainText().isEmpty() && ui->Warning_Label->text().isEmpty())
        return;
    ui->Result_PlainTextEdit->clear();
    ui->Warning_Label->clear();
}

// The whole result is made before anything is shown. A calculation that
// fails names the field at fault in its message, and puts the focus there
// with its text selected; the result of earlier inputs was cleared when they
// changed.
void TWindingForm::Calc_ButtonClick()
{
    // Declared outside the try because the handler asks this same object which field failed.
    const sheet::Fields fields = DesignFields();
    try {
        const sheet::WindingAnswer answer = sheet::Winding(fields);
        const QString block = QString::fromStdU16String(sheet::WindingBlock(answer));
        QString warnings;
        // Joins the warnings by line breaks with none at the end: two of them give "※ A" and "※ B"
        // on two lines.
        for (const std::string& warning : sheet::WindingWarnings(answer))
            warnings += (warnings.isEmpty() ? QString() : QStringLiteral("\n")) +
                        tr("※ %1").arg(QString::fromStdString(warning));
        ui->Result_PlainTextEdit->setPlainText(block);
        ui->Warning_Label->setText(warnings);
        plotPage_->ShowDesign(answer, ui->FrequencyUnit_ComboBox->currentIndex());
    } catch (...) {
        const reports::Report report =
            reports::Of(reports::Catching::Handler, std::current_exception());
        // Also removes a text already set above when the exception comes from a later step such as
        // ShowDesign, so no half-shown result stays.
        MarkResultStale();
        QWidget* const field = FieldWidget(fields.FailedField());
        QString text = QString::fromStdU16String(report.text);
        // The widget's accessible name serves as the field's name in the message. A failure tied
        // to no field shows the report's text alone.
        if (field) text = tr("%1: %2").arg(field->accessibleName(), text);
        ShowReport(text.toStdU16String());
        if (field) {
            field->setFocus(Qt::OtherFocusReason);
            // Lists get the focus too, but have no text to select.
            if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->selectAll();
        }
    }
}

void TWindingForm::CalculateDesign(const sheet::Fields& design)
{
    // A found design: the turns designed for its inductance at its pitch.
    SetDesignFields(design, sheet::WindingMode::TurnsDesign);
    // The page is brought to the front before calculating, so that the result, or the focus on a
    // refused field, lands where the user can see it.
    ui->WindingPages->setCurrentWidget(ui->DesignPage);
    Calc_ButtonClick();
}

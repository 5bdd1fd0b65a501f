#include "ToolWindow.h"

#include <algorithm>
#include <cstddef>

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTabWidget>

#include "ErrorReport.h"
#include "FieldColour.h"
#include "FieldRules.h"
#include "SecondaryWindow.h"
#include "Typography.h"
#include "ui_ToolWindow.h"

namespace {

// The result row stands below the group box, in a grid of its own, yet lines
// up with the input rows inside it. The caption column's width and the
// group's frame depend on the font, so the two grids are matched at run time.
void AlignResultRow(const QGroupBox* group, QGridLayout* inputs, QGridLayout* result)
{
    int captionWidth = 0;
    for (const QGridLayout* grid : {inputs, result})
        for (int row = 0; row < grid->rowCount(); ++row)
            if (QLayoutItem* caption = grid->itemAtPosition(row, 0))
                captionWidth = std::max(captionWidth, caption->sizeHint().width());
    inputs->setColumnMinimumWidth(0, captionWidth);
    result->setColumnMinimumWidth(0, captionWidth);
    result->setHorizontalSpacing(inputs->horizontalSpacing());

    int left = 0, top = 0, right = 0, bottom = 0;
    inputs->getContentsMargins(&left, &top, &right, &bottom);
    const QMargins frame = group->contentsMargins();
    result->setContentsMargins(frame.left() + left, 0, frame.right() + right, 0);
}

// Enables the field of the checked choice and disables the other one; each
// takes the window colour when enabled and the button colour when disabled.
void ShowChosenField(const ToolPage& page)
{
    SetFieldEnabled(page.Turns, page.TurnsChoice->isChecked());
    SetFieldEnabled(page.Pitch, page.PitchChoice->isChecked());
}

// Checks a choice as the program does on showing; true when it was not checked
// before, which is when the group's click handler must run.
bool CheckChoice(QRadioButton* choice)
{
    if (choice->isChecked()) return false;
    choice->setChecked(true);
    return true;
}

}  // namespace

ToolWindow::ToolWindow(QWidget* owner, const ToolCalculations& calculations, const QString& title,
                       const ToolPageTexts& texts)
    : QWidget(owner, SecondaryWindowFlags),
      form_(std::make_unique<Ui::ToolWindow>()),
      calculations_(calculations)
{
    // The font comes first: the form's rows take their sizes from it.
    setFont(WindowFont());
    form_->setupUi(this);
    setWindowTitle(title);
    SetUpPages(texts);
    MakeSecondaryWindow(this, 361);

    ConnectHandler(pages_[0].Calc, &QPushButton::clicked, this, &ToolWindow::Calc_0_ButtonClick);
    ConnectHandler(pages_[1].Calc, &QPushButton::clicked, this, &ToolWindow::Calc_1_ButtonClick);
    ConnectHandler(pages_[2].Calc, &QPushButton::clicked, this, &ToolWindow::Calc_2_ButtonClick);
    ConnectHandler(pages_[3].Calc, &QPushButton::clicked, this, &ToolWindow::Calc_3_ButtonClick);
    for (QRadioButton* choice : {pages_[2].TurnsChoice, pages_[2].PitchChoice})
        ConnectHandler(choice, &QRadioButton::clicked, this, &ToolWindow::RadioButtons_2_Click);
    for (QRadioButton* choice : {pages_[3].TurnsChoice, pages_[3].PitchChoice})
        ConnectHandler(choice, &QRadioButton::clicked, this, &ToolWindow::RadioButtons_3_Click);
}

ToolWindow::~ToolWindow() = default;

QTabWidget* ToolWindow::PageControl() const { return form_->PageControl1; }

// The page control is drawn as buttons. No choice is checked until the
// window is shown.
void ToolWindow::SetUpPages(const ToolPageTexts& texts)
{
    Ui::ToolWindow& form = *form_;
    DrawTabsAsButtons(form.PageControl1);

    pages_ = {{
        {.Inductance = form.Inductance_0_Edit,
         .Unit = form.Unit_0_ComboBox,
         .Dimension = form.Dimension_0_Edit,
         .Length = form.Length_0_Edit,
         .Turns = form.Turns_0_Edit,
         .Calc = form.Calc_0_Button},
        {.Inductance = form.Inductance_1_Edit,
         .Unit = form.Unit_1_ComboBox,
         .Dimension = form.Dimension_1_Edit,
         .Length = form.Length_1_Edit,
         .Pitch = form.Pitch_1_Edit,
         .Calc = form.Calc_1_Button},
        {.Inductance = form.Inductance_2_Edit,
         .Unit = form.Unit_2_ComboBox,
         .Dimension = form.Dimension_2_Edit,
         .Length = form.Length_2_Edit,
         .TurnsChoice = form.Turns_2_RadioButton,
         .Turns = form.Turns_2_Edit,
         .PitchChoice = form.Pitch_2_RadioButton,
         .Pitch = form.Pitch_2_Edit,
         .Calc = form.Calc_2_Button},
        {.Inductance = form.Inductance_3_Edit,
         .Unit = form.Unit_3_ComboBox,
         .Dimension = form.Dimension_3_Edit,
         .Length = form.Length_3_Edit,
         .TurnsChoice = form.Turns_3_RadioButton,
         .Turns = form.Turns_3_Edit,
         .PitchChoice = form.Pitch_3_RadioButton,
         .Pitch = form.Pitch_3_Edit,
         .Calc = form.Calc_3_Button},
    }};

    // The window's own words for its dimension, before the rows are aligned:
    // the captions' widths decide the caption column.
    for (std::size_t index = 0; index < pages_.size(); ++index)
        pages_[index].Dimension->setObjectName(
            QStringLiteral("%1_%2_Edit").arg(texts.dimensionName).arg(index));
    for (QLabel* caption : {form.Dimension_0_Label, form.Dimension_1_Label, form.Dimension_2_Label,
                            form.Dimension_3_Label})
        caption->setText(texts.dimensionCaption);
    form.PageControl1->setTabText(3, texts.dimensionTab);
    form.Description_3_Label->setText(texts.dimensionDescription);

    AlignResultRow(form.Inputs_0_GroupBox, form.Inputs_0_Layout, form.Result_0_Layout);
    AlignResultRow(form.Inputs_1_GroupBox, form.Inputs_1_Layout, form.Result_1_Layout);
    AlignResultRow(form.Inputs_2_GroupBox, form.Inputs_2_Layout, form.Result_2_Layout);
    AlignResultRow(form.Inputs_3_GroupBox, form.Inputs_3_Layout, form.Result_3_Layout);
}

// Only a showing asked for by the program counts; the window manager's own
// (a restore from the task bar) resets nothing.
void ToolWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous()) RunEventHandler([this] { FormShow(); });
}

bool ToolWindow::LengthFromTurns() const
{
    return sheet::SolveOf<sheet::WindowInverses>(calculations_.shape, sheet::Sought::Length,
                                                 sheet::Given::Turns) != nullptr;
}

// A length tab without a turns calculator (the square coil's) offers the pitch
// only: its turns choice is greyed out for good.
void ToolWindow::FormShow()
{
    ToolPage& length = pages_[2];
    if (LengthFromTurns()) {
        if (CheckChoice(length.TurnsChoice)) RadioButtons_2_Click();
    } else {
        length.TurnsChoice->setEnabled(false);
        if (CheckChoice(length.PitchChoice)) RadioButtons_2_Click();
    }
    if (CheckChoice(pages_[3].TurnsChoice)) RadioButtons_3_Click();
}

// Every field of the tab but its result goes to the sheet, of the winding
// only the chosen one.
void ToolWindow::Calculate(int index, QLineEdit* result)
{
    const ToolPage& tab = pages_[std::size_t(index)];
    const sheet::Calculation& calculation = *calculations_.tabs[std::size_t(index)];
    RunCalculation(calculation.catching, [&] {
        const bool byTurns = tab.TurnsChoice && tab.TurnsChoice->isChecked();
        if (byTurns && result == tab.Length && !LengthFromTurns()) return;
        sheet::Fields fields;
        SetField(fields, sheet::Field::inductance, tab.Inductance);
        SetUnit(fields, sheet::Field::unit, tab.Unit);
        if (result != tab.Dimension) SetField(fields, calculations_.dimensionField, tab.Dimension);
        if (result != tab.Length) SetField(fields, sheet::Field::length, tab.Length);
        if (tab.TurnsChoice) {
            if (byTurns)
                SetField(fields, sheet::Field::turns, tab.Turns);
            else
                SetField(fields, sheet::Field::pitch, tab.Pitch);
        }
        sheet::Context context;
        WriteResult(result, calculation(fields, context).text);
    });
}

void ToolWindow::Calc_0_ButtonClick() { Calculate(0, pages_[0].Turns); }
void ToolWindow::Calc_1_ButtonClick() { Calculate(1, pages_[1].Pitch); }
void ToolWindow::Calc_2_ButtonClick() { Calculate(2, pages_[2].Length); }
void ToolWindow::Calc_3_ButtonClick() { Calculate(3, pages_[3].Dimension); }

void ToolWindow::RadioButtons_2_Click() { ShowChosenField(pages_[2]); }

void ToolWindow::RadioButtons_3_Click() { ShowChosenField(pages_[3]); }

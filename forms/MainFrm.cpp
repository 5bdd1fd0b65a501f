#include "MainFrm.h"

#include <algorithm>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QShowEvent>

#include "Accelerators.h"
#include "ErrorReport.h"
#include "FieldColour.h"
#include "FieldRules.h"
#include "LCTankCircuitFrm.h"
#include "WindingFrm.h"
#include "Sheet.h"
#include "StoredPictures.h"
#include "TitleFont.h"
#include "ToolFrm.h"
#include "ToolSquareFrm.h"
#include "Typography.h"
#include "WindowFrame.h"
#include "ui_MainFrm.h"

namespace {

constexpr int ClientWidth = 372;
constexpr int ClientHeight = 591;

// Labels size themselves to their captions, and the fonts found here can be
// wider than the fixed geometries in MainFrm.ui leave room for. A caption before a field keeps
// its right edge so that it never runs into the field. Text sits at the top
// of the label, as the layout's positions assume.
void FitLabelToText(QLabel* label, bool keepRightEdge)
{
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QSize needed = CaptionSize(label);
    QRect geometry = label->geometry();
    if (needed.width() > geometry.width()) {
        if (keepRightEdge)
            geometry.setLeft(geometry.right() + 1 - needed.width());
        else
            geometry.setWidth(needed.width());
    }
    geometry.setHeight(std::max(geometry.height(), needed.height()));
    label->setGeometry(geometry);
}

// A result field as wide as the longest text a result can be, so that the
// whole text shows with or without the focus. Its right edge stays under the
// calculate button; its caption moves left with it.
void WidenResultField(QLineEdit* field, QLabel* caption)
{
    const int gap = field->geometry().left() - (caption->geometry().right() + 1);
    QRect geometry = field->geometry();
    geometry.setLeft(geometry.right() + 1 - std::max(geometry.width(), ResultFieldWidth()));
    field->setGeometry(geometry);
    QRect captionGeometry = caption->geometry();
    captionGeometry.moveRight(geometry.left() - 1 - gap);
    caption->setGeometry(captionGeometry);
}

// Fields and lists take the one field height of every window, each on the
// line it stood on.
void SetFieldHeightsInPlace(const QWidget* window)
{
    const int height = FieldHeight();
    QList<QWidget*> fields;
    for (QLineEdit* field : window->findChildren<QLineEdit*>()) fields.append(field);
    for (QComboBox* list : window->findChildren<QComboBox*>()) fields.append(list);
    for (QWidget* field : fields) {
        QRect geometry = field->geometry();
        geometry.moveTop(geometry.top() - (height - geometry.height()) / 2);
        geometry.setHeight(height);
        field->setGeometry(geometry);
    }
}

void BringToFront(QWidget* window)
{
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

template <class Window>
Window* BuiltOnFirstUse(Window*& window, QWidget* owner)
{
    if (!window) window = new Window(owner);
    return window;
}

template <class Window>
void ShowOnTab(Window* window, int tab)
{
    window->PageControl()->setCurrentIndex(tab);
    BringToFront(window);
}

// What a tab's calculation reads and where it keeps and shows its result.
struct CoilTab {
    const sheet::Calculation& calculation;
    sheet::Field dimensionName;  // diameter or side
    const QLineEdit* dimension;
    const QLineEdit* length;
    const QRadioButton* turnsMode;
    const QLineEdit* turns;
    const QLineEdit* pitch;
    QLineEdit* result;
    const QComboBox* unit;
    double* lastInductance;
    int* shownUnit;
};

// Only the field of the checked mode goes to the sheet, which reads the
// fields in the window's order. The result is kept and shown only after the
// whole calculation, its text included, has succeeded.
void CalculateTab(const CoilTab& tab)
{
    RunCalculation(tab.calculation.catching, [&] {
        sheet::Fields fields;
        SetField(fields, tab.dimensionName, tab.dimension);
        SetField(fields, sheet::Field::length, tab.length);
        if (tab.turnsMode->isChecked())
            SetField(fields, sheet::Field::turns, tab.turns);
        else
            SetField(fields, sheet::Field::pitch, tab.pitch);
        SetUnit(fields, sheet::Field::unit, tab.unit);
        sheet::Context context;
        const sheet::Answer answer = tab.calculation(fields, context);
        *tab.lastInductance = answer.value;
        WriteResult(tab.result, answer.text);
        *tab.shownUnit = tab.unit->currentIndex();
    });
}

// One field read by the sheet's rule for it.
template <class Rule>
double ReadByRule(sheet::Field name, const QLineEdit* field, Rule rule)
{
    sheet::Fields fields;
    SetField(fields, name, field);
    return (fields.*rule)(name);
}

}  // namespace

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent), ui(std::make_unique<Ui::TMainForm>())
{
    ui->setupUi(this);
    SetUpAppearance();
    FillUnitList(ui->Unit_0_ComboBox, UnitKind::Inductance);
    FillUnitList(ui->Unit_1_ComboBox, UnitKind::Inductance);
    ShownUnit_0 = ui->Unit_0_ComboBox->currentIndex();
    ShownUnit_1 = ui->Unit_1_ComboBox->currentIndex();
    GiveAltLettersToControlsFirst(this);
    ConnectHandlers();
    MakeFixedWindow(this, QSize(ClientWidth, ClientHeight + ui->MainMenu1->sizeHint().height()));
}

TMainForm::~TMainForm() = default;

// The secondary windows, created after this one and hidden: children with
// windows of their own, transient for this one at the window manager.
TToolForm* TMainForm::ToolForm() { return BuiltOnFirstUse(ToolForm_, this); }
TToolSquareForm* TMainForm::ToolSquareForm() { return BuiltOnFirstUse(ToolSquareForm_, this); }
TLCTankCircuitForm* TMainForm::LCTankCircuitForm()
{
    return BuiltOnFirstUse(LCTankCircuitForm_, this);
}
TWindingForm* TMainForm::WindingForm() { return BuiltOnFirstUse(WindingForm_, this); }

void TMainForm::SetUpAppearance()
{
    // The program gives all its windows its icon (app/); a main window made
    // without that, as in the window tests, takes it itself.
    if (QApplication::windowIcon().isNull()) setWindowIcon(StoredApplicationIcon());
    // The program gives the application the window font (app/), and the
    // window inherits it; set again here, it would send every control a font
    // change. A window made without that, as in the window tests, takes it itself.
    if (QApplication::font() != WindowFont()) setFont(WindowFont());
    ui->MainMenu1->setFont(MenuFont());
    for (QMenu* menu : ui->MainMenu1->findChildren<QMenu*>()) menu->setFont(MenuFont());
    ui->Label3->setFont(TitleFont(29, true));
    for (QLabel* label : {ui->Label9, ui->Label10, ui->Label11}) label->setFont(TitleFont(15));

    const QList<QLabel*> captionsBeforeFields{ui->Label1,  ui->Label2,  ui->Label7,
                                              ui->Label12, ui->Label13, ui->Label19};
    for (QLabel* label : findChildren<QLabel*>()) {
        if (label == ui->Label3 || label == ui->Image1 || label == ui->Image2) continue;
        FitLabelToText(label, captionsBeforeFields.contains(label));
    }
    WidenResultField(ui->Inductance_0_Edit, ui->Label7);
    WidenResultField(ui->Inductance_1_Edit, ui->Label19);
    SetFieldHeightsInPlace(this);

    ui->Image1->setPixmap(StoredSolenoidDiagram());
    ui->Image2->setPixmap(StoredSquareCoilDiagram());
}

void TMainForm::ConnectHandlers()
{
    const struct {
        QAction* action;
        void (TMainForm::*handler)();
    } commands[] = {
        {ui->ExitItem, &TMainForm::ExitItemExecute},
        {ui->GetTurnFromInductanceItem, &TMainForm::GetTurnFromInductanceItemExecute},
        {ui->GetPitchFromInductanceItem, &TMainForm::GetPitchFromInductanceItemExecute},
        {ui->GetLengthFromInductanceItem, &TMainForm::GetLengthFromInductanceItemExecute},
        {ui->GetRadiusFromInductanceItem, &TMainForm::GetRadiusFromInductanceItemExecute},
        {ui->GetTurnFromInductance_SquareItem, &TMainForm::GetTurnFromInductance_SquareItemExecute},
        {ui->GetPitchFromInductance_SquareItem,
         &TMainForm::GetPitchFromInductance_SquareItemExecute},
        {ui->GetLengthFromInductance_SquareItem,
         &TMainForm::GetLengthFromInductance_SquareItemExecute},
        {ui->GetSideFromInductance_SquareItem, &TMainForm::GetSideFromInductance_SquareItemExecute},
        {ui->LCTankCircuitItem, &TMainForm::LCTankCircuitItemExecute},
        {ui->WindingItem, &TMainForm::WindingItemExecute},
    };
    for (const auto& command : commands)
        ConnectHandler(command.action, &QAction::triggered, this, command.handler);

    // toggled also fires when code checks a button, as the show handler does.
    ConnectHandler(ui->Turns_0_RadioButton, &QRadioButton::toggled, this,
                   &TMainForm::RadioButtons_0_Click);
    ConnectHandler(ui->Pitch_0_RadioButton, &QRadioButton::toggled, this,
                   &TMainForm::RadioButtons_0_Click);
    ConnectHandler(ui->Turns_1_RadioButton, &QRadioButton::toggled, this,
                   &TMainForm::RadioButtons_1_Click);
    ConnectHandler(ui->Pitch_1_RadioButton, &QRadioButton::toggled, this,
                   &TMainForm::RadioButtons_1_Click);

    ConnectHandler(ui->Calc_0_Button, &QPushButton::clicked, this, &TMainForm::Calc_0_ButtonClick);
    ConnectHandler(ui->Calc_1_Button, &QPushButton::clicked, this, &TMainForm::Calc_1_ButtonClick);

    // activated: only a pick by the user, with the mouse or the keyboard.
    ConnectHandler(ui->Unit_0_ComboBox, &QComboBox::activated, this,
                   &TMainForm::Unit_0_ComboBoxChange);
    ConnectHandler(ui->Unit_1_ComboBox, &QComboBox::activated, this,
                   &TMainForm::Unit_1_ComboBoxChange);
}

void TMainForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // A spontaneous show is the window system restoring the window, not a
    // change from hidden to visible.
    if (!event->spontaneous()) RunEventHandler([this] { FormShow(); });
}

void TMainForm::FormShow()
{
    // Focus can only go to a field on the page in front, so each tab is
    // brought forward before its field is focused; turning back to tab 0
    // returns the focus to the diameter field.
    ui->PageControl1->setCurrentIndex(0);
    ui->Turns_0_RadioButton->setChecked(true);
    ui->Diamiter_0_Edit->setFocus();
    ui->PageControl1->setCurrentIndex(1);
    ui->Turns_1_RadioButton->setChecked(true);
    ui->Side_1_Edit->setFocus();
    ui->PageControl1->setCurrentIndex(0);
}

QString TMainForm::GetInductanceText_0(double inductance) const
{
    return ResultText(inductance, ui->Unit_0_ComboBox, UnitKind::Inductance);
}

double TMainForm::GetPitch_0() const
{
    return ReadByRule(sheet::Field::pitch, ui->Pitch_0_Edit, &sheet::Fields::NonZeroPitch);
}

QString TMainForm::GetInductanceText_1(double inductance) const
{
    return ResultText(inductance, ui->Unit_1_ComboBox, UnitKind::Inductance);
}

double TMainForm::GetPitch_1() const
{
    return ReadByRule(sheet::Field::pitch, ui->Pitch_1_Edit, &sheet::Fields::NonZeroPitch);
}

void TMainForm::ExitItemExecute() { close(); }

void TMainForm::GetTurnFromInductanceItemExecute() { ShowOnTab(ToolForm(), 0); }
void TMainForm::GetPitchFromInductanceItemExecute() { ShowOnTab(ToolForm(), 1); }
void TMainForm::GetLengthFromInductanceItemExecute() { ShowOnTab(ToolForm(), 2); }
void TMainForm::GetRadiusFromInductanceItemExecute() { ShowOnTab(ToolForm(), 3); }
void TMainForm::GetTurnFromInductance_SquareItemExecute() { ShowOnTab(ToolSquareForm(), 0); }
void TMainForm::GetPitchFromInductance_SquareItemExecute() { ShowOnTab(ToolSquareForm(), 1); }
void TMainForm::GetLengthFromInductance_SquareItemExecute() { ShowOnTab(ToolSquareForm(), 2); }
void TMainForm::GetSideFromInductance_SquareItemExecute() { ShowOnTab(ToolSquareForm(), 3); }

// The LC window picks its own first tab when it becomes visible.
void TMainForm::LCTankCircuitItemExecute() { BringToFront(LCTankCircuitForm()); }
void TMainForm::WindingItemExecute() { BringToFront(WindingForm()); }

void TMainForm::RadioButtons_0_Click()
{
    SetFieldEnabled(ui->Turns_0_Edit, ui->Turns_0_RadioButton->isChecked());
    SetFieldEnabled(ui->Pitch_0_Edit, ui->Pitch_0_RadioButton->isChecked());
}

void TMainForm::RadioButtons_1_Click()
{
    SetFieldEnabled(ui->Turns_1_Edit, ui->Turns_1_RadioButton->isChecked());
    SetFieldEnabled(ui->Pitch_1_Edit, ui->Pitch_1_RadioButton->isChecked());
}

void TMainForm::Calc_0_ButtonClick()
{
    CalculateTab({.calculation = sheet::solenoid,
                  .dimensionName = sheet::Field::diameter,
                  .dimension = ui->Diamiter_0_Edit,
                  .length = ui->Length_0_Edit,
                  .turnsMode = ui->Turns_0_RadioButton,
                  .turns = ui->Turns_0_Edit,
                  .pitch = ui->Pitch_0_Edit,
                  .result = ui->Inductance_0_Edit,
                  .unit = ui->Unit_0_ComboBox,
                  .lastInductance = &LastInductance_0,
                  .shownUnit = &ShownUnit_0});
}

void TMainForm::Calc_1_ButtonClick()
{
    CalculateTab({.calculation = sheet::square,
                  .dimensionName = sheet::Field::side,
                  .dimension = ui->Side_1_Edit,
                  .length = ui->Length_1_Edit,
                  .turnsMode = ui->Turns_1_RadioButton,
                  .turns = ui->Turns_1_Edit,
                  .pitch = ui->Pitch_1_Edit,
                  .result = ui->Inductance_1_Edit,
                  .unit = ui->Unit_1_ComboBox,
                  .lastInductance = &LastInductance_1,
                  .shownUnit = &ShownUnit_1});
}

void TMainForm::Unit_0_ComboBoxChange()
{
    DisplayInSelectedUnit(ui->Unit_0_ComboBox, ShownUnit_0, [this] {
        WriteResult(ui->Inductance_0_Edit, GetInductanceText_0(LastInductance_0));
    });
}

void TMainForm::Unit_1_ComboBoxChange()
{
    DisplayInSelectedUnit(ui->Unit_1_ComboBox, ShownUnit_1, [this] {
        WriteResult(ui->Inductance_1_Edit, GetInductanceText_1(LastInductance_1));
    });
}

#include "MainFrm.h"

#include <algorithm>
#include <stdexcept>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QProxyStyle>
#include <QRadioButton>
#include <QShowEvent>

#include "ErrorReport.h"
#include "FieldRules.h"
#include "KaBase.h"
#include "KaInductanceCalculator.h"
#include "KaInductanceCalculator_Square.h"
#include "KaPitchRule.h"
#include "LCTankCircuitFrm.h"
#include "StoredPictures.h"
#include "TitleFont.h"
#include "ToolFrm.h"
#include "ToolSquareFrm.h"
#include "WindowFrame.h"

namespace {

constexpr int ClientWidth = 372;
constexpr int ClientHeight = 591;

// A field that only its radio button's mode reads: disabled fields take the
// button-face colour, enabled ones the window colour. The text stays.
void SetModeField(QLineEdit* field, bool enabled)
{
    field->setEnabled(enabled);
    const QPalette system = QApplication::palette();
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, system.color(QPalette::Active,
                                                  enabled ? QPalette::Base : QPalette::Button));
    field->setPalette(palette);
}

// Labels size themselves to their captions, and the fonts found here can be
// wider than those the layout was drawn for. A caption before a field keeps
// its right edge so that it never runs into the field. Text sits at the top
// of the label, as the layout's positions assume.
void FitLabelToText(QLabel* label, bool keepRightEdge)
{
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QSize needed = label->sizeHint();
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

double ReadPitch(const QLineEdit* field)
{
    return KaRefuseZeroPitch(ReadMillimetres(field));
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

// Alt+letter goes to the control of the window whose caption carries that
// letter before the menu bar sees it, so the turns button's Alt+T wins over
// the Tools menu's. The menu stays reachable with the mouse and, through
// MenuKeyNavigation, by pressing and releasing Alt first.
class ControlAccelerators : public QObject {
public:
    explicit ControlAccelerators(QWidget* window) : QObject(window), window_(window)
    {
        window->installEventFilter(this);
        for (QWidget* child : window->findChildren<QWidget*>()) child->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto& key = *static_cast<QKeyEvent*>(event);
        QWidget* const control = ControlFor(key);
        if (!control) {
            // An Alt+letter that no control and no menu takes types nothing
            // and picks no entry of a list.
            if (event->type() == QEvent::KeyPress && IsAltLetter(key) &&
                (qobject_cast<QLineEdit*>(watched) || qobject_cast<QComboBox*>(watched)))
                return true;
            return QObject::eventFilter(watched, event);
        }
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();
            return true;
        }
        RunEventHandler([control] { Activate(control); });
        return true;
    }

private:
    static bool IsAltKey(const QKeyEvent& key)
    {
        return (key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::AltModifier;
    }

    static bool IsAltLetter(const QKeyEvent& key)
    {
        return IsAltKey(key) && !key.text().isEmpty() && key.text().front().isPrint();
    }

    // The secondary windows are children of this one; their controls are not
    // its controls.
    QWidget* ControlFor(const QKeyEvent& key) const
    {
        if (!IsAltKey(key)) return nullptr;
        const QKeySequence pressed(QKeyCombination(Qt::AltModifier, Qt::Key(key.key())));
        for (QLabel* label : window_->findChildren<QLabel*>()) {
            QWidget* const buddy = label->buddy();
            if (buddy && label->window() == window_ && label->isVisible() && label->isEnabled() &&
                buddy->isVisible() && buddy->isEnabled() &&
                QKeySequence::mnemonic(label->text()) == pressed)
                return label;
        }
        for (QAbstractButton* button : window_->findChildren<QAbstractButton*>()) {
            if (button->window() == window_ && button->isVisible() && button->isEnabled() &&
                QKeySequence::mnemonic(button->text()) == pressed)
                return button;
        }
        return nullptr;
    }

    static void Activate(QWidget* control)
    {
        if (auto* label = qobject_cast<QLabel*>(control)) {
            label->buddy()->setFocus(Qt::ShortcutFocusReason);
        } else if (auto* radio = qobject_cast<QRadioButton*>(control)) {
            radio->setFocus(Qt::ShortcutFocusReason);
            radio->click();
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            button->click();
        }
    }

    QWidget* window_;
};

// Pressing and releasing Alt puts the menu bar into keyboard navigation.
class MenuKeyNavigation : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_MenuBar_AltKeyNavigation) return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

}  // namespace

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent)
{
    ui.setupUi(this);
    SetUpAppearance();
    FillUnitList(ui.Unit_0_ComboBox, UnitKind::Inductance);
    FillUnitList(ui.Unit_1_ComboBox, UnitKind::Inductance);
    ShownUnit_0 = ui.Unit_0_ComboBox->currentIndex();
    ShownUnit_1 = ui.Unit_1_ComboBox->currentIndex();
    new ControlAccelerators(this);
    ConnectHandlers();
    MakeFixedWindow(this, QSize(ClientWidth, ClientHeight + ui.MainMenu1->sizeHint().height()));
}

// The secondary windows, created after this one and hidden: children with
// windows of their own, transient for this one at the window manager.
TToolForm* TMainForm::ToolForm() { return BuiltOnFirstUse(ToolForm_, this); }
TToolSquareForm* TMainForm::ToolSquareForm() { return BuiltOnFirstUse(ToolSquareForm_, this); }
TLCTankCircuitForm* TMainForm::LCTankCircuitForm()
{
    return BuiltOnFirstUse(LCTankCircuitForm_, this);
}

void TMainForm::SetUpAppearance()
{
    // The program gives all its windows its icon (app/); a main window made
    // without that, as in the window tests, takes it itself.
    if (QApplication::windowIcon().isNull()) setWindowIcon(StoredApplicationIcon());
    setFont(WindowFont());
    ui.Label3->setFont(TitleFont(29, true));
    for (QLabel* label : {ui.Label9, ui.Label10, ui.Label11}) label->setFont(TitleFont(15));

    auto* menuStyle = new MenuKeyNavigation;
    menuStyle->setParent(ui.MainMenu1);
    ui.MainMenu1->setStyle(menuStyle);

    const QList<QLabel*> captionsBeforeFields{ui.Label1,  ui.Label2,  ui.Label7,
                                              ui.Label12, ui.Label13, ui.Label19};
    for (QLabel* label : findChildren<QLabel*>()) {
        if (label == ui.Label3 || label == ui.Image1 || label == ui.Image2) continue;
        FitLabelToText(label, captionsBeforeFields.contains(label));
    }

    ui.Image1->setPixmap(StoredSolenoidDiagram());
    ui.Image2->setPixmap(StoredSquareCoilDiagram());
}

void TMainForm::ConnectHandlers()
{
    const struct {
        QAction* action;
        void (TMainForm::*handler)();
    } commands[] = {
        {ui.ExitItem, &TMainForm::ExitItemExecute},
        {ui.GetTurnFromInductanceItem, &TMainForm::GetTurnFromInductanceItemExecute},
        {ui.GetPitchFromInductanceItem, &TMainForm::GetPitchFromInductanceItemExecute},
        {ui.GetLengthFromInductanceItem, &TMainForm::GetLengthFromInductanceItemExecute},
        {ui.GetRadiusFromInductanceItem, &TMainForm::GetRadiusFromInductanceItemExecute},
        {ui.GetTurnFromInductance_SquareItem, &TMainForm::GetTurnFromInductance_SquareItemExecute},
        {ui.GetPitchFromInductance_SquareItem, &TMainForm::GetPitchFromInductance_SquareItemExecute},
        {ui.GetLengthFromInductance_SquareItem,
         &TMainForm::GetLengthFromInductance_SquareItemExecute},
        {ui.GetSideFromInductance_SquareItem, &TMainForm::GetSideFromInductance_SquareItemExecute},
        {ui.LCTankCircuitItem, &TMainForm::LCTankCircuitItemExecute},
    };
    for (const auto& command : commands)
        ConnectHandler(command.action, &QAction::triggered, this, command.handler);

    // toggled also fires when code checks a button, as the show handler does.
    ConnectHandler(ui.Turns_0_RadioButton, &QRadioButton::toggled, this,
                   &TMainForm::RadioButtons_0_Click);
    ConnectHandler(ui.Pitch_0_RadioButton, &QRadioButton::toggled, this,
                   &TMainForm::RadioButtons_0_Click);
    ConnectHandler(ui.Turns_1_RadioButton, &QRadioButton::toggled, this,
                   &TMainForm::RadioButtons_1_Click);
    ConnectHandler(ui.Pitch_1_RadioButton, &QRadioButton::toggled, this,
                   &TMainForm::RadioButtons_1_Click);

    ConnectHandler(ui.Calc_0_Button, &QPushButton::clicked, this, &TMainForm::Calc_0_ButtonClick);
    ConnectHandler(ui.Calc_1_Button, &QPushButton::clicked, this, &TMainForm::Calc_1_ButtonClick);

    // activated: only a pick by the user, with the mouse or the keyboard.
    ConnectHandler(ui.Unit_0_ComboBox, &QComboBox::activated, this,
                   &TMainForm::Unit_0_ComboBoxChange);
    ConnectHandler(ui.Unit_1_ComboBox, &QComboBox::activated, this,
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
    ui.PageControl1->setCurrentIndex(0);
    ui.Turns_0_RadioButton->setChecked(true);
    ui.Diamiter_0_Edit->setFocus();
    ui.PageControl1->setCurrentIndex(1);
    ui.Turns_1_RadioButton->setChecked(true);
    ui.Side_1_Edit->setFocus();
    ui.PageControl1->setCurrentIndex(0);
}

QString TMainForm::GetInductanceText_0(double inductance) const
{
    return ResultText(inductance, ui.Unit_0_ComboBox, UnitKind::Inductance);
}

double TMainForm::GetPitch_0() const { return ReadPitch(ui.Pitch_0_Edit); }

QString TMainForm::GetInductanceText_1(double inductance) const
{
    return ResultText(inductance, ui.Unit_1_ComboBox, UnitKind::Inductance);
}

double TMainForm::GetPitch_1() const { return ReadPitch(ui.Pitch_1_Edit); }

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

void TMainForm::RadioButtons_0_Click()
{
    SetModeField(ui.Turns_0_Edit, ui.Turns_0_RadioButton->isChecked());
    SetModeField(ui.Pitch_0_Edit, ui.Pitch_0_RadioButton->isChecked());
}

void TMainForm::RadioButtons_1_Click()
{
    SetModeField(ui.Turns_1_Edit, ui.Turns_1_RadioButton->isChecked());
    SetModeField(ui.Pitch_1_Edit, ui.Pitch_1_RadioButton->isChecked());
}

// Fields are read in the order diameter, length, turns or pitch; only the
// field of the checked mode is read. The result is kept and shown only after
// the whole calculation has succeeded.
void TMainForm::Calc_0_ButtonClick()
{
    RunCalculation([this] {
        TKaInductanceCalculator<double> calculator;
        const double radius = ReadDiameterAsRadius(ui.Diamiter_0_Edit);
        const double length = ReadMillimetres(ui.Length_0_Edit);
        calculator.SetRadius(radius);
        if (ui.Turns_0_RadioButton->isChecked())
            calculator.SetLengthAndTurns(length, ReadReal(ui.Turns_0_Edit).ToDouble());
        else
            calculator.SetLengthAndPitch(length, GetPitch_0());
        const double inductance = calculator.Calculate();
        // The text first: an inductance too large to show in the chosen unit
        // overflows there, and must then leave the kept result as it was.
        const QString text = GetInductanceText_0(inductance);
        LastInductance_0 = inductance;
        WriteResult(ui.Inductance_0_Edit, text);
        ShownUnit_0 = ui.Unit_0_ComboBox->currentIndex();
    });
}

void TMainForm::Calc_1_ButtonClick()
{
    RunCalculation([this] {
        TKaInductanceCalculator_Square<double> calculator;
        const double side = ReadMillimetres(ui.Side_1_Edit);
        const double length = ReadMillimetres(ui.Length_1_Edit);
        calculator.SetSide(side);
        if (ui.Turns_1_RadioButton->isChecked())
            calculator.SetLengthAndTurns(length, ReadReal(ui.Turns_1_Edit).ToDouble());
        else
            calculator.SetLengthAndPitch(length, GetPitch_1());
        const double inductance = calculator.Calculate();
        // The text first: an inductance too large to show in the chosen unit
        // overflows there, and must then leave the kept result as it was.
        const QString text = GetInductanceText_1(inductance);
        LastInductance_1 = inductance;
        WriteResult(ui.Inductance_1_Edit, text);
        ShownUnit_1 = ui.Unit_1_ComboBox->currentIndex();
    });
}

void TMainForm::Unit_0_ComboBoxChange()
{
    DisplayInSelectedUnit(ui.Unit_0_ComboBox, ShownUnit_0, [this] {
        WriteResult(ui.Inductance_0_Edit, GetInductanceText_0(LastInductance_0));
    });
}

void TMainForm::Unit_1_ComboBoxChange()
{
    DisplayInSelectedUnit(ui.Unit_1_ComboBox, ShownUnit_1, [this] {
        WriteResult(ui.Inductance_1_Edit, GetInductanceText_1(LastInductance_1));
    });
}

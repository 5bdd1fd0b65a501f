#include "ToolSquareFrm.h"

#include <QLineEdit>
#include <QRadioButton>

#include "FieldRules.h"
#include "KaInverseCalculators_Square.h"

TToolSquareForm::TToolSquareForm(QWidget* owner) : TToolWindow(owner)
{
    ui.setupUi(this);
    SetUpPages(ui.PageControl1,
               {QStringLiteral("Side"),
                QStringLiteral("辺の長さ(&S):"),
                {QStringLiteral("インダクタンスから巻き数を求めます。"),
                 QStringLiteral("インダクタンスからピッチを求めます。"),
                 QStringLiteral("インダクタンスからコイル長を求めます。"),
                 QStringLiteral("インダクタンスから辺の長さを求めます。")}});
}

// The square coil's length is found from the pitch only, so the third tab's
// turns choice is greyed out for good.
void TToolSquareForm::FormShow()
{
    pages_[2].TurnsChoice->setEnabled(false);
    if (CheckChoice(pages_[2].PitchChoice)) RadioButtons_2_Click();
    if (CheckChoice(pages_[3].TurnsChoice)) RadioButtons_3_Click();
}

void TToolSquareForm::Calc_0_ButtonClick()
{
    RunCalculation([this] {
        const ToolPage& tab = pages_[0];
        const double inductance = ReadInductance(tab.Inductance, tab.Unit);
        const double side = ReadMillimetres(tab.Dimension);
        const double length = ReadMillimetres(tab.Length);
        TKaTurnsCalculator_Square<double> calculator;
        calculator.SetInductanceSideAndLength(inductance, side, length);
        const double turns = calculator.Calculate();
        WriteResult(tab.Turns, ResultText(turns, 1.0));
    });
}

void TToolSquareForm::Calc_1_ButtonClick()
{
    RunCalculation([this] {
        const ToolPage& tab = pages_[1];
        const double inductance = ReadInductance(tab.Inductance, tab.Unit);
        const double side = ReadMillimetres(tab.Dimension);
        const double length = ReadMillimetres(tab.Length);
        TKaPitchCalculator_Square<double> calculator;
        calculator.SetInductanceSideAndLength(inductance, side, length);
        const double pitch = calculator.Calculate();
        WriteResult(tab.Pitch, ResultText(pitch, 1000.0));
    });
}

void TToolSquareForm::Calc_2_ButtonClick()
{
    RunCalculation([this] {
        const ToolPage& tab = pages_[2];
        if (!tab.PitchChoice->isChecked()) return;
        const double inductance = ReadInductance(tab.Inductance, tab.Unit);
        const double side = ReadMillimetres(tab.Dimension);
        const double pitch = ReadMillimetres(tab.Pitch);
        TKaLengthCalculator_Pitch_Square<double> calculator;
        calculator.SetInductanceSideAndPitch(inductance, side, pitch);
        const double length = calculator.Calculate();
        WriteResult(tab.Length, ResultText(length, 1000.0));
    });
}

void TToolSquareForm::Calc_3_ButtonClick()
{
    RunCalculation([this] {
        const ToolPage& tab = pages_[3];
        const double inductance = ReadInductance(tab.Inductance, tab.Unit);
        const double length = ReadMillimetres(tab.Length);
        double side;
        if (tab.TurnsChoice->isChecked()) {
            const double turns = ReadWholeNumber(tab.Turns);
            TKaSideCalculator_Turns_Square<double> calculator;
            calculator.SetInductanceLengthAndTurns(inductance, length, turns);
            side = calculator.Calculate();
        } else {
            const double pitch = ReadMillimetres(tab.Pitch);
            TKaSideCalculator_Pitch_Square<double> calculator;
            calculator.SetInductanceLengthAndPitch(inductance, length, pitch);
            side = calculator.Calculate();
        }
        WriteResult(tab.Dimension, ResultText(side, 1000.0));
    });
}

void TToolSquareForm::RadioButtons_2_Click() { ShowChosenField(pages_[2]); }

void TToolSquareForm::RadioButtons_3_Click() { ShowChosenField(pages_[3]); }

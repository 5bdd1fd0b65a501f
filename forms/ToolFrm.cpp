#include "ToolFrm.h"

#include <QLineEdit>
#include <QRadioButton>

#include "FieldRules.h"
#include "KaInverseCalculators.h"

TToolForm::TToolForm(QWidget* owner) : TToolWindow(owner)
{
    ui.setupUi(this);
    SetUpPages(ui.PageControl1,
               {QStringLiteral("Diameter"),
                QStringLiteral("直径(&D):"),
                {QStringLiteral("インダクタンスから巻き数を求めます。"),
                 QStringLiteral("インダクタンスからピッチを求めます。"),
                 QStringLiteral("インダクタンスからコイル長を求めます。"),
                 QStringLiteral("インダクタンスから直径を求めます。")}});
}

void TToolForm::FormShow()
{
    if (CheckChoice(pages_[2].TurnsChoice)) RadioButtons_2_Click();
    if (CheckChoice(pages_[3].TurnsChoice)) RadioButtons_3_Click();
}

void TToolForm::Calc_0_ButtonClick()
{
    RunCalculation([this] {
        const ToolPage& tab = pages_[0];
        const double inductance = ReadInductance(tab.Inductance, tab.Unit);
        const double radius = ReadDiameterAsRadius(tab.Dimension);
        const double length = ReadMillimetres(tab.Length);
        TKaTurnsCalculator<double> calculator;
        calculator.SetInductanceRadiusAndLength(inductance, radius, length);
        const double turns = calculator.Calculate();
        WriteResult(tab.Turns, ResultText(turns, 1.0));
    });
}

void TToolForm::Calc_1_ButtonClick()
{
    RunCalculation([this] {
        const ToolPage& tab = pages_[1];
        const double inductance = ReadInductance(tab.Inductance, tab.Unit);
        const double radius = ReadDiameterAsRadius(tab.Dimension);
        const double length = ReadMillimetres(tab.Length);
        TKaPitchCalculator<double> calculator;
        calculator.SetInductanceRadiusAndLength(inductance, radius, length);
        const double pitch = calculator.Calculate();
        WriteResult(tab.Pitch, ResultText(pitch, 1000.0));
    });
}

void TToolForm::Calc_2_ButtonClick()
{
    RunCalculation([this] {
        const ToolPage& tab = pages_[2];
        const double inductance = ReadInductance(tab.Inductance, tab.Unit);
        const double radius = ReadDiameterAsRadius(tab.Dimension);
        double length;
        if (tab.TurnsChoice->isChecked()) {
            const double turns = ReadWholeNumber(tab.Turns);
            TKaLengthCalculator_Turns<double> calculator;
            calculator.SetInductanceRadiusAndTurns(inductance, radius, turns);
            length = calculator.Calculate();
        } else {
            const double pitch = ReadMillimetres(tab.Pitch);
            TKaLengthCalculator_Pitch<double> calculator;
            calculator.SetInductanceRadiusAndPitch(inductance, radius, pitch);
            length = calculator.Calculate();
        }
        WriteResult(tab.Length, ResultText(length, 1000.0));
    });
}

void TToolForm::Calc_3_ButtonClick()
{
    RunCalculation([this] {
        const ToolPage& tab = pages_[3];
        const double inductance = ReadInductance(tab.Inductance, tab.Unit);
        const double length = ReadMillimetres(tab.Length);
        double radius;
        if (tab.TurnsChoice->isChecked()) {
            const double turns = ReadWholeNumber(tab.Turns);
            TKaRadiusCalculator_Turns<double> calculator;
            calculator.SetInductanceLengthAndTurns(inductance, length, turns);
            radius = calculator.Calculate();
        } else {
            const double pitch = ReadMillimetres(tab.Pitch);
            TKaRadiusCalculator_Pitch<double> calculator;
            calculator.SetInductanceLengthAndPitch(inductance, length, pitch);
            radius = calculator.Calculate();
        }
        // The radius is shown as the diameter the user typed on the other tabs.
        WriteResult(tab.Dimension, ResultText(Extended(radius) * 2, 1000.0));
    });
}

void TToolForm::RadioButtons_2_Click() { ShowChosenField(pages_[2]); }

void TToolForm::RadioButtons_3_Click() { ShowChosenField(pages_[3]); }

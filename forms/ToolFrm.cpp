#include "ToolFrm.h"

#include "FieldRules.h"
#include "KaInverseCalculators.h"

namespace {

// The solenoid's size is its radius; the window shows and reads its diameter.
const ToolCalculators SolenoidCalculators{
    Solve<TKaTurnsCalculator<double>, &TKaTurnsCalculator<double>::SetInductanceRadiusAndLength>,
    Solve<TKaPitchCalculator<double>, &TKaPitchCalculator<double>::SetInductanceRadiusAndLength>,
    Solve<TKaLengthCalculator_Turns<double>,
          &TKaLengthCalculator_Turns<double>::SetInductanceRadiusAndTurns>,
    Solve<TKaLengthCalculator_Pitch<double>,
          &TKaLengthCalculator_Pitch<double>::SetInductanceRadiusAndPitch>,
    Solve<TKaRadiusCalculator_Turns<double>,
          &TKaRadiusCalculator_Turns<double>::SetInductanceLengthAndTurns>,
    Solve<TKaRadiusCalculator_Pitch<double>,
          &TKaRadiusCalculator_Pitch<double>::SetInductanceLengthAndPitch>,
    ReadDiameterAsRadius,
    2.0,
};

}  // namespace

TToolForm::TToolForm(QWidget* owner)
    : TToolWindow(owner, SolenoidCalculators, QStringLiteral("[ソレノイド] 逆算ツール"),
                  {QStringLiteral("Diameter"), QStringLiteral("直径(&D):"),
                   QStringLiteral("直径を求める"),
                   QStringLiteral("インダクタンスから直径を求めます。")})
{
    setObjectName(QStringLiteral("TToolForm"));
}

#include "ToolSquareFrm.h"

#include "FieldRules.h"
#include "KaInverseCalculators_Square.h"

namespace {

// The square coil's length is found from the pitch only.
const ToolCalculators SquareCalculators{
    Solve<TKaTurnsCalculator_Square<double>,
          &TKaTurnsCalculator_Square<double>::SetInductanceSideAndLength>,
    Solve<TKaPitchCalculator_Square<double>,
          &TKaPitchCalculator_Square<double>::SetInductanceSideAndLength>,
    nullptr,
    Solve<TKaLengthCalculator_Pitch_Square<double>,
          &TKaLengthCalculator_Pitch_Square<double>::SetInductanceSideAndPitch>,
    Solve<TKaSideCalculator_Turns_Square<double>,
          &TKaSideCalculator_Turns_Square<double>::SetInductanceLengthAndTurns>,
    Solve<TKaSideCalculator_Pitch_Square<double>,
          &TKaSideCalculator_Pitch_Square<double>::SetInductanceLengthAndPitch>,
    ReadMillimetres,
    1.0,
};

}  // namespace

TToolSquareForm::TToolSquareForm(QWidget* owner)
    : TToolWindow(owner, SquareCalculators, QStringLiteral("[正方形断面コイル] 逆算ツール"),
                  {QStringLiteral("Side"), QStringLiteral("辺の長さ(&S):"),
                   QStringLiteral("辺を求める"),
                   QStringLiteral("インダクタンスから辺の長さを求めます。")})
{
    setObjectName(QStringLiteral("TToolSquareForm"));
}

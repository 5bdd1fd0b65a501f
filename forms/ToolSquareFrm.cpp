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

TToolSquareForm::TToolSquareForm(QWidget* owner) : TToolWindow(owner, SquareCalculators)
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

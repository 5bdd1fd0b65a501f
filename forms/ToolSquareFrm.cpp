#include "ToolSquareFrm.h"

namespace {

const ToolCalculations SquareCalculators{
    sheet::Shape::Square,
    sheet::Field::side,
    {&sheet::squareTurns, &sheet::squarePitch, &sheet::squareLength, &sheet::squareSide}};

}  // namespace

TToolSquareForm::TToolSquareForm(QWidget* owner)
    : ToolWindow(owner, SquareCalculators, tr("[正方形断面コイル] 逆算ツール"),
                 {QStringLiteral("Side"), tr("辺の長さ(&S):"), tr("辺を求める"),
                  tr("インダクタンスから辺の長さを求めます。")})
{
    setObjectName(QStringLiteral("TToolSquareForm"));
}

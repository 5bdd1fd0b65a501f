#include "ToolFrm.h"

namespace {

const ToolCalculations SolenoidCalculators{
    sheet::Shape::Solenoid,
    sheet::Field::diameter,
    {&sheet::turns, &sheet::pitch, &sheet::length, &sheet::diameter}};

}  // namespace

TToolForm::TToolForm(QWidget* owner)
    : ToolWindow(owner, SolenoidCalculators, tr("[ソレノイド] 逆算ツール"),
                 {QStringLiteral("Diameter"), tr("直径(&D):"), tr("直径を求める"),
                  tr("インダクタンスから直径を求めます。")})
{
    setObjectName(QStringLiteral("TToolForm"));
}

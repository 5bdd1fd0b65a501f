// The winding window's design page as a design file reads it, and the row of
// the design file's commands beneath its result.
#include <QPlainTextEdit>
#include <QRadioButton>

#include "WindingDesignCommands.h"
#include "WindingFrm.h"
#include "ui_WindingFrm.h"

sheet::WindingMode TWindingForm::DesignMode() const
{
    if (ui->Inductance_RadioButton->isChecked()) return sheet::WindingMode::TurnsDesign;
    if (ui->PitchDesign_RadioButton->isChecked()) return sheet::WindingMode::PitchDesign;
    return sheet::WindingMode::Analysis;
}

// The button's calculation shows the result or the refusal; a result in view
// means the fields were read, so reading them again cannot fail.
std::optional<sheet::WindingAnswer> TWindingForm::CalculatedDesign()
{
    Calc_ButtonClick();
    if (ui->Result_PlainTextEdit->toPlainText().isEmpty()) return std::nullopt;
    return sheet::Winding(DesignFields());
}

void TWindingForm::AddDesignCommands()
{
    designCommands_ = new WindingDesignCommands(
        this, ui->DesignPage,
        {[this] { return DesignFields(); }, [this] { return DesignMode(); },
         [this](const sheet::Fields& fields, sheet::WindingMode mode) {
             SetDesignFields(fields, mode);
         },
         [this] { return CalculatedDesign(); }});
    ui->ResultsLayout->insertWidget(ui->ResultsLayout->indexOf(ui->Warning_Label) + 1,
                                    designCommands_->Buttons());
}

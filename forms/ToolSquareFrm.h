#pragma once

#include "ToolPages.h"
#include "ui_ToolSquareFrm.h"

class QTabWidget;

// The square-section coil's inverse tools: the number of turns, the pitch, the coil
// length or the side that gives a wanted inductance.
class TToolSquareForm : public TToolWindow {
    Q_OBJECT
public:
    explicit TToolSquareForm(QWidget* owner);

    QTabWidget* PageControl() const { return ui.PageControl1; }

private:
    void FormShow() override;
    void Calc_0_ButtonClick() override;
    void Calc_1_ButtonClick() override;
    void Calc_2_ButtonClick() override;
    void Calc_3_ButtonClick() override;
    void RadioButtons_2_Click() override;
    void RadioButtons_3_Click() override;

    Ui::TToolSquareForm ui;
};

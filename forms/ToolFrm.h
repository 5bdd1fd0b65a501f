#pragma once

#include "ToolPages.h"
#include "ui_ToolFrm.h"

class QTabWidget;

// The solenoid's inverse tools: the number of turns, the pitch, the coil length
// or the diameter that gives a wanted inductance.
class TToolForm : public TToolWindow {
    Q_OBJECT
public:
    explicit TToolForm(QWidget* owner);

    QTabWidget* PageControl() const { return ui.PageControl1; }

private:
    void FormShow() override;
    void Calc_0_ButtonClick() override;
    void Calc_1_ButtonClick() override;
    void Calc_2_ButtonClick() override;
    void Calc_3_ButtonClick() override;
    void RadioButtons_2_Click() override;
    void RadioButtons_3_Click() override;

    Ui::TToolForm ui;
};

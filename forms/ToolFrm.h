#pragma once

#include <array>

#include <QWidget>

#include "ToolPages.h"
#include "ui_ToolFrm.h"

class QShowEvent;
class QTabWidget;

// The solenoid's inverse tools: the number of turns, the pitch, the coil length
// or the diameter that gives a wanted inductance.
class TToolForm : public QWidget {
    Q_OBJECT
public:
    // A top-level window owned by the main window (no task-bar entry).
    explicit TToolForm(QWidget* owner);

    QTabWidget* PageControl() const { return ui.PageControl1; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void Calc_0_ButtonClick();
    void Calc_1_ButtonClick();
    void Calc_2_ButtonClick();
    void Calc_3_ButtonClick();
    void RadioButtons_2_Click();
    void RadioButtons_3_Click();

    Ui::TToolForm ui;
    std::array<ToolPage, 4> pages_;
};

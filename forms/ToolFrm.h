#pragma once

#include "ToolWindow.h"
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
    Ui::TToolForm ui;
};

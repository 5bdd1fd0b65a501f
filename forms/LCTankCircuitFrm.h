#pragma once

#include <QWidget>

#include "ui_LCTankCircuitFrm.h"

class QTabWidget;

class TLCTankCircuitForm : public QWidget {
    Q_OBJECT
public:
    // A top-level window owned by the main window (no task-bar entry).
    explicit TLCTankCircuitForm(QWidget* owner);

    QTabWidget* PageControl() const { return ui.PageControl1; }

private:
    Ui::TLCTankCircuitForm ui;
};

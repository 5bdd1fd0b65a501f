#pragma once

#include <QWidget>

#include "ui_ToolFrm.h"

class QTabWidget;

class TToolForm : public QWidget {
    Q_OBJECT
public:
    // A top-level window owned by the main window (no task-bar entry).
    explicit TToolForm(QWidget* owner);

    QTabWidget* PageControl() const { return ui.PageControl1; }

private:
    Ui::TToolForm ui;
};

#pragma once

#include <QWidget>

#include "ui_ToolSquareFrm.h"

class QTabWidget;

class TToolSquareForm : public QWidget {
    Q_OBJECT
public:
    // A top-level window owned by the main window (no task-bar entry).
    explicit TToolSquareForm(QWidget* owner);

    QTabWidget* PageControl() const { return ui.PageControl1; }

private:
    Ui::TToolSquareForm ui;
};

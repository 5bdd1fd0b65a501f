#pragma once

#include <QMainWindow>

#include "ui_MainFrm.h"

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* parent = nullptr);

private:
    Ui::TMainForm ui;
};

#pragma once
// What the two inverse tool windows do alike: a fixed-size window owned by the
// main window, with the four shared tabs of ToolPages.ui, whose handlers run
// the calculators of its table. A window only names its calculators, how its
// cross-section is read and shown, and its words for it.

#include <array>

#include <QWidget>

#include "ToolPages.h"
#include "ui_ToolPages.h"

class QLineEdit;
class QShowEvent;

// One calculation of a tab: from the wanted inductance and the two given
// quantities, in the order of the tab's rows, to the sought one (SI units).
using InverseSolve = double (*)(double inductance, double first, double second);

// An inverse calculator as an InverseSolve: SetUp is its set-up member.
template <class Calculator, auto SetUp>
double Solve(double inductance, double first, double second)
{
    Calculator calculator;
    (calculator.*SetUp)(inductance, first, second);
    return calculator.Calculate();
}

// Where the two tool windows differ.
struct ToolCalculators {
    InverseSolve turns;          // tab 0: from the size and the length
    InverseSolve pitch;          // tab 1: from the size and the length
    InverseSolve lengthByTurns;  // tab 2: from the size and the turns; null: pitch only
    InverseSolve lengthByPitch;  // tab 2: from the size and the pitch
    InverseSolve sizeByTurns;    // tab 3: from the length and the turns
    InverseSolve sizeByPitch;    // tab 3: from the length and the pitch
    // The dimension field read as the model's size in metres, and how much
    // of the dimension one unit of size is (a diameter is twice the radius).
    double (*readSize)(const QLineEdit* field);
    double dimensionPerSize;
};

class TToolWindow : public QWidget {
    Q_OBJECT
public:
    QTabWidget* PageControl() const { return form_.PageControl1; }

protected:
    // A top-level window owned by the main window (no task-bar entry), with
    // the shared tabs in its own words, connected to the handlers.
    TToolWindow(QWidget* owner, const ToolCalculators& calculators, const QString& title,
                const ToolPageTexts& texts);

    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void Calc_0_ButtonClick();
    void Calc_1_ButtonClick();
    void Calc_2_ButtonClick();
    void Calc_3_ButtonClick();
    void RadioButtons_2_Click();
    void RadioButtons_3_Click();

    // Tabs 0 and 1: the winding from the size and the length.
    void FindWinding(const ToolPage& tab, InverseSolve solve, QLineEdit* result, double factor);

    Ui::ToolPages form_;
    ToolCalculators calculators_;
    std::array<ToolPage, 4> pages_;
};

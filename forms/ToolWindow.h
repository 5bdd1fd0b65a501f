#pragma once
// The two inverse tool windows. Both ask the same four questions of their
// coil: the number of turns, the pitch, the coil length, and the
// cross-section's dimension (the solenoid's diameter, the square's side).
// Only that dimension tells their tabs apart, so one form (ToolWindow.ui)
// holds the tabs of both, and each window puts its own words for the
// dimension into it. A tab's calculate button hands the tab's fields to the
// sheet's calculation for that tab.

#include <array>
#include <memory>

#include <QString>
#include <QWidget>

#include "Inverses.h"
#include "Sheet.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QShowEvent;
class QTabWidget;
namespace Ui {
class ToolWindow;
}

// The controls of one tab. A field that the tab does not have is null. The
// field of the quantity that the tab finds is its result field.
struct ToolPage {
    QLineEdit* Inductance = nullptr;
    QComboBox* Unit = nullptr;
    QLineEdit* Dimension = nullptr;  // the diameter or the side
    QLineEdit* Length = nullptr;
    QRadioButton* TurnsChoice = nullptr;
    QLineEdit* Turns = nullptr;
    QRadioButton* PitchChoice = nullptr;
    QLineEdit* Pitch = nullptr;
    QPushButton* Calc = nullptr;
};

// What a window says of its dimension on the shared tabs.
struct ToolPageTexts {
    QString dimensionName;         // object names of the dimension fields: "<name>_<n>_Edit"
    QString dimensionCaption;      // the dimension's row label, with its accelerator
    QString dimensionTab;          // the caption of the tab that finds the dimension
    QString dimensionDescription;  // the sentence at the top of that tab
};

// Where the two windows' calculations differ.
struct ToolCalculations {
    sheet::Shape shape;
    sheet::Field dimensionField;  // the sheet's field of the dimension: diameter or side
    // The sheet's calculation of each tab: the turns, the pitch and the
    // length from the dimension, and the dimension itself.
    std::array<const sheet::Calculation*, 4> tabs;
};

class ToolWindow : public QWidget {
    Q_OBJECT
public:
    ~ToolWindow() override;

    QTabWidget* PageControl() const;

protected:
    // A top-level window owned by the main window (no task-bar entry), with
    // the shared tabs in its own words, connected to the handlers:
    //   tab 0 finds the turns from the dimension and the length,
    //   tab 1 the pitch from the dimension and the length,
    //   tab 2 the length from the dimension and the turns or the pitch,
    //   tab 3 the dimension from the length and the turns or the pitch.
    // Every tab starts with the inductance and its unit list ("μH" selected)
    // and ends with the calculate button and the result row.
    ToolWindow(QWidget* owner, const ToolCalculations& calculations, const QString& title,
               const ToolPageTexts& texts);

    void showEvent(QShowEvent* event) override;

private:
    void SetUpPages(const ToolPageTexts& texts);
    void FormShow();
    void Calc_0_ButtonClick();
    void Calc_1_ButtonClick();
    void Calc_2_ButtonClick();
    void Calc_3_ButtonClick();
    void RadioButtons_2_Click();
    void RadioButtons_3_Click();

    // Runs tab index's calculation and writes its result into result.
    void Calculate(int index, QLineEdit* result);
    // The square coil's length is found from the pitch only.
    bool LengthFromTurns() const;

    std::unique_ptr<Ui::ToolWindow> form_;
    ToolCalculations calculations_;
    std::array<ToolPage, 4> pages_;
};

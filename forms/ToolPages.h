#pragma once
// The four tabs that the two inverse tool windows share. Both windows ask the
// same four questions of their coil: the number of turns, the pitch, the coil
// length, and the cross-section's dimension (the solenoid's diameter, the
// square's side). Only that dimension tells their tabs apart, so one form
// (ToolPages.ui) holds the tabs of both, and each window puts its own words
// for the dimension into it: the fields' names, the caption, the last tab.

#include <array>

#include <QString>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace Ui {
class ToolPages;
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

// Sets up the four tabs of the form, whose page control is drawn as buttons:
//   tab 0 finds the turns from the dimension and the length,
//   tab 1 the pitch from the dimension and the length,
//   tab 2 the length from the dimension and the turns or the pitch,
//   tab 3 the dimension from the length and the turns or the pitch.
// Every tab starts with the inductance and its unit list ("μH" selected) and
// ends with the calculate button and the result row. No choice is checked.
std::array<ToolPage, 4> SetUpToolPages(Ui::ToolPages& form, const ToolPageTexts& texts);

// The wanted inductance in henries, in the unit selected in the tab's list.
double ReadInductance(const QLineEdit* field, const QComboBox* list);

// Enables the field of the checked choice and disables the other one; each
// takes the window colour when enabled and the button colour when disabled.
void ShowChosenField(const ToolPage& page);

// Checks a choice as the program does on showing; true when it was not checked
// before, which is when the group's click handler must run.
bool CheckChoice(QRadioButton* choice);

#pragma once
// The winding design window: a round former of some material, a wire and a
// pitch, with the turns or a wanted inductance (or both, for the pitch), at a
// working frequency and as the coil is mounted; inputs on the left, the
// coil's figures on the right in one block the user can select and copy, its
// warnings beneath.

#include <memory>

#include <QWidget>

namespace Ui {
class TWindingForm;
}

class TWindingForm : public QWidget {
    Q_OBJECT
public:
    // A top-level window owned by the main window (no task-bar entry).
    explicit TWindingForm(QWidget* owner);
    ~TWindingForm() override;

    // Event handlers. The calculation's errors are shown in a message box
    // and leave the result shown before unchanged.
    void Calc_ButtonClick();
    void Enamel_ComboBoxChange();
    void FormerMaterial_ComboBoxChange();
    void RadioButtonsClick();

private:
    std::unique_ptr<Ui::TWindingForm> ui;
};

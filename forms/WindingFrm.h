#pragma once
// The winding design window: a round former of some material, a wire and a
// pitch, with the turns or a wanted inductance (or both, for the pitch), at a
// working frequency and as the coil is mounted; inputs on the left, the
// coil's figures on the right in one block the user can select and copy, its
// warnings beneath.

#include <memory>
#include <string_view>

#include <QWidget>

#include "Fields.h"

namespace Ui {
class TWindingForm;
}

class TWindingForm : public QWidget {
    Q_OBJECT
public:
    // A top-level window owned by the main window (no task-bar entry).
    explicit TWindingForm(QWidget* owner);
    ~TWindingForm() override;

    // Event handlers. A calculation's error is shown in a message box that
    // names the field at fault, which gets the focus.
    void Calc_ButtonClick();
    // Clears the result once an input changes after a calculation.
    void MarkResultStale();
    void Enamel_ComboBoxChange();
    void FormerMaterial_ComboBoxChange();
    void LengthUnit_ComboBoxChange();
    void RadioButtonsClick();

    // Fills the design page with the winding's fields of a found design (the
    // turns left to the design, for the wanted inductance at the pitch
    // given), shows the page and calculates.
    void CalculateDesign(const sheet::Fields& design);

private:
    // The design page's fields as the sheet reads them.
    sheet::Fields DesignFields() const;
    // The control of a field of the sheet; nullptr for none.
    QWidget* FieldWidget(std::string_view field) const;

    std::unique_ptr<Ui::TWindingForm> ui;
};

#pragma once
// The winding design window: a round former of some material, a wire and a
// pitch, with the turns or a wanted inductance (or both, for the pitch), at a
// working frequency and as the coil is mounted; inputs on the left, the
// coil's figures on the right in one block the user can select and copy, its
// warnings beneath.

#include <memory>
#include <optional>

#include <QWidget>

#include "Fields.h"
#include "WindingSheet.h"

class TWindingPlotPage;
class WindingDesignCommands;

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

    // Fills the design page with a design's fields (as DesignFields gives
    // them) and mode; the fields it does not hold are emptied.
    void SetDesignFields(const sheet::Fields& fields, sheet::WindingMode mode);
    // The design page's file, print and copy commands (WindingDesignCommands.h).
    WindingDesignCommands* DesignCommands() const { return designCommands_; }

private:
    // The design file's part of the page (WindingFrmDesign.cpp).
    void AddDesignCommands();
    sheet::WindingMode DesignMode() const;
    // Calculates as the button does; the answer when the result is shown.
    std::optional<sheet::WindingAnswer> CalculatedDesign();

    // The design page's fields as the sheet reads them.
    sheet::Fields DesignFields() const;
    // The control of a field of the sheet; nullptr for none.
    QWidget* FieldWidget(sheet::Field field) const;

    std::unique_ptr<Ui::TWindingForm> ui;
    WindingDesignCommands* designCommands_ = nullptr;
    TWindingPlotPage* plotPage_ = nullptr;
};

#pragma once
// The LC resonance window: f = 1 / (2π √(LC)) solved for the frequency, the
// capacitance or the inductance, one tab each.

#include <memory>

#include <QWidget>

#include "FieldRules.h"
#include "Sheet.h"

class QComboBox;
class QLineEdit;
class QShowEvent;
class QTabWidget;
namespace Ui {
class TLCTankCircuitForm;
}

class TLCTankCircuitForm : public QWidget {
    Q_OBJECT
public:
    // A top-level window owned by the main window (no task-bar entry).
    explicit TLCTankCircuitForm(QWidget* owner);
    ~TLCTankCircuitForm() override;

    QTabWidget* PageControl() const;

    // Event handlers. None of them catches an error: what fails goes to the
    // event loop's standard report.
    void FormShow();
    void Calc_0_ButtonClick();
    void Calc_1_ButtonClick();
    void Calc_2_ButtonClick();
    void FrequencyUnit_0_ComboBoxChange();
    void CapacitanceUnit_1_ComboBoxChange();
    void InductanceUnit_2_ComboBoxChange();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // A row of a tab: a quantity's field and its unit list.
    struct Row {
        const sheet::Row& quantity;
        const QLineEdit* field;
        const QComboBox* list;
    };

    // Runs a tab's calculation from its two rows, and stores and shows its
    // result in the unit of the result's list.
    void Calculate(const sheet::Calculation& calculation, const Row& first, const Row& second,
                   const sheet::Row& result, double& stored, QLineEdit* field, QComboBox* list);
    // Stores a result and writes it in the unit of its list. The text is made
    // first, so a display that overflows changes neither the stored value nor
    // the field, and the list returns to the unit of the number shown.
    void ShowResult(double& stored, double value, QLineEdit* field, QComboBox* list, UnitKind kind);
    int& ShownUnitOf(const QComboBox* list);

    void AlignTabs();
    void SetKeyboardOrder();

    // The last results in SI units, shown again when their unit changes.
    double LastFrequency = 0;
    double LastCapacitance = 0;
    double LastInductance = 0;
    // The unit that the number in each result field is in.
    int FrequencyShownUnit = 0;
    int CapacitanceShownUnit = 0;
    int InductanceShownUnit = 0;

    std::unique_ptr<Ui::TLCTankCircuitForm> ui;
};

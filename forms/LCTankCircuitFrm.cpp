#include "LCTankCircuitFrm.h"

#include <algorithm>

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include "ErrorReport.h"
#include "SecondaryWindow.h"
#include "Typography.h"
#include "ui_LCTankCircuitFrm.h"

TLCTankCircuitForm::TLCTankCircuitForm(QWidget* owner)
    : QWidget(owner, SecondaryWindowFlags), ui(std::make_unique<Ui::TLCTankCircuitForm>())
{
    ui->setupUi(this);
    setFont(WindowFont());
    DrawTabsAsButtons(ui->PageControl1);

    FillUnitList(ui->InductanceUnit_0_ComboBox, UnitKind::Inductance);
    FillUnitList(ui->CapacitanceUnit_0_ComboBox, UnitKind::Capacitance);
    FillUnitList(ui->FrequencyUnit_0_ComboBox, UnitKind::Frequency);
    FillUnitList(ui->FrequencyUnit_1_ComboBox, UnitKind::Frequency);
    FillUnitList(ui->InductanceUnit_1_ComboBox, UnitKind::Inductance);
    FillUnitList(ui->CapacitanceUnit_1_ComboBox, UnitKind::Capacitance);
    FillUnitList(ui->FrequencyUnit_2_ComboBox, UnitKind::Frequency);
    FillUnitList(ui->CapacitanceUnit_2_ComboBox, UnitKind::Capacitance);
    FillUnitList(ui->InductanceUnit_2_ComboBox, UnitKind::Inductance);
    FrequencyShownUnit = ui->FrequencyUnit_0_ComboBox->currentIndex();
    CapacitanceShownUnit = ui->CapacitanceUnit_1_ComboBox->currentIndex();
    InductanceShownUnit = ui->InductanceUnit_2_ComboBox->currentIndex();

    AlignTabs();
    SetKeyboardOrder();
    MakeSecondaryWindow(this, 381);

    // Connected after the lists are filled, so that filling shows nothing.
    ConnectHandler(ui->Calc_0_Button, &QPushButton::clicked, this,
                   &TLCTankCircuitForm::Calc_0_ButtonClick);
    ConnectHandler(ui->Calc_1_Button, &QPushButton::clicked, this,
                   &TLCTankCircuitForm::Calc_1_ButtonClick);
    ConnectHandler(ui->Calc_2_Button, &QPushButton::clicked, this,
                   &TLCTankCircuitForm::Calc_2_ButtonClick);
    ConnectHandler(ui->FrequencyUnit_0_ComboBox, &QComboBox::currentIndexChanged, this,
                   &TLCTankCircuitForm::FrequencyUnit_0_ComboBoxChange);
    ConnectHandler(ui->CapacitanceUnit_1_ComboBox, &QComboBox::currentIndexChanged, this,
                   &TLCTankCircuitForm::CapacitanceUnit_1_ComboBoxChange);
    ConnectHandler(ui->InductanceUnit_2_ComboBox, &QComboBox::currentIndexChanged, this,
                   &TLCTankCircuitForm::InductanceUnit_2_ComboBoxChange);
}

TLCTankCircuitForm::~TLCTankCircuitForm() = default;

QTabWidget* TLCTankCircuitForm::PageControl() const { return ui->PageControl1; }

void TLCTankCircuitForm::AlignTabs()
{
    // The three tabs hold rows of the same kind: with the same column widths
    // on each, no control moves when the user turns to another tab.
    QGridLayout* const grids[] = {ui->GroupBox1Layout, ui->GroupBox2Layout, ui->GroupBox3Layout};
    int captionWidth = 0;
    int listWidth = 0;
    for (const QGridLayout* grid : grids) {
        for (QLabel* caption : grid->parentWidget()->findChildren<QLabel*>())
            captionWidth = std::max(captionWidth, caption->sizeHint().width());
        for (QComboBox* list : grid->parentWidget()->findChildren<QComboBox*>())
            listWidth = std::max(listWidth, list->sizeHint().width());
    }
    for (QGridLayout* grid : grids) {
        grid->setColumnMinimumWidth(0, captionWidth);
        grid->setColumnStretch(1, 1);
        for (QComboBox* list : grid->parentWidget()->findChildren<QComboBox*>())
            list->setFixedWidth(listWidth);
    }
}

int& TLCTankCircuitForm::ShownUnitOf(const QComboBox* list)
{
    if (list == ui->FrequencyUnit_0_ComboBox) return FrequencyShownUnit;
    if (list == ui->CapacitanceUnit_1_ComboBox) return CapacitanceShownUnit;
    return InductanceShownUnit;
}

void TLCTankCircuitForm::SetKeyboardOrder()
{
    // Within each tab: first row, second row, button, result.
    const QList<QWidget*> order{
        ui->Inductance_0_Edit,
        ui->InductanceUnit_0_ComboBox,
        ui->Capacitance_0_Edit,
        ui->CapacitanceUnit_0_ComboBox,
        ui->Calc_0_Button,
        ui->Frequency_0_Edit,
        ui->FrequencyUnit_0_ComboBox,

        ui->Frequency_1_Edit,
        ui->FrequencyUnit_1_ComboBox,
        ui->Inductance_1_Edit,
        ui->InductanceUnit_1_ComboBox,
        ui->Calc_1_Button,
        ui->Capacitance_1_Edit,
        ui->CapacitanceUnit_1_ComboBox,

        ui->Frequency_2_Edit,
        ui->FrequencyUnit_2_ComboBox,
        ui->Capacitance_2_Edit,
        ui->CapacitanceUnit_2_ComboBox,
        ui->Calc_2_Button,
        ui->Inductance_2_Edit,
        ui->InductanceUnit_2_ComboBox,
    };
    QWidget::setTabOrder(ui->PageControl1, order.front());
    for (qsizetype i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

void TLCTankCircuitForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only the hidden → visible transition, not a restore from the task bar.
    if (!event->spontaneous()) RunEventHandler([this] { FormShow(); });
}

void TLCTankCircuitForm::FormShow() { ui->PageControl1->setCurrentIndex(0); }

void TLCTankCircuitForm::ShowResult(double& stored, double value, QLineEdit* field, QComboBox* list,
                                    UnitKind kind)
{
    DisplayInSelectedUnit(list, ShownUnitOf(list), [&] {
        const QString text = ResultText(value, list, kind);
        stored = value;
        WriteResult(field, text);
    });
}

// Nothing is caught here (the sheet says so for the LC window): what fails
// goes on to the event loop's report.
void TLCTankCircuitForm::Calculate(const sheet::Calculation& calculation, const Row& first,
                                   const Row& second, const sheet::Row& result, double& stored,
                                   QLineEdit* field, QComboBox* list)
{
    RunCalculation(calculation.catching, [&] {
        sheet::Fields fields;
        for (const Row& row : {first, second}) {
            SetField(fields, row.quantity.name, row.field);
            SetUnit(fields, row.quantity.unit, row.list);
        }
        SetUnit(fields, result.unit, list);
        DisplayInSelectedUnit(list, ShownUnitOf(list), [&] {
            sheet::Context context;
            const sheet::Answer answer = calculation(fields, context);
            stored = answer.value;
            WriteResult(field, answer.text);
        });
    });
}

void TLCTankCircuitForm::Calc_0_ButtonClick()
{
    Calculate(sheet::lcFrequency,
              {sheet::inductanceRow, ui->Inductance_0_Edit, ui->InductanceUnit_0_ComboBox},
              {sheet::capacitanceRow, ui->Capacitance_0_Edit, ui->CapacitanceUnit_0_ComboBox},
              sheet::frequencyRow, LastFrequency, ui->Frequency_0_Edit,
              ui->FrequencyUnit_0_ComboBox);
}

void TLCTankCircuitForm::Calc_1_ButtonClick()
{
    Calculate(sheet::lcCapacitance,
              {sheet::frequencyRow, ui->Frequency_1_Edit, ui->FrequencyUnit_1_ComboBox},
              {sheet::inductanceRow, ui->Inductance_1_Edit, ui->InductanceUnit_1_ComboBox},
              sheet::capacitanceRow, LastCapacitance, ui->Capacitance_1_Edit,
              ui->CapacitanceUnit_1_ComboBox);
}

void TLCTankCircuitForm::Calc_2_ButtonClick()
{
    Calculate(sheet::lcInductance,
              {sheet::frequencyRow, ui->Frequency_2_Edit, ui->FrequencyUnit_2_ComboBox},
              {sheet::capacitanceRow, ui->Capacitance_2_Edit, ui->CapacitanceUnit_2_ComboBox},
              sheet::inductanceRow, LastInductance, ui->Inductance_2_Edit,
              ui->InductanceUnit_2_ComboBox);
}

void TLCTankCircuitForm::FrequencyUnit_0_ComboBoxChange()
{
    ShowResult(LastFrequency, LastFrequency, ui->Frequency_0_Edit, ui->FrequencyUnit_0_ComboBox,
               UnitKind::Frequency);
}

void TLCTankCircuitForm::CapacitanceUnit_1_ComboBoxChange()
{
    ShowResult(LastCapacitance, LastCapacitance, ui->Capacitance_1_Edit,
               ui->CapacitanceUnit_1_ComboBox, UnitKind::Capacitance);
}

void TLCTankCircuitForm::InductanceUnit_2_ComboBoxChange()
{
    ShowResult(LastInductance, LastInductance, ui->Inductance_2_Edit, ui->InductanceUnit_2_ComboBox,
               UnitKind::Inductance);
}

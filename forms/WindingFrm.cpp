#include "WindingFrm.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ErrorReport.h"
#include "FieldRules.h"
#include "SecondaryWindow.h"
#include "Typography.h"
#include "UnitListAccessibility.h"
#include "WindingSheet.h"
#include "ui_WindingFrm.h"

namespace {

// The enamel list's entries and what the sheet reads for each; the last
// entry has the overall diameter typed.
const struct {
    const char* text;
    std::u16string_view field;
} enamels[] = {
    {QT_TRANSLATE_NOOP("TWindingForm", "なし (裸線)"), u"none"},
    {QT_TRANSLATE_NOOP("TWindingForm", "1種"), u"grade1"},
    {QT_TRANSLATE_NOOP("TWindingForm", "2種"), u"grade2"},
    {QT_TRANSLATE_NOOP("TWindingForm", "3種"), u"grade3"},
    {QT_TRANSLATE_NOOP("TWindingForm", "外径を入力"), u""},
};
constexpr int typedOverall = 4;

}  // namespace

TWindingForm::TWindingForm(QWidget* owner)
    : QWidget(owner, SecondaryWindowFlags), ui(std::make_unique<Ui::TWindingForm>())
{
    ui->setupUi(this);
    setFont(WindowFont());

    for (const auto& enamel : enamels) ui->Enamel_ComboBox->addItem(tr(enamel.text));
    ui->Enamel_ComboBox->setCurrentIndex(1);
    NameUnitList(ui->Enamel_ComboBox, tr("エナメルの種別"));
    FillUnitList(ui->InductanceUnit_ComboBox, UnitKind::Inductance);
    FillUnitList(ui->FrequencyUnit_ComboBox, UnitKind::Frequency);
    ui->Temperature_Edit->setText(QStringLiteral("20"));
    // Read-only, and selectable by mouse and keyboard for copying.
    ui->Result_PlainTextEdit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    ui->Result_PlainTextEdit->setTabChangesFocus(true);
    ui->Result_PlainTextEdit->setFixedHeight(ui->Result_PlainTextEdit->fontMetrics().lineSpacing() * 17 +
                                            2 * ui->Result_PlainTextEdit->frameWidth() + 8);
    // Room for the warnings a coil can have at once, so that the window keeps its size.
    ui->Warning_Label->setMinimumHeight(ui->Warning_Label->fontMetrics().lineSpacing() * 6);
    ui->Warning_Label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Enamel_ComboBoxChange();
    RadioButtonsClick();

    MakeSecondaryWindow(this, 420);

    ConnectHandler(ui->Calc_Button, &QPushButton::clicked, this, &TWindingForm::Calc_ButtonClick);
    ConnectHandler(ui->Enamel_ComboBox, &QComboBox::currentIndexChanged, this,
                   &TWindingForm::Enamel_ComboBoxChange);
    ConnectHandler(ui->Turns_RadioButton, &QRadioButton::toggled, this, &TWindingForm::RadioButtonsClick);
}

void TWindingForm::Enamel_ComboBoxChange()
{
    ui->WireOuter_Edit->setEnabled(ui->Enamel_ComboBox->currentIndex() == typedOverall);
}

void TWindingForm::RadioButtonsClick()
{
    const bool turns = ui->Turns_RadioButton->isChecked();
    ui->Turns_Edit->setEnabled(turns);
    ui->Inductance_Edit->setEnabled(!turns);
    ui->InductanceUnit_ComboBox->setEnabled(!turns);
}

// The whole result is made before anything is shown, so a calculation that
// fails leaves the last result and its warnings in view.
TWindingForm::~TWindingForm() = default;

void TWindingForm::Calc_ButtonClick()
{
    RunCalculation(reports::Catching::Handler, [&] {
        sheet::Fields fields;
        SetField(fields, "former", ui->Former_Edit);
        SetField(fields, "wire", ui->Wire_Edit);
        const int enamel = ui->Enamel_ComboBox->currentIndex();
        if (enamel == typedOverall)
            SetField(fields, "wire-outer", ui->WireOuter_Edit);
        else
            fields.Set("enamel", std::u16string(enamels[enamel < 0 ? 1 : enamel].field));
        if (ui->Turns_RadioButton->isChecked()) {
            SetField(fields, "turns", ui->Turns_Edit);
        } else {
            SetField(fields, "inductance", ui->Inductance_Edit);
            SetUnit(fields, "inductance-unit", ui->InductanceUnit_ComboBox);
        }
        SetField(fields, "pitch", ui->Pitch_Edit);
        SetField(fields, "frequency", ui->Frequency_Edit);
        SetUnit(fields, "frequency-unit", ui->FrequencyUnit_ComboBox);
        SetField(fields, "temperature", ui->Temperature_Edit);

        const sheet::WindingAnswer answer = sheet::Winding(fields);
        const QString block = QString::fromStdU16String(sheet::WindingBlock(answer));
        QString warnings;
        for (const std::string& warning : sheet::WindingWarnings(answer))
            warnings += (warnings.isEmpty() ? QString() : QStringLiteral("\n")) +
                        tr("※ %1").arg(QString::fromStdString(warning));
        ui->Result_PlainTextEdit->setPlainText(block);
        ui->Warning_Label->setText(warnings);
    });
}

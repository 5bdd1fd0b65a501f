#include "ToolPages.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ErrorReport.h"
#include "FieldColour.h"
#include "FieldRules.h"
#include "WindowFrame.h"

namespace {

enum class Quantity { Dimension, Length, Turns, Pitch };

// How one quantity appears in a row: its caption, its unit and its controls.
struct QuantityRow {
    QString caption;
    QString spokenName;  // for a screen reader, where no label names the field
    QString unit;
    QString name;        // object names: "<name>_<n>_Edit", "<name>_<n>_RadioButton"
    QLineEdit* ToolPage::*field;
    QRadioButton* ToolPage::*choice;
};

QuantityRow RowOf(Quantity quantity, const ToolPageTexts& texts)
{
    switch (quantity) {
    case Quantity::Dimension:
        return {texts.dimensionCaption, QString(), QStringLiteral("mm"), texts.dimensionName,
                &ToolPage::Dimension, nullptr};
    case Quantity::Length:
        return {QStringLiteral("長さ(&L):"), QStringLiteral("長さ"), QStringLiteral("mm"),
                QStringLiteral("Length"), &ToolPage::Length, nullptr};
    case Quantity::Turns:
        return {QStringLiteral("巻き数(&T):"), QStringLiteral("巻き数"), QStringLiteral("回"),
                QStringLiteral("Turns"), &ToolPage::Turns, &ToolPage::TurnsChoice};
    case Quantity::Pitch:
        return {QStringLiteral("ピッチ(&P):"), QStringLiteral("ピッチ"), QStringLiteral("mm"),
                QStringLiteral("Pitch"), &ToolPage::Pitch, &ToolPage::PitchChoice};
    }
    // A quantity added to the enumeration but not here: a row without a field
    // would be dereferenced as a null member later, far from the cause.
    throw std::logic_error("RowOf: no row for quantity " + std::to_string(int(quantity)));
}

// What each tab is given besides the inductance, and what it finds.
struct PageShape {
    std::vector<Quantity> given;
    bool choosesTurnsOrPitch;
    Quantity sought;
};

const std::array<PageShape, 4>& PageShapes()
{
    static const std::array<PageShape, 4> shapes{{
        {{Quantity::Dimension, Quantity::Length}, false, Quantity::Turns},
        {{Quantity::Dimension, Quantity::Length}, false, Quantity::Pitch},
        {{Quantity::Dimension}, true, Quantity::Length},
        {{Quantity::Length}, true, Quantity::Dimension},
    }};
    return shapes;
}

QString ControlName(const QString& stem, int index, const char* kind)
{
    return QStringLiteral("%1_%2_%3").arg(stem).arg(index).arg(QLatin1String(kind));
}

QLabel* PlainLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLineEdit* NewField(const QString& name, QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    return field;
}

// Qt makes only the checked choice of a group a tab stop, and takes the stop
// away from the others whenever a choice is checked or focused. Here every
// choice stays a tab stop, so the user can reach each one with the Tab key.
class ChoiceButton final : public QRadioButton {
public:
    ChoiceButton(const QString& text, QWidget* parent) : QRadioButton(text, parent)
    {
        ConnectHandler(this, &QRadioButton::toggled, this, &ChoiceButton::KeepTabStops);
    }

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        QRadioButton::focusInEvent(event);
        KeepTabStops();
    }

private:
    void KeepTabStops()
    {
        for (QRadioButton* choice :
             parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
            choice->setFocusPolicy(Qt::StrongFocus);
    }
};

// Rows of a grid: caption, field, unit. A caption is a label that focuses its
// field, or a choice when the tab chooses between turns and pitch.
class RowGrid {
public:
    RowGrid(QGridLayout* grid, QWidget* parent) : grid_(grid), parent_(parent) {}

    QLineEdit* AddLabelledRow(const QuantityRow& row, int index)
    {
        QLineEdit* field = NewField(ControlName(row.name, index, "Edit"), parent_);
        QLabel* caption = PlainLabel(row.caption, parent_);
        caption->setBuddy(field);
        AddRow(caption, field, row.unit);
        return field;
    }

    std::pair<QRadioButton*, QLineEdit*> AddChoiceRow(const QuantityRow& row, int index)
    {
        QRadioButton* choice = new ChoiceButton(row.caption, parent_);
        choice->setObjectName(ControlName(row.name, index, "RadioButton"));
        QLineEdit* field = NewField(ControlName(row.name, index, "Edit"), parent_);
        field->setAccessibleName(row.spokenName);
        AddRow(choice, field, row.unit);
        return {choice, field};
    }

    void AddRow(QWidget* caption, QWidget* field, const QString& unit)
    {
        const int line = grid_->rowCount();
        grid_->addWidget(caption, line, 0);
        grid_->addWidget(field, line, 1);
        grid_->addWidget(PlainLabel(unit, parent_), line, 2);
    }

private:
    QGridLayout* grid_;
    QWidget* parent_;
};

// The result row below the group box lines up with the input rows inside it.
void AlignResultRow(const QGroupBox* group, QGridLayout* inputs, QGridLayout* result)
{
    int captionWidth = 0;
    for (const QGridLayout* grid : {inputs, result})
        for (int row = 0; row < grid->rowCount(); ++row)
            if (QLayoutItem* caption = grid->itemAtPosition(row, 0))
                captionWidth = std::max(captionWidth, caption->sizeHint().width());
    inputs->setColumnMinimumWidth(0, captionWidth);
    result->setColumnMinimumWidth(0, captionWidth);
    result->setHorizontalSpacing(inputs->horizontalSpacing());

    int left = 0, top = 0, right = 0, bottom = 0;
    inputs->getContentsMargins(&left, &top, &right, &bottom);
    const QMargins frame = group->contentsMargins();
    result->setContentsMargins(frame.left() + left, 0, frame.right() + right, 0);
}

ToolPage BuildPage(QWidget* sheet, int index, const PageShape& shape, const ToolPageTexts& texts)
{
    ToolPage page;
    auto* column = new QVBoxLayout(sheet);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(10);

    column->addWidget(PlainLabel(texts.descriptions[std::size_t(index)], sheet));

    auto* group = new QGroupBox(QStringLiteral("入力項目"), sheet);
    auto* inputs = new QGridLayout(group);
    inputs->setColumnStretch(1, 1);
    inputs->setColumnMinimumWidth(2, 64);
    column->addWidget(group);

    // The unit list stands under its own caption, beside the inductance field.
    // The caption focuses nothing, yet shows its letter like the other captions.
    auto* unitCaption = new QLabel(QStringLiteral("単位(<u>U</u>):"), group);
    unitCaption->setTextFormat(Qt::RichText);
    inputs->addWidget(unitCaption, 0, 2);
    page.Inductance = NewField(ControlName(QStringLiteral("Inductance"), index, "Edit"), group);
    QLabel* inductanceCaption = PlainLabel(QStringLiteral("インダクタンス(&I):"), group);
    inductanceCaption->setBuddy(page.Inductance);
    page.Unit = new QComboBox(group);
    page.Unit->setObjectName(ControlName(QStringLiteral("Unit"), index, "ComboBox"));
    page.Unit->setAccessibleName(QStringLiteral("単位"));
    FillUnitList(page.Unit, UnitKind::Inductance);
    inputs->addWidget(inductanceCaption, 1, 0);
    inputs->addWidget(page.Inductance, 1, 1);
    inputs->addWidget(page.Unit, 1, 2);

    RowGrid inputRows(inputs, group);
    std::vector<QWidget*> keyboardOrder{page.Inductance, page.Unit};
    for (Quantity quantity : shape.given) {
        const QuantityRow row = RowOf(quantity, texts);
        page.*row.field = inputRows.AddLabelledRow(row, index);
        keyboardOrder.push_back(page.*row.field);
    }
    if (shape.choosesTurnsOrPitch) {
        for (Quantity quantity : {Quantity::Turns, Quantity::Pitch}) {
            const QuantityRow row = RowOf(quantity, texts);
            const auto [choice, field] = inputRows.AddChoiceRow(row, index);
            page.*row.choice = choice;
            page.*row.field = field;
            keyboardOrder.push_back(choice);
            keyboardOrder.push_back(field);
        }
    }

    page.Calc = new QPushButton(QStringLiteral("計算(&C)"), sheet);
    page.Calc->setObjectName(ControlName(QStringLiteral("Calc"), index, "Button"));
    page.Calc->setAutoDefault(false);
    column->addWidget(page.Calc, 0, Qt::AlignRight);
    keyboardOrder.push_back(page.Calc);

    auto* resultGrid = new QGridLayout;
    resultGrid->setColumnStretch(1, 1);
    resultGrid->setColumnMinimumWidth(2, 64);
    column->addLayout(resultGrid);
    RowGrid resultRow(resultGrid, sheet);
    const QuantityRow sought = RowOf(shape.sought, texts);
    page.*sought.field = resultRow.AddLabelledRow(sought, index);
    keyboardOrder.push_back(page.*sought.field);

    column->addStretch(1);
    AlignResultRow(group, inputs, resultGrid);

    for (std::size_t i = 1; i < keyboardOrder.size(); ++i)
        QWidget::setTabOrder(keyboardOrder[i - 1], keyboardOrder[i]);
    return page;
}

}  // namespace

std::array<ToolPage, 4> BuildToolPages(QTabWidget* pageControl, const ToolPageTexts& texts)
{
    DrawTabsAsButtons(pageControl);

    std::array<ToolPage, 4> pages;
    for (int index = 0; index < 4; ++index)
        pages[std::size_t(index)] = BuildPage(pageControl->widget(index), index,
                                              PageShapes()[std::size_t(index)], texts);
    return pages;
}

double ReadInductance(const QLineEdit* field, const QComboBox* list)
{
    return ReadWithUnit(field, list, UnitKind::Inductance);
}

void ShowChosenField(const ToolPage& page)
{
    SetFieldEnabled(page.Turns, page.TurnsChoice->isChecked());
    SetFieldEnabled(page.Pitch, page.PitchChoice->isChecked());
}

bool CheckChoice(QRadioButton* choice)
{
    if (choice->isChecked()) return false;
    choice->setChecked(true);
    return true;
}

// The winding window: opened from the Tools menu, one calculation shown as a
// selectable block with its warnings in the window, a refused input in a
// message box that leaves the last result in view. Expected values: the
// worked example of docs/winding-methods.md (tools/winding_reference.py).
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "StoredPictures.h"
#include "WindingWindowTesting.h"

namespace mainfrm_test {
namespace {

class WindingWindow : public WindingWindowTest {
protected:
    // The worked example: 10 µH on 20 mm, 0.8 mm wire of 0.86 mm overall, 7 MHz.
    void EnterTheWorkedExample() const
    {
        WindingForm->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(WindingForm));
        TypeIn("Former_Edit", "20");
        TypeIn("Wire_Edit", "0.8");
        In<QComboBox>("Enamel_ComboBox")->setCurrentIndex(4);  // the overall diameter typed
        TypeIn("WireOuter_Edit", "0.86");
        QTest::mouseClick(In<QRadioButton>("Inductance_RadioButton"), Qt::LeftButton);
        TypeIn("Inductance_Edit", "10");
        TypeIn("Frequency_Edit", "7");
        In<QComboBox>("FrequencyUnit_ComboBox")->setCurrentIndex(2);  // MHz
        TypeIn("Pitch_Edit", "");
        TypeIn("Temperature_Edit", "20");
    }
};

TEST_F(WindingWindow, TheToolsMenuOpensItByItsOwnLetter)
{
    EXPECT_EQ(WindingForm->windowTitle(), QStringLiteral("巻線設計"));
    EXPECT_EQ(WindingForm->parentWidget(), window.get());
    EXPECT_FALSE(WindingForm->isVisible());
    QMenuBar* bar = window->menuBar();
    QAction* tools = bar->actions().at(1);
    // The letter is the entry's alone in the menu.
    int withW = 0;
    for (const QAction* entry : tools->menu()->actions())
        withW += entry->text().contains(QStringLiteral("(&W)"));
    EXPECT_EQ(withW, 1);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(tools).center());
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_EQ(popup, tools->menu());
    QTest::keyClick(popup, Qt::Key_W);
    EXPECT_TRUE(WindingForm->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(WindingForm));
    ASSERT_NE(WindingForm->windowHandle(), nullptr);
    EXPECT_EQ(WindingForm->windowHandle()->transientParent(), window->windowHandle());
}

TEST_F(WindingWindow, ShowsTheCoilAsACopyableBlockAndItsWarnings)
{
    EnterTheWorkedExample();
    const auto shown =
        MessagesShownBy([&] { QTest::mouseClick(In<QPushButton>("Calc_Button"), Qt::LeftButton); });
    EXPECT_TRUE(shown.empty());
    const QPlainTextEdit* block = In<QPlainTextEdit>("Result_PlainTextEdit");
    EXPECT_TRUE(block->isReadOnly());
    EXPECT_TRUE(block->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard));
    const QString text = block->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("巻数: 29 回\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("巻数 (実数解): 28.526 回\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("インダクタンス: 10.215 μH\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\nQ: "))) << text.toStdString();
    // A free coil unless told otherwise: its resonance first, the grounded one after.
    const qsizetype free =
        text.indexOf(QStringLiteral("自己共振周波数 (両端を回路に接続, Knight): "));
    const qsizetype grounded =
        text.indexOf(QStringLiteral("自己共振周波数 (一端を接地, Medhurst): 50.621 MHz"));
    EXPECT_GE(free, 0) << text.toStdString();
    EXPECT_GT(grounded, free) << text.toStdString();
    EXPECT_TRUE(In<QLabel>("Warning_Label")->text().isEmpty());

    // Grounded, and at 20 MHz: above a third of its resonance, with a warning.
    In<QComboBox>("Mounting_ComboBox")->setCurrentIndex(1);
    TypeIn("Frequency_Edit", "20");
    QTest::mouseClick(In<QPushButton>("Calc_Button"), Qt::LeftButton);
    const QString grounded20 = block->toPlainText();
    EXPECT_LT(grounded20.indexOf(QStringLiteral("(一端を接地, Medhurst)")),
              grounded20.indexOf(QStringLiteral("(両端を回路に接続, Knight)")));
    EXPECT_TRUE(In<QLabel>("Warning_Label")->text().contains(QStringLiteral("3 分の 1")));
}

// The former's material and a typed permittivity reach the self-capacitance;
// whole turns with an inductance give the pitch, with the pitch field off.
TEST_F(WindingWindow, TheFormerAndTheWholeTurnPitchDesign)
{
    EnterTheWorkedExample();
    QComboBox* material = In<QComboBox>("FormerMaterial_ComboBox");
    EXPECT_FALSE(In<QLineEdit>("Permittivity_Edit")->isEnabled());
    const auto capacitanceWith = [&] {
        QTest::mouseClick(In<QPushButton>("Calc_Button"), Qt::LeftButton);
        const QString text = In<QPlainTextEdit>("Result_PlainTextEdit")->toPlainText();
        const qsizetype at = text.indexOf(QStringLiteral("自己容量 (Knight): "));
        return text.mid(at, text.indexOf(u'\n', at) - at);
    };
    const QString air = capacitanceWith();
    material->setCurrentIndex(1);  // PTFE
    const QString ptfe = capacitanceWith();
    material->setCurrentIndex(4);  // typed
    EXPECT_TRUE(In<QLineEdit>("Permittivity_Edit")->isEnabled());
    TypeIn("Permittivity_Edit", "2.1");
    EXPECT_EQ(capacitanceWith(), ptfe);
    EXPECT_NE(ptfe, air);

    QTest::mouseClick(In<QRadioButton>("PitchDesign_RadioButton"), Qt::LeftButton);
    EXPECT_FALSE(In<QLineEdit>("Pitch_Edit")->isEnabled());
    EXPECT_TRUE(In<QLineEdit>("Turns_Edit")->isEnabled());
    EXPECT_TRUE(In<QLineEdit>("Inductance_Edit")->isEnabled());
    TypeIn("Turns_Edit", "35");
    const auto shown =
        MessagesShownBy([&] { QTest::mouseClick(In<QPushButton>("Calc_Button"), Qt::LeftButton); });
    EXPECT_TRUE(shown.empty());
    const QString text = In<QPlainTextEdit>("Result_PlainTextEdit")->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("巻数: 35 回\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("インダクタンス: 10 μH\n"))) << text.toStdString();
}

// A refused input is named in the message and gets the focus with its text
// selected; a changed input clears the result of the inputs before; Enter in
// a field calculates.
TEST_F(WindingWindow, ARefusedInputIsNamedAndFocusedAndAChangedInputClearsTheResult)
{
    const struct {
        const char* field;
        QString text;
        std::string message;  // a part of it
    } cases[] = {
        {"Former_Edit", QStringLiteral("x"), "ボビンの直径: 入力項目に有効な数値以外"},
        {"Pitch_Edit", QStringLiteral("0.5"), "ピッチ: ピッチが線の仕上がり外径より小さい"},
        {"Wire_Edit", QStringLiteral("awg99"), "線径: AWG"},
        {"Temperature_Edit", QStringLiteral("1e6"), "線の温度: 銅の抵抗率"},
        {"Frequency_Edit", QStringLiteral("1e-320"), "使用周波数: 浮動小数点数のアンダーフロー"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        EnterTheWorkedExample();
        const auto none = MessagesShownBy(
            [&] { QTest::keyClick(In<QLineEdit>("Frequency_Edit"), Qt::Key_Return); });
        EXPECT_TRUE(none.empty());  // Enter calculates
        ASSERT_FALSE(In<QPlainTextEdit>("Result_PlainTextEdit")->toPlainText().isEmpty());
        TypeIn(c.field, c.text);
        EXPECT_TRUE(In<QPlainTextEdit>("Result_PlainTextEdit")->toPlainText().isEmpty());
        const auto shown = MessagesShownBy(
            [&] { QTest::mouseClick(In<QPushButton>("Calc_Button"), Qt::LeftButton); });
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown.front().text.toStdString().rfind(c.message, 0), 0u)
            << shown.front().text.toStdString();
        QLineEdit* field = In<QLineEdit>(c.field);
        EXPECT_EQ(WindingForm->focusWidget(), field);
        EXPECT_EQ(field->selectedText(), c.text);
        EXPECT_TRUE(In<QPlainTextEdit>("Result_PlainTextEdit")->toPlainText().isEmpty());
        EXPECT_TRUE(In<QLabel>("Warning_Label")->text().isEmpty());
    }
}

TEST_F(WindingWindow, UnitListsAndFieldsAreNamedForScreenReaders)
{
    for (const char* list :
         {"InductanceUnit_ComboBox", "FrequencyUnit_ComboBox", "Enamel_ComboBox",
          "FormerMaterial_ComboBox", "Mounting_ComboBox", "LengthUnit_ComboBox"}) {
        EXPECT_FALSE(In<QComboBox>(list)->accessibleName().isEmpty()) << list;
        EXPECT_FALSE(In<QComboBox>(list)->isEditable()) << list;
    }
    for (const QLineEdit* field : WindingForm->findChildren<QLineEdit*>())
        EXPECT_FALSE(field->accessibleName().isEmpty()) << field->objectName().toStdString();
    EXPECT_EQ(In<QLabel>("FormerLabel")->buddy(), In<QLineEdit>("Former_Edit"));
    EXPECT_EQ(In<QLabel>("LengthUnitLabel")->buddy(), In<QComboBox>("LengthUnit_ComboBox"));
    EXPECT_FALSE(In<QLabel>("Diagram_Image")->accessibleName().isEmpty());
}

// Beside the inputs, the diagram of what they mean, as stored for the
// language in use, whole.
TEST_F(WindingWindow, ShowsTheWindingDiagramWhole)
{
    WindingForm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(WindingForm));
    const QLabel* diagram = In<QLabel>("Diagram_Image");
    const QPixmap stored = StoredWindingDiagram();
    ASSERT_FALSE(stored.isNull());
    EXPECT_EQ(diagram->pixmap().toImage(), stored.toImage());
    EXPECT_GE(diagram->width(), stored.width());
    EXPECT_GE(diagram->height(), stored.height());
    EXPECT_TRUE(diagram->isVisible());
}

// One list of length units for every length field and the result's lengths:
// the unit captions follow it, and the coil typed in inches is the coil typed
// in millimetres (1 in on 0.03 in wire of 0.032 in overall, close-wound with
// 20 turns: D = 1.032 in, l = 0.64 in). A change of the unit clears the result.
TEST_F(WindingWindow, OneLengthUnitForEveryLengthFieldAndTheResult)
{
    WindingForm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(WindingForm));
    QComboBox* unit = In<QComboBox>("LengthUnit_ComboBox");
    ASSERT_EQ(unit->count(), 3);
    EXPECT_EQ(unit->itemText(0), QStringLiteral("mm"));
    EXPECT_EQ(unit->itemText(1), QStringLiteral("in"));
    EXPECT_EQ(unit->itemText(2), QStringLiteral("mil"));
    EXPECT_EQ(unit->currentIndex(), 0);
    const char* const captions[] = {"FormerUnitLabel", "WireOuterUnitLabel", "PitchUnitLabel"};
    const QRect former = In<QLineEdit>("Former_Edit")->geometry();
    const auto design = [&](int entry, const char* formerText, const char* wire,
                            const char* outer) {
        unit->setCurrentIndex(entry);
        TypeIn("Former_Edit", formerText);
        TypeIn("Wire_Edit", wire);
        In<QComboBox>("Enamel_ComboBox")->setCurrentIndex(4);  // the overall diameter typed
        TypeIn("WireOuter_Edit", outer);
        QTest::mouseClick(In<QRadioButton>("Turns_RadioButton"), Qt::LeftButton);
        TypeIn("Turns_Edit", "20");
        TypeIn("Pitch_Edit", "");
        TypeIn("Frequency_Edit", "7");
        In<QComboBox>("FrequencyUnit_ComboBox")->setCurrentIndex(2);  // MHz
        const auto shown = MessagesShownBy(
            [&] { QTest::mouseClick(In<QPushButton>("Calc_Button"), Qt::LeftButton); });
        EXPECT_TRUE(shown.empty());
        return In<QPlainTextEdit>("Result_PlainTextEdit")->toPlainText();
    };
    const QString millimetres = design(0, "25.4", "0.762", "0.8128");
    const QString inches = design(1, "1", "0.03", "0.032");
    for (const char* caption : captions)
        EXPECT_EQ(In<QLabel>(caption)->text(), QStringLiteral("in")) << caption;
    EXPECT_EQ(In<QLabel>("WireUnitLabel")->text(), QStringLiteral("in / awg24"));
    EXPECT_EQ(In<QLineEdit>("Former_Edit")->geometry(), former) << "the fields stay where they are";
    for (const char* line : {"線の外径: 0.032 in\n", "ピッチ: 0.032 in\n", "巻線の径 D: 1.032 in\n",
                             "巻線の長さ l: 0.64 in\n"})
        EXPECT_TRUE(inches.contains(QString::fromUtf8(line))) << line << inches.toStdString();
    EXPECT_FALSE(inches.contains(QStringLiteral(" mm\n"))) << inches.toStdString();
    EXPECT_TRUE(millimetres.contains(QStringLiteral("巻線の長さ l: 16.256 mm\n")))
        << millimetres.toStdString();
    // The lines without a length are the same.
    const auto inductance = [](const QString& block) {
        const qsizetype at = block.indexOf(QStringLiteral("インダクタンス: "));
        return block.mid(at, block.indexOf(u'\n', at) - at);
    };
    EXPECT_EQ(inductance(inches), inductance(millimetres));
    EXPECT_FALSE(inductance(inches).isEmpty());

    const QString mils = design(2, "1000", "30", "32");
    EXPECT_TRUE(mils.contains(QStringLiteral("巻線の長さ l: 640 mil\n"))) << mils.toStdString();
    EXPECT_EQ(In<QLabel>("WireUnitLabel")->text(), QStringLiteral("mil / awg24"));
    EXPECT_EQ(In<QLineEdit>("Former_Edit")->geometry(), former);
    unit->setCurrentIndex(0);
    EXPECT_TRUE(In<QPlainTextEdit>("Result_PlainTextEdit")->toPlainText().isEmpty());
    for (const char* caption : captions)
        EXPECT_EQ(In<QLabel>(caption)->text(), QStringLiteral("mm")) << caption;
}

// A design the search found comes in millimetres, its lengths' unit: the
// design page turns its length list to mm to calculate it, whatever it was.
TEST_F(WindingWindow, ADesignTakenFromTheSearchIsInMillimetres)
{
    WindingForm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(WindingForm));
    In<QComboBox>("LengthUnit_ComboBox")->setCurrentIndex(1);  // in
    sheet::Fields found;
    found.Set(sheet::Field::former, u"20");
    found.Set(sheet::Field::wire, u"awg24");
    found.Set(sheet::Field::enamel, u"grade1");
    found.Set(sheet::Field::inductance, u"2");
    found.SetUnit(sheet::Field::inductanceUnit, 1);  // μH
    found.Set(sheet::Field::pitch, u"0.6");
    found.Set(sheet::Field::frequency, u"7");
    found.SetUnit(sheet::Field::frequencyUnit, 2);  // MHz
    const auto shown = MessagesShownBy([&] { WindingForm->CalculateDesign(found); });
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(In<QComboBox>("LengthUnit_ComboBox")->currentIndex(), 0);
    EXPECT_EQ(In<QLabel>("FormerUnitLabel")->text(), QStringLiteral("mm"));
    const QString text = In<QPlainTextEdit>("Result_PlainTextEdit")->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("ピッチ: 0.6 mm\n"))) << text.toStdString();
}

// The unit list comes after the last input in the Tab order, before the
// button, and its own letter (Alt+U) puts the focus there.
TEST_F(WindingWindow, TheLengthUnitListComesAfterTheInputsAndHasItsLetter)
{
    WindingForm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(WindingForm));
    QComboBox* mounting = In<QComboBox>("Mounting_ComboBox");
    mounting->setFocus();
    QTest::keyClick(mounting, Qt::Key_Tab);
    EXPECT_EQ(WindingForm->focusWidget(), In<QComboBox>("LengthUnit_ComboBox"));
    QTest::keyClick(WindingForm->focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(WindingForm->focusWidget(), In<QPushButton>("Calc_Button"));
    EXPECT_TRUE(In<QLabel>("LengthUnitLabel")->text().contains(QStringLiteral("(&U)")));
    QTest::keyClick(WindingForm, Qt::Key_U, Qt::AltModifier);
    EXPECT_EQ(WindingForm->focusWidget(), In<QComboBox>("LengthUnit_ComboBox"));
}

}  // namespace
}  // namespace mainfrm_test

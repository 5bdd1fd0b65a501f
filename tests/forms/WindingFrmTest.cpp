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
    for (const QAction* entry : tools->menu()->actions()) withW += entry->text().contains(QStringLiteral("(&W)"));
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
    const auto shown = MessagesShownBy([&] { QTest::mouseClick(In<QPushButton>("Calc_Button"), Qt::LeftButton); });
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
    const qsizetype free = text.indexOf(QStringLiteral("自己共振周波数 (両端を回路に接続, Knight): "));
    const qsizetype grounded = text.indexOf(QStringLiteral("自己共振周波数 (一端を接地, Medhurst): 50.621 MHz"));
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
    const auto shown = MessagesShownBy([&] { QTest::mouseClick(In<QPushButton>("Calc_Button"), Qt::LeftButton); });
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
        const auto none = MessagesShownBy([&] { QTest::keyClick(In<QLineEdit>("Frequency_Edit"), Qt::Key_Return); });
        EXPECT_TRUE(none.empty());  // Enter calculates
        ASSERT_FALSE(In<QPlainTextEdit>("Result_PlainTextEdit")->toPlainText().isEmpty());
        TypeIn(c.field, c.text);
        EXPECT_TRUE(In<QPlainTextEdit>("Result_PlainTextEdit")->toPlainText().isEmpty());
        const auto shown =
            MessagesShownBy([&] { QTest::mouseClick(In<QPushButton>("Calc_Button"), Qt::LeftButton); });
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown.front().text.toStdString().rfind(c.message, 0), 0u) << shown.front().text.toStdString();
        QLineEdit* field = In<QLineEdit>(c.field);
        EXPECT_EQ(WindingForm->focusWidget(), field);
        EXPECT_EQ(field->selectedText(), c.text);
        EXPECT_TRUE(In<QPlainTextEdit>("Result_PlainTextEdit")->toPlainText().isEmpty());
        EXPECT_TRUE(In<QLabel>("Warning_Label")->text().isEmpty());
    }
}

TEST_F(WindingWindow, UnitListsAndFieldsAreNamedForScreenReaders)
{
    for (const char* list : {"InductanceUnit_ComboBox", "FrequencyUnit_ComboBox", "Enamel_ComboBox",
                             "FormerMaterial_ComboBox", "Mounting_ComboBox"}) {
        EXPECT_FALSE(In<QComboBox>(list)->accessibleName().isEmpty()) << list;
        EXPECT_FALSE(In<QComboBox>(list)->isEditable()) << list;
    }
    for (const QLineEdit* field : WindingForm->findChildren<QLineEdit*>())
        EXPECT_FALSE(field->accessibleName().isEmpty()) << field->objectName().toStdString();
    EXPECT_EQ(In<QLabel>("FormerLabel")->buddy(), In<QLineEdit>("Former_Edit"));
}

}  // namespace
}  // namespace mainfrm_test

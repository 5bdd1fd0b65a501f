// The program does not load Qt Print Support at start-up, nor when the
// winding window opens: only printing or exporting a design sheet loads the
// printer's module and with it Qt Print Support.

#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "../support/ProgramRun.h"
#include "../support/MessageBoxProbe.h"
#include "MainFrm.h"
#include "Program.h"
#include "WindingDesignCommands.h"
#include "WindingFrm.h"

namespace app_test {
namespace {

// The README's worked example: 10 µH on a 20 mm former, 0.8 mm wire, 7 MHz.
void EnterWorkedExample(TWindingForm* winding)
{
    winding->findChild<QRadioButton*>(QStringLiteral("Inductance_RadioButton"))->click();
    const struct {
        const char* field;
        const char* text;
    } fields[] = {{"Former_Edit", "20"},     {"Wire_Edit", "0.8"},    {"WireOuter_Edit", "0.86"},
                  {"Inductance_Edit", "10"}, {"Frequency_Edit", "7"}, {"Temperature_Edit", "20"}};
    for (const auto& [field, text] : fields)
        winding->findChild<QLineEdit*>(QLatin1String(field))->setText(QLatin1String(text));
    winding->findChild<QComboBox*>(QStringLiteral("FrequencyUnit_ComboBox"))->setCurrentIndex(2);
}

TEST(PrintModule, IsLoadedWithQtPrintSupportWhenASheetIsFirstWritten)
{
    QGuiApplication::setQuitOnLastWindowClosed(false);
    const std::unique_ptr<TMainForm> family = MakeMainWindow();
    family->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(family.get()));
    TWindingForm* winding = family->WindingForm();
    winding->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(winding));
    for (const char* library : {"libQt6PrintSupport", "spirelo_print"})
        EXPECT_FALSE(Mapped(library)) << library;

    EnterWorkedExample(winding);
    const QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("sheet.pdf"));
    EXPECT_FALSE(MessageShownBy([&] {
                     EXPECT_TRUE(winding->DesignCommands()->ExportPdf(pdf));
                 }).has_value());
    EXPECT_GT(QFileInfo(pdf).size(), 0);
    for (const char* library : {"libQt6PrintSupport", "spirelo_print"})
        EXPECT_TRUE(Mapped(library)) << library;
}

// Through the module, the print command asks for a printer in Qt's print
// dialog, titled as the sheet's, over the winding window; cancelled, it ends.
TEST(PrintModule, PrintingAsksForAPrinterInThePrintDialog)
{
    QGuiApplication::setQuitOnLastWindowClosed(false);
    const std::unique_ptr<TMainForm> family = MakeMainWindow();
    TWindingForm* winding = family->WindingForm();
    winding->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(winding));
    EnterWorkedExample(winding);
    QString title;
    QWidget* over = nullptr;
    QTimer cancel;
    cancel.setInterval(10);
    QObject::connect(&cancel, &QTimer::timeout, [&] {
        // By name: the test itself links no Qt Print Support.
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->inherits("QPrintDialog")) return;
        title = dialog->windowTitle();
        over = dialog->parentWidget();
        dialog->reject();
    });
    cancel.start();
    winding->findChild<QAction*>(QStringLiteral("PrintDesign_Action"))->trigger();
    cancel.stop();
    EXPECT_EQ(title, QStringLiteral("設計シートを印刷"));
    EXPECT_EQ(over, winding);
}

}  // namespace
}  // namespace app_test

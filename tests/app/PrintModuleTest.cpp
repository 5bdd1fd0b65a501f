// The program does not load Qt Print Support at start-up, nor when the
// winding window opens: only printing or exporting a design sheet loads the
// printer's module and with it Qt Print Support.

#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "../support/MessageBoxProbe.h"
#include "MainFrm.h"
#include "Program.h"
#include "WindingDesignCommands.h"
#include "WindingFrm.h"

namespace app_test {
namespace {

bool Mapped(const std::string& library)
{
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find(library) != std::string::npos) return true;
    return false;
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

    // The README's worked example: 10 µH on a 20 mm former, 0.8 mm wire, 7 MHz.
    winding->findChild<QRadioButton*>(QStringLiteral("Inductance_RadioButton"))->click();
    const struct {
        const char* field;
        const char* text;
    } fields[] = {{"Former_Edit", "20"},     {"Wire_Edit", "0.8"},    {"WireOuter_Edit", "0.86"},
                  {"Inductance_Edit", "10"}, {"Frequency_Edit", "7"}, {"Temperature_Edit", "20"}};
    for (const auto& [field, text] : fields)
        winding->findChild<QLineEdit*>(QLatin1String(field))->setText(QLatin1String(text));
    winding->findChild<QComboBox*>(QStringLiteral("FrequencyUnit_ComboBox"))->setCurrentIndex(2);
    const QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("sheet.pdf"));
    EXPECT_FALSE(MessageShownBy([&] {
                     EXPECT_TRUE(winding->DesignCommands()->ExportPdf(pdf));
                 }).has_value());
    EXPECT_GT(QFileInfo(pdf).size(), 0);
    for (const char* library : {"libQt6PrintSupport", "spirelo_print"})
        EXPECT_TRUE(Mapped(library)) << library;
}

}  // namespace
}  // namespace app_test

// What the program writes to its settings file in a whole run, as the program
// runs it until the main window closes: nothing at start, nothing from the
// other windows, nothing from a winding window left as it was, and the
// winding window's inputs once the user changed them, also when the program
// ends with that window open.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "../support/ProgramRun.h"
#include "../support/QtPrinters.h"
#include "../support/TemporarySettings.h"
#include "LCTankCircuitFrm.h"
#include "MainFrm.h"
#include "Program.h"
#include "ToolFrm.h"
#include "WindingFrm.h"

namespace app_test {
namespace {

// Runs the program with the windows open that `use` opens, until its main
// window closes.
template <class Use>
void RunProgram(Use&& use)
{
    TMainForm family;
    QTimer::singleShot(0, &family, [&] {
        use(family);
        family.ExitItemExecute();
    });
    EXPECT_TRUE(RunUntilClosedWithinTenSeconds(family));
}

QString SettingsFile() { return testsettings::Folder() + QStringLiteral("/Spirelo/Spirelo.conf"); }

TEST(ProgramSettings, ARunWritesNothingUntilTheWindingWindowsInputsChange)
{
    RunProgram([](TMainForm& family) {
        family.GetTurnFromInductanceItemExecute();
        family.LCTankCircuitItemExecute();
        QTest::keyClicks(family.LCTankCircuitForm()->findChild<QLineEdit*>(), QStringLiteral("5"));
        family.WindingItemExecute();
    });
    EXPECT_TRUE(QDir(testsettings::Folder()).isEmpty());

    // Left open at the end, the winding window keeps what was typed into it.
    RunProgram([](TMainForm& family) {
        family.WindingItemExecute();
        QTest::keyClicks(family.WindingForm()->findChild<QLineEdit*>(QStringLiteral("Former_Edit")),
                         QStringLiteral("25"));
    });
    ASSERT_TRUE(QFileInfo::exists(SettingsFile()));
    TMainForm next;
    EXPECT_EQ(next.WindingForm()->findChild<QLineEdit*>(QStringLiteral("Former_Edit"))->text(),
              QStringLiteral("25"));
}

}  // namespace
}  // namespace app_test

// The program started with a design file, as a file manager starts it: the
// main window as always and the winding window over it with the design, or
// the window's own report of a file it cannot open; without a file, no
// winding window is built.

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>

#include "../support/MessageBoxProbe.h"
#include "../support/ProgramRun.h"
#include "../support/QtPrinters.h"
#include "DesignArgument.h"
#include "MainFrm.h"
#include "Program.h"
#include "WindingDesign.h"
#include "WindingDesignFile.h"
#include "WindingFrm.h"

namespace app_test {
namespace {

// The table covers how options are passed over: --lang takes the next argument with it unless its
// value follows an equals sign, an unknown option takes nothing, and after a bare -- even a text
// with a leading dash is the file. An empty string stands for no file.
TEST(DesignArgument, IsTheFirstArgumentThatIsNoOption)
{
    const struct {
        QStringList arguments;
        QString file;
    } cases[] = {
        {{"spirelo"}, ""},
        {{"spirelo", "coil.spirelo-coil"}, "coil.spirelo-coil"},
        {{"spirelo", "/home/user/My Coils/coil.spirelo-coil"},
         "/home/user/My Coils/coil.spirelo-coil"},
        {{"spirelo", "--lang", "en", "coil.spirelo-coil"}, "coil.spirelo-coil"},
        {{"spirelo", "--lang", "en"}, ""},
        {{"spirelo", "--lang=en", "a.spirelo-coil"}, "a.spirelo-coil"},
        {{"spirelo", "a.spirelo-coil", "b.spirelo-coil"}, "a.spirelo-coil"},
        {{"spirelo", "--unknown", "-x", "a.spirelo-coil"}, "a.spirelo-coil"},
        {{"spirelo", "--", "-dash.spirelo-coil"}, "-dash.spirelo-coil"},
        {{"spirelo", "--", "--lang"}, "--lang"},
        {{"spirelo", "コイル.spirelo-coil"}, "コイル.spirelo-coil"},
    };
    for (const auto& c : cases) {
        // The check below does not end the loop when it fails, so the trace tells which argument
        // list it was.
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(DesignFileArgument(c.arguments), c.file);
    }
}

// Each test runs a real main window through its event loop and looks at it from a callback,
// because Run closes the window before it returns. What a test needs to know afterwards is carried
// out in local variables.
class StartWithDesign : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    // A design of 10 turns on a 12.7 mm former, saved as the window saves one.
    QString SavedDesign() const
    {
        // Only three fields are set, so the rest take their defaults: lengths in mm, grade1
        // enamel, close-wound. With turns and no inductance the answer is a plain analysis.
        sheet::Fields fields;
        fields.Set(sheet::Field::former, u"12.7");
        fields.Set(sheet::Field::wire, u"1");
        fields.Set(sheet::Field::turns, u"10");
        const sheet::WindingAnswer answer = sheet::Winding(fields);
        const QString path = folder.filePath(QStringLiteral("coil.spirelo-coil"));
        sheet::WriteDesignFileText(QFile::encodeName(path).toStdString(),
                                   sheet::DesignFileText(sheet::DesignOf(fields, answer), answer));
        return path;
    }

    // Starts the program's run with the arguments, calls `whileRunning` once
    // the event loop has run what the start queued, and closes the main window.
    void Run(const QStringList& arguments, const std::function<void()>& whileRunning)
    {
        family = std::make_unique<TMainForm>();
        OpenDesignFileArgument(*family, arguments);
        // The timer is set before the loop starts and fires from within it. The main window is its
        // context object, so the callback is dropped if the window is destroyed first. The exit
        // call comes after whileRunning because it ends the run.
        QTimer::singleShot(100, family.get(), [&] {
            whileRunning();
            family->ExitItemExecute();
        });
        EXPECT_TRUE(RunUntilClosedWithinTenSeconds(*family));
    }

    // Members are destroyed in reverse order, so the windows are gone before the folder and its
    // files are removed.
    QTemporaryDir folder;
    std::unique_ptr<TMainForm> family;
};

TEST_F(StartWithDesign, TheWindingWindowOpensOverTheMainWindowWithTheDesign)
{
    const QString path = SavedDesign();
    // Checks inside a callback that was not called cannot fail, so the flag proves that it ran. A
    // failed ASSERT in the callback leaves only the callback, and Run still closes the window.
    bool checked = false;
    Run({"spirelo", path}, [&] {
        checked = true;
        EXPECT_TRUE(family->isVisible());
        const QList<TWindingForm*> built = family->findChildren<TWindingForm*>();
        ASSERT_EQ(built.size(), 1);
        TWindingForm* winding = built.front();
        EXPECT_TRUE(winding->isVisible());
        EXPECT_EQ(winding->findChild<QLineEdit*>(QStringLiteral("Former_Edit"))->text(),
                  QStringLiteral("12.7"));
        EXPECT_EQ(winding->findChild<QLineEdit*>(QStringLiteral("Turns_Edit"))->text(),
                  QStringLiteral("10"));
        // Opened as the window's Open opens a file: calculated, named in the title.
        EXPECT_FALSE(winding->findChild<QPlainTextEdit*>(QStringLiteral("Result_PlainTextEdit"))
                         ->toPlainText()
                         .isEmpty());
        EXPECT_TRUE(winding->windowTitle().startsWith(QStringLiteral("coil.spirelo-coil")))
            << winding->windowTitle().toStdString();
    });
    EXPECT_TRUE(checked);
}

TEST_F(StartWithDesign, AFileThatCannotBeOpenedIsReportedAsTheWindowsOpenReportsIt)
{
    const QString path = folder.filePath(QStringLiteral("missing.spirelo-coil"));
    bool windingShown = false;
    const std::optional<ShownMessage> box = MessageShownBy([&] {
        // The option and its value stand before the path, so the message names the missing file
        // only if both are passed over. The folder exists, but no file is written to it.
        Run({"spirelo", "--lang", "ja", path}, [&] {
            const QList<TWindingForm*> built = family->findChildren<TWindingForm*>();
            // Read while the program runs: the winding window must stay open although its file
            // could not be read.
            windingShown = built.size() == 1 && built.front()->isVisible();
        });
    });
    ASSERT_TRUE(box.has_value());
    // Only the first line of the message is compared; the text after the line break is left open.
    EXPECT_TRUE(box->text.startsWith(QStringLiteral("設計ファイル %1 を開けません。\n").arg(path)))
        << box->text.toStdString();
    EXPECT_EQ(box->caption, QStringLiteral("Spirelo"));
    EXPECT_TRUE(windingShown);
}

TEST_F(StartWithDesign, WithoutAFileTheWindingWindowIsNotBuilt)
{
    for (const QStringList& arguments :
         {QStringList{"spirelo"}, QStringList{"spirelo", "--lang", "en", "--unknown"}}) {
        SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
        bool mainShown = false;
        // The start values differ from the expected ones, so a callback that did not run fails the
        // checks below instead of passing as zero windows.
        int windingWindows = -1;
        // The whole run takes place inside the probe, so a message box at any point of it, not
        // only at the start, fails the test.
        EXPECT_FALSE(MessageShownBy([&] {
                         Run(arguments, [&] {
                             mainShown = family->isVisible();
                             windingWindows =
                                 static_cast<int>(family->findChildren<TWindingForm*>().size());
                         });
                     }).has_value());
        EXPECT_TRUE(mainShown);
        EXPECT_EQ(windingWindows, 0);
    }
}

}  // namespace
}  // namespace app_test

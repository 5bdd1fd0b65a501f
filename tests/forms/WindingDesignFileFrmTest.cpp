// The winding window's design file: a design saved from the window opens in
// a new window and in spirelo-calc winding --design with the same numbers,
// one saved by --save opens in the window; files that cannot be read or
// written are named with their reason; the title names the file, and the
// recent designs reopen.
#include <cerrno>
#include <cstring>

#include "WindingDesignTesting.h"

namespace mainfrm_test {
namespace {

using namespace designfiles;

// The tests drive the winding window through its commands: Enter or TypeInto fills the fields,
// SaveTo and Open work on paths from Path, and Page, Result and Warnings read back what the window
// then shows. Commands with an expected outcome mostly run inside MessageOf, which hands back the
// message shown, so one statement checks both the return value and the text; success is expected
// to give an empty text. The parameterized suite repeats the round trip for each entry of typed,
// while the other tests pick single entries by index.
class WindingDesignRoundTrip : public WindingDesignFiles,
                               public ::testing::WithParamInterface<Typed> {};

TEST_P(WindingDesignRoundTrip, ASavedDesignOpensInANewWindowAndOnTheCommandLineWithTheSameNumbers)
{
    // No calculate button is clicked in this test, so the result read after SaveTo has to come
    // from the save itself.
    Enter(WindingForm, GetParam());
    const QString path = Path(QStringLiteral("coil.spirelo-coil"));
    EXPECT_EQ(MessageOf([&] { EXPECT_TRUE(Commands(WindingForm)->SaveTo(path)); }), QString());
    const QString result = Result(WindingForm);
    ASSERT_FALSE(result.isEmpty());  // saving calculates
    const auto page = Page(WindingForm);

    // The first window stays alive beside the second, because its warnings are read again for the
    // comparison below.
    NewProgram next;
    next.winding->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(next.winding));
    EXPECT_EQ(MessageOf([&] { EXPECT_TRUE(Commands(next.winding)->Open(path)); }), QString());
    EXPECT_EQ(Page(next.winding), page);
    EXPECT_EQ(Result(next.winding), result);  // opening calculates
    EXPECT_EQ(Warnings(next.winding), Warnings(WindingForm));

    // The command line prints the figures the window saved, to the last digit it writes.
    const CommandLineRun run =
        RunCommandLine({"winding", "--design", QFile::encodeName(path).toStdString()});
    ASSERT_EQ(run.status, 0) << run.err;
    const sheet::DesignFile file =
        sheet::ParseDesignFile(sheet::ReadDesignFileText(QFile::encodeName(path).toStdString()));
    // Without this check an empty list would let the loop below pass having compared nothing.
    ASSERT_FALSE(file.results.empty());
    for (const sheet::StoredFigure& figure : file.results) {
        // The name is asserted first because at() throws for a missing key, which would hide which
        // figure was absent.
        ASSERT_TRUE(run.columns.contains(figure.name)) << figure.name;
        // Figures are compared as text, so the formatting must agree too; a figure stored without
        // a value must print as an empty column.
        EXPECT_EQ(run.columns.at(figure.name),
                  figure.value ? Narrow(FloatToStr(*figure.value)) : std::string())
            << figure.name;
    }
}

// The entry's name becomes part of the test name, so names must be unique and use only characters
// GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Modes, WindingDesignRoundTrip, ::testing::ValuesIn(typed),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(WindingDesignFiles, ADesignSavedOnTheCommandLineOpensInTheWindow)
{
    const QString path = Path(QStringLiteral("calc.spirelo-coil"));
    const std::vector<std::string> options{"--former",
                                           "12.7",
                                           "--wire",
                                           "AWG24",
                                           "--enamel",
                                           "grade2",
                                           "--turns",
                                           "17.5",
                                           "--pitch",
                                           "1.1",
                                           "--frequency",
                                           "3500",
                                           "--temperature",
                                           "-40",
                                           "--mounting",
                                           "grounded",
                                           "--former-permittivity",
                                           "ptfe"};
    // The subcommand comes first, and each option's value is an argument of its own, so the
    // temperature reaches the program as the separate word -40.
    std::vector<std::string> arguments{"winding"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    arguments.insert(arguments.end(), {"--save", QFile::encodeName(path).toStdString()});
    ASSERT_EQ(RunCommandLine(arguments).status, 0);

    EXPECT_EQ(MessageOf([&] { EXPECT_TRUE(Commands(WindingForm)->Open(path)); }), QString());
    auto expected = Page(WindingForm);
    Enter(WindingForm, typed[1]);  // the same design typed, the gauge in small letters
    QTest::mouseClick(In<QPushButton>(WindingForm, QStringLiteral("Calc_Button")), Qt::LeftButton);
    // The page is read after the click, so anything the calculation rewrites in the fields takes
    // part in the comparison.
    EXPECT_EQ(Page(WindingForm), expected);
    const QString typedResult = Result(WindingForm);
    EXPECT_TRUE(Commands(WindingForm)->Open(path));
    EXPECT_EQ(Result(WindingForm), typedResult);
    // Pins one actual line, as two results that were both empty would also compare equal.
    EXPECT_TRUE(Result(WindingForm).contains(QStringLiteral("巻数: 17.5 回\n")))
        << Result(WindingForm).toStdString();
}

TEST_F(WindingDesignFiles, AFileThatCannotBeOpenedIsNamedWithItsReasonAndTheInputsStay)
{
    Enter(WindingForm, typed[0]);
    QFile(Path(QStringLiteral("broken.spirelo-coil"))).open(QIODevice::WriteOnly);
    {
        // The inner scope closes the file, so its text is on disk before the window reads it.
        QFile newer(Path(QStringLiteral("newer.spirelo-coil")));
        ASSERT_TRUE(newer.open(QIODevice::WriteOnly));
        newer.write(R"({"format": "spirelo-coil", "version": 2})");
    }
    // System reasons are taken from strerror at run time, so the expected text follows the
    // platform's wording. The last case passes the folder itself as the file.
    const struct {
        QString path;
        QString reason;
    } cases[] = {
        {Path(QStringLiteral("missing.spirelo-coil")),
         QString::fromLocal8Bit(std::strerror(ENOENT))},
        {Path(QStringLiteral("broken.spirelo-coil")),
         QStringLiteral("JSON として読めません (1 行 1 桁目): 中身がありません。")},
        {Path(QStringLiteral("newer.spirelo-coil")),
         QStringLiteral("この設計ファイルは形式の版 2 で、このプログラムが読める版 (1) "
                        "より新しいものです。新しい Spirelo で開いてください。")},
        {files.path(), QString::fromLocal8Bit(std::strerror(EISDIR))},
    };
    const auto before = Page(WindingForm);
    for (const auto& c : cases) {
        // The two-argument arg() fills both places in one pass, so a percent sign in the path
        // cannot be mistaken for a place marker.
        EXPECT_EQ(MessageOf([&] { EXPECT_FALSE(Commands(WindingForm)->Open(c.path)); }),
                  QStringLiteral("設計ファイル %1 を開けません。\n%2").arg(c.path, c.reason));
        EXPECT_EQ(Page(WindingForm), before);
        // A failed open must not name the window after the file it could not read.
        EXPECT_EQ(WindingForm->windowTitle(), QStringLiteral("巻線設計"));
    }
    // A recent design that has gone is left off the list.
    const QString gone = Path(QStringLiteral("gone.spirelo-coil"));
    ASSERT_TRUE(Commands(WindingForm)->SaveTo(gone));
    ASSERT_TRUE(QFile::remove(gone));
    MessagesShownBy([&] { Commands(WindingForm)->Open(gone); });
    EXPECT_FALSE(Commands(WindingForm)->RecentDesigns().contains(gone));
}

TEST_F(WindingDesignFiles, SavingRefusesAPathItCannotWriteAndInputsTheCalculationRefuses)
{
    Enter(WindingForm, typed[0]);
    // The parent folders do not exist, so the write fails with ENOENT.
    const QString nowhere = Path(QStringLiteral("no/such/folder.spirelo-coil"));
    EXPECT_EQ(MessageOf([&] { EXPECT_FALSE(Commands(WindingForm)->SaveTo(nowhere)); }),
              QStringLiteral("設計ファイル %1 に書き込めません。\n%2")
                  .arg(nowhere, QString::fromLocal8Bit(std::strerror(ENOENT))));
    EXPECT_EQ(WindingForm->windowTitle(), QStringLiteral("巻線設計"));

    TypeInto(QStringLiteral("Former_Edit"), QStringLiteral("x"));
    const QString refused = Path(QStringLiteral("refused.spirelo-coil"));
    EXPECT_TRUE(MessageOf([&] {
                    EXPECT_FALSE(Commands(WindingForm)->SaveTo(refused));
                }).startsWith(QStringLiteral("ボビンの直径: ")));
    // The refusal must come before the file is created, so not even an empty one is left behind.
    EXPECT_FALSE(QFileInfo::exists(refused));
    // The focus lands on the refused field, ready for correction.
    EXPECT_EQ(WindingForm->focusWidget(),
              In<QLineEdit>(WindingForm, QStringLiteral("Former_Edit")));
}

TEST_F(WindingDesignFiles, TheTitleNamesTheFileAndMarksInputsChangedSinceAndCtrlSSavesThem)
{
    Enter(WindingForm, typed[0]);
    const QString path = Path(QStringLiteral("title.spirelo-coil"));
    ASSERT_TRUE(Commands(WindingForm)->SaveTo(path));
    EXPECT_EQ(Commands(WindingForm)->FilePath(), QFileInfo(path).absoluteFilePath());
    // Qt returns the [*] marker unchanged from windowTitle(); whether an asterisk is displayed
    // depends on isWindowModified().
    EXPECT_EQ(WindingForm->windowTitle(), QStringLiteral("title.spirelo-coil[*] - 巻線設計"));
    EXPECT_FALSE(WindingForm->isWindowModified());
    TypeInto(QStringLiteral("Inductance_Edit"), QStringLiteral("12"));
    EXPECT_TRUE(WindingForm->isWindowModified());
    // The text is read before the key press, since saving overwrites the same file.
    const QByteArray before =
        sheet::ReadDesignFileText(QFile::encodeName(path).toStdString()).c_str();
    // Qt delivers shortcuts only in an active window.
    Activate();
    QTest::keyClick(In<QLineEdit>(WindingForm, QStringLiteral("Inductance_Edit")), Qt::Key_S,
                    Qt::ControlModifier);
    EXPECT_FALSE(WindingForm->isWindowModified());
    const std::string after = sheet::ReadDesignFileText(QFile::encodeName(path).toStdString());
    EXPECT_NE(QByteArray(after.c_str()), before);
    EXPECT_EQ(sheet::ParseDesignFile(after).design.inductance,
              fieldtext::WithUnit(u"12", UnitKind::Inductance, 1));
}

TEST_F(WindingDesignFiles, TheRecentDesignsAreTheLastFiveMostRecentFirstAndOpenFromTheMenu)
{
    Enter(WindingForm, typed[0]);
    // Newest first: after the loop saved[0] is design7 and saved[6] is design1.
    QStringList saved;
    for (int i = 1; i <= 7; ++i) {
        saved.prepend(
            QFileInfo(Path(QStringLiteral("design%1.spirelo-coil").arg(i))).absoluteFilePath());
        ASSERT_TRUE(Commands(WindingForm)->SaveTo(saved.front()));
    }
    // Seven saves leave design7 down to design3; design2 and design1 have dropped off.
    EXPECT_EQ(Commands(WindingForm)->RecentDesigns(), saved.mid(0, 5));
    // saved[3] is design4, already listed, so opening it moves it to the front: 4, 7, 6, 5, 3,
    // still five entries.
    ASSERT_TRUE(Commands(WindingForm)->Open(saved[3]));
    EXPECT_EQ(Commands(WindingForm)->RecentDesigns().front(), saved[3]);

    auto* recent = WindingForm->findChild<QMenu*>(QStringLiteral("RecentDesigns_Menu"));
    ASSERT_NE(recent, nullptr);
    // Emitting the signal by hand stands in for showing the menu, which would otherwise pop up and
    // need closing.
    emit recent->aboutToShow();
    const QList<QAction*> entries = recent->actions();
    ASSERT_EQ(entries.size(), 5);
    EXPECT_EQ(entries[0]->text(), QStringLiteral("&1 design4.spirelo-coil"));
    // The ampersand makes the digit the entry's access key, and design7 is second because design4
    // was moved ahead of it.
    EXPECT_EQ(entries[1]->text(), QStringLiteral("&2 design7.spirelo-coil"));
    entries[1]->trigger();
    EXPECT_EQ(WindingForm->windowTitle(), QStringLiteral("design7.spirelo-coil[*] - 巻線設計"));
}

}  // namespace
}  // namespace mainfrm_test

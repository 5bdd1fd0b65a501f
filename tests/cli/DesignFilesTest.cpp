// spirelo-calc winding --save FILE and --design FILE: a design saved after a
// calculation calculates the same coil again from the file, in every mode;
// the file's values stand for the options, so none is typed beside it; and a
// file that cannot be read or written is refused on one line with the usage
// status, with no result printed and no file left behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <unistd.h>

#include "CliTesting.h"
#include "WindingDesignFile.h"

namespace {

using namespace clitest;
using Args = std::vector<std::string>;

// The cells of a one-row CSV result by column, without the given options'.
std::map<std::string, std::string> Results(const std::string& csv)
{
    // Only the header and the first row are read, so the text must come from a single calculation.
    std::istringstream in(csv);
    std::string header, row;
    std::getline(in, header);
    std::getline(in, row);
    std::map<std::string, std::string> cells;
    std::istringstream names(header), values(row);
    // Walks the header and the row side by side, with the header deciding when to stop. The split
    // is at bare commas, so a quoted cell containing one would shift the values after it.
    for (std::string name, value; std::getline(names, name, ',');) {
        std::getline(values, value, ',');
        // The given_ columns echo the inputs and may differ between two runs of the same coil: a
        // design file also supplies values that were left to their defaults when it was saved.
        if (!name.starts_with("given_")) cells[name] = value;
    }
    // Keeps the comparisons from passing on nothing, since two empty maps would be equal.
    EXPECT_GE(cells.size(), 20u) << csv;
    return cells;
}

// Gives each test an empty folder of its own and removes it afterwards, so a test may count the
// files it finds there.
class DesignFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test's name keep tests that run at the same time in separate
        // processes out of each other's folders.
        folder = std::filesystem::temp_directory_path() /
                 ("spirelo-calc-design-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run with the same process id may have left; it is no error if
        // nothing is there.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    // Only builds the name and creates nothing, so it also serves for files that must be missing.
    std::string Path(const std::string& name) const { return (folder / name).string(); }

    // Works on a copy, so the shared designs can be extended again and again.
    static Args With(Args arguments, const std::string& option, const std::string& value)
    {
        arguments.push_back(option);
        arguments.push_back(value);
        return arguments;
    }

    std::filesystem::path folder;
};

// Between them these leave different quantities to be found: inductance alone, turns with pitch,
// turns with inductance, and inductance with pitch. They also cover wire by gauge and by diameter,
// values with units other than the defaults, and lengths in inches. Other tests use entries 0 and
// 3 by index, and one spells out the values of entry 3, so add new designs at the end.
const Args designs[] = {
    {"winding", "--former", "20", "--wire", "0.8", "--wire-outer", "0.86", "--inductance", "10",
     "--frequency", "7", "--frequency-unit", "MHz"},
    {"winding", "--former", "12.7", "--wire", "awg24", "--enamel", "grade2", "--turns", "17.5",
     "--pitch", "1.1", "--frequency", "3500", "--temperature", "-40", "--mounting", "grounded",
     "--former-permittivity", "ptfe"},
    {"winding", "--former", "20", "--wire", "0.8", "--turns", "35", "--inductance", "10",
     "--former-permittivity", "2.3", "--temperature", "75.5"},
    {"winding", "--former", "6", "--wire", "1.5", "--enamel", "none", "--inductance", "350",
     "--inductance-unit", "nH", "--pitch", "2.5", "--frequency", "144000000", "--frequency-unit",
     "Hz"},
    {"winding", "--length-unit", "in", "--former", "0.75", "--wire", "awg18", "--turns", "12",
     "--pitch", "0.05", "--frequency", "14", "--frequency-unit", "MHz"},
};

TEST_F(DesignFiles, ASavedDesignCalculatesTheSameCoilAgain)
{
    for (const Args& design : designs) {
        SCOPED_TRACE(Joined(design));
        const std::string path = Path("coil.spirelo-coil");
        // The run without any file is the reference for both the saving run and the run from the
        // file.
        const CalcRun direct = Calc(design);
        ASSERT_EQ(direct.status, 0) << direct.err;
        // The path is the same for every design, so from the second one on this also checks that
        // saving replaces an existing file.
        const CalcRun saved = Calc(With(design, "--save", path));
        EXPECT_EQ(saved.status, 0) << saved.err;
        EXPECT_EQ(saved.out, direct.out);  // saving changes nothing that is printed
        EXPECT_EQ(saved.err, "");
        const CalcRun again = Calc({"winding", "--design", path});
        EXPECT_EQ(again.status, 0) << again.err;
        // Compared as printed text, without a tolerance: the values must survive the file exactly
        // enough to give the same digits.
        EXPECT_EQ(Results(again.out), Results(direct.out));
        // What the file keeps for reference is what was printed, to the last digit written.
        const sheet::DesignFile file = sheet::ParseDesignFile(sheet::ReadDesignFileText(path));
        const auto printed = Results(direct.out);
        for (const sheet::StoredFigure& figure : file.results) {
            ASSERT_TRUE(printed.contains(figure.name)) << figure.name;
            // A figure may be stored without a value. Its name must still be a printed column,
            // which is why that is checked first.
            if (!figure.value) continue;
            // The tolerance is relative, as the figures differ widely in size: a value of 10 may
            // be off by 1e-13. The tiny constant keeps it above zero when the value itself is 0.
            EXPECT_NEAR(*figure.value, std::stod(printed.at(figure.name)),
                        1e-14 * std::abs(*figure.value) + 1e-300)
                << figure.name;
        }
        // And a design saved from a design is the same file.
        const std::string copy = Path("copy.spirelo-coil");
        EXPECT_EQ(Calc({"winding", "--design", path, "--save", copy}).status, 0);
        // Compares the whole text, so the order of entries and the way numbers are written must be
        // stable as well.
        EXPECT_EQ(sheet::ReadDesignFileText(copy), sheet::ReadDesignFileText(path));
    }
}

TEST_F(DesignFiles, TheFileGivesTheValuesAsIfTypedWithItsUnits)
{
    const std::string path = Path("nh.spirelo-coil");
    // Entry 3 is given in nH and Hz, so a file that converted its values to default units would
    // show up here as 0.35 instead of 350.
    ASSERT_EQ(Calc(With(designs[3], "--save", path)).status, 0);
    const CalcRun run = Calc({"winding", "--design", path, "--format", "tsv"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string header = run.out.substr(0, run.out.find('\n'));
    // Only the start of the header is fixed, leaving the result columns free to change.
    // Temperature, mounting and former permittivity appear although entry 3 never typed them: the
    // file makes the defaults explicit.
    EXPECT_EQ(
        header.rfind(
            "given_former_mm\tgiven_wire\tgiven_enamel\tgiven_inductance_nH\tgiven_pitch_mm\t"
            "given_frequency_Hz\tgiven_temperature_C\tgiven_mounting\tgiven_former-permittivity\t",
            0),
        0u)
        << header;
    // The values in the order of the header above, ending with the defaults 20, free and air.
    const std::string row = run.out.substr(run.out.find('\n') + 1);
    EXPECT_EQ(row.rfind("6\t1.5\tnone\t350\t2.5\t144000000\t20\tfree\tair\t", 0), 0u) << row;
}

TEST_F(DesignFiles, RefusesOptionsBesideADesignAndWhatSaveCannotKeep)
{
    const std::string path = Path("coil.spirelo-coil");
    // The design has to be valid, so that each refusal below comes from the combination of options
    // and not from the file.
    ASSERT_EQ(Calc(With(designs[0], "--save", path)).status, 0);
    const std::string csv = Path("rows.csv");
    // The temporary stream is closed at the end of this statement, so the rows are on disk before
    // a command reads them.
    std::ofstream(csv) << "turns\n10\n";
    // A lone unit option is refused too, because the file brings its own units. Saving needs
    // exactly one calculation, which rules out both an input file and a range such as 10:20:5.
    const struct {
        Args arguments;
        std::string problem;
    } cases[] = {
        {{"winding", "--design", path, "--former", "30"}, "--former excludes --design"},
        {{"winding", "--design", path, "--frequency-unit", "kHz"},
         "--frequency-unit excludes --design"},
        {{"winding", "--design", path, "--input", csv}, "--input excludes --design"},
        {{"winding", "--former", "20", "--wire", "0.8", "--save", path, "--input", csv},
         "--input excludes --save"},
        {{"winding", "--former", "20", "--wire", "0.8", "--turns", "10:20:5", "--save", path},
         "--save keeps the design of one calculation: not with a range or a list"},
        {{"winding", "--design", path, "--design", path},
         "--design: At Most 1 required but received 2"},
        {{"turns", "--design", path}, "unknown option --design"},
    };
    for (const auto& c : cases) {
        const CalcRun run = Calc(c.arguments);
        // Status 2 marks wrong usage, as opposed to 1 for a calculation that fails.
        EXPECT_EQ(run.status, 2) << Joined(c.arguments);
        EXPECT_EQ(run.out, "");
        // Only the first line is compared, so more text may follow it. If there is no line break,
        // find returns npos and substr takes everything.
        EXPECT_EQ(run.err.substr(0, run.err.find('\n')),
                  "spirelo-calc: " + c.arguments[0] + ": " + c.problem)
            << Joined(c.arguments);
    }
}

TEST_F(DesignFiles, RefusesAFileThatCannotBeReadOrWrittenOnOneLine)
{
    const std::string good = Path("good.spirelo-coil");
    ASSERT_EQ(Calc(With(designs[0], "--save", good)).status, 0);
    // The stray second comma is the 41st character of the line, which is the column the expected
    // message gives; changing this text moves it.
    std::ofstream(Path("broken.spirelo-coil"))
        << "{\"format\": \"spirelo-coil\", \"version\": 1,,}";
    // Well-formed JSON with a higher version than the program reads, so the refusal must come from
    // the version and not from the syntax.
    std::ofstream(Path("newer.spirelo-coil")) << "{\"format\": \"spirelo-coil\", \"version\": 3}";
    // Reading and writing are each tried on a path that does not exist and on a folder. The save
    // into "no" also shows that missing folders are not created.
    const struct {
        Args arguments;
        std::string line;
    } cases[] = {
        {{"winding", "--design", Path("missing.spirelo-coil")},
         "cannot read " + Path("missing.spirelo-coil") + ": No such file or directory"},
        {{"winding", "--design", folder.string()},
         "cannot read " + folder.string() + ": Is a directory"},
        {{"winding", "--design", Path("broken.spirelo-coil")},
         "cannot read " + Path("broken.spirelo-coil") +
             ": JSON として読めません (1 行 41 桁目): ここに置けない文字があります。"},
        {{"winding", "--design", Path("newer.spirelo-coil")},
         "cannot read " + Path("newer.spirelo-coil") +
             ": この設計ファイルは形式の版 3 で、このプログラムが読める版 (1) "
             "より新しいものです。新しい Spirelo で開いてください。"},
        {{"winding", "--design", good, "--save", Path("no/folder.spirelo-coil")},
         "cannot write " + Path("no/folder.spirelo-coil") + ": No such file or directory"},
        {With(designs[0], "--save", folder.string()),
         "cannot write " + folder.string() + ": Is a directory"},
    };
    for (const auto& c : cases) {
        const CalcRun run = Calc(c.arguments);
        EXPECT_EQ(run.status, 2) << Joined(c.arguments);
        EXPECT_EQ(run.out, "") << Joined(c.arguments);  // no result that looks saved
        EXPECT_EQ(run.err.substr(0, run.err.find('\n')), "spirelo-calc: winding: " + c.line);
    }
    // A calculation that fails keeps its own status and saves nothing.
    const CalcRun failed = Calc({"winding", "--former", "20", "--wire", "awg99", "--turns", "10",
                                 "--save", Path("failed.spirelo-coil")});
    EXPECT_EQ(failed.status, 1) << failed.err;
    EXPECT_FALSE(std::filesystem::exists(Path("failed.spirelo-coil")));
    // The three are the good, broken and newer files made above. Counting everything in the folder
    // also catches a partial or temporary file under another name, which the check by name would
    // miss.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                            std::filesystem::directory_iterator()),
              3);
}

TEST(DesignFileHelp, NamesBothOptionsForTheWindingAlone)
{
    // The help as its words, one blank between each two, wherever its lines break.
    const auto joined = [](const std::string& text) {
        return std::regex_replace(text, std::regex("\\s+"), " ");
    };
    // Two kinds of check follow: the usage lines are searched with their blanks joined, since they
    // may wrap anywhere, while the option descriptions are searched in the raw text and so depend
    // on its column alignment.
    const CalcRun help = Calc({"winding", "--help"});
    EXPECT_NE(
        joined(help.out).find(
            " spirelo-calc winding --design FILE [--save FILE] [--format FORMAT:{csv,tsv,json}] "),
        std::string::npos)
        << help.out;
    EXPECT_NE(
        help.out.find("  --design FILE             take the values and units from a design file"),
        std::string::npos);
    EXPECT_NE(
        help.out.find("  --save FILE               after one calculation that succeeds, write its"),
        std::string::npos);
    // The winding is the command that has design files; another command's help must not offer the
    // option it would refuse as unknown.
    EXPECT_EQ(Calc({"turns", "--help"}).out.find("--design"), std::string::npos);
    EXPECT_NE(joined(Calc({"--help"}).out)
                  .find("winding --save FILE and --design FILE write and read the winding "
                        "window's design files (.spirelo-coil)."),
              std::string::npos);
}

}  // namespace

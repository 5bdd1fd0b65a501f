// What a user of the command line relies on beyond the windows' texts: the
// failure lines, every way of writing a command line, ranges, the tables'
// numbers as other programs read them, one meaning in every locale, failed
// writes, --input, help and --version.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <unistd.h>

#include "../support/EnvironmentScope.h"
#include "CliTesting.h"
#include "Reports.h"
#include "TextConversion.h"
#include "Utf8.h"

namespace {

using namespace clitest;
using Args = std::vector<std::string>;

// The cases run a failing calculation and compare the whole of stderr, so the wording, the order
// of command, option and quoted text, and the absence of extra lines are fixed together. Changing
// a message in the program means changing it here too.
TEST(FailureLines, NameTheCommandTheOptionAtFaultAndTheTextGiven)
{
    // This message quotes the value itself, so the expected line holds the text twice: once after
    // the option's name and once at the start of the message.
    const std::string notAFloat = " は浮動小数点数ではありません.";
    // In the diameter case both 1e400 and x are unusable, and the expected line names --length:
    // the values are judged in order and the first fault ends the run. In the last case the bytes
    // c2 85 are valid UTF-8 for the control character U+0085, yet they are expected as \xc2\x85,
    // so escaping depends on the character and not only on broken encoding. A quote and a
    // backslash inside the text are escaped as well, which keeps the closing quote unambiguous.
    const struct {
        Args arguments;
        std::string line;
    } cases[] = {
        {{"solenoid", "--diameter", "1;5", "--length", "20", "--turns", "10"},
         "spirelo-calc: solenoid: --diameter '1;5': " + InvalidInput},
        {{"solenoid", "--diameter", "20", "--length", "0", "--turns", "10"},
         "spirelo-calc: solenoid: --length '0': " + ZeroDivide},
        {{"solenoid", "--diameter", "20", "--length", "20", "--pitch", "1e-14"},
         "spirelo-calc: solenoid: --pitch '1e-14': " + ZeroPitch},
        {{"lc-frequency", "--inductance", "1", "--capacitance", "1.5pF"},
         "spirelo-calc: lc-frequency: --capacitance '1.5pF': '1.5pF'" + notAFloat},
        // A value that overflows as it is read is the fault of its option.
        {{"diameter", "--inductance", "1", "--length", "1e400", "--turns", "x"},
         "spirelo-calc: diameter: --length '1e400': " + Overflow},
        // A search that brackets no answer, and a result that is no number,
        // are no one value's fault.
        {{"turns", "--inductance", "10000000", "--diameter", "20", "--length", "20"},
         "spirelo-calc: turns: " + NoCoilInRange},
        {{"square-side", "--inductance", "-1", "--length", "20", "--turns", "10"},
         "spirelo-calc: square-side: " + NoCoilInRange},
        {{"lc-frequency", "--inductance", "-1", "--capacitance", "100"},
         "spirelo-calc: lc-frequency: " + NotANumber},
        // Dimensions below 0 are refused before any calculation, and 0 where
        // the window would still give a result.
        {{"solenoid", "--diameter", "-20", "--length", "20", "--turns", "10"},
         "spirelo-calc: solenoid: --diameter '-20': " + NotPositive},
        {{"square", "--side", "10", "--length", "20", "--turns", "-3"},
         "spirelo-calc: square: --turns '-3': " + NotPositive},
        {{"solenoid", "--diameter", "20", "--length", "20", "--pitch", "-2"},
         "spirelo-calc: solenoid: --pitch '-2': " + NotPositive},
        {{"square-turns", "--inductance", "1", "--side", "10", "--length", "-20"},
         "spirelo-calc: square-turns: --length '-20': " + NotPositive},
        {{"solenoid", "--diameter", "20", "--length", "20", "--turns", "0"},
         "spirelo-calc: solenoid: --turns '0': " + NotPositive},
        {{"solenoid", "--diameter", "0", "--length", "20", "--turns", "10"},
         "spirelo-calc: solenoid: --diameter '0': " + NotPositive},
        // The exact coefficient's library reports its pole as the program's
        // own overflow fault, never in its own words.
        {{"solenoid", "--diameter", "20", "--length", "1e-30", "--turns", "1", "--exact"},
         "spirelo-calc: solenoid: " + Overflow},
        // A text quoted back shows its control characters and broken UTF-8
        // as escapes.
        {{"solenoid", "--diameter", "2\x1b[31m", "--length", "20", "--turns", "10"},
         "spirelo-calc: solenoid: --diameter '2\\x1b[31m': " + InvalidInput},
        {{"solenoid", "--diameter", "2\n0\xff'\\", "--length", "20", "--turns", "10"},
         "spirelo-calc: solenoid: --diameter '2\\n0\\xff\\'\\\\': " + InvalidInput},
        {{"lc-frequency", "--inductance", "1", "--capacitance", "1\t\xc2\x85"},
         "spirelo-calc: lc-frequency: --capacitance '1\\t\\xc2\\x85': '1\\t\\xc2\\x85'" +
             notAFloat},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Joined(c.arguments));
        const CalcRun run = Calc(c.arguments);
        // A failed single calculation leaves stdout empty, so a script that captures the result
        // never gets an error text in place of a number. A table behaves differently: its failed
        // rows stay in stdout.
        EXPECT_EQ(run.status, ExitCalculationFailed);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, Line(c.line));
    }
}

TEST(CommandLineForms, EveryWayOfWritingOneCalculationGivesItsResult)
{
    // The forms differ in the equals sign, the order of options, a closing -- with nothing after
    // it, and the unit. Those without a unit must match those with uH, which makes microhenry the
    // default, and the last form spells it with the micro sign U+00B5.
    const std::vector<Args> forms{
        {"solenoid", "--diameter", "20", "--length", "20", "--turns", "10"},
        {"solenoid", "--diameter=20", "--length=20", "--turns=10"},
        {"solenoid", "--turns", "10", "--diameter=20", "--length", "20"},
        {"solenoid", "--diameter", "20", "--length", "20", "--turns", "10", "--"},
        {"solenoid", "--diameter", "20", "--length", "20", "--turns", "10", "--inductance-unit",
         "uH"},
        {"solenoid", "--diameter", "20", "--length", "20", "--turns", "10", "--unit=uH"},
        {"solenoid", "--diameter", "20", "--length", "20", "--turns", "10", "--inductance-unit",
         "\u00B5H"},
    };
    for (const Args& arguments : forms) {
        SCOPED_TRACE(Joined(arguments));
        const CalcRun run = Calc(arguments);
        EXPECT_EQ(run.status, ExitSuccess);
        // The result is compared as text with its 15 significant digits, so a change in the last
        // digit of the calculation or in how numbers are written fails here.
        EXPECT_EQ(run.out, "1.35889175900372\n");
        EXPECT_EQ(run.err, "");
    }
    // Every command that takes an inductance unit takes it as --inductance-unit.
    EXPECT_EQ(Calc({"turns", "--inductance", "1358.891759", "--inductance-unit", "nH", "--diameter",
                    "20", "--length", "20"})
                  .out,
              Calc({"turns", "--inductance", "1358.891759", "--unit", "nH", "--diameter", "20",
                    "--length", "20"})
                  .out);
    // 0.0005037128 mH is 0.5037128 uH, and the second call gives no unit. Equal text means the
    // conversion from mH costs no digit of the answer.
    EXPECT_EQ(
        Calc({"square-pitch", "--inductance", "0.0005037128", "--inductance-unit", "mH", "--side",
              "10", "--length", "20"})
            .out,
        Calc({"square-pitch", "--inductance", "0.5037128", "--side", "10", "--length", "20"}).out);
}

TEST(CommandLineForms, RepeatedOptionsAndStrayArgumentsAreRefused)
{
    const Args coil{"solenoid", "--diameter", "20", "--length", "20", "--turns", "10"};
    // The extra arguments go after a complete and valid command line, so the refusal can come only
    // from what was added, not from a missing option.
    const auto with = [&](Args more) {
        Args arguments = coil;
        arguments.insert(arguments.end(), more.begin(), more.end());
        return arguments;
    };
    // --unit and --inductance-unit count as one option: giving one of them twice, or both once, is
    // reported under the long name. lc-frequency gives two quantities with units of their own, and
    // there --unit is not known at all.
    const struct {
        Args arguments;
        std::string problem;
    } cases[] = {
        {with({"--unit", "mH", "--unit", "nH"}),
         "--inductance-unit: At Most 1 required but received 2"},
        {with({"--unit", "mH", "--inductance-unit", "nH"}),
         "--inductance-unit: At Most 1 required but received 2"},
        {with({"--format", "json", "--format", "csv"}),
         "--format: At Most 1 required but received 2"},
        {with({"--exact", "--exact"}), "--exact: At Most 1 required but received 2"},
        {with({"--turns", "10"}), "--turns: At Most 1 required but received 2"},
        {with({"--lang", "en", "--lang", "en"}), "--lang: At Most 1 required but received 2"},
        // Before and after the command.
        {{"--lang", "en", "solenoid", "--diameter", "20", "--length", "20", "--turns", "10",
          "--lang", "en"},
         "--lang: At Most 1 required but received 2"},
        {with({"--", "5"}), "unexpected argument '5'"},
        {with({"--bogus=1"}), "unknown option --bogus"},
        {with({"--bogus", "--help"}), "unknown option --bogus"},
        {with({"--exact=maybe"}), "Could not convert: --exact = maybe"},
        {{"lc-frequency", "--inductance", "1", "--capacitance", "100", "--unit", "uH"},
         "unknown option --unit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Joined(c.arguments));
        const CalcRun run = Calc(c.arguments);
        EXPECT_EQ(run.status, ExitUsage);
        EXPECT_EQ(run.out, "");
        // rfind with position 0 is a test for a prefix. The newline inside it makes the problem
        // the complete first line while leaving open what follows it. The cases do not record
        // their command, so either of the two commands used in the table is accepted.
        EXPECT_EQ(run.err.rfind("spirelo-calc: solenoid: " + c.problem + "\n", 0) == 0 ||
                      run.err.rfind("spirelo-calc: lc-frequency: " + c.problem + "\n", 0) == 0,
                  true)
            << run.err;
    }
}

// The turns column of a table, one cell per row.
std::vector<std::string> TurnsColumn(const std::string& table)
{
    std::vector<std::string> turns;
    std::istringstream lines(table);
    std::string line;
    // Reading the header here keeps it out of the loop, so the result has exactly one entry per
    // data row and an empty vector for a table without rows.
    std::getline(lines, line);  // the header
    while (std::getline(lines, line)) {
        // The variable holds the position of the second comma, after which the third cell starts.
        // For "20,20,10,1.35" it is 5, the next comma is at 8, and substr(6, 2) gives "10". This
        // counts bare commas, so it suits only tables whose first three cells are unquoted and
        // whose turns stand third.
        const std::size_t third = line.find(',', line.find(',') + 1);
        turns.push_back(line.substr(third + 1, line.find(',', third + 1) - third - 1));
    }
    return turns;
}

TEST(Ranges, StopAtToAndRefuseStepsBelowTheWrittenDigits)
{
    const auto turns = [](const std::string& range) {
        const CalcRun run =
            Calc({"solenoid", "--diameter", "20", "--length", "20", "--turns", range});
        // EXPECT lets the test go on after a failure, so the range and the program's message are
        // printed here before the column comparison fails as well.
        EXPECT_EQ(run.status, ExitSuccess) << range << "\n" << run.err;
        return TurnsColumn(run.out);
    };
    using Column = std::vector<std::string>;
    // The next value, 2, lies beyond TO by 5e-10 and must be left out. The tolerance that lets
    // rounding errors through has to be smaller than that.
    EXPECT_EQ(turns("1:1.9999999995:1"), Column{"1"});
    // TO is a limit and not a value of its own: the column ends at 2 and does not add
    // 2.0000000001.
    EXPECT_EQ(turns("1:2.0000000001:1"), (Column{"1", "2"}));
    // In doubles (0.3 - 0.1) / 0.1 is 1.9999999999999998, so a step count cut to a whole number
    // would be 1 and the row for 0.3 would be lost. The values must also be written as 0.3 and not
    // 0.30000000000000004.
    EXPECT_EQ(turns("0.1:0.3:0.1"),
              (Column{"0.1", "0.2", "0.3"}));  // 0.3 short of TO by a rounding error
    // A negative step counts down, and TO is included when a step lands on it, just as when
    // counting up.
    EXPECT_EQ(turns("3:1:-1"), (Column{"3", "2", "1"}));
    EXPECT_EQ(turns("5:1:-2"), (Column{"5", "3", "1"}));
    EXPECT_EQ(turns("1.5:3:0.5"), (Column{"1.5", "2", "2.5", "3"}));

    // The first two ranges have steps too small to show: 1e-16 is below the spacing of doubles at
    // 1, and 0.01 disappears when 1e15 is written with 15 digits, so neighbouring rows would look
    // the same. The third asks for 5000000 times 5000000 rows, which is 2.5e13. The fourth has a
    // count near 1e300, too large for a 64-bit integer, so it has to be checked before it is
    // converted to one.
    for (const Args& refused : std::vector<Args>{
             {"solenoid", "--diameter", "20", "--length", "20", "--turns",
              "1:1.000000000000001:1e-16"},
             {"solenoid", "--diameter", "20", "--length", "20", "--turns", "1e15:2e15:0.01"},
             // Refused from the ranges' counts, before a row is made.
             {"lc-frequency", "--inductance", "1:5000000:1", "--capacitance", "1:5000000:1"},
             {"lc-frequency", "--inductance", "1:1e300:1", "--capacitance", "1"},
         }) {
        SCOPED_TRACE(Joined(refused));
        const CalcRun run = Calc(refused);
        EXPECT_EQ(run.status, ExitUsage);
        EXPECT_EQ(run.out, "");
    }
}

// FROM:TO:xN: N values a constant ratio apart, FROM and TO themselves
// included (√10 = 3.16227766016838 to the 15 digits a value is written with),
// in either direction; refused without a whole N from 2, with an end not
// above 0, and where neighbours would be written alike.
TEST(Ranges, LogarithmicRangesTakeTheirEndsAndRefuseWhatIsNoScale)
{
    const auto turns = [](const std::string& range) {
        const CalcRun run =
            Calc({"solenoid", "--diameter", "20", "--length", "20", "--turns", range});
        EXPECT_EQ(run.status, ExitSuccess) << range << "\n" << run.err;
        return TurnsColumn(run.out);
    };
    using Column = std::vector<std::string>;
    // Five values have four ratios between them, so the ratio is the fourth root of 100, about
    // 3.162. Taking the fifth root instead would miss the end at 100.
    EXPECT_EQ(turns("1:100:x5"),
              (Column{"1", "3.16227766016838", "10", "31.6227766016838", "100"}));
    EXPECT_EQ(turns("100:1:x3"), (Column{"100", "10", "1"}));
    EXPECT_EQ(turns("2:8:x2"), (Column{"2", "8"}));
    // Six equal ratios of 10 cover the range. Repeated multiplication or powers can drift in the
    // last bits, and this demands that the values still be written as plain powers of ten.
    EXPECT_EQ(turns("0.001:1000:x7"), (Column{"0.001", "0.01", "0.1", "1", "10", "100", "1000"}));
    EXPECT_EQ(turns("1:100:x50").size(), 50u);

    // The last four cases mark the limits. 1:1.0000000000001:x100 spreads 1e-13 over 99 steps,
    // about 1e-15 each, which 15 digits cannot tell apart at 1. 10000001 is one more than the
    // permitted rows, and 99999999999 does not fit in 32 bits. -1:-100 does have a constant
    // positive ratio, but is refused because the ends must be above 0.
    const struct {
        std::string range, problem;
    } refused[] = {
        {"1:100:x1", "the N of a range FROM:TO:xN must be a whole number from 2"},
        {"1:100:x", "the N of a range FROM:TO:xN must be a whole number from 2"},
        {"1:100:x2.5", "the N of a range FROM:TO:xN must be a whole number from 2"},
        {"1:100:x-3", "the N of a range FROM:TO:xN must be a whole number from 2"},
        {"0:100:x5", "FROM and TO of a range FROM:TO:xN must both be above 0"},
        {"-1:-100:x5", "FROM and TO of a range FROM:TO:xN must both be above 0"},
        {"a:100:x5", "FROM, TO and STEP of a range must be numbers"},
        {"1:1:x3", "lie closer than the 15 digits"},
        {"1:1.0000000000001:x100", "lie closer than the 15 digits"},
        {"1:100:x10000001", "a table may have at most 10000000 rows"},
        {"1:100:x99999999999", "a table may have at most 10000000 rows"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.range);
        const CalcRun run =
            Calc({"solenoid", "--diameter", "20", "--length", "20", "--turns", c.range});
        EXPECT_EQ(run.status, ExitUsage);
        EXPECT_EQ(run.out, "");
        // The option's name and the reason are looked for separately, so text around them may
        // change without failing the test.
        EXPECT_NE(run.err.find("--turns: "), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.problem), std::string::npos) << run.err;
    }
}

// A winding swept in frequency on a logarithmic scale: each row is the one
// calculation of its frequency, the lumped model's columns among them, and
// JSON writes the made values as numbers.
TEST(Ranges, ALogarithmicFrequencySweepOfAWinding)
{
    // The design lacks only its frequency, so the sweep and the single calculations below are
    // built from the same arguments and can differ in nothing else.
    const std::vector<std::string> design{"winding", "--former",     "20", "--wire",
                                          "0.8",     "--inductance", "10", "--frequency-unit",
                                          "MHz"};
    std::vector<std::string> sweep = design;
    sweep.insert(sweep.end(), {"--frequency", "1:100:x3"});
    const CalcRun table = Calc(sweep);
    // ASSERT stops here on a failure, because the rows read below would be missing and would only
    // add misleading errors.
    ASSERT_EQ(table.status, ExitSuccess) << table.err;
    std::istringstream lines(table.out);
    std::string header, row;
    std::getline(lines, header);
    // The leading and trailing commas make the four names neighbouring whole columns, so an
    // insertion between them or a changed unit is noticed.
    EXPECT_NE(header.find(",inductance_apparent_uH,impedance_ohm,phase_deg,q_effective,"),
              std::string::npos)
        << header;
    for (const char* frequency : {"1", "10", "100"}) {
        ASSERT_TRUE(std::getline(lines, row));
        std::vector<std::string> single = design;
        single.insert(single.end(), {"--frequency", frequency});
        // A single winding calculation prints a header and one row, so a row of the sweep can be
        // put under the sweep's header and compared byte for byte.
        EXPECT_EQ(header + "\n" + row + "\n", Calc(single).out);
    }
    sweep.insert(sweep.end(), {"--format", "json"});
    // The value 10 is computed from the range and never typed by the user. The comma directly
    // after it shows that it is written as a bare number, without quotes or trailing digits.
    EXPECT_NE(Calc(sweep).out.find("\"given_frequency_MHz\": 10, "), std::string::npos);
}

TEST(Tables, RowsWithoutANumberOrWithADimensionBelowOneFailWithTheirMessage)
{
    // A list may start with a minus sign and still be read as the value of --turns. One failed row
    // is enough for the failure status, yet the rows after it are calculated and the full table is
    // written.
    const CalcRun table =
        Calc({"solenoid", "--diameter", "20", "--length", "20", "--turns", "-1,0,10"});
    EXPECT_EQ(table.status, ExitCalculationFailed);
    EXPECT_EQ(table.out,
              "diameter_mm,length_mm,turns,inductance_uH\n"
              "20,20,-1," +
                  NotPositive +
                  "\n"
                  "20,20,0," +
                  NotPositive +
                  "\n"
                  "20,20,10,1.35889175900372\n");
    // JSON does not allow a leading plus, so +2 must be written as 2, while 1e0 is valid and stays
    // as typed. The first row's error names no option, because -1 is a readable number and only
    // the result is not one.
    const CalcRun json = Calc(
        {"lc-frequency", "--inductance", "-1,+2,1e0", "--capacitance", "100", "--format", "json"});
    EXPECT_EQ(json.out,
              "[\n"
              "  {\"inductance_uH\": -1, \"capacitance_pF\": 100, \"frequency_kHz\": null, \"ok\": "
              "false, "
              "\"error\": \"" +
                  NotANumber +
                  "\"},\n"
                  "  {\"inductance_uH\": 2, \"capacitance_pF\": 100, \"frequency_kHz\": "
                  "11253.9539519638, \"ok\": true},\n"
                  "  {\"inductance_uH\": 1e0, \"capacitance_pF\": 100, \"frequency_kHz\": "
                  "15915.4943091895, \"ok\": true}\n"
                  "]\n");
}

// The square coil's closed form cancels for a length far below the side: the
// windows' precision gives a negative number, which the command line refuses;
// --exact gives the current-sheet value (0.17159402394554593 μH for a 10 mm
// side 10⁻⁸ mm long, one turn, by tools/square_reference.py's closed form in
// mpmath). The square inverses take --exact too, and an exact search that
// brackets no answer says so in the command line's words.
TEST(Square, ExactWhereTheClosedFormCancelsAndRefusedWithoutIt)
{
    // One turn of 10 mm side and 1e-8 mm length makes the closed form subtract nearly equal terms.
    // The same arguments are used with and without --exact, so the switch alone decides between
    // refusal and result.
    const Args shortCoil{"square", "--side", "10", "--length", "1e-8", "--turns", "1"};
    const CalcRun windows = Calc(shortCoil);
    EXPECT_EQ(windows.status, ExitCalculationFailed);
    EXPECT_EQ(windows.out, "");
    EXPECT_EQ(windows.err,
              "spirelo-calc: square: " + std::string(reports::SquareFormulaCancels()) + "\n");
    Args exact = shortCoil;
    exact.push_back("--exact");
    // This is the reference value 0.17159402394554593 rounded to the 15 digits that are written.
    EXPECT_EQ(Calc(exact).out, "0.171594023945546\n");

    // 0.5037128 is a rounded inductance for 10 turns, so the exact answer is slightly under 10.
    // The two checks together require the right leading digits but a different tail from the
    // search without --exact, which shows that the switch reaches the inverse too.
    const CalcRun turns = Calc(
        {"square-turns", "--inductance", "0.5037128", "--side", "10", "--length", "20", "--exact"});
    EXPECT_EQ(turns.status, ExitSuccess);
    EXPECT_NE(turns.out, "9.99999983150701\n");  // the windows' search stops earlier
    EXPECT_EQ(turns.out.substr(0, 9), "9.9999998");
    const CalcRun none =
        Calc({"turns", "--inductance", "1e9", "--diameter", "1", "--length", "1", "--exact"});
    EXPECT_EQ(none.status, ExitCalculationFailed);
    EXPECT_EQ(none.err, "spirelo-calc: turns: " + NoCoilInRange + "\n");
}

// A text that is no number comes back in each format's own escapes: a quote
// doubled inside quotes in CSV, a tab written as \t in TSV, a quote as \" in
// JSON, so that the table still has its columns.
TEST(Tables, TextsThatAreNoNumbersAreEscapedForTheirFormat)
{
    // Two inductances make this a table even though the capacitance is one text. For a single
    // calculation the message would go to stderr and no cell would need escaping.
    const auto table = [](const std::string& capacitance, const char* format) {
        return Calc({"lc-frequency", "--inductance", "1,2", "--capacitance", capacitance,
                     "--format", format})
            .out;
    };
    const std::string notAFloat = " は浮動小数点数ではありません.";
    // The text 1"0 becomes "1""0", and the message, which repeats the text, needs the same
    // treatment. Without it a CSV reader would end the cell early or shift the columns.
    EXPECT_EQ(table("1\"0", "csv"),
              "inductance_uH,capacitance_pF,frequency_kHz\n"
              "1,\"1\"\"0\",\"'1\"\"0'" +
                  notAFloat +
                  "\"\n"
                  "2,\"1\"\"0\",\"'1\"\"0'" +
                  notAFloat + "\"\n");
    EXPECT_EQ(table("1\t0", "tsv"),
              "inductance_uH\tcapacitance_pF\tfrequency_kHz\n"
              "1\t1\\t0\t'1\\t0'" +
                  notAFloat +
                  "\n"
                  "2\t1\\t0\t'1\\t0'" +
                  notAFloat + "\n");
    const std::string json = table("1\"0", "json");
    // A text that is no number becomes a JSON string, while the valid inductance beside it stays a
    // number. The option key names the value at fault, which the row for a negative inductance
    // above does not have.
    EXPECT_NE(
        json.find("{\"inductance_uH\": 1, \"capacitance_pF\": \"1\\\"0\", \"frequency_kHz\": null, "
                  "\"ok\": false, \"error\": \"'1\\\"0'" +
                  notAFloat + "\", \"option\": \"capacitance\"}"),
        std::string::npos)
        << json;
}

// Python's csv and json modules read every table into numbers: each input and
// result cell of a row that succeeded is a finite number, and a failed JSON
// row has no result and a message.
TEST(Tables, PythonReadsEveryFormatIntoNumbers)
{
    // The script finds the result as the key just before ok, so the order of keys in a row
    // matters. It compares type() because a Python bool also passes isinstance for int, and it
    // calls isfinite because json.loads accepts NaN and Infinity. The assertions that rows exist
    // keep an empty table from passing. For CSV and TSV the cells below the header must be
    // numbers, so the command used must have no failing row.
    const std::string check =
        "import csv, json, math, sys\n"
        "form = sys.argv[1]\n"
        "text = sys.stdin.read()\n"
        "if form == 'json':\n"
        "    rows = json.loads(text)\n"
        "    assert rows\n"
        "    for row in rows:\n"
        "        keys = list(row)\n"
        "        result = keys[keys.index('ok') - 1]\n"
        "        if row['ok']:\n"
        "            for key in keys[:keys.index('ok')]:\n"
        "                assert type(row[key]) in (int, float) and math.isfinite(row[key]), (key, "
        "row)\n"
        "        else:\n"
        "            assert row[result] is None and isinstance(row['error'], str), row\n"
        "else:\n"
        "    rows = list(csv.reader(text.splitlines(), delimiter=',' if form == 'csv' else "
        "'\\t'))\n"
        "    assert len(rows) > 1\n"
        "    for row in rows[1:]:\n"
        "        assert len(row) == len(rows[0])\n"
        "        assert all(math.isfinite(float(cell)) for cell in row), row\n"
        "print('read')\n";
    // The process number keeps test programs running at the same time from overwriting or deleting
    // one another's script.
    const std::filesystem::path script = std::filesystem::temp_directory_path() /
                                         ("spirelo-read-" + std::to_string(getpid()) + ".py");
    // The stream is a temporary that closes at the end of this statement, so the script is
    // completely on disk before Python opens it.
    std::ofstream(script) << check;
    // Two diameters, three lengths and five turns give 30 rows. The turns cover the ways of
    // writing a number, among them +3, which Python's float accepts but its JSON reader does not.
    const char* values =
        "solenoid --diameter 10,20 --length 0.5:1.5:0.5 --turns 1,2.5,1e2,+3,0.001";
    for (const char* format : {"csv", "tsv", "json"}) {
        SCOPED_TRACE(format);
        // The program's output is piped into Python and the captured text is Python's. With 2>&1 a
        // failed assertion's traceback takes the place of the word read, so the test report shows
        // the row at fault.
        const ProcessRun run = RunProgram(std::string(values) + " --format " + format,
                                          "| python3 " + script.string() + " " + format + " 2>&1");
        EXPECT_EQ(run.out, "read\n");
    }
    // The six rows mix negative diameters and a text that is no number with usable values. JSON
    // has no hexadecimal numbers, so 0x0C copied without quotes would stop json.loads before any
    // row is checked.
    const ProcessRun failing =
        RunProgram("length --inductance 1 --diameter -20,20 --turns 10,0x0C,x --format json",
                   "| python3 " + script.string() + " json 2>&1");
    EXPECT_EQ(failing.out, "read\n");
    std::filesystem::remove(script);
}

// The German and Japanese locales, which CTest's fixture test_locales
// (tests/support/BuildLocale.cmake) builds once for a whole run in the folder
// that SPIRELO_TEST_LOCALES names, to be found through LOCPATH.
class BuiltLocales : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // getenv returns null for an unset variable, and a path cannot be built from null. The
        // empty path stands for that case, and the test skips itself on it.
        const char* const directory = std::getenv("SPIRELO_TEST_LOCALES");
        directory_ = directory ? directory : "";
    }

    static bool Built(const char* locale)
    {
        // A locale compiled for LOCPATH is a folder with one file per category. LC_NUMERIC is the
        // one that holds the decimal separator, which is what this suite depends on.
        return std::filesystem::exists(directory_ / locale / "LC_NUMERIC");
    }
    static std::string Environment(const char* locale)
    {
        // The assignments are meant to stand before the program in a shell command. The quotes
        // keep a folder name with spaces in one piece, and LC_ALL takes precedence over LANG and
        // the single categories the tester may have set.
        return "LOCPATH='" + directory_.string() + "' LC_ALL=" + locale;
    }

    static std::filesystem::path directory_;
};

std::filesystem::path BuiltLocales::directory_;

TEST_F(BuiltLocales, NumbersAndListsMeanTheSameInEveryLocale)
{
    // An unset variable skips the test, but a set one without the locales fails below. A fixture
    // that built nothing therefore cannot pass as a skip.
    if (directory_.empty())
        GTEST_SKIP() << "SPIRELO_TEST_LOCALES is not set: CTest builds the locales";
    ASSERT_TRUE(Built("de_DE.UTF-8") && Built("ja_JP.UTF-8"))
        << "no de_DE and ja_JP locales in " << directory_;
    // The locale is real: the windows would take its comma.
    char16_t germanSeparator;
    {
        // If the locale could not be loaded, the process would stay with the full stop and the
        // comparisons below would pass without testing anything. Reading a comma here rules that
        // out. The two scopes end with the block, so the settings do not reach the runs that
        // follow.
        const EnvironmentScope locales("LOCPATH", directory_.c_str());
        const EnvironmentScope german("LC_ALL", "de_DE.UTF-8");
        germanSeparator = SystemDecimalSeparator();
    }
    ASSERT_EQ(germanSeparator, u',');

    // Under a German reading 1,5 would be one and a half and give a single result. The header line
    // in the last case shows that it is still a list of 1 and 5. The expected numbers likewise
    // keep the full stop in all three locales.
    const struct {
        const char* arguments;
        std::string shown;
    } runs[] = {
        {"lc-capacitance --frequency 7.1 --frequency-unit MHz --inductance 1",
         "502.485536809848\n"},
        {"solenoid --diameter 20 --length 20 --turns 5,10",
         "diameter_mm,length_mm,turns,inductance_uH\n20,20,5,0.33972293975093\n20,20,10,1."
         "35889175900372\n"},
        {"lc-frequency --inductance 0.5:1:0.5 --capacitance 100 --format json",
         "[\n  {\"inductance_uH\": 0.5, \"capacitance_pF\": 100, \"frequency_kHz\": "
         "22507.9079039277, \"ok\": true},\n"
         "  {\"inductance_uH\": 1, \"capacitance_pF\": 100, \"frequency_kHz\": 15915.4943091895, "
         "\"ok\": true}\n]\n"},
        {"solenoid --diameter 1,5 --length 20 --turns 10 2>&1 | head -1",
         "diameter_mm,length_mm,turns,inductance_uH\n"},
    };
    for (const auto& run : runs) {
        for (const char* locale : {"C.UTF-8", "de_DE.UTF-8", "ja_JP.UTF-8"}) {
            SCOPED_TRACE(std::string(locale) + ": " + run.arguments);
            const ProcessRun result = RunProgram(run.arguments, "", Environment(locale));
            EXPECT_EQ(result.out, run.shown);
        }
    }
    const ProcessRun help = RunProgram("--help", "", Environment("de_DE.UTF-8"));
    EXPECT_NE(help.out.find("full stop"), std::string::npos);
}

TEST(Output, AWriteThatFailsEndsTheProgramWithAMessage)
{
    const std::string message = "spirelo-calc: cannot write the output: ";
    // The order of the redirections matters: 2>&1 first sends stderr to the captured output, and
    // only then is stdout moved away. The other way round the message would be lost with the
    // output. A write to /dev/full fails with a full disk, and >&- closes stdout, which gives the
    // other reason. The 100000 rows outgrow an output buffer, so that failure can come in
    // mid-table and not only at the last flush.
    const struct {
        const char* arguments;
        const char* streams;
        std::string reason;
    } runs[] = {
        {"solenoid --diameter 20 --length 20 --turns 10", "2>&1 >/dev/full",
         "No space left on device"},
        {"solenoid --diameter 20 --length 20 --turns 1:100000:1", "2>&1 >/dev/full",
         "No space left on device"},
        {"--help", "2>&1 >/dev/full", "No space left on device"},
        {"solenoid --diameter 20 --length 20 --turns 10", "2>&1 >&-", "Bad file descriptor"},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(std::string(run.arguments) + " " + run.streams);
        const ProcessRun result = RunProgram(run.arguments, run.streams);
        // No pipe follows the program in these runs, so the status is its own and can be told
        // apart from a failed calculation.
        EXPECT_EQ(result.status, ExitOutputFailed);
        EXPECT_EQ(result.out, message + run.reason + "\n");
    }
    // A reader that stops early (| head) is no failure worth a word.
    const ProcessRun head =
        RunProgram("solenoid --diameter 20 --length 20 --turns 1:1000000:1", "2>&1 | head -1");
    EXPECT_EQ(head.out, "diameter_mm,length_mm,turns,inductance_uH\n");
}

// The fixture gives a test one temporary file, named after the process and removed afterwards.
// Write may be called repeatedly, but it replaces the content under the same name, so an earlier
// content must have been read before the next call.
class InputFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        path_ = std::filesystem::temp_directory_path() /
                ("spirelo-input-" + std::to_string(getpid()) + ".csv");
    }
    // Removing a file that was never written is no error for std::filesystem::remove, so a test
    // need not call Write.
    void TearDown() override { std::filesystem::remove(path_); }
    std::string Write(const std::string& content)
    {
        // The stream closes at the end of the statement, so the content is complete before the
        // path is handed on. Binary mode keeps the byte order mark and the line ends as given.
        std::ofstream(path_, std::ios::binary) << content;
        return path_.string();
    }

    std::filesystem::path path_;
};

TEST_F(InputFile, EachLineIsOneCalculationInTheTableOfASweep)
{
    // The file has a byte order mark, CRLF line ends, an empty line, quoted cells and columns in
    // another order than the command's. The empty line gives no row. In the last line length is 10
    // and diameter is " 20", so the output row starts with " 20,10,5": the columns are put in the
    // command's order and the space is kept as written.
    const std::string file = Write(
        "\xEF\xBB\xBF"
        "length,diameter,turns\r\n20,20,10\r\n\r\n\"20\",20,x\r\n10,\" 20\",5\r\n");
    const CalcRun run = Calc({"solenoid", "--input", file});
    EXPECT_EQ(run.status, ExitCalculationFailed);
    EXPECT_EQ(run.out,
              "diameter_mm,length_mm,turns,inductance_uH\n"
              "20,20,10,1.35889175900372\n"
              "20,20,x," +
                  InvalidInput +
                  "\n"
                  " 20,10,5," +
                  Calc({"solenoid", "--diameter", "20", "--length", "10", "--turns", "5"}).out);

    // The name - reads standard input, which the redirection fills from the same file. This must
    // run before the next Write replaces that file's content.
    const ProcessRun standardInput = RunProgram("solenoid --input - --format tsv", "< " + file);
    EXPECT_EQ(standardInput.status, ExitCalculationFailed);
    EXPECT_EQ(standardInput.out.substr(0, standardInput.out.find('\n')),
              "diameter_mm\tlength_mm\tturns\tinductance_uH");

    // Options on the command line hold for every line, ranges included.
    const std::string turns = Write("turns\n5\n10\n");
    const CalcRun sweep =
        Calc({"solenoid", "--diameter", "20", "--length", "10:20:10", "--input", turns});
    const CalcRun same =
        Calc({"solenoid", "--diameter", "20", "--length", "10,20", "--turns", "5,10"});
    // The same rows, with the file's lines outermost.
    const std::string expected = [&] {
        // On the command line length varies slowest, giving 10/5, 10/10, 20/5, 20/10 as
        // length/turns. With turns from the file, its lines vary slowest: 10/5, 20/5, 10/10,
        // 20/10. Those are rows 0, 2, 1 and 3 of the first table.
        std::istringstream lines(same.out);
        std::string header, rows[4];
        std::getline(lines, header);
        for (std::string& row : rows) std::getline(lines, row);
        return header + "\n" + rows[0] + "\n" + rows[2] + "\n" + rows[1] + "\n" + rows[3] + "\n";
    }();
    EXPECT_EQ(sweep.out, expected);
}

TEST_F(InputFile, AHeaderOrLineThatDoesNotFitIsAUsageError)
{
    const struct {
        std::string content;
        Args more;
    } cases[] = {
        {"diameter,length,coil\n20,20,10\n", {}},  // no such option
        {"diameter,length,turns,turns\n20,20,10,10\n", {}},
        {"diameter,length,turns\n20,20,10\n", {"--diameter", "20"}},  // given twice
        {"diameter,length\n20,20\n", {}},                             // neither turns nor pitch
        {"diameter,length,turns,pitch\n20,20,10,2\n", {}},
        {"diameter,length,turns\n20,20\n", {}},  // a cell short
        {"", {}},                                // no header
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        // The file is written anew for the case, and the extra options follow --input. Columns and
        // options are counted together, which is why a diameter in both places is refused.
        Args arguments{"solenoid", "--input", Write(c.content)};
        arguments.insert(arguments.end(), c.more.begin(), c.more.end());
        const CalcRun run = Calc(arguments);
        EXPECT_EQ(run.status, ExitUsage);
        EXPECT_EQ(run.err.rfind("spirelo-calc: solenoid: ", 0), 0u) << run.err;
    }
    // The suffix gives a name that this fixture never creates. An input file that cannot be opened
    // counts as a usage error, not as a failed calculation.
    EXPECT_EQ(Calc({"solenoid", "--input", path_.string() + ".none"}).status, ExitUsage);
}

TEST(Help, DescribesEveryOptionOfEveryCommand)
{
    // The loop runs over the program's own command table, so a new command, option or unit is
    // checked without an addition here, except for a new kind of unit.
    for (const Command& command : Commands()) {
        const std::string name(command.name);
        SCOPED_TRACE(name);
        const CalcRun help = Calc({"help", name});
        EXPECT_EQ(help.status, ExitSuccess);
        EXPECT_EQ(help.out, Calc({name, "--help"}).out);
        // The space after the name keeps a longer option from standing in for a shorter one, as
        // --length-unit would for --length.
        for (const ValueOption& value : command.values)
            EXPECT_NE(help.out.find("\n  --" + std::string(value.name) + " "), std::string::npos)
                << value.name;
        for (const UnitOption& unit : command.units) {
            // The option by its names, the coil commands' alias beside it,
            // with its choices.
            const std::string option =
                unit.name == sheet::Field::unit ? "inductance-unit,--unit" : std::string(unit.name);
            // The choices are written out in the order help shows them. at() throws for a kind
            // that is not listed, so a new UnitKind fails this test until its choices are added.
            const std::map<UnitKind, std::string> choices{{UnitKind::Inductance, "{mH,uH,nH}"},
                                                          {UnitKind::Capacitance, "{uF,nF,pF}"},
                                                          {UnitKind::Frequency, "{Hz,kHz,MHz}"},
                                                          {UnitKind::Length, "{mm,in,mil}"}};
            const std::size_t line =
                help.out.find("\n  --" + option + " UNIT:" + choices.at(unit.kind) + "\n");
            // The position is used in substr below, which throws when given npos, so the test has
            // to stop here if the option is not found.
            ASSERT_NE(line, std::string::npos) << option;
            // The option's lines, up to the next option, joined.
            const std::string described =
                std::regex_replace(help.out.substr(line, help.out.find("\n  -", line + 1) - line),
                                   std::regex("\n +"), " ");
            EXPECT_NE(described.find("(default "), std::string::npos) << described;
        }
        // The last value's reading decides whether the command works with dimensions. The
        // comparison goes both ways: help must mention millimetres where it does and must not
        // where it does not. back() needs a command with at least one value.
        const bool dimensions = command.values.back().reading != Reading::WithUnit;
        EXPECT_EQ(help.out.find("millimetres") != std::string::npos, dimensions);
        EXPECT_NE(help.out.find("full stop"), std::string::npos);
        EXPECT_EQ(help.out.find("--exact") != std::string::npos, command.exact);
    }
    EXPECT_EQ(Calc({"help", "coil"}).status, ExitUsage);
    EXPECT_EQ(Calc({"help"}).out, Calc({"--help"}).out);
    // --help before the command asks for the command's help.
    EXPECT_EQ(Calc({"--help", "square", "--side", "1"}).out, Calc({"help", "square"}).out);

    const CalcRun version = Calc({"--version"});
    EXPECT_EQ(version.status, ExitSuccess);
    EXPECT_TRUE(std::regex_match(version.out, std::regex("spirelo-calc [0-9]+\\.[0-9]+\n")))
        << version.out;
}

}  // namespace

namespace {

// The user's language, as the environment says it, for one scope: LANG alone.
class LanguageEnvironment {
public:
    explicit LanguageEnvironment(const char* lang) : lang_("LANG", lang) {}

private:
    // These three take precedence over LANG when a program picks its message language, so a value
    // left over from the tester's shell would decide the outcome. Being members, they are put back
    // when the scope object goes.
    EnvironmentScope language_{"LANGUAGE", nullptr};
    EnvironmentScope all_{"LC_ALL", nullptr};
    EnvironmentScope messages_{"LC_MESSAGES", nullptr};
    EnvironmentScope lang_;
};

Args operator+(Args first, const Args& second)
{
    // The left side is taken by value, so the caller's arguments stay unchanged. The order is
    // kept, which lets the tests put --lang before the command or after its options.
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

TEST(Languages, TheMessagesFollowTheUsersLanguageAndTheNumbersDoNot)
{
    const Args failing{"solenoid", "--diameter", "abc", "--length", "20", "--turns", "10"};
    // Three inductances and two lengths give six rows that succeed. With no message in them, the
    // JSON text can be compared whole between the languages.
    const Args table{"turns",    "--inductance", "1:3:1",    "--diameter", "20",
                     "--length", "20,30",        "--format", "json"};
    const Args failedRow{"solenoid", "--diameter", "20", "--length", "20,0", "--turns", "10"};
    const Args winding{"winding", "--former", "20", "--wire",      "0.8", "--enamel",
                       "grade1",  "--turns",  "2",  "--frequency", "7"};
    const std::string japanese = "spirelo-calc: solenoid: --diameter 'abc': " + InvalidInput + "\n";
    const std::string english =
        "spirelo-calc: solenoid: --diameter 'abc': An input field holds something "
        "other than a valid number, or a field is empty.\n";
    // The results are declared outside the block because they are compared after the Japanese
    // environment has ended.
    CalcRun tableInJapanese, windingInJapanese;
    {
        const LanguageEnvironment environment("ja_JP.UTF-8");
        EXPECT_EQ(Calc(failing).err, japanese);
        tableInJapanese = Calc(table);
        windingInJapanese = Calc(winding);
        // The environment asks for Japanese and the option for English: the option wins. The
        // opposite case follows under the English environment, with --lang on either side of the
        // command.
        EXPECT_EQ(Calc(Args{"--lang", "en"} + failing).err, english);
    }
    const LanguageEnvironment environment("en_US.UTF-8");
    EXPECT_EQ(Calc(failing).err, english);
    EXPECT_EQ(Calc(Args{"--lang=ja"} + failing).err, japanese);
    EXPECT_EQ(Calc(failing + Args{"--lang", "ja"}).err, japanese);

    // Every number is the same; a failed row's message is the language's.
    const CalcRun tableInEnglish = Calc(table);
    EXPECT_EQ(tableInEnglish.status, ExitSuccess);
    // The texts are equal as a whole, so the keys and the layout are the same in both languages as
    // well as the numbers.
    EXPECT_EQ(tableInEnglish.out, tableInJapanese.out);
    EXPECT_EQ(Calc(failedRow).out,
              "diameter_mm,length_mm,turns,inductance_uH\n20,20,10,1.35889175900372\n"
              "20,0,10,Floating-point division by zero.\n");

    // The winding command's warnings, and its columns, are those of the language.
    const CalcRun windingInEnglish = Calc(winding);
    EXPECT_NE(windingInEnglish.out.find("Fewer than 3 turns."), std::string::npos)
        << windingInEnglish.out;
    // Only the header line is compared, because the warning about too few turns further down is in
    // the language of the run.
    EXPECT_EQ(windingInEnglish.out.substr(0, windingInEnglish.out.find('\n')),
              windingInJapanese.out.substr(0, windingInJapanese.out.find('\n')));

    // Help is English in every language, and names the option.
    EXPECT_EQ(Calc({"--help"}).out, Calc({"--lang", "ja", "--help"}).out);
    EXPECT_NE(Calc({"--help"}).out.find("--lang ja|en"), std::string::npos);
    EXPECT_NE(Calc({"help", "solenoid"}).out.find("--lang LANGUAGE"), std::string::npos);
}

TEST(Languages, AnUnknownLanguageIsAUsageError)
{
    // A faulty --lang is reported even where --help or --version was asked for, and before the
    // options that solenoid still lacks. The command's name stands in the line only when a
    // calculation command was given; help does not count as one. A --lang before help and one
    // after it are counted together.
    const struct {
        Args arguments;
        std::string problem;
    } cases[] = {
        {{"--lang", "fr", "--help"}, "spirelo-calc: --lang: fr not in {ja,en}"},
        {{"--lang=en_US", "solenoid"}, "spirelo-calc: solenoid: --lang: en_US not in {ja,en}"},
        {{"solenoid", "--lang"},
         "spirelo-calc: solenoid: --lang: 1 required LANGUAGE:{ja,en} missing"},
        {{"--lang", "en", "--lang", "ja", "--version"},
         "spirelo-calc: --lang: At Most 1 required but received 2"},
        {{"--lang", "en", "help", "--lang", "ja"},
         "spirelo-calc: --lang: At Most 1 required but received 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Joined(c.arguments));
        const CalcRun run = Calc(c.arguments);
        EXPECT_EQ(run.status, ExitUsage);
        EXPECT_EQ(run.out, "");
        // Only the first line is fixed, and what follows it is shown when the comparison fails.
        EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.problem) << run.err;
    }
}

// The program itself, in the user's environment.
TEST(Languages, TheProgramSpeaksEnglishUnderAnEnglishLocale)
{
    const std::string arguments = "solenoid --diameter abc --length 20 --turns 10";
    // env -u removes the variables that would outrank LANG, so the tester's own settings cannot
    // decide the language of the run.
    const ProcessRun english =
        RunProgram(arguments, "2>&1", "env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=en_US.UTF-8");
    EXPECT_EQ(english.status, 1);
    EXPECT_NE(english.out.find("An input field holds"), std::string::npos) << english.out;
    // LANGUAGE is a list in order of preference. In fr:en there is no French to give, so English
    // is taken, although LANG alone would mean Japanese.
    for (const char* setting : {"LANGUAGE=en", "LANGUAGE=fr:en LANG=ja_JP.UTF-8"}) {
        const ProcessRun run = RunProgram(arguments, "2>&1", std::string("env ") + setting);
        EXPECT_NE(run.out.find("An input field holds"), std::string::npos)
            << setting << ": " << run.out;
    }
    // Japanese is the language for whatever is not English: the C locale and German get the same
    // message as the Japanese locale.
    for (const char* setting : {"LANG=C.UTF-8", "LANG=ja_JP.UTF-8", "LANG=de_DE.UTF-8"}) {
        const ProcessRun run = RunProgram(
            arguments, "2>&1", std::string("env -u LANGUAGE -u LC_ALL -u LC_MESSAGES ") + setting);
        EXPECT_NE(run.out.find(InvalidInput), std::string::npos) << setting << ": " << run.out;
    }
}

}  // namespace

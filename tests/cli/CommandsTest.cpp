// Every command gives the text of the window it stands for, for the inputs
// that the window tests type, and fails with the window's message.
#include <gtest/gtest.h>

#include "CliTesting.h"
#include "Commands.h"
#include "../support/DecimalSeparatorScope.h"
#include "../support/InverseResults.h"
#include "FieldText.h"
#include "TextConversion.h"
#include "Utf8.h"

namespace {

using namespace clitest;
using Args = std::vector<std::string>;

// One command line and the text it must print. ExpectShown runs each entry as a separate Calc
// call, so the entries do not depend on each other's order.
struct Case {
    // The command's name comes first, then its options; no program name stands before it.
    Args arguments;
    // The result alone, without a line ending, because ExpectShown passes it through Line before
    // comparing.
    std::string shown;
};

// Runs every case and checks all three of status, output and error text, so a right number printed
// beside a warning still fails. The checks are EXPECTs: one bad case does not hide the results of
// those after it.
void ExpectShown(const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        // Names the command in the report of a failed check, since every case fails on the same
        // few source lines.
        SCOPED_TRACE(Joined(c.arguments));
        const CalcRun run = Calc(c.arguments);
        EXPECT_EQ(run.status, ExitSuccess);
        EXPECT_EQ(run.out, Line(c.shown));
        EXPECT_EQ(run.err, "");
    }
}

TEST(Commands, MainWindowTabs)
{
    ExpectShown({
        {{"solenoid", "--diameter", "20", "--length", "20", "--turns", "10"}, "1.35889175900372"},
        {{"solenoid", "--diameter", "20", "--length", "20", "--pitch", "2"}, "1.35889175900372"},
        {{"solenoid", "--diameter", "  20 ", "--length", "20", "--turns", " 10"},
         "1.35889175900372"},
        {{"solenoid", "--diameter", "20", "--length", "20", "--turns", "10", "--unit", "nH"},
         "1358.89175900372"},
        {{"solenoid", "--diameter", "20", "--length", "20", "--turns", "10", "--unit", "mH"},
         "0.00135889175900372"},
        {{"solenoid", "--diameter", "20", "--length", "20", "--turns", "10", "--unit", "\u03BCH"},
         "1.35889175900372"},
        {{"square", "--side", "10", "--length", "20", "--turns", "10"}, "0.503712816980038"},
        {{"square", "--side", "10", "--length", "20", "--pitch", "2"}, "0.503712816980038"},
        // Options in any order, and written with "=".
        {{"square", "--turns=10", "--length=20", "--side=10"}, "0.503712816980038"},
    });
}

// The options mirror the tool windows' fields; every row of the shared table
// of inverse results is one command.
TEST(Commands, ToolWindows)
{
    const char* units[] = {"mH", "\u03BCH", "nH"};
    std::vector<Case> cases;
    // Turns each row into a command: the inductance with its unit, then the two known quantities,
    // whose option names are built as "--" plus the row's own names. The table's texts are
    // converted to UTF-8 because the arguments are std::string. A row added to the table is tested
    // here without further change.
    for (const inverse_results::InverseResult& row : inverse_results::inverseResults)
        cases.push_back({{row.command, "--inductance", ToUtf8(row.inductance), "--unit",
                          units[row.unit], std::string("--") + row.firstName, ToUtf8(row.first),
                          std::string("--") + row.secondName, ToUtf8(row.second)},
                         row.shown});
    ExpectShown(cases);
}

// Spaces around a number and the options' order change nothing.
TEST(Commands, ToolWindowsReadTheirOptionsAsTheFields)
{
    ExpectShown({
        {{"length", "--inductance", "1.358891759", "--diameter", "20", "--turns", " 12"},
         inverse_results::Shown("length", u"1.358891759", 1, u"20", u"12")},
        {{"turns", "--length", "20", "--diameter", "20", "--inductance", "1.358891759"},
         inverse_results::Shown("turns", u"1.358891759", 1, u"20", u"20")},
    });
}

TEST(Commands, LCWindow)
{
    // With 1 uH and 100 pF, the square root of LC is 1e-8 s, so the frequency is 1 / (2 pi 1e-8) =
    // 15.915 MHz, printed as 15915.49 because kHz is the default. The signs follow the same
    // formula: the frequency is squared, so -7100 gives the same inductance as 7100, while a
    // negative inductance or capacitance carries its sign into the result. A unit is still
    // recognised with a space before it, as in " Hz".
    ExpectShown({
        {{"lc-frequency", "--inductance", "1", "--capacitance", "100"}, "15915.4943091895"},
        {{"lc-frequency", "--inductance", "1", "--inductance-unit", "mH", "--capacitance", "100"},
         "503.29212104487"},
        {{"lc-frequency", "--inductance", "1", "--capacitance", "100", "--frequency-unit", "MHz"},
         "15.9154943091895"},
        {{"lc-frequency", "--inductance", "1", "--capacitance", "100", "--frequency-unit", "Hz"},
         "15915494.3091895"},
        {{"lc-frequency", "--inductance", "1", "--capacitance", "100", "--frequency-unit", " Hz"},
         "15915494.3091895"},
        {{"lc-frequency", "--inductance", "1", "--inductance-unit", "mH", "--capacitance", "100",
          "--capacitance-unit", "nF"},
         "15.9154943091895"},
        {{"lc-capacitance", "--frequency", "7.1", "--frequency-unit", "MHz", "--inductance", "1"},
         "502.485536809848"},
        {{"lc-capacitance", "--frequency", "7100", "--inductance", "1", "--capacitance-unit", "nF"},
         "0.502485536809848"},
        {{"lc-capacitance", "--frequency", "7100", "--inductance", "1", "--capacitance-unit", "uF"},
         "0.000502485536809848"},
        {{"lc-capacitance", "--frequency", "7.1", "--frequency-unit", "MHz", "--inductance", "-1"},
         "-502.485536809848"},
        {{"lc-inductance", "--frequency", "7.1", "--frequency-unit", "MHz", "--capacitance", "100"},
         "5.02485536809848"},
        {{"lc-inductance", "--frequency", " 7100 ", "--capacitance", "100 "}, "5.02485536809848"},
        {{"lc-inductance", "--frequency", "-7100", "--capacitance", "100"}, "5.02485536809848"},
        {{"lc-inductance", "--frequency", "7100", "--capacitance", "-100"}, "-5.02485536809848"},
        {{"lc-inductance", "--frequency", "7100", "--capacitance", "100", "--inductance-unit",
          "nH"},
         "5024.85536809848"},
        {{"lc-inductance", "--frequency", "7100", "--capacitance", "100", "--inductance-unit",
          "mH"},
         "0.00502485536809848"},
    });
}

// A command line that is well formed but cannot be calculated, with the message it must end in.
struct Failure {
    Args arguments;
    // Only the message itself: the program, command and option names in front of it are not part
    // of this text.
    std::string message;
};

TEST(Commands, FailuresPrintTheWindowsMessageOnStandardErrorOnly)
{
    // A solenoid command left without turns or pitch, so that each case using it adds just the
    // argument under test.
    const Args solenoid{"solenoid", "--diameter", "20", "--length", "20"};
    // Takes both lists by value and returns the extended copy, so the shared solenoid arguments
    // stay unchanged from case to case.
    const auto plus = [](Args base, Args more) {
        base.insert(base.end(), more.begin(), more.end());
        return base;
    };
    // Many cases hold two faults at once to fix which one is reported. Fields are read in the
    // window's order and the first failure wins: "turns" with diameter 1e400 and length x reports
    // Overflow, not InvalidInput. A solenoid with diameter abc and pitch 0 reports the bad text,
    // because the diameter is read before the pitch. Pitches as small as 1e-14 count as zero
    // there. 1e157 turns can be read, but their square, 1e314, exceeds the largest double. The
    // turns of "length" refuse "12 " although " 12" is accepted.
    const std::vector<Failure> failures{
        // The main window's tabs.
        {{"solenoid", "--diameter", "", "--length", "20", "--turns", "10"}, InvalidInput},
        {{"solenoid", "--diameter", "20", "--length", "abc", "--turns", "10"}, InvalidInput},
        {{"solenoid", "--diameter", "1.5mm", "--length", "20", "--turns", "10"}, InvalidInput},
        {plus(solenoid, {"--turns", "1 0"}), InvalidInput},
        {plus(solenoid, {"--pitch", ""}), InvalidInput},
        {plus(solenoid, {"--pitch", "0"}), ZeroPitch},
        {plus(solenoid, {"--pitch", "0.0"}), ZeroPitch},
        {plus(solenoid, {"--pitch", "-0"}), ZeroPitch},
        {plus(solenoid, {"--pitch", "1e-14"}), ZeroPitch},
        {{"solenoid", "--diameter", "abc", "--length", "20", "--pitch", "0"}, InvalidInput},
        {{"solenoid", "--diameter", "20", "--length", "0", "--turns", "10"}, ZeroDivide},
        {{"solenoid", "--diameter", "20", "--length", "0", "--pitch", "2"}, ZeroDivide},
        {{"solenoid", "--diameter", "1e400", "--length", "20", "--turns", "10"}, Overflow},
        {plus(solenoid, {"--turns", "1e400"}), Overflow},
        {plus(solenoid, {"--turns", "1e157"}), Overflow},
        {{"solenoid", "--diameter", "20", "--length", "0", "--turns", "10", "--exact"}, ZeroDivide},
        {{"square", "--side", "", "--length", "20", "--turns", "10"}, InvalidInput},
        {{"square", "--side", "10", "--length", "20", "--turns", "ten"}, InvalidInput},
        {{"square", "--side", "10", "--length", "20", "--pitch", "0"}, ZeroPitch},
        {{"square", "--side", "x", "--length", "20", "--pitch", "0"}, InvalidInput},
        {{"square", "--side", "10", "--length", "0", "--turns", "10"}, InvalidOperation},
        {{"square", "--side", "0", "--length", "20", "--turns", "10"}, ZeroDivide},
        {{"square", "--side", "10", "--length", "1e400", "--turns", "10"}, Overflow},
        // The solenoid tool window.
        {{"length", "--inductance", "1", "--diameter", "20", "--turns", "12.5"}, InvalidInput},
        {{"diameter", "--inductance", "1", "--length", "20", "--turns", "12.5"}, InvalidInput},
        {{"length", "--inductance", "1", "--diameter", "20", "--turns", ""}, InvalidInput},
        {{"length", "--inductance", "1", "--diameter", "20", "--turns", "12 "}, InvalidInput},
        {{"turns", "--inductance", "1.5uH", "--diameter", "20", "--length", "20"}, InvalidInput},
        {{"turns", "--inductance", "10000000", "--diameter", "20", "--length", "20"},
         NoCoilInRange},
        {{"diameter", "--inductance", "-1", "--length", "20", "--pitch", "2"}, NoCoilInRange},
        {{"length", "--inductance", "1.358891759", "--diameter", "20", "--pitch", "0"}, ZeroDivide},
        {{"diameter", "--inductance", "1.358891759", "--length", "20", "--pitch", "0"}, ZeroDivide},
        {{"length", "--inductance", "1e400", "--diameter", "20", "--turns", "12.5"}, Overflow},
        {{"turns", "--inductance", "1", "--diameter", "1e400", "--length", "x"}, Overflow},
        {{"diameter", "--inductance", "1", "--length", "1e400", "--turns", "x"}, Overflow},
        {{"length", "--inductance", "x", "--diameter", "20", "--pitch", "0"}, InvalidInput},
        // The square-coil tool window.
        {{"square-side", "--inductance", "1", "--length", "20", "--turns", "12.5"}, InvalidInput},
        {{"square-pitch", "--inductance", "1", "--side", "", "--length", "20"}, InvalidInput},
        {{"square-turns", "--inductance", "10000000", "--side", "10", "--length", "20"},
         NoCoilInRange},
        {{"square-side", "--inductance", "-1", "--length", "20", "--turns", "10"}, NoCoilInRange},
        {{"square-length", "--inductance", "0.5037128", "--side", "10", "--pitch", "0"},
         ZeroDivide},
        {{"square-side", "--inductance", "0.5037128", "--length", "20", "--pitch", "0"},
         ZeroDivide},
        {{"square-turns", "--inductance", "0.5037128", "--side", "0", "--length", "20"},
         ZeroDivide},
        {{"square-turns", "--inductance", "1", "--side", "1e400", "--length", "x"}, Overflow},
        {{"square-length", "--inductance", "1 mH", "--side", "10", "--pitch", "0"}, InvalidInput},
        // The LC window catches nothing: the conversion error's own message
        // with the event loop's full stop, of the first field that fails.
        {{"lc-frequency", "--inductance", "", "--capacitance", "abc"},
         "'' は浮動小数点数ではありません."},
        {{"lc-frequency", "--inductance", "1", "--capacitance", "1.5pF"},
         "'1.5pF' は浮動小数点数ではありません."},
        {{"lc-capacitance", "--frequency", "abc", "--inductance", ""},
         "'abc' は浮動小数点数ではありません."},
        {{"lc-capacitance", "--frequency", "7100", "--inductance", "1 5"},
         "'1 5' は浮動小数点数ではありません."},
        {{"lc-inductance", "--frequency", "7100", "--capacitance", ""},
         "'' は浮動小数点数ではありません."},
        {{"lc-frequency", "--inductance", "1", "--capacitance", "0"}, ZeroDivide},
        {{"lc-frequency", "--inductance", "0", "--capacitance", "100"}, ZeroDivide},
        {{"lc-capacitance", "--frequency", "0", "--inductance", "1"}, ZeroDivide},
        {{"lc-capacitance", "--frequency", "7100", "--inductance", "-0"}, ZeroDivide},
        {{"lc-inductance", "--frequency", "7100", "--capacitance", "0"}, ZeroDivide},
        {{"lc-inductance", "--frequency", "1e400", "--capacitance", "100"}, Overflow},
        {{"lc-frequency", "--inductance", "1e-308", "--capacitance", "1e-302"}, Overflow},
        {{"lc-capacitance", "--frequency", "1e-150", "--inductance", "1"}, Overflow},
        // What the window shows as NAN is no result on the command line.
        {{"lc-frequency", "--inductance", "-1", "--capacitance", "100"}, NotANumber},
        {{"lc-frequency", "--inductance", "1", "--capacitance", "-100"}, NotANumber},
    };
    for (const Failure& f : failures) {
        SCOPED_TRACE(Joined(f.arguments));
        const CalcRun run = Calc(f.arguments);
        // This status belongs to failed calculations; a faulty number still counts as one, not as
        // wrong usage of the command line.
        EXPECT_EQ(run.status, ExitCalculationFailed);
        EXPECT_EQ(run.out, "");
        // "spirelo-calc: COMMAND: [--OPTION 'TEXT': ]MESSAGE" (CommandLineErrorsTest
        // checks which option each names).
        EXPECT_EQ(run.err.rfind("spirelo-calc: " + f.arguments.front() + ": ", 0), 0u) << run.err;
        // Prefix and ending are tested apart because the option and its text may or may not stand
        // between them. The ": " in front makes sure the message is a complete part, not the tail
        // of a longer one.
        EXPECT_TRUE(run.err.ends_with(": " + Line(f.message))) << run.err;
    }
}

// Where the windows take the comma as the decimal separator, the command line
// still reads and writes a full stop, and "7,1" is a list.
TEST(Commands, ReadWithAFullStopWhateverTheWindowsSeparator)
{
    // Must be a named local: the comma has to stay set through both Calc calls and until the last
    // check reads DecimalSeparator().
    const DecimalSeparatorScope separator(u',');
    ExpectShown({
        {{"lc-capacitance", "--frequency", "7.1", "--frequency-unit", "MHz", "--inductance", "1"},
         "502.485536809848"},
    });
    // The comma splits "1,0.5" into two values and so gives two rows. Halving the inductance
    // raises the frequency by the square root of 2, from 15915.49 to 22507.91 kHz; had the comma
    // been read as a decimal separator, there could not be two such rows.
    const CalcRun table = Calc({"lc-frequency", "--inductance", "1,0.5", "--capacitance", "100"});
    EXPECT_EQ(table.out,
              "inductance_uH,capacitance_pF,frequency_kHz\n"
              "1,100,15915.4943091895\n"
              "0.5,100,22507.9079039277\n");
    EXPECT_EQ(DecimalSeparator(), u',');  // the windows' separator is left as it was
}

}  // namespace

namespace {

using sheet::Field;

// A table keeps the last solenoid's coefficient for its rows; a coefficient
// that faulted is not kept, so the same coil faults again, and the next coil
// gets its own value.
TEST(Commands, ATableDoesNotKeepAFaultAsACoefficient)
{
    // The zero length must come twice in a row. The first row faults; the second has the same coil
    // and would print something else if the first had left a coefficient behind. The 20 after them
    // then shows that a good coil is calculated afresh.
    const CalcRun run =
        Calc({"solenoid", "--diameter", "20", "--length", "0,0,20", "--turns", "10"});
    // One failed row is enough to fail the whole run, even though the remaining rows are still
    // calculated and printed.
    EXPECT_EQ(run.status, ExitCalculationFailed);
    // In a table the message takes the place of the result in its own row, so the rows stay in
    // step with the inputs.
    EXPECT_EQ(run.out,
              "diameter_mm,length_mm,turns,inductance_uH\n"
              "20,0,10," +
                  std::string(ZeroDivide) +
                  "\n"
                  "20,0,10," +
                  std::string(ZeroDivide) +
                  "\n"
                  "20,20,10,1.35889175900372\n");
}

// The outcome names the option whose reading failed, the first bad one in
// the window's order; a failure in the model names none.
TEST(Commands, AFailedReadingNamesItsOption)
{
    // An empty field in the last column means that no option is to be named. Pitch 0 is charged to
    // the pitch, so it counts as a failed reading, whereas length 0 is read without complaint and
    // fails later in the model. Where two texts are bad, as with length x and pitch y, the earlier
    // one is expected.
    const struct {
        const char* command;
        std::vector<std::pair<Field, const char16_t*>> options;
        Field field;
    } cases[] = {
        {"solenoid",
         {{Field::diameter, u"20"}, {Field::length, u"x"}, {Field::pitch, u"y"}},
         Field::length},
        {"solenoid",
         {{Field::diameter, u"20"}, {Field::length, u"20"}, {Field::pitch, u"0"}},
         Field::pitch},
        {"length",
         {{Field::inductance, u"1"}, {Field::diameter, u"20"}, {Field::turns, u"1.5"}},
         Field::turns},
        {"diameter",
         {{Field::inductance, u""}, {Field::length, u"x"}, {Field::pitch, u"2"}},
         Field::inductance},
        {"lc-capacitance",
         {{Field::frequency, u"7100"}, {Field::inductance, u"1e400"}},
         Field::inductance},
        {"solenoid", {{Field::diameter, u"20"}, {Field::length, u"0"}, {Field::turns, u"10"}}, {}},
        {"turns",
         {{Field::inductance, u"1"}, {Field::diameter, u"20"}, {Field::length, u"20"}},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        const Command* command = FindCommand(c.command);
        // An ASSERT, because the pointer is dereferenced below; an unknown name ends the test
        // here.
        ASSERT_NE(command, nullptr);
        Inputs inputs;
        // Fills the inputs directly, without going through the command line, so the test covers
        // Calculate alone.
        for (const auto& [option, text] : c.options) inputs.Set(option, text);
        const Outcome outcome = Calculate(*command, inputs);
        EXPECT_EQ(outcome.field, c.field);
        // Two cases expect no field, but only "turns" succeeds; the solenoid of length 0 fails
        // without naming one. An empty field is therefore no sign of success, and callers must
        // look at ok. The string_view makes this a comparison of text instead of pointers.
        EXPECT_EQ(outcome.ok, !c.field && std::string_view(c.command) == "turns");
    }
}

// The options are the sheet's fields, each found again by its name (as an
// input file's header gives it), their unit options too.
TEST(Commands, EveryOptionIsAListedField)
{
    for (const Command& command : Commands()) {
        SCOPED_TRACE(std::string(command.name));
        // Gathers the names from all the places where a command can declare an option: its values,
        // their units, its general units and the unit of its result. A new kind of option would
        // have to be added here to be checked.
        std::vector<Field> options;
        for (const ValueOption& value : command.values) {
            options.push_back(value.name);
            // A value without a unit of its own has an empty field here, which tests false and
            // must not be looked up.
            if (value.unitOption) options.push_back(value.unitOption);
        }
        for (const UnitOption& unit : command.units) options.push_back(unit.name);
        if (command.result.unitOption) options.push_back(command.result.unitOption);
        // The round trip from field to name and back must give the same field; two fields sharing
        // a name would fail for at least one of them.
        for (const Field& option : options) EXPECT_EQ(sheet::FieldNamed(option.Name()), option);
    }
}

}  // namespace

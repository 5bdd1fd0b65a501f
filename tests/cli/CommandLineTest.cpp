// The command line around the calculations: usage errors, help, design
// tables in their three formats, --exact, and the real program.
#include <gtest/gtest.h>

#include <sstream>

#include "CliTesting.h"
#include "KaBase.h"

namespace {

using namespace clitest;
using Args = std::vector<std::string>;

// Every line of a text fits a terminal of 80 columns (the texts are ASCII).
void ExpectLinesFitEightyColumns(const std::string& text)
{
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 79u) << line;
}

TEST(CommandLine, UsageErrorsExitWithTwoAndAShortUsage)
{
    // Each command line with the problem its message names.
    const struct {
        Args arguments;
        std::string problem;
    } mistakes[] = {
        {{}, "no command"},
        {{"coil"}, "unknown command 'coil'"},
        {{"--diameter", "20"}, "unknown option --diameter"},
        // The option belongs to the square command.
        {{"turns", "--inductance", "0.5037128", "--side", "10", "--length", "20"},
         "turns: unknown option --side"},
        {{"solenoid", "--diameter", "20", "--turns", "10"}, "solenoid: missing --length"},
        {{"solenoid", "--diameter", "20", "--length", "20"}, "give either --turns or --pitch"},
        {{"solenoid", "--diameter", "20", "--length", "20", "--turns", "10", "--pitch", "2"},
         "give either --turns or --pitch"},
        {{"solenoid", "--diameter", "20", "--diameter", "30", "--length", "20", "--turns", "10"},
         "--diameter: At Most 1 required but received 2"},
        {{"solenoid", "--diameter", "20", "--length", "20", "--turns"},
         "--turns: 1 required N missing"},
        {{"solenoid", "20", "--length", "20", "--turns", "10"}, "unexpected argument '20'"},
        {{"solenoid", "--diameter", "20", "--length", "20", "--turns", "10", "--unit", "H"},
         "--inductance-unit: H not in {mH,uH,nH}"},
        {{"solenoid", "--diameter", "20", "--length", "20", "--turns", "10", "--unit", "uF"},
         "--inductance-unit: uF not in {mH,uH,nH}"},
        {{"solenoid", "--diameter", "20", "--length", "20", "--turns", "10", "--format", "xml"},
         "--format: xml not in {csv,tsv,json}"},
        {{"lc-frequency", "--inductance", "1", "--capacitance", "100", "--exact"},
         "lc-frequency: unknown option --exact"},
        {{"square-length", "--inductance", "1", "--side", "10", "--turns", "10"},
         "square-length: unknown option --turns"},
        {{"lc-frequency", "--inductance", "1", "--capacitance", "100", "--unit", "uH"},
         "unknown option --unit"},
        {{"lc-frequency", "--inductance", "1", "--capacitance", "100", "--frequency-unit", "GHz"},
         "--frequency-unit: GHz not in {Hz,kHz,MHz}"},
        // Ranges that are not ranges.
        {{"solenoid", "--diameter", "20", "--length", "20", "--turns", "1:2"},
         "--turns: a range is FROM:TO:STEP"},
        {{"solenoid", "--diameter", "20", "--length", "20", "--turns", "a:2:1"},
         "--turns: FROM, TO and STEP of a range must be numbers"},
        {{"solenoid", "--diameter", "20", "--length", "20", "--turns", "1:2:0"},
         "--turns: the STEP of a range must lead from FROM to TO"},
        {{"solenoid", "--diameter", "20", "--length", "20", "--turns", "5:1:1"},
         "--turns: the STEP of a range must lead from FROM to TO"},
        {{"solenoid", "--diameter", "1:10000:1", "--length", "1:10000:1", "--turns", "10"},
         "a table may have at most 10000000 rows"},
    };
    for (const auto& mistake : mistakes) {
        SCOPED_TRACE(Joined(mistake.arguments));
        const CalcRun run = Calc(mistake.arguments);
        EXPECT_EQ(run.status, ExitUsage);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(mistake.problem), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("usage: spirelo-calc"), std::string::npos) << run.err;
        ExpectLinesFitEightyColumns(run.err);
    }
}

TEST(CommandLine, HelpForTheProgramAndForEachCommand)
{
    const CalcRun program = Calc({"--help"});
    EXPECT_EQ(program.status, ExitSuccess);
    ExpectLinesFitEightyColumns(program.out);
    for (const char* command : {"solenoid", "square", "turns", "pitch", "length", "diameter",
                                "square-turns", "square-pitch", "square-length", "square-side",
                                "lc-frequency", "lc-capacitance", "lc-inductance"}) {
        SCOPED_TRACE(command);
        EXPECT_NE(program.out.find(std::string("\n  ") + command + " "), std::string::npos);
        const CalcRun help = Calc({command, "--help"});
        EXPECT_EQ(help.status, ExitSuccess);
        EXPECT_NE(help.out.find(std::string("\nusage: spirelo-calc ") + command + " "),
                  std::string::npos)
            << help.out;
        EXPECT_EQ(help.err, "");
        ExpectLinesFitEightyColumns(help.out);
    }
    for (const char* command : {"winding", "winding-search"})
        ExpectLinesFitEightyColumns(Calc({command, "--help"}).out);
    EXPECT_NE(Calc({"square-length", "--help"}).out.find("--pitch MM"), std::string::npos);
    // Both kinds of range, in the program's help and in each command's.
    for (const std::string& help : {program.out, Calc({"winding", "--help"}).out}) {
        EXPECT_NE(help.find("FROM:TO:STEP"), std::string::npos) << help;
        EXPECT_NE(help.find("FROM:TO:xN"), std::string::npos) << help;
    }
    EXPECT_NE(Calc({"solenoid", "--help"}).out.find("--exact"), std::string::npos);
}

TEST(CommandLine, TableRowsComeInTheCommandsOrderWithTheSingleResults)
{
    const CalcRun table =
        Calc({"solenoid", "--turns", "5,10", "--length", "10:30:10", "--diameter", "20"});
    EXPECT_EQ(table.status, ExitSuccess);
    std::string expected = "diameter_mm,length_mm,turns,inductance_uH\n";
    for (const char* length : {"10", "20", "30"})
        for (const char* turns : {"5", "10"})
            expected +=
                std::string("20,") + length + "," + turns + "," +
                Calc({"solenoid", "--diameter", "20", "--length", length, "--turns", turns}).out;
    EXPECT_EQ(table.out, expected);
    EXPECT_EQ(table.err, "");
}

TEST(CommandLine, RangeValuesAreWrittenAsResultFieldsWriteNumbers)
{
    const CalcRun table = Calc({"pitch", "--inductance", "1", "--diameter", "20", "--length",
                                "0.1:0.3:0.1", "--unit", "nH"});
    EXPECT_EQ(table.status, ExitSuccess);
    const std::string header = "inductance_nH,diameter_mm,length_mm,pitch_mm\n";
    ASSERT_EQ(table.out.rfind(header, 0), 0u) << table.out;
    std::string expected = header;
    for (const char* length : {"0.1", "0.2", "0.3"})
        expected += std::string("1,20,") + length + "," +
                    Calc({"pitch", "--inductance", "1", "--unit", "nH", "--diameter", "20",
                          "--length", length})
                        .out;
    EXPECT_EQ(table.out, expected);
}

TEST(CommandLine, AFailedRowShowsItsMessageAndTheTableGoesOn)
{
    const CalcRun table =
        Calc({"solenoid", "--diameter", "20", "--length", "20", "--pitch", "0,x,2"});
    EXPECT_EQ(table.status, ExitCalculationFailed);
    EXPECT_EQ(table.out,
              "diameter_mm,length_mm,pitch_mm,inductance_uH\n"
              "20,20,0," +
                  std::string(ZeroPitch) +
                  "\n"
                  "20,20,x," +
                  InvalidInput +
                  "\n"
                  "20,20,2,1.35889175900372\n");
    EXPECT_EQ(table.err, "");
}

TEST(CommandLine, TablesInTsvAndJson)
{
    const Args lc{"lc-frequency", "--inductance",     "1,-1,", "--capacitance",
                  "100",          "--frequency-unit", "MHz"};
    Args tsv = lc, json = lc;
    tsv.insert(tsv.end(), {"--format", "tsv"});
    json.insert(json.end(), {"--format", "json"});
    EXPECT_EQ(Calc(tsv).out,
              "inductance_uH\tcapacitance_pF\tfrequency_MHz\n"
              "1\t100\t15.9154943091895\n"
              "-1\t100\t" +
                  NotANumber +
                  "\n"
                  "\t100\t'' は浮動小数点数ではありません.\n");
    EXPECT_EQ(Calc(json).out,
              "[\n"
              "  {\"inductance_uH\": 1, \"capacitance_pF\": 100, \"frequency_MHz\": "
              "15.9154943091895, \"ok\": true},\n"
              "  {\"inductance_uH\": -1, \"capacitance_pF\": 100, \"frequency_MHz\": null, \"ok\": "
              "false, "
              "\"error\": \"" +
                  NotANumber +
                  "\"},\n"
                  "  {\"inductance_uH\": \"\", \"capacitance_pF\": 100, \"frequency_MHz\": null, "
                  "\"ok\": false, "
                  "\"error\": \"'' は浮動小数点数ではありません.\", \"option\": \"inductance\"}\n"
                  "]\n");
    // A format asks for a table also of one calculation; CSV quotes what needs it.
    EXPECT_EQ(
        Calc({"lc-frequency", "--inductance", "\"1\"", "--capacitance", "1", "--format", "csv"})
            .out,
        "inductance_uH,capacitance_pF,frequency_kHz\n"
        "\"\"\"1\"\"\",1,\"'\"\"1\"\"' は浮動小数点数ではありません.\"\n");
}

// With --exact the coefficient is the physical one: the inductance of a very
// short coil (l/2r = 0.001) follows the coefficient that
// tools/reference_values.py computes independently, where the windows' value
// is far off. Elsewhere the two agree closely.
TEST(CommandLine, ExactSolenoidFollowsTheIndependentCoefficient)
{
    const Args shortCoil{"solenoid", "--diameter", "1000",   "--length", "1",
                         "--turns",  "1",          "--unit", "nH"};
    Args exactShortCoil = shortCoil;
    exactShortCoil.push_back("--exact");
    const double exact = std::stod(Calc(exactShortCoil).out);
    const double windows = std::stod(Calc(shortCoil).out);
    const double area = 3.141592653589793 * 0.5 * 0.5;
    const double expected = 0.0049618467876171733987 * 1.2566370614359173e-06 * area / 0.001 * 1e9;
    EXPECT_NEAR(exact, expected, expected * 1e-14);  // 15 digits shown
    EXPECT_GT(std::abs(windows / expected - 1), 0.1);

    const CalcRun longCoil =
        Calc({"solenoid", "--diameter", "20", "--length", "20", "--turns", "10", "--exact"});
    EXPECT_EQ(longCoil.status, ExitSuccess);
    EXPECT_NEAR(std::stod(longCoil.out), 1.35889175900372, 1e-13);
}

// The solenoid's inverse commands take --exact too: they then invert the exact
// model, so a very short coil's exact inductance leads back to its own turns,
// pitch, length and diameter, where the windows' model lands far off.
TEST(CommandLine, ExactInverseCommandsInvertTheExactModel)
{
    const std::string inductance = Calc({"solenoid", "--diameter", "1000", "--length", "1",
                                         "--turns", "1", "--unit", "nH", "--exact"})
                                       .out;
    const Args given{"--inductance", inductance.substr(0, inductance.size() - 1), "--unit", "nH"};
    struct Case {
        Args arguments;
        double coilValue;
    };
    const Case cases[] = {
        {{"turns", "--diameter", "1000", "--length", "1"}, 1},
        {{"pitch", "--diameter", "1000", "--length", "1"}, 1},
        {{"length", "--diameter", "1000", "--turns", "1"}, 1},
        {{"diameter", "--length", "1", "--turns", "1"}, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.front());
        Args windows = c.arguments;
        windows.insert(windows.end(), given.begin(), given.end());
        Args exact = windows;
        exact.push_back("--exact");
        EXPECT_NEAR(std::stod(Calc(exact).out), c.coilValue, c.coilValue * 1e-9);
        EXPECT_GT(std::abs(std::stod(Calc(windows).out) / c.coilValue - 1), 0.1);
    }
}

TEST(Program, DoneWhenExamplesAndExitStatuses)
{
    const auto stdoutOnly = "2>/dev/null";
    const auto stderrOnly = "2>&1 >/dev/null";
    const struct {
        const char* arguments;
        const char* streams;
        int status;
        std::string shown;
    } runs[] = {
        {"solenoid --diameter 20 --length 20 --turns 10", stdoutOnly, 0, "1.35889175900372\n"},
        {"lc-capacitance --frequency 7.1 --frequency-unit MHz --inductance 1", stdoutOnly, 0,
         "502.485536809848\n"},
        {"square-turns --inductance 0.5037128 --side 10 --length 20", stdoutOnly, 0,
         "9.99999983150701\n"},
        {"turns --inductance 0.5037128 --side 10 --length 20", stdoutOnly, 2, ""},
        {"solenoid --diameter 20 --length 20 --pitch 0", stdoutOnly, 1, ""},
        {"solenoid --diameter 20 --length 20 --pitch 0", stderrOnly, 1,
         "spirelo-calc: solenoid: --pitch '0': " + ZeroPitch + "\n"},
        {"--help", stderrOnly, 0, ""},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(std::string(run.arguments) + " " + run.streams);
        const ProcessRun result = RunProgram(run.arguments, run.streams);
        EXPECT_EQ(result.status, run.status);
        EXPECT_EQ(result.out, run.shown);
    }
}

}  // namespace

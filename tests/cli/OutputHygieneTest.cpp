// What the command line shows again of the user's text, on standard error
// and in the cells of its tables, cannot act on a terminal: control
// characters, direction controls and broken UTF-8 come out as escapes. Names
// of formats and languages are read in any letter case, units in theirs, and
// an empty cell is written without handing memcpy a null pointer.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "CliTesting.h"
#include "Escape.h"
#include "Output.h"

namespace {

using namespace clitest;
using Args = std::vector<std::string>;

TEST(Escape, ControlsDirectionControlsAndBrokenUtf8BecomeEscapes)
{
    const struct {
        std::string text, message, whole, cell;
    } cases[] = {
        {"2\x1b[31m", "2\\x1b[31m", "2\\x1b[31m", "2\\x1b[31m"},
        {"\x7f\x01", "\\x7f\\x01", "\\x7f\\x01", "\\x7f\\x01"},
        // C1 controls, U+0080 and U+009F at the ends of their block.
        {"1\xc2\x9b"
         "2\xc2\x80\xc2\x9f",
         "1\\xc2\\x9b2\\xc2\\x80\\xc2\\x9f", "1\\xc2\\x9b2\\xc2\\x80\\xc2\\x9f",
         "1\\xc2\\x9b2\\xc2\\x80\\xc2\\x9f"},
        {"\u202e12\u2066", "<U+202E>12<U+2066>", "<U+202E>12<U+2066>", "<U+202E>12<U+2066>"},
        {"\u202a\u202b\u202c\u202d\u2067\u2068\u2069\u061c\u200e\u200f",
         "<U+202A><U+202B><U+202C><U+202D><U+2067><U+2068><U+2069><U+061C><U+200E><U+200F>",
         "<U+202A><U+202B><U+202C><U+202D><U+2067><U+2068><U+2069><U+061C><U+200E><U+200F>",
         "<U+202A><U+202B><U+202C><U+202D><U+2067><U+2068><U+2069><U+061C><U+200E><U+200F>"},
        // Their neighbours are characters like any other.
        {"\u2029\u202f\u206a\u00a0", "\u2029\u202f\u206a\u00a0", "\u2029\u202f\u206a\u00a0",
         "\u2029\u202f\u206a\u00a0"},
        {"日本語 µH", "日本語 µH", "日本語 µH", "日本語 µH"},
        // Tabs and line breaks stay in a cell, whose format writes them.
        {"a\tb\nc\r", "a\\tb\\nc\\r", "a\\tb\\nc\\r", "a\tb\nc\r"},
        {"it's a\\b", "it\\'s a\\\\b", "it's a\\b", "it's a\\b"},
        // Bytes that are not UTF-8: a lone byte, a sequence cut short, an
        // overlong form.
        {"\xff"
         "1\xe2\x80"
         "2\xc0\xaf",
         "\\xff1\\xe2\\x802\\xc0\\xaf", "\\xff1\\xe2\\x802\\xc0\\xaf",
         "\\xff1\\xe2\\x802\\xc0\\xaf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.whole);
        EXPECT_EQ(EscapeForMessage(c.text), c.message);
        EXPECT_EQ(EscapeControls(c.text), c.whole);
        std::string storage;
        EXPECT_EQ(EscapeForCell(c.text, storage), c.cell);
        // An escaped text escaped again stays as it is: a message may be
        // escaped as a whole after its parts were.
        EXPECT_EQ(EscapeControls(c.whole), c.whole);
        EXPECT_EQ(EscapeControls(c.message), c.message);
        EXPECT_EQ(EscapeForCell(c.cell, storage), c.cell);
    }
}

// A text of the user's with every kind of character that acts on a terminal.
const std::string hostile = "1\x1b[2J\x7f\xc2\x9b\u202e\u2066\xff";

// The first character of the output that a terminal would act on, as bytes
// in hexadecimal; empty when there is none.
std::string ActingCharacter(const std::string& output)
{
    for (const std::string_view acting : {"\x1b", "\x7f", "\xc2\x9b", "\u202e", "\u2066", "\xff"}) {
        const std::size_t at = output.find(acting);
        if (at == std::string::npos) continue;
        std::string shown;
        for (const char c : acting) {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(c));
            shown += hex;
        }
        return shown + " at " + std::to_string(at);
    }
    return {};
}

TEST(OutputHygiene, EveryTextOfTheUsersThatIsShownAgainIsEscaped)
{
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("spirelo-hygiene-" + std::to_string(getpid()) + ".csv");
    std::ofstream(file) << "diameter,length,turns\n20,20,10\n" + hostile + ",20,10\n";
    const std::filesystem::path header =
        std::filesystem::temp_directory_path() /
        ("spirelo-hygiene-header-" + std::to_string(getpid()) + ".csv");
    std::ofstream(header) << "diameter,length," + hostile + "\n20,20,10\n";

    const Args coil{"--length", "20", "--turns", "10"};
    const auto solenoid = [&](Args more) {
        Args arguments{"solenoid", "--diameter", "20"};
        arguments.insert(arguments.end(), coil.begin(), coil.end());
        arguments.insert(arguments.end(), more.begin(), more.end());
        return arguments;
    };
    const std::vector<Args> commandLines{
        // Usage errors that name what was typed.
        {"coil" + hostile},
        {"help", hostile},
        solenoid({"--" + hostile}),
        solenoid({"--" + hostile + "=1"}),
        solenoid({hostile}),
        solenoid({"--", hostile}),
        {"solenoid", "--input", "/nonexistent/" + hostile},
        {"solenoid", "--input", header.string()},
        // Failures that quote the value at fault, and the calculations' own
        // messages that quote it (a number, a gauge name).
        {"solenoid", "--diameter", hostile, "--length", "20", "--turns", "10"},
        {"lc-frequency", "--inductance", "1", "--capacitance", hostile},
        {"winding", "--former", "20", "--wire", "awg" + hostile, "--enamel", "grade1", "--turns",
         "10"},
        {"winding", "--former", "20", "--wire", "0.8", "--enamel", hostile, "--turns", "10"},
        // Cells of every format: the value and the failed row's message.
        {"lc-frequency", "--inductance", "1,2", "--capacitance", hostile},
        {"lc-frequency", "--inductance", "1,2", "--capacitance", hostile, "--format", "tsv"},
        {"lc-frequency", "--inductance", "1,2", "--capacitance", hostile, "--format", "json"},
        {"winding", "--former", "20", "--wire", "0.8,awg" + hostile, "--enamel", "grade1",
         "--turns", "10"},
        {"winding", "--former", "20", "--wire", "0.8,awg" + hostile, "--enamel", "grade1",
         "--turns", "10", "--format", "json"},
        {"solenoid", "--input", file.string()},
        {"solenoid", "--input", file.string(), "--format", "tsv"},
    };
    for (const Args& arguments : commandLines) {
        SCOPED_TRACE(Joined(arguments));
        const CalcRun run = Calc(arguments);
        EXPECT_NE(run.status, ExitSuccess);
        EXPECT_EQ(ActingCharacter(run.out), "") << run.out;
        EXPECT_EQ(ActingCharacter(run.err), "") << run.err;
        // Shown, escaped, where it is shown.
        EXPECT_NE((run.out + run.err).find("<U+202E><U+2066>"), std::string::npos)
            << run.out << run.err;
        EXPECT_NE((run.out + run.err).find("x1b[2J"), std::string::npos) << run.out << run.err;
    }
    std::filesystem::remove(file);
    std::filesystem::remove(header);
}

// The escapes are text of the cell, which each format then writes as any
// other text: a backslash doubled in TSV and JSON.
TEST(OutputHygiene, ACellsEscapesAreWrittenByTheFormatsOwnRules)
{
    const auto table = [](const char* format) {
        return Calc({"lc-frequency", "--inductance", "1", "--capacitance", "1\x1b[0m\u202e,2",
                     "--format", format})
            .out;
    };
    const std::string notAFloat = " は浮動小数点数ではありません.";
    EXPECT_EQ(table("csv"),
              "inductance_uH,capacitance_pF,frequency_kHz\n"
              "1,1\\x1b[0m<U+202E>,'1\\x1b[0m<U+202E>'" +
                  notAFloat +
                  "\n"
                  "1,2,112539.539519638\n");
    EXPECT_EQ(table("tsv"),
              "inductance_uH\tcapacitance_pF\tfrequency_kHz\n"
              "1\t1\\\\x1b[0m<U+202E>\t'1\\\\x1b[0m<U+202E>'" +
                  notAFloat +
                  "\n"
                  "1\t2\t112539.539519638\n");
    EXPECT_NE(
        table("json").find(
            "\"capacitance_pF\": \"1\\\\x1b[0m<U+202E>\", \"frequency_kHz\": null, \"ok\": false, "
            "\"error\": \"'1\\\\x1b[0m<U+202E>'" +
            notAFloat + "\""),
        std::string::npos)
        << table("json");
}

TEST(LetterCase, FormatsAndLanguagesInAnyCaseUnitsInTheirOwn)
{
    const Args coil{"solenoid", "--diameter", "20", "--length", "20", "--turns", "10,20"};
    const auto with = [&](Args more) {
        Args arguments = coil;
        arguments.insert(arguments.end(), more.begin(), more.end());
        return arguments;
    };
    const auto tank = [](Args more) {
        Args arguments{"lc-frequency", "--inductance", "1", "--capacitance", "1,2"};
        arguments.insert(arguments.end(), more.begin(), more.end());
        return arguments;
    };
    const struct {
        Args arguments, same;
    } alike[] = {
        // The windows' spellings and the micro sign stand for the ASCII names.
        {with({"--unit", "\u00b5H"}), with({"--unit", "uH"})},
        {with({"--unit", "\u03bcH"}), with({"--unit", "uH"})},
        {tank({"--capacitance-unit", "\u00b5F"}), tank({"--capacitance-unit", "uF"})},
        {tank({"--capacitance-unit", "\u03bcF"}), tank({"--capacitance-unit", "uF"})},
        {tank({"--frequency-unit", " Hz"}), tank({"--frequency-unit", "Hz"})},
        {with({"--format", "JSON"}), with({"--format", "json"})},
        {with({"--format", "Tsv"}), with({"--format", "tsv"})},
        {with({"--format=CSV"}), coil},
        {with({"--lang", "EN", "--turns", "x"}), with({"--lang", "en", "--turns", "x"})},
        {with({"--lang=Ja", "--diameter", "x"}), with({"--lang", "ja", "--diameter", "x"})},
    };
    for (const auto& c : alike) {
        SCOPED_TRACE(Joined(c.arguments));
        const CalcRun run = Calc(c.arguments), same = Calc(c.same);
        EXPECT_EQ(run.status, same.status);
        EXPECT_EQ(run.out, same.out);
        EXPECT_EQ(run.err, same.err);
    }
    EXPECT_NE(
        Calc({"--lang", "EN", "solenoid", "--diameter", "x", "--length", "20", "--turns", "10"})
            .err.find("An input field holds"),
        std::string::npos);

    const struct {
        Args arguments;
        std::string problem;
    } refused[] = {
        {with({"--unit", "MH"}), "--inductance-unit: MH not in {mH,uH,nH}"},
        {with({"--unit", "UH"}), "--inductance-unit: UH not in {mH,uH,nH}"},
        {{"lc-frequency", "--inductance", "1", "--capacitance", "100", "--frequency-unit", "mhz"},
         "--frequency-unit: mhz not in {Hz,kHz,MHz}"},
        {{"lc-frequency", "--inductance", "1", "--capacitance", "100", "--capacitance-unit", "PF"},
         "--capacitance-unit: PF not in {uF,nF,pF}"},
        {with({"--format", "jsonl"}), "--format: jsonl not in {csv,tsv,json}"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(Joined(c.arguments));
        const CalcRun run = Calc(c.arguments);
        EXPECT_EQ(run.status, ExitUsage);
        EXPECT_NE(run.err.find(c.problem), std::string::npos) << run.err;
    }
}

// A view of nothing may have no data at all; the program's own output buffer
// takes it as a write of nothing (the sanitizers' build checks that no null
// pointer reaches memcpy).
TEST(EmptyWrites, AnEmptyWriteWritesNothing)
{
    char name[] = "/tmp/spirelo-empty-XXXXXX";
    const int descriptor = mkstemp(name);
    ASSERT_GE(descriptor, 0);
    {
        FileOutputBuffer buffer(descriptor);
        std::ostream out(&buffer);
        EXPECT_EQ(buffer.sputn(nullptr, 0), 0);
        out << std::string_view() << "a" << std::string_view() << "b";
        out.flush();
        EXPECT_TRUE(out);
    }
    std::ifstream in(name);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
              "ab");
    close(descriptor);
    unlink(name);

    // The winding at a frequency of 0 has no skin depth, AC resistance or Q:
    // empty cells in CSV and TSV, null in JSON, through the program's own
    // output.
    for (const char* format : {"csv", "tsv", "json"}) {
        SCOPED_TRACE(format);
        const Args arguments{"winding",  "--former", "20",      "--wire", "0.8",
                             "--enamel", "grade1",   "--turns", "10",     "--frequency",
                             "0",        "--format", format};
        std::string line;
        for (const std::string& argument : arguments) line += argument + " ";
        const ProcessRun program = RunProgram(line, "2>&1");
        EXPECT_EQ(program.status, ExitSuccess);
        EXPECT_EQ(program.out, Calc(arguments).out);
    }
    const std::string csv = Calc({"winding", "--former", "20", "--wire", "0.8", "--enamel",
                                  "grade1", "--turns", "10", "--frequency", "0"})
                                .out;
    EXPECT_NE(csv.find(",,,"), std::string::npos) << csv;
}

}  // namespace

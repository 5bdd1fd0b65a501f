// --input on the real program: a file that cannot be read, or whose record
// never ends, ends the run with one line and status 2 after the rows before
// it, in the memory of a short line; and every table the program writes
// reads back into the same rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <set>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "CliTesting.h"
#include "Commands.h"
#include "InputFile.h"

namespace {

using namespace clitest;
using Args = std::vector<std::string>;

std::string Read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A scratch directory for one test, removed afterwards.
class ScratchDirectory : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "spirelo-input-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        directory_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(directory_); }

    std::string Path(const std::string& name) const { return (directory_ / name).string(); }
    std::string Write(const std::string& name, const std::string& content) const
    {
        std::ofstream(Path(name), std::ios::binary) << content;
        return Path(name);
    }
    std::filesystem::path directory_;
};

const std::string solenoidHeader = "diameter_mm,length_mm,turns,inductance_uH\n";
const std::string firstRow = "20,20,10,1.35889175900372\n";
const std::string secondRow = "20,10,5,0.51865760481734\n";

// A file whose quoted cell on its fourth line runs on for several megabytes
// and never closes.
std::string UnterminatedCell()
{
    std::string content = "diameter,length,turns\n20,20,10\n20,10,5\n20,20,\"";
    for (int i = 0; i < 400'000; ++i) content += "0123456789abcdefghijklmnopqrstuvwxyz\n";
    return content;
}

long ResidentKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:")) return std::atol(line.c_str() + 6);
    return 0;
}

// What the program reads as standard input: a file, nothing (closed), or a
// generator that writes first and then repeated for ever.
struct StandardInput {
    enum class Kind { File, Closed, Generator } kind;
    std::string first, repeated = {};
};

StandardInput FromFile(std::string path) { return {StandardInput::Kind::File, std::move(path)}; }
const StandardInput closedInput{StandardInput::Kind::Closed, {}};
StandardInput Generated(std::string first, std::string repeated)
{
    return {StandardInput::Kind::Generator, std::move(first), std::move(repeated)};
}

// How the program ended, what it wrote, and its peak resident set (ru_maxrss,
// kB) as the kernel counted it for that process alone.
struct MeasuredRun {
    int status;
    std::string out, err;
    long peakKb;
};

// The peak a run's resource usage tells includes the forked copy of the test
// before the exec; under AddressSanitizer the test itself is near the limit,
// so the bound is checked in the regular build only (the watchdog still runs).
#if defined(__SANITIZE_ADDRESS__)
constexpr bool memoryMeasurable = false;
#else
constexpr bool memoryMeasurable = true;
#endif
constexpr long memoryLimitKb = (memoryMeasurable ? 64 : 512) * 1024;

using InputFailure = ScratchDirectory;

// A generator's process: writes until its reader goes away.
[[noreturn]] void Generate(int descriptor, const StandardInput& input)
{
    std::signal(SIGPIPE, SIG_DFL);
    const auto writeAll = [&](const std::string& text) {
        for (std::size_t done = 0; done < text.size();) {
            const ssize_t n = write(descriptor, text.data() + done, text.size() - done);
            if (n <= 0) _exit(0);
            done += static_cast<std::size_t>(n);
        }
    };
    writeAll(input.first);
    for (;;) writeAll(input.repeated);
}

// Runs the program itself with arguments and input. A run whose resident set
// passes memoryLimitKb, or that still runs after two minutes, is killed
// (status -1) before it takes the machine's memory.
MeasuredRun RunMeasured(const Args& arguments, const StandardInput& input,
                        const std::string& scratch)
{
    std::vector<std::string> words{SPIRELO_CALC_PROGRAM};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const std::string out = scratch + "/out", err = scratch + "/err";

    int pipeEnds[2] = {-1, -1};
    pid_t generator = -1;
    if (input.kind == StandardInput::Kind::Generator) {
        if (pipe(pipeEnds) != 0) return {-1, {}, {}, 0};
        generator = fork();
        if (generator == 0) {
            close(pipeEnds[0]);
            Generate(pipeEnds[1], input);
        }
    }
    const pid_t pid = fork();
    if (pid == 0) {
        // Every descriptor moved above the standard ones first (closed on
        // exec), so that none of them is taken for another.
        const auto above = [](int descriptor) {
            return descriptor < 0 ? -1 : fcntl(descriptor, F_DUPFD_CLOEXEC, 3);
        };
        const int in =
            above(input.kind == StandardInput::Kind::File ? open(input.first.c_str(), O_RDONLY)
                  : input.kind == StandardInput::Kind::Generator ? pipeEnds[0]
                                                                 : -1);
        const int output = above(open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600));
        const int errors = above(open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600));
        const int writeEnd = above(pipeEnds[1]);
        if (pipeEnds[1] >= 0) close(pipeEnds[1]);
        if (in >= 0)
            dup2(in, 0);
        else
            close(0);
        dup2(output, 1);
        dup2(errors, 2);
        if (writeEnd >= 0) close(writeEnd);
        execv(argv[0], argv.data());
        _exit(127);
    }
    if (pipeEnds[0] >= 0) close(pipeEnds[0]), close(pipeEnds[1]);

    rusage usage{};
    int status = 0;
    bool ended = false;
    for (int polls = 0; polls < 12'000 && !ended; ++polls) {
        ended = wait4(pid, &status, WNOHANG, &usage) == pid;
        if (!ended && ResidentKb(pid) > memoryLimitKb) break;
        if (!ended) usleep(10'000);
    }
    if (!ended) {
        kill(pid, SIGKILL);
        wait4(pid, &status, 0, &usage);
    }
    if (generator > 0) {
        kill(generator, SIGKILL);
        waitpid(generator, nullptr, 0);
    }
    const int exitStatus = ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return {exitStatus, Read(out), Read(err), usage.ru_maxrss};
}

TEST_F(InputFailure, EndsWithOneLineAndStatusTwoAfterTheRowsBeforeIt)
{
    const std::string big = Write("big.csv", UnterminatedCell());
    const std::string longCell =
        Write("long-cell.csv",
              "diameter,length,turns\n20,20,10\n20,20," + std::string(20'000, '1') + "\n20,10,5\n");
    const std::string rows = "diameter,length,turns\n20,20,10\n20,10,5\n";
    const std::string twoRowsInJson =
        "[\n  {\"diameter_mm\": 20, \"length_mm\": 20, \"turns\": 10, \"inductance_uH\": "
        "1.35889175900372, "
        "\"ok\": true},\n  {\"diameter_mm\": 20, \"length_mm\": 10, \"turns\": 5, "
        "\"inductance_uH\": "
        "0.51865760481734, \"ok\": true}\n]\n";
    const Args fromStandardInput{"solenoid", "--input", "-"};
    const struct {
        Args arguments;
        StandardInput input;
        std::string line, out;
    } cases[] = {
        {{"solenoid", "--input", directory_.string()},
         closedInput,
         "cannot read " + directory_.string() + ": Is a directory",
         ""},
        {fromStandardInput, closedInput, "cannot read -: Bad file descriptor", ""},
        {{"solenoid", "--input", Path("none.csv")},
         closedInput,
         "cannot read " + Path("none.csv") + ": No such file or directory",
         ""},
        {{"solenoid", "--input", "/dev/zero"}, closedInput, "/dev/zero:1: line too long", ""},
        {fromStandardInput, FromFile("/dev/zero"), "-:1: line too long", ""},
        {{"solenoid", "--input", big},
         closedInput,
         big + ":4: line too long",
         solenoidHeader + firstRow + secondRow},
        {fromStandardInput, FromFile(big), "-:4: line too long",
         solenoidHeader + firstRow + secondRow},
        {{"solenoid", "--input", longCell},
         closedInput,
         longCell + ":3: line too long",
         solenoidHeader + firstRow},
        // Generators that never stop: a quoted cell that never closes, a
        // line of zero bytes without end.
        {fromStandardInput, Generated(rows + "20,20,\"", "a,b\n"), "-:4: line too long",
         solenoidHeader + firstRow + secondRow},
        {{"solenoid", "--input", "-", "--format", "json"},
         Generated(rows, std::string(4096, '\0')),
         "-:4: line too long",
         twoRowsInJson},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Joined(c.arguments) +
                     (c.input.kind == StandardInput::Kind::File ? " < " + c.input.first : ""));
        const MeasuredRun run = RunMeasured(c.arguments, c.input, directory_.string());
        EXPECT_EQ(run.status, ExitUsage);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, "spirelo-calc: solenoid: " + c.line + "\n");
        // The memory of a short line, however long the record runs.
        EXPECT_GT(run.peakKb, 0);
        if (memoryMeasurable) {
            EXPECT_LT(run.peakKb, memoryLimitKb);
        }
    }
}

// A record of MaxRecordBytes bytes, its line break included, is read; one
// byte more is not. The record's last cell is the result column, which is
// read past.
TEST_F(InputFailure, ARecordMayTakeMaxRecordBytesAndNoMore)
{
    const std::string header = "diameter,length,turns,inductance_uH\n";
    const std::string start = "20,20,10,";
    for (const std::size_t bytes : {MaxRecordBytes, MaxRecordBytes + 1}) {
        SCOPED_TRACE(bytes);
        const std::string file =
            Write("record.csv", header + start + std::string(bytes - start.size() - 1, 'x') + "\n");
        const CalcRun run = Calc({"solenoid", "--input", file});
        if (bytes == MaxRecordBytes) {
            EXPECT_EQ(run.status, ExitSuccess) << run.err;
            EXPECT_EQ(run.out, solenoidHeader + firstRow);
        } else {
            EXPECT_EQ(run.status, ExitUsage);
            EXPECT_EQ(run.out, solenoidHeader);
            EXPECT_EQ(run.err, "spirelo-calc: solenoid: " + file + ":2: line too long\n");
        }
    }
}

using ReadBack = ScratchDirectory;

// Each command family's table, with units other than the initial ones where
// the command has them, a failed row and the winding's optional columns.
TEST_F(ReadBack, EveryTableTheProgramWritesReadsBackIntoTheSameRows)
{
    const std::vector<Args> tables{
        {"solenoid", "--diameter", "10,20", "--length", "20", "--turns", "5,x", "--unit", "nH"},
        {"solenoid", "--diameter", "20", "--length", "20", "--pitch", "1,2", "--exact"},
        {"square", "--side", "10", "--length", "10:30:10", "--turns", "10", "--inductance-unit",
         "mH"},
        {"turns", "--inductance", "1000,2000", "--unit", "nH", "--diameter", "20", "--length",
         "20"},
        {"pitch", "--inductance", "1,0.5", "--diameter", "20", "--length", "20"},
        {"length", "--inductance", "1,2", "--diameter", "20", "--turns", "10"},
        {"diameter", "--inductance", "0.001", "--unit", "mH", "--length", "20", "--pitch", "1,2"},
        {"square-turns", "--inductance", "0.5037128", "--side", "10", "--length", "20,30"},
        {"square-pitch", "--inductance", "0.5,1", "--side", "10", "--length", "20"},
        {"square-length", "--inductance", "0.5,1", "--side", "10", "--pitch", "2"},
        {"square-side", "--inductance", "1", "--length", "20", "--turns", "10,20"},
        {"lc-frequency", "--inductance", "1,2", "--capacitance", "100,x", "--inductance-unit", "mH",
         "--capacitance-unit", "nF", "--frequency-unit", "MHz"},
        {"lc-capacitance", "--frequency", "7,14", "--frequency-unit", "MHz", "--inductance", "1"},
        {"lc-inductance", "--frequency", "7", "--capacitance", "100,200", "--capacitance-unit",
         "pF", "--inductance-unit", "nH"},
        {"winding", "--former", "20", "--wire", "0.8,awg24,x", "--enamel", "grade1", "--inductance",
         "1,10", "--inductance-unit", "uH", "--frequency", "7", "--frequency-unit", "MHz"},
        {"winding", "--former", "20", "--wire", "0.8", "--wire-outer", "0.9", "--turns", "10,2.5",
         "--pitch", "1", "--temperature", "40"},
        {"winding", "--former", "20,30", "--wire", "swg24", "--turns", "12", "--inductance", "2",
         "--mounting", "grounded", "--former-permittivity", "ptfe", "--frequency", "3000",
         "--frequency-unit", "kHz"},
        {"winding", "--former", "1", "--wire", "0.03,awg24", "--turns", "10,20", "--pitch", "0.05",
         "--length-unit", "in"},
        {"winding", "--former", "1000", "--wire", "30", "--wire-outer", "32", "--inductance", "5",
         "--frequency", "7", "--frequency-unit", "MHz", "--length-unit", "mil"},
    };
    std::set<std::string> covered;
    for (const Args& arguments : tables) {
        SCOPED_TRACE(Joined(arguments));
        covered.insert(arguments.front());
        const CalcRun written = Calc(arguments);
        ASSERT_NE(written.out.find('\n'), std::string::npos) << written.err;
        ASSERT_NE(written.out.find('\n'), written.out.size() - 1) << "a table of rows";
        const std::string file = Write("table.csv", written.out);
        const CalcRun read = Calc({arguments.front(), "--input", file});
        EXPECT_EQ(read.out, written.out);
        EXPECT_EQ(read.status, written.status);
        EXPECT_EQ(read.err, "");
    }
    // Every command that reads --input (a search takes its constraints from
    // its options alone).
    for (const Command& command : Commands())
        if (!command.run) {
            EXPECT_TRUE(covered.contains(std::string(command.name))) << command.name;
        }
}

// Names in any letter case, and with their unit as the table writes it; the
// unit itself keeps its case, and may not contradict the command line.
TEST_F(ReadBack, HeaderNamesInAnyLetterCaseWithTheirUnits)
{
    const CalcRun expected = Calc({"turns", "--inductance", "1000", "--unit", "nH", "--diameter",
                                   "20", "--length", "20", "--format", "csv"});
    ASSERT_EQ(expected.status, ExitSuccess);
    const struct {
        std::string header;
        Args more;
        std::string problem;  // empty: the rows of expected
    } cases[] = {
        {"INDUCTANCE_nH,Diameter_mm,LENGTH,--length", {}, "the column 'length' comes twice"},
        {"INDUCTANCE_nH,Diameter_mm,LENGTH_mm", {}, ""},
        {" inductance_nH , --DIAMETER,length_mm,Turns", {}, ""},
        {"inductance_nH,diameter,length", {"--unit", "nH"}, ""},
        {"inductance,diameter,length", {"--unit", "nH"}, ""},
        {"inductance_nH,diameter,length",
         {"--unit", "uH"},
         "the column 'inductance_nH' is in another unit than --inductance-unit uH"},
        {"inductance_NH,diameter,length",
         {},
         "no option of this command is called 'inductance_NH'"},
        {"inductance_nH,diameter_MM,length",
         {},
         "no option of this command is called 'diameter_MM'"},
        {"inductance_nH,diameter_in,length",
         {},
         "no option of this command is called 'diameter_in'"},
        {"inductance_nH,diameter,length,pitch_mm",
         {},
         "no option of this command is called 'pitch_mm'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        // The turns column, where there is one, is the result, read past.
        const std::size_t cells = std::count(c.header.begin(), c.header.end(), ',') + 1;
        std::string row = "1000,20,20";
        for (std::size_t i = 3; i < cells; ++i) row += ",20";
        Args arguments{"turns", "--input", Write("header.csv", c.header + "\n" + row + "\n")};
        arguments.insert(arguments.end(), c.more.begin(), c.more.end());
        const CalcRun run = Calc(arguments);
        if (c.problem.empty()) {
            EXPECT_EQ(run.status, ExitSuccess) << run.err;
            EXPECT_EQ(run.out, expected.out);
        } else {
            EXPECT_EQ(run.status, ExitUsage);
            EXPECT_EQ(run.out, "");
            EXPECT_TRUE(run.err.starts_with("spirelo-calc: turns: " + Path("header.csv") + ": " +
                                            c.problem + "\n"))
                << run.err;
        }
    }
}

// A result's unit named in the header is the one the results are shown in,
// unless the command line asks for another; a winding header of plain option
// names reads its turns as the option, and a length column's unit is the
// length unit of the whole row.
TEST_F(ReadBack, AResultsUnitFollowsTheHeaderUnlessTheCommandLineNamesOne)
{
    const std::string lc = Write("lc.csv", "inductance_uH,capacitance_pF,frequency_MHz\n1,100,0\n");
    EXPECT_EQ(Calc({"lc-frequency", "--input", lc}).out,
              Calc({"lc-frequency", "--inductance", "1", "--capacitance", "100", "--frequency-unit",
                    "MHz", "--format", "csv"})
                  .out);
    EXPECT_EQ(Calc({"lc-frequency", "--input", lc, "--frequency-unit", "Hz"}).out,
              Calc({"lc-frequency", "--inductance", "1", "--capacitance", "100", "--frequency-unit",
                    "Hz", "--format", "csv"})
                  .out);
    // The lengths of one winding are in one unit: columns in two are refused.
    const CalcRun mixed =
        Calc({"winding", "--input",
              Write("mixed.csv", "former_in,pitch_mil,wire,turns\n1,40,awg24,10\n")});
    EXPECT_EQ(mixed.status, ExitUsage);
    EXPECT_TRUE(mixed.err.starts_with("spirelo-calc: winding: " + Path("mixed.csv") +
                                      ": the column 'pitch_mil' is in another unit than "))
        << mixed.err;
    const std::string inches = Write("inches.csv", "former_in,wire,pitch,turns\n1,awg24,0.05,10\n");
    EXPECT_EQ(Calc({"winding", "--input", inches}).out,
              Calc({"winding", "--former", "1", "--wire", "awg24", "--pitch", "0.05", "--turns",
                    "10", "--length-unit", "in"})
                  .out);
    const std::string winding =
        Write("winding.csv", "former,wire,enamel,turns\n20,0.8,grade1,10\n");
    EXPECT_EQ(
        Calc({"winding", "--input", winding}).out,
        Calc({"winding", "--former", "20", "--wire", "0.8", "--enamel", "grade1", "--turns", "10"})
            .out);
}

}  // namespace

// spirelo-calc winding-search: the ranked designs as a table with the
// winding's columns and a rank, the line on standard error that counts the
// candidates, and a search that finds nothing naming the constraint that
// ruled most candidates out.
#include <gtest/gtest.h>

#include <sstream>

#include "CliTesting.h"

namespace {

using namespace clitest;
using Args = std::vector<std::string>;

// The wire range steps by 4 from 14 to 30, so it stands for the five gauges 14, 18, 22, 26 and 30.
// Each test copies these arguments and appends its own options.
const Args search{"winding-search",   "--inductance", "10",       "--frequency", "7",
                  "--frequency-unit", "MHz",          "--former", "20,30,40",    "--wire",
                  "awg14..awg30/4"};

// A final newline adds no empty entry, so the size is the number of printed lines, header
// included.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(WindingSearchCommand, PrintsTheBestDesignsRankedAndCountsTheCandidates)
{
    Args arguments = search;
    arguments.insert(arguments.end(), {"--top", "3", "--max-length", "60"});
    const CalcRun run = Calc(arguments);
    ASSERT_EQ(run.status, ExitSuccess) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    // The header and three designs. This must be an ASSERT, since the checks below index up to
    // lines[3].
    ASSERT_EQ(lines.size(), 4u);
    // rfind with position 0 can match only at the start, so it tests for a prefix; later columns
    // stay open.
    EXPECT_EQ(lines[0].rfind(
                  "rank,wire,former_mm,wire_bare_mm,wire_outer_mm,pitch_mm,turns,turns_real,", 0),
              0u)
        << lines[0];
    // The header is lines[0], so a design's rank is also its index.
    for (int rank = 1; rank <= 3; ++rank)
        EXPECT_EQ(lines[rank].rfind(std::to_string(rank) + ",awg", 0), 0u);
    // 3 formers × 5 gauges × 41 pitches.
    EXPECT_EQ(run.err.rfind("searched 615 candidates; ", 0), 0u) << run.err;
    // How many candidates pass is left open; only the wording around the number is fixed.
    EXPECT_NE(run.err.find(" meet the constraints\n"), std::string::npos) << run.err;

    Args json = arguments;
    json.insert(json.end(), {"--format", "json"});
    const CalcRun asJson = Calc(json);
    EXPECT_NE(asJson.out.find("{\"rank\": 1, \"wire\": \"awg"), std::string::npos) << asJson.out;
}

TEST(WindingSearchCommand, NothingFoundNamesTheConstraintAndFailures)
{
    const struct {
        Args extra;
        const char* start;
    } cases[] = {
        {{"--max-length", "1"}, "spirelo-calc: winding-search: --max-length '1': "},
        {{"--max-wire-length", "0.01"}, "spirelo-calc: winding-search: --max-wire-length '0.01': "},
        {{"--min-srf-ratio", "1000"}, "spirelo-calc: winding-search: --min-srf-ratio '1000': "},
        {{"--top", "0"}, "spirelo-calc: winding-search: --top '0': "},
        {{"--max-pitch-ratio", "0.5"}, "spirelo-calc: winding-search: "},
    };
    // Each case changes one thing in a search that otherwise succeeds, so the failure comes from
    // the added option.
    for (const auto& c : cases) {
        Args arguments = search;
        arguments.insert(arguments.end(), c.extra.begin(), c.extra.end());
        SCOPED_TRACE(Joined(arguments));
        const CalcRun run = Calc(arguments);
        EXPECT_EQ(run.status, ExitCalculationFailed);
        // find, not a prefix test: other text may stand before the message on standard error.
        EXPECT_NE(run.err.find(c.start), std::string::npos) << run.err;
    }
    // A range must not run from one gauge system into another. Here the message has to come first
    // on standard error.
    const CalcRun badWire = Calc({"winding-search", "--inductance", "10", "--frequency", "7",
                                  "--former", "20", "--wire", "awg14..swg30"});
    EXPECT_EQ(badWire.status, ExitCalculationFailed);
    EXPECT_EQ(badWire.err.rfind("spirelo-calc: winding-search: --wire 'awg14..swg30': ", 0), 0u)
        << badWire.err;
    // Leaving out --wire altogether is a usage error, while an unusable value for it, as above, is
    // a failed calculation.
    const CalcRun missing =
        Calc({"winding-search", "--inductance", "10", "--frequency", "7", "--former", "20"});
    EXPECT_EQ(missing.status, ExitUsage);
}

}  // namespace

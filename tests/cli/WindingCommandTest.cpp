// spirelo-calc winding: one calculation as a table of one row, tables of
// several result columns in every format, the warnings as a list, the
// designs of the turns and of the pitch, and the usage of its alternatives.
// Expected values: the worked example of docs/winding-methods.md
// (tools/winding_reference.py) for what does not depend on the proximity
// effect or Knight's method, which have tests of their own in tests/coil.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <sstream>

#include "CliTesting.h"

namespace {

using namespace clitest;
using Args = std::vector<std::string>;

std::vector<std::string> Split(const std::string& line, char separator)
{
    std::vector<std::string> cells;
    std::istringstream in(line);
    for (std::string cell; std::getline(in, cell, separator);) cells.push_back(cell);
    if (!line.empty() && line.back() == separator) cells.emplace_back();
    return cells;
}

// The rows of a CSV or TSV text, each by its column names.
std::vector<std::map<std::string, std::string>> Rows(const std::string& text, char separator)
{
    std::istringstream in(text);
    std::string line;
    std::getline(in, line);
    const std::vector<std::string> header = Split(line, separator);
    std::vector<std::map<std::string, std::string>> rows;
    while (std::getline(in, line)) {
        const std::vector<std::string> cells = Split(line, separator);
        EXPECT_EQ(cells.size(), header.size()) << line;
        auto& row = rows.emplace_back();
        for (std::size_t i = 0; i < header.size() && i < cells.size(); ++i)
            row[header[i]] = cells[i];
    }
    return rows;
}

const Args worked{"winding", "--former",     "20", "--wire",      "0.8", "--wire-outer",
                  "0.86",    "--inductance", "10", "--frequency", "7",   "--frequency-unit",
                  "MHz"};

TEST(WindingCommand, OneCalculationIsATableOfOneRow)
{
    const CalcRun run = Calc(worked);
    ASSERT_EQ(run.status, ExitSuccess) << run.err;
    EXPECT_EQ(run.err, "");
    const auto rows = Rows(run.out, ',');
    ASSERT_EQ(rows.size(), 1u);
    const auto& row = rows[0];
    EXPECT_EQ(row.at("given_former_mm"), "20");
    EXPECT_EQ(row.at("turns"), "29");
    EXPECT_NEAR(std::stod(row.at("inductance_uH")), 10.2146, 1e-4);
    EXPECT_NEAR(std::stod(row.at("inductance_sheet_uH")), 10.5155, 1e-4);
    EXPECT_NEAR(std::stod(row.at("rosa_correction_percent")), -2.861, 1e-3);
    EXPECT_NEAR(std::stod(row.at("length_mm")), 24.94, 1e-9);
    EXPECT_NEAR(std::stod(row.at("mean_diameter_mm")), 20.86, 1e-9);
    EXPECT_NEAR(std::stod(row.at("wire_length_m")), 1.9006, 1e-4);
    EXPECT_NEAR(std::stod(row.at("dc_resistance_ohm")), 0.06519, 1e-5);
    EXPECT_NEAR(std::stod(row.at("skin_depth_mm")), 0.02498, 1e-5);
    EXPECT_NEAR(std::stod(row.at("q_skin_only")), 834, 0.5);
    EXPECT_NEAR(std::stod(row.at("self_capacitance_medhurst_pF")), 0.968, 1e-3);
    EXPECT_NEAR(std::stod(row.at("self_resonance_grounded_MHz")), 50.6, 0.05);
    EXPECT_NEAR(std::stod(row.at("turns_real")), 28.526, 1e-3);
    EXPECT_EQ(row.at("mounting"), "free");
    EXPECT_EQ(row.at("former_permittivity"), "1");
    EXPECT_EQ(row.at("self_resonance_MHz"), row.at("self_resonance_free_MHz"));
    // Q with the proximity effect of close winding: far below the bound.
    EXPECT_LT(std::stod(row.at("q")), 834 / 2.0);
    EXPECT_GT(std::stod(row.at("inductance_apparent_uH")), std::stod(row.at("inductance_uH")));

    // Grounded, on a PTFE former: the grounded coil's resonance is the one shown.
    Args grounded = worked;
    grounded.insert(grounded.end(), {"--mounting", "grounded", "--former-permittivity", "PTFE"});
    const auto other = Rows(Calc(grounded).out, ',');
    ASSERT_EQ(other.size(), 1u);
    EXPECT_EQ(other[0].at("mounting"), "grounded");
    EXPECT_EQ(other[0].at("former_permittivity"), "2.1");
    EXPECT_EQ(other[0].at("self_resonance_MHz"), other[0].at("self_resonance_grounded_MHz"));
    EXPECT_GT(std::stod(row.at("self_resonance_free_MHz")),
              std::stod(other[0].at("self_resonance_free_MHz")));
}

// Without --enamel the wire is of grade 1, as in the window; with --turns and
// --inductance the pitch is designed for the inductance.
TEST(WindingCommand, DefaultsToGradeOneAndDesignsThePitchForWholeTurns)
{
    const CalcRun run = Calc({"winding", "--former", "20", "--wire", "awg24", "--turns", "30"});
    ASSERT_EQ(run.status, ExitSuccess) << run.err;
    const auto rows = Rows(run.out, ',');
    EXPECT_GT(std::stod(rows.at(0).at("wire_outer_mm")), std::stod(rows.at(0).at("wire_bare_mm")));
    EXPECT_NE(rows.at(0).at("warnings").find("補間"), std::string::npos);

    const CalcRun pitch =
        Calc({"winding", "--former", "20", "--wire", "0.8", "--turns", "20", "--inductance", "5"});
    ASSERT_EQ(pitch.status, ExitSuccess) << pitch.err;
    const auto designed = Rows(pitch.out, ',');
    EXPECT_NEAR(std::stod(designed.at(0).at("inductance_uH")), 5, 1e-9);
    EXPECT_EQ(designed.at(0).at("turns"), "20");
    EXPECT_GT(std::stod(designed.at(0).at("pitch_mm")), 0.855);
    EXPECT_EQ(designed.at(0).count("turns_real"), 0u);

    const CalcRun tooFew =
        Calc({"winding", "--former", "20", "--wire", "0.8", "--turns", "5", "--inductance", "50"});
    EXPECT_EQ(tooFew.status, ExitCalculationFailed);
    EXPECT_EQ(tooFew.err.rfind("spirelo-calc: winding: --turns '5': ", 0), 0u) << tooFew.err;
}

// Every gauge and metric size a builder buys, in each grade, as one table.
TEST(WindingCommand, EveryCommonWireGivesADesignInEachGrade)
{
    std::string wires;
    const auto add = [&](const std::string& wire) { wires += (wires.empty() ? "" : ",") + wire; };
    for (int n = 10; n <= 40; ++n) add("awg" + std::to_string(n));
    for (int n = 14; n <= 40; ++n) add("swg" + std::to_string(n));
    for (int twentieths = 2; twentieths <= 40; ++twentieths) {
        char text[16];
        std::snprintf(text, sizeof text, "%.2f", twentieths * 0.05);
        add(text);
    }
    const CalcRun run =
        Calc({"winding", "--former", "20", "--wire", wires, "--enamel", "grade1,grade2,grade3",
              "--inductance", "10", "--frequency", "7", "--frequency-unit", "MHz"});
    EXPECT_EQ(run.status, ExitSuccess) << run.err;
    EXPECT_EQ(Rows(run.out, ',').size(), (31u + 27u + 39u) * 3u);
}

// The option named is the one the calculation failed on, never a guess
// from the other values; absurd values end as failures with the fault's message.
TEST(WindingCommand, FailuresNameTheOptionAtFault)
{
    const struct {
        Args arguments;
        const char* start;
    } cases[] = {
        {{"--turns", "0.5", "--frequency", "0"}, "spirelo-calc: winding: --turns '0.5': "},
        {{"--turns", "5", "--pitch", "0.5"}, "spirelo-calc: winding: --pitch '0.5': "},
        {{"--inductance", "1e309"}, "spirelo-calc: winding: "},
        {{"--turns", "10", "--pitch", "1e309"}, "spirelo-calc: winding: "},
        {{"--turns", "10", "--temperature", "1e6"}, "spirelo-calc: winding: --temperature '1e6': "},
    };
    for (const auto& c : cases) {
        Args arguments{"winding", "--former", "20", "--wire", "0.8"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        SCOPED_TRACE(Joined(arguments));
        const CalcRun run = Calc(arguments);
        EXPECT_EQ(run.status, ExitCalculationFailed);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.rfind(c.start, 0), 0u) << run.err;
    }
    const CalcRun overflow = Calc({"winding", "--former", "20", "--wire", "0.8", "--inductance",
                                   "1e309", "--format", "json"});
    EXPECT_NE(overflow.out.find("\"ok\": false"), std::string::npos) << overflow.out;
    const CalcRun underflow =
        Calc({"winding", "--former", "4.9e-324", "--wire", "0.8", "--turns", "10"});
    EXPECT_EQ(underflow.status, ExitCalculationFailed);
    EXPECT_EQ(underflow.err.rfind("spirelo-calc: winding: --former '4.9e-324': ", 0), 0u)
        << underflow.err;
}

TEST(WindingCommand, TablesCarryEveryColumnAndTheWarningsAsAList)
{
    // Without a frequency: no columns of one; two warnings joined in one cell.
    const CalcRun tsv = Calc({"winding", "--former", "20", "--wire", "awg24,swg24", "--enamel",
                              "none", "--turns", "2:3:1", "--format", "tsv"});
    ASSERT_EQ(tsv.status, ExitSuccess) << tsv.err;
    const auto rows = Rows(tsv.out, '\t');
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].count("q"), 0u);
    EXPECT_EQ(rows[0].at("given_wire"), "awg24");
    EXPECT_EQ(rows[2].at("given_wire"), "swg24");
    EXPECT_EQ(rows[1].at("turns"), "3");
    // Two turns: few turns for Rosa's correction, and (l/D below 0.1) no Medhurst capacitance.
    EXPECT_NE(rows[0].at("warnings").find("; "), std::string::npos) << rows[0].at("warnings");
    EXPECT_EQ(rows[0].at("self_capacitance_medhurst_pF"), "");

    const CalcRun json =
        Calc({"winding", "--former", "20", "--wire", "0.8", "--enamel", "grade1", "--turns", "2,x",
              "--frequency", "7", "--frequency-unit", "MHz", "--format", "json"});
    EXPECT_EQ(json.status, ExitCalculationFailed);
    EXPECT_NE(json.out.find("\"wire_outer_mm\": 0.855, "), std::string::npos) << json.out;
    EXPECT_NE(json.out.find("\"self_capacitance_medhurst_pF\": null, "), std::string::npos)
        << json.out;
    EXPECT_NE(json.out.find("\"warnings\": [\""), std::string::npos) << json.out;
    EXPECT_NE(json.out.find("\"former_permittivity\": null, \"mounting\": null, "
                            "\"warnings\": null, \"ok\": false, \"error\": "),
              std::string::npos)
        << json.out;
    EXPECT_NE(json.out.find("\"option\": \"turns\"}"), std::string::npos) << json.out;
}

TEST(WindingCommand, FailuresNameTheOptionAndUsageTakesItsAlternatives)
{
    const CalcRun overlap = Calc({"winding", "--former", "20", "--wire", "0.8", "--enamel", "none",
                                  "--turns", "5", "--pitch", "0.5"});
    EXPECT_EQ(overlap.status, ExitCalculationFailed);
    EXPECT_EQ(overlap.out, "");
    EXPECT_EQ(overlap.err.rfind("spirelo-calc: winding: ", 0), 0u) << overlap.err;
    const CalcRun gauge =
        Calc({"winding", "--former", "20", "--wire", "awg99", "--enamel", "none", "--turns", "5"});
    EXPECT_EQ(gauge.status, ExitCalculationFailed);
    EXPECT_EQ(gauge.err.rfind("spirelo-calc: winding: --wire 'awg99': ", 0), 0u) << gauge.err;

    const std::vector<Args> mistakes{
        {"winding", "--former", "20", "--wire", "0.8", "--enamel", "none", "--wire-outer", "0.9",
         "--turns", "5"},
        {"winding", "--former", "20", "--wire", "0.8", "--enamel", "none"},
        {"winding", "--wire", "0.8", "--enamel", "none", "--turns", "5"},
    };
    for (const Args& arguments : mistakes) {
        SCOPED_TRACE(Joined(arguments));
        const CalcRun run = Calc(arguments);
        EXPECT_EQ(run.status, ExitUsage);
        EXPECT_NE(run.err.find("usage: spirelo-calc winding"), std::string::npos) << run.err;
    }
}

// --length-unit gives every length in inches or mils and names its columns
// by the unit: 1 in on 0.03 in wire of 0.032 in overall, 20 turns
// close-wound, is the coil of 25.4, 0.762 and 0.8128 mm, with a pitch of
// 0.032 in, D = 1.032 in and l = 0.64 in. mm is what no option gives.
TEST(WindingCommand, TheLengthUnitGivesAndNamesEveryLengthInIt)
{
    const Args common{"--turns", "20", "--frequency", "7", "--frequency-unit", "MHz"};
    const auto run = [&](Args arguments) {
        arguments.insert(arguments.begin(), "winding");
        arguments.insert(arguments.end(), common.begin(), common.end());
        const CalcRun calc = Calc(arguments);
        EXPECT_EQ(calc.status, ExitSuccess) << calc.err;
        return calc.out;
    };
    const std::string millimetres =
        run({"--former", "25.4", "--wire", "0.762", "--wire-outer", "0.8128"});
    EXPECT_EQ(run({"--former", "25.4", "--wire", "0.762", "--wire-outer", "0.8128", "--length-unit",
                   "mm"}),
              millimetres);
    const auto mm = Rows(millimetres, ',').at(0);
    const auto in = Rows(run({"--former", "1", "--wire", "0.03", "--wire-outer", "0.032",
                              "--length-unit", "in"}),
                         ',')
                        .at(0);
    const auto mil =
        Rows(
            run({"--length-unit", "mil", "--former", "1000", "--wire", "30", "--wire-outer", "32"}),
            ',')
            .at(0);

    EXPECT_EQ(in.at("given_former_in"), "1");
    EXPECT_EQ(in.at("given_wire"), "0.03");
    EXPECT_EQ(in.at("given_wire-outer_in"), "0.032");
    EXPECT_EQ(mil.at("given_former_mil"), "1000");
    const struct {
        const char* column;
        double inches;
    } lengths[] = {{"former", 1},    {"wire_bare", 0.03},      {"wire_outer", 0.032},
                   {"pitch", 0.032}, {"mean_diameter", 1.032}, {"length", 0.64}};
    for (const auto& length : lengths) {
        SCOPED_TRACE(length.column);
        EXPECT_NEAR(std::stod(in.at(std::string(length.column) + "_in")), length.inches, 1e-12);
        EXPECT_NEAR(std::stod(mil.at(std::string(length.column) + "_mil")), length.inches * 1000,
                    1e-9);
        EXPECT_NEAR(std::stod(mm.at(std::string(length.column) + "_mm")), length.inches * 25.4,
                    1e-11);
    }
    EXPECT_NEAR(std::stod(in.at("skin_depth_in")) * 25.4, std::stod(mm.at("skin_depth_mm")), 1e-15);
    for (const char* same :
         {"inductance_uH", "q", "wire_length_m", "dc_resistance_ohm", "self_resonance_MHz"}) {
        EXPECT_EQ(in.at(same), mm.at(same)) << same;
        EXPECT_EQ(mil.at(same), mm.at(same)) << same;
    }
    for (const auto& row : {in, mil})
        for (const auto& [column, value] : row)
            EXPECT_EQ(column.find("_mm"), std::string::npos) << column;
}

// The pitch's column follows the unit too, in a table; a length below 0 is
// refused in any unit as a dimension; a unit the list lacks is a usage error.
TEST(WindingCommand, TheLengthUnitInTablesRefusalsAndUsage)
{
    const CalcRun table = Calc({"winding", "--former", "1", "--wire", "awg24", "--turns", "10",
                                "--pitch", "40:50:10", "--length-unit", "mil", "--format", "tsv"});
    ASSERT_EQ(table.status, ExitSuccess) << table.err;
    const auto rows = Rows(table.out, '\t');
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].at("given_pitch_mil"), "50");
    EXPECT_NEAR(std::stod(rows[1].at("pitch_mil")), 50, 1e-9);
    EXPECT_NEAR(std::stod(rows[1].at("length_mil")), 500, 1e-9);
    EXPECT_NEAR(std::stod(rows[0].at("former_mil")), 1, 1e-12);

    const CalcRun negative = Calc(
        {"winding", "--former", "-1", "--wire", "0.03", "--turns", "10", "--length-unit", "in"});
    EXPECT_EQ(negative.status, ExitCalculationFailed);
    EXPECT_EQ(negative.err.rfind(
                  "spirelo-calc: winding: --former '-1': a dimension must be greater than 0", 0),
              0u)
        << negative.err;

    const CalcRun centimetres = Calc(
        {"winding", "--former", "2", "--wire", "0.08", "--turns", "10", "--length-unit", "cm"});
    EXPECT_EQ(centimetres.status, ExitUsage);
    EXPECT_NE(centimetres.err.find("--length-unit: cm not in {mm,in,mil}"), std::string::npos)
        << centimetres.err;
}

}  // namespace

// The proximity effect of a single-layer coil: Arnold's AC resistance and
// Medhurst's factor, and the tables they are read from.
//
// Sources (docs/winding-methods.md):
// - A. H. M. Arnold, "The resistance of round-wire single-layer inductance
//   coils", Journal of the IEE, 1951 (IEEE Xplore document 5240803). His
//   tables T3, T4, T5, T7 and T8 are held as transcribed in
//   coil/tables/arnold-proximity.tsv, not checked against the paper; his
//   stated accuracy could not be read. The worked values below come from an
//   independent implementation of his formulas and tables.
// - R. G. Medhurst, "H.F. resistance and self-capacitance of single-layer
//   solenoids", Wireless Engineer 24, 1947, pp. 35–43 and 80–92: Φ measured
//   against l/D and p/d (coil/tables/medhurst-proximity.tsv); Medhurst claimed
//   about 5 % for his measurements.
// Against three published close-wound coils, either method brings Q from about
// twice the measured value to within about ×0.5–1.9 of it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "Proximity.h"
#include "ProximityTables.h"
#include "Winding.h"

using namespace winding;

namespace {

namespace tables = winding::proximity_tables;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Arnold's ratio for copper at 20 °C, with the model's own skin depth and
// skin-effect ratio (all lengths in mm).
struct CopperCoil {
    double turns, sheetMm, wireMm, pitchMm, frequency;
};

double SkinDepthOf(double frequency) { return SkinDepth(CopperResistivity(20), frequency); }

double StraightWireRatio(const CopperCoil& c)
{
    return SkinEffectRatio(c.wireMm * 0.5e-3, SkinDepthOf(c.frequency));
}

ArnoldResistance Arnold(const CopperCoil& c)
{
    return ArnoldResistanceRatio(c.turns, c.wireMm * 1e-3, c.pitchMm * 1e-3, c.sheetMm * 1e-3,
                                 SkinDepthOf(c.frequency), StraightWireRatio(c));
}

// Ψ at a given z, η = d/p and ζ = 2p/D, with F at that z (d = 1 m: Ψ depends
// on the ratios only).
double PsiAt(double turns, double z, double eta, double zeta)
{
    const double skinDepth = 1 / (std::sqrt(2.0) * z);
    return ArnoldResistanceRatio(turns, 1, 1 / eta, 2 / (eta * zeta), skinDepth,
                                 SkinEffectRatio(0.5, skinDepth))
        .psi;
}

TEST(ArnoldResistance, ReproducesTheWorkedValues)
{
    const struct {
        CopperCoil coil;
        double z, f, psi, ratio;
    } cases[] = {
        {{20, 20, 1.0, 1.5, 7e6}, 28.31, 10.2636, 2.0065, 19.121},
        {{10, 30, 2.0, 4.0, 14e6}, 80.07, 28.5612, 1.4323, 39.284},
        {{50, 25, 0.5, 0.6, 3.5e6}, 10.01, 3.8017, 3.0454, 9.418},
        {{5, 10, 1.0, 2.0, 100e6}, 107.0, 38.0814, 1.2952, 46.839},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.coil.turns);
        const ArnoldResistance r = Arnold(c.coil);
        EXPECT_NEAR(r.z, c.z, 5e-3 * c.z);
        EXPECT_NEAR(StraightWireRatio(c.coil), c.f, 5e-3 * c.f);
        EXPECT_NEAR(r.psi, c.psi, 5e-3 * c.psi);
        EXPECT_NEAR(r.ratio, c.ratio, 5e-3 * c.ratio);
        EXPECT_FALSE(r.belowTable);
    }
}

TEST(ArnoldResistance, OneTurnHasNoNeighbourAndAWidePitchAlmostNone)
{
    for (const CopperCoil& one : {CopperCoil{1, 20, 1.0, 1.0, 7e6}, CopperCoil{1, 10, 0.2, 5, 1e5}})
        EXPECT_DOUBLE_EQ(Arnold(one).ratio, StraightWireRatio(one));

    // d/p = 0.01 on a large coil: within 0.1 % of the straight wire.
    const CopperCoil wide{20, 100, 0.1, 10, 7e6};
    EXPECT_NEAR(Arnold(wide).psi, 1, 1e-3);
    EXPECT_NEAR(Arnold(wide).ratio, StraightWireRatio(wide), 1e-3 * StraightWireRatio(wide));

    // Closer winding of the same wire resists more.
    double previous = 0;
    for (const double pitchMm : {10.0, 3.0, 2.0, 1.5, 1.2, 1.0}) {
        const double ratio = Arnold({20, 20, 1.0, pitchMm, 7e6}).ratio;
        EXPECT_GT(ratio, previous) << pitchMm;
        previous = ratio;
    }
}

TEST(ArnoldResistance, FractionalTurnsBetweenOneAndTwo)
{
    // Below two turns T3 and T8 hold their N = 2 row; the ratio goes from F
    // at one turn to the two-turn ratio without a step.
    const CopperCoil coil{2, 20, 1.0, 1.4, 7e6};
    const double f = StraightWireRatio(coil);
    const double atTwo = Arnold(coil).ratio;
    ASSERT_GT(atTwo, 1.05 * f);
    double previous = f;
    for (const double turns : {1.25, 1.5, 1.75, 1.999999}) {
        CopperCoil fractional = coil;
        fractional.turns = turns;
        const double ratio = Arnold(fractional).ratio;
        EXPECT_GT(ratio, previous) << turns;
        EXPECT_LT(ratio, atTwo) << turns;
        previous = ratio;
    }
    EXPECT_NEAR(previous, atTwo, 1e-5 * atTwo);
}

TEST(ArnoldResistance, TheLimitsJoinTheLastRowsOfTheTables)
{
    // Ψ just below and just above the end of each table, at d/p = 0.7. The
    // stated limits of T8 and T3 are constants, so the step at N = 500 and
    // N = 100 grows as the winding closes (β nears its pole at vΦη² = 3.6):
    // at d/p = 1 it is about 80 % and 8 %.
    const double eta = 0.7, below = 1 - 1e-9, above = 1 + 1e-9;
    const struct {
        const char* where;
        double turnsBelow, turnsAbove, zBelow, zAbove, zetaBelow, zetaAbove, step;
    } joins[] = {
        {"z = 10", 20, 20, 10 * below, 10 * above, 0.15, 0.15, 5e-3},
        {"N = 100", 100 * below, 100 * above, 30, 30, 0.05, 0.05, 0.03},
        {"N = 500", 500 * below, 500 * above, 30, 30, 0.01, 0.01, 0.02},
        {"rho = 8", 20, 20, 30, 30, 8.0 / 19 * below, 8.0 / 19 * above, 1e-3},
        {"rho = 100", 201, 201, 30, 30, 0.5 * below, 0.5 * above, 0.01},
    };
    for (const auto& j : joins) {
        SCOPED_TRACE(j.where);
        const double psiBelow = PsiAt(j.turnsBelow, j.zBelow, eta, j.zetaBelow);
        EXPECT_NEAR(PsiAt(j.turnsAbove, j.zAbove, eta, j.zetaAbove), psiBelow, j.step * psiBelow);
    }
}

TEST(ArnoldResistance, TablesAreReadLinearlyAndHeldOrContinuedOutside)
{
    const struct {
        const char* where;
        double z, turns, rho;
        ArnoldCoefficients expected;
    } cases[] = {
        {"between rows", 0.55, 2.5, 0.1, {0.002, 0.0015, -0.625, 1.7, 2.04, 3.265, -0.015, 0.06}},
        {"below the first rows",
         0.3,
         1.5,
         0.05,
         {0.001, 0.001, -1, 1, 2.29, 3.2775, -0.0075, 0.06}},
        {"beyond the last rows",
         20,
         600,
         200,
         {1 - std::sqrt(2.0) / 20, 0.5 - 1 / (20 * std::sqrt(2.0)), 3.29, 10.8, 1e-6, 19.0 / 800,
          4.0 / 19 - 3.0 / 1000, 9.87}},
        {"p beyond N = 100, a and b beyond rho = 8",
         9.75,
         101,
         10,
         {0.8545, 0.430, 2.7124, 10.008, 1e-6, 0.475, 0.15052631578947368, 7.79}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        const ArnoldCoefficients v = ArnoldTableValues(c.z, c.turns, c.rho);
        const ArnoldCoefficients& e = c.expected;
        EXPECT_NEAR(v.phi, e.phi, 1e-12);
        EXPECT_NEAR(v.chi, e.chi, 1e-12);
        EXPECT_NEAR(v.v, e.v, 1e-12);
        EXPECT_NEAR(v.w, e.w, 1e-12);
        EXPECT_NEAR(v.p, e.p, 1e-15);
        EXPECT_NEAR(v.a, e.a, 1e-12);
        EXPECT_NEAR(v.b, e.b, 1e-12);
        EXPECT_NEAR(v.g, e.g, 1e-12);
    }
}

TEST(ArnoldResistance, SaysWhenTheWireIsBelowTheTable)
{
    // z = 0.5 at d = 1 mm: δ = d / (0.5 √2).
    const double atEdge = 1e-3 / (0.5 * std::sqrt(2.0));
    const struct {
        double skinDepth;
        bool below;
    } cases[] = {{atEdge * 0.999, false}, {atEdge * 1.001, true}, {atEdge * 10, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skinDepth);
        const double f = SkinEffectRatio(0.5e-3, c.skinDepth);
        const ArnoldResistance r = ArnoldResistanceRatio(20, 1e-3, 1.1e-3, 20e-3, c.skinDepth, f);
        EXPECT_EQ(r.belowTable, c.below);
        if (c.below) {
            EXPECT_NEAR(r.ratio, f, 1e-5);
        }
    }
}

TEST(ArnoldResistance, RefusesWhatCannotBeWoundWithNaN)
{
    const double nan = std::nan("");
    const struct {
        double turns, bare, pitch, sheet, skinDepth, f;
    } cases[] = {
        {0.99, 1e-3, 1.1e-3, 20e-3, 1e-5, 10},  {20, 0, 1.1e-3, 20e-3, 1e-5, 10},
        {20, 1e-3, 0.99e-3, 20e-3, 1e-5, 10},   {20, 1e-3, 1.1e-3, 0, 1e-5, 10},
        {20, 1e-3, 1.1e-3, 20e-3, 0, 10},       {20, 1e-3, 1.1e-3, 20e-3, 1e-5, nan},
        {nan, 1e-3, 1.1e-3, 20e-3, 1e-5, 10},   {kInfinity, 1e-3, 1.1e-3, 20e-3, 1e-5, 10},
        {20, 1e-3, kInfinity, 20e-3, 1e-5, 10},
    };
    for (const auto& c : cases) {
        const ArnoldResistance r =
            ArnoldResistanceRatio(c.turns, c.bare, c.pitch, c.sheet, c.skinDepth, c.f);
        EXPECT_TRUE(std::isnan(r.ratio) && std::isnan(r.psi)) << c.turns << " " << c.pitch;
    }
}

TEST(MedhurstProximity, ReadsTheTableBilinearly)
{
    const struct {
        double lengthToDiameter, diameterToPitch, factor;
    } cases[] = {
        // The corners.
        {0, 1, 5.31},
        {0, 0.1, 1.02},
        {kInfinity, 1, 3.41},
        {kInfinity, 0.1, 1.05},
        // Between four cells: rows 1 and 2, columns p/d 1.111 and 1.25.
        {1.5, 0.85, (4.10 + 3.17 + 3.36 + 2.74) / 4},
        // A quarter of the way across, rows 0.2 and 0.4, columns 1.25 and 1.429.
        {0.25, 0.775, 0.75 * (0.75 * 2.83 + 0.25 * 2.20) + 0.25 * (0.75 * 2.97 + 0.25 * 2.28)},
        // Towards Φ = 1 at d/p = 0.
        {0, 0.05, 1.01},
        {kInfinity, 0.02, 1.01},
        // Beyond l/D = 10, linear in D/l: l/D 20 is half-way, 40 three quarters.
        {20, 0.5, (1.83 + 1.93) / 2},
        {40, 1, 3.23 + 0.75 * (3.41 - 3.23)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lengthToDiameter);
        SCOPED_TRACE(c.diameterToPitch);
        EXPECT_NEAR(MedhurstProximityFactor(c.lengthToDiameter, 1, c.diameterToPitch, 1e-6).factor,
                    c.factor, 1e-12);
    }
}

TEST(MedhurstProximity, SaysWhenTheWireIsNotManySkinDepthsThick)
{
    const struct {
        double bare, skinDepth;
        bool thin;
    } cases[] = {
        {1e-3, 1e-4, false}, {1e-3, 1.0001e-4, true}, {1e-3, 1e-5, false}, {1e-3, kInfinity, true}};
    for (const auto& c : cases)
        EXPECT_EQ(MedhurstProximityFactor(2, 1.5e-3, c.bare, c.skinDepth).thinWire, c.thin)
            << c.skinDepth;
}

TEST(MedhurstProximity, RefusesWhatCannotBeWoundWithNaN)
{
    for (const auto& [lengthToDiameter, pitch, bare, skinDepth] :
         {std::tuple{-0.1, 1.5e-3, 1e-3, 1e-5},
          {std::nan(""), 1.5e-3, 1e-3, 1e-5},
          {2.0, 0.9e-3, 1e-3, 1e-5},
          {2.0, 1.5e-3, 0.0, 1e-5},
          {2.0, kInfinity, 1e-3, 1e-5},
          {2.0, 1.5e-3, 1e-3, 0.0}})
        EXPECT_TRUE(
            std::isnan(MedhurstProximityFactor(lengthToDiameter, pitch, bare, skinDepth).factor));
}

// ---- The compiled tables against coil/tables/ ----------------------------

std::vector<std::vector<std::string>> ReadTable(const std::string& name)
{
    std::ifstream file(std::string(SPIRELO_SOURCE_DIR) + "/coil/tables/" + name);
    EXPECT_TRUE(file.is_open()) << name;
    std::vector<std::vector<std::string>> rows;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields;
        std::stringstream stream(line);
        for (std::string field; std::getline(stream, field, '\t');) fields.push_back(field);
        rows.push_back(fields);
    }
    return rows;
}

double Number(const std::string& text)
{
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    EXPECT_TRUE(!text.empty() && *end == '\0') << text;
    return value;
}

using Column = std::vector<std::pair<double, double>>;

template <typename Row, std::size_t size>
Column Compiled(const Row (&table)[size], double Row::*column)
{
    Column result;
    for (const Row& row : table) result.emplace_back(row.x, row.*column);
    return result;
}

TEST(ProximityTables, ArnoldsAreTheFilesEntries)
{
    std::map<std::pair<std::string, std::string>, Column> file;
    const auto rows = ReadTable("arnold-proximity.tsv");
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0], (std::vector<std::string>{"table", "x_name", "x", "y_name", "y"}));
    for (std::size_t i = 1; i < rows.size(); ++i) {
        ASSERT_EQ(rows[i].size(), 5u) << i;
        file[{rows[i][0], rows[i][3]}].emplace_back(Number(rows[i][2]), Number(rows[i][4]));
    }
    const std::map<std::pair<std::string, std::string>, Column> compiled = {
        {{"T7", "Phi"}, Compiled(tables::kArnoldT7, &tables::ArnoldPair::first)},
        {{"T7", "Chi"}, Compiled(tables::kArnoldT7, &tables::ArnoldPair::second)},
        {{"T8", "v"}, Compiled(tables::kArnoldT8, &tables::ArnoldPair::first)},
        {{"T8", "w"}, Compiled(tables::kArnoldT8, &tables::ArnoldPair::second)},
        {{"T3", "p"}, Compiled(tables::kArnoldT3, &tables::ArnoldPoint::y)},
        {{"T4", "a"}, Compiled(tables::kArnoldT4, &tables::ArnoldPair::first)},
        {{"T4", "b"}, Compiled(tables::kArnoldT4, &tables::ArnoldPair::second)},
        {{"T5", "g"}, Compiled(tables::kArnoldT5, &tables::ArnoldPoint::y)},
    };
    EXPECT_EQ(compiled, file);

    // And the functions give every row at its own argument.
    for (const auto& [x, phi] : file[{"T7", "Phi"}])
        EXPECT_EQ(ArnoldTableValues(x, 2, 1).phi, phi) << x;
    for (const auto& [x, chi] : file[{"T7", "Chi"}])
        EXPECT_EQ(ArnoldTableValues(x, 2, 1).chi, chi) << x;
    for (const auto& [n, v] : file[{"T8", "v"}]) EXPECT_EQ(ArnoldTableValues(1, n, 1).v, v) << n;
    for (const auto& [n, w] : file[{"T8", "w"}]) EXPECT_EQ(ArnoldTableValues(1, n, 1).w, w) << n;
    for (const auto& [n, p] : file[{"T3", "p"}]) EXPECT_EQ(ArnoldTableValues(1, n, 1).p, p) << n;
    for (const auto& [rho, a] : file[{"T4", "a"}])
        EXPECT_EQ(ArnoldTableValues(1, 2, rho).a, a) << rho;
    for (const auto& [rho, b] : file[{"T4", "b"}])
        EXPECT_EQ(ArnoldTableValues(1, 2, rho).b, b) << rho;
    for (const auto& [rho, g] : file[{"T5", "g"}])
        EXPECT_EQ(ArnoldTableValues(1, 2, rho).g, g) << rho;
}

TEST(ProximityTables, MedhurstsAreTheFilesEntries)
{
    const auto rows = ReadTable("medhurst-proximity.tsv");
    ASSERT_EQ(rows.size(), std::size(tables::kMedhurstRows) + 1);
    ASSERT_EQ(rows[0].size(), tables::kMedhurstColumns + 1u);
    EXPECT_EQ(rows[0][0], "l/D");
    for (int k = 0; k < tables::kMedhurstColumns; ++k) {
        const double pitchToDiameter = Number(rows[0][k + 1]);
        EXPECT_EQ(tables::kMedhurstPitchToDiameter[k], pitchToDiameter);
        // The headings are d/p = 1, 0.9, … 0.1, which the interpolation uses.
        EXPECT_NEAR(1 / pitchToDiameter, (10 - k) / 10.0, 1e-3) << pitchToDiameter;
    }
    for (std::size_t i = 0; i < std::size(tables::kMedhurstRows); ++i) {
        const std::vector<std::string>& fields = rows[i + 1];
        ASSERT_EQ(fields.size(), tables::kMedhurstColumns + 1u) << i;
        const tables::MedhurstRow& row = tables::kMedhurstRows[i];
        const double lengthToDiameter = fields[0] == "999" ? kInfinity : Number(fields[0]);
        EXPECT_EQ(row.lengthToDiameter, lengthToDiameter);
        for (int k = 0; k < tables::kMedhurstColumns; ++k) {
            const double cell = Number(fields[k + 1]);
            EXPECT_EQ(row.factor[k], cell) << fields[0] << " " << rows[0][k + 1];
            // The function at the cell's own l/D and d/p.
            const double diameterToPitch = (10 - k) / 10.0;
            EXPECT_NEAR(MedhurstProximityFactor(lengthToDiameter, 1, diameterToPitch, 1e-6).factor,
                        cell, 1e-12)
                << fields[0] << " " << rows[0][k + 1];
        }
    }
}

}  // namespace

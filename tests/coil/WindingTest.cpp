// The winding model's coil: Rosa's round-wire corrections, the conventions of
// its geometry, its warnings, and the design from an inductance.
//
// Sources (docs/winding-methods.md):
// - E. B. Rosa, "The self and mutual inductances of linear conductors" (1907)
//   and "Calculation of the self-inductance of single-layer coils" (1906),
//   Bulletin of the Bureau of Standards; F. W. Grover, "Inductance
//   Calculations" (1946): L = L_s − μ0·a·N·(A + B), A = 5/4 − ln(2p/d), B the
//   sum over pairs of turns. These texts and Rosa's printed table of B could
//   not be read; B is checked against the literal sum over pairs computed
//   independently, and the whole correction against Maxwell's sum over
//   circular filaments. No accuracy of Rosa's own is quoted.
// - R. G. Medhurst, "H.F. resistance and self-capacitance of single-layer
//   solenoids", Wireless Engineer 24 (1947), pp. 35–43 and 80–92: C = H·D, H
//   in pF per cm of diameter, tabulated against l/D (read as quoted by
//   M. S. Rzeszotarski, Tesla Coil Mailing List, November 1997); the grounded
//   coil's self-resonance 1/(2π√(L·C)) with it. The proximity factors
//   (Arnold 1951, Medhurst 1947) and Knight's (2016) self-capacitance and
//   free-coil resonance have tests of their own (ProximityTest.cpp,
//   SelfResonanceTest.cpp); here they are checked as the coil uses them.
// References by tools/winding_reference.py (mpmath, 40 digits).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "Winding.h"
#include "WindingTesting.h"

using namespace winding;

namespace {

using windingtest::MessageOf;

bool Has(const WindingResult& result, WindingWarning warning)
{
    return std::find(result.warnings.begin(), result.warnings.end(), warning) !=
           result.warnings.end();
}

// A close-wound coil of bare wire on a former of the given diameter (all mm).
WindingInput Coil(double formerMm, double wireMm, double pitchMm, double turns,
                  double frequency = 0)
{
    WindingInput input;
    input.formerDiameter = formerMm * 1e-3;
    input.wire = MakeWire(wireMm * 1e-3, EnamelGrade::None);
    input.pitch = pitchMm * 1e-3;
    input.turns = turns;
    input.frequency = frequency;
    return input;
}

TEST(RosaCorrection, BIsTheSumOverEveryPairOfTurns)
{
    const struct {
        double turns;
        double b;
    } references[] = {
        {1, 0},
        {2, 0.11370563888010938},
        {3, 0.1662612543689678},
        {4, 0.19727588041443768},
        {5, 0.2179946298838765},
        {6, 0.2329272589376673},
        {7, 0.24425850944940484},
        {8, 0.25318386555968938},
        {9, 0.2604160703604161},
        {10, 0.26640810582358857},
        {11, 0.27146249956260444},
        {20, 0.29636947537864209},
        {50, 0.31822007731624772},
        {100, 0.32689335155888804},
        {1000, 0.33639493156711423},
    };
    for (const auto& reference : references) {
        SCOPED_TRACE(reference.turns);
        EXPECT_NEAR(RosaB(reference.turns), reference.b, 2e-15);
    }
    // The limit for many turns: ln 2π − 3/2 (approached as ln N / 6N).
    EXPECT_NEAR(RosaB(1e12), 0.33787706640934548, 1e-11);
}

TEST(RosaCorrection, BContinuesSmoothlyBetweenWholeTurns)
{
    // mpmath's Barnes G at fractional turns; and no step where the program
    // changes from the shifted to the direct series at twenty turns.
    const struct {
        double turns;
        double b;
    } references[] = {{1.5, 0.070001872237432736},
                      {2.5, 0.14393918733275525},
                      {9.75, 0.26500790963356635},
                      {10.25, 0.26775013525861848},
                      {27.5, 0.30576006141550306}};
    for (const auto& reference : references)
        EXPECT_NEAR(RosaB(reference.turns), reference.b, 2e-15) << reference.turns;
    EXPECT_NEAR(RosaB(std::nextafter(20.0, 0.0)), RosaB(20), 1e-15);
    EXPECT_NE(MessageOf([] { RosaB(0.99); }), "");
}

TEST(RosaCorrection, AIsTheSelfInductanceOfRoundWireAgainstItsStrip)
{
    EXPECT_NEAR(RosaA(1e-3, 1e-3), 0.55685281944005469, 1e-15);  // 5/4 − ln 2
    EXPECT_NEAR(RosaA(2e-3, 1e-3 * std::exp(0.25)), 1.5 - std::log(4.0), 1e-15);
}

TEST(RosaCorrection, BringsTheCurrentSheetToMaxwellsSumOverCircularFilaments)
{
    // N circles of radius a, pitch p, wire diameter d: N·μ0·a·(ln(8a/ρ) − 7/4)
    // plus the exact mutual inductance of every pair (complete elliptic
    // integrals), by tools/winding_reference.py. The corrected inductance
    // must come within 0.15 % of it where the current sheet is 0.8–4.7 % off.
    const struct {
        int turns;
        double radiusMm, wireMm, pitchMm;
        double filaments;
    } coils[] = {
        {10, 10, 0.5, 1, 2.057606604098726e-6}, {20, 10, 0.8, 1, 5.275658563581885e-6},
        {5, 10, 1, 2, 5.128322789564329e-7},    {40, 5, 0.3, 0.4, 7.56463868287565e-6},
        {3, 10, 1, 1.5, 2.589806641142752e-7},
    };
    for (const auto& c : coils) {
        SCOPED_TRACE(c.turns);
        const WindingResult r =
            AnalyseWinding(Coil(2 * c.radiusMm - c.wireMm, c.wireMm, c.pitchMm, c.turns));
        EXPECT_NEAR(r.inductance, c.filaments, 1.5e-3 * c.filaments);
        EXPECT_LT(std::abs(r.inductance - c.filaments),
                  std::abs(r.currentSheetInductance - c.filaments) / 6);
    }
}

TEST(WindingGeometry, FollowsTheStatedConventions)
{
    WindingInput input = Coil(20, 0.8, 0, 10);
    input.wire = MakeWireWithOverallDiameter(0.8e-3, 0.86e-3);
    const WindingResult r = AnalyseWinding(input);
    EXPECT_DOUBLE_EQ(r.pitch, 0.86e-3);                  // close-wound: the overall diameter
    EXPECT_DOUBLE_EQ(r.currentSheetDiameter, 20.86e-3);  // former + overall diameter
    EXPECT_DOUBLE_EQ(r.length, 10 * 0.86e-3);            // N·p
    EXPECT_NEAR(r.wireLength, 10 * std::hypot(M_PI * 20.86e-3, 0.86e-3), 1e-15);
    EXPECT_NEAR(r.rosaA, 1.25 - std::log(2 * 0.86 / 0.8), 1e-15);  // from the bare diameter
}

TEST(WindingGeometry, RefusesWhatCannotBeWound)
{
    const struct {
        WindingInput input;
        const char* message;
    } cases[] = {
        {Coil(20, 0.8, 0.79, 10), "重なります"},
        {Coil(0, 0.8, 0, 10), "ボビン"},
        {Coil(20, 0.8, 0, 0.5), "巻数は 1 以上"},
        {Coil(20, 0.8, 0, 10, -1), "周波数"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_NE(MessageOf([&] { AnalyseWinding(c.input); }).find(c.message), std::string::npos);
    }
    // Copper's linear resistivity is taken from −100 °C to 200 °C.
    for (const double temperature : {-100.5, 200.5, 1e6}) {
        WindingInput input = Coil(20, 0.8, 0, 10);
        input.temperature = temperature;
        EXPECT_NE(MessageOf([&] { AnalyseWinding(input); }).find("−100 °C から 200 °C"),
                  std::string::npos);
    }
    for (const double temperature : {-100.0, 200.0}) {
        WindingInput input = Coil(20, 0.8, 0, 10);
        input.temperature = temperature;
        EXPECT_EQ(MessageOf([&] { AnalyseWinding(input); }), "");
    }
    WindingInput below = Coil(20, 0.8, 0, 10);
    below.formerPermittivity = 0.9;
    EXPECT_NE(MessageOf([&] { AnalyseWinding(below); }).find("比誘電率"), std::string::npos);
    for (const double bad : {std::nan(""), HUGE_VAL}) {
        EXPECT_NE(MessageOf([&] { AnalyseWinding(Coil(20, 0.8, bad, 10)); }), "");
        EXPECT_NE(MessageOf([&] { AnalyseWinding(Coil(20, 0.8, 0, bad)); }), "");
    }
}

TEST(SelfCapacitance, MedhurstsHAtAndBetweenHisPoints)
{
    const struct {
        double lengthToDiameter, h;
    } points[] = {{0.1, 0.96}, {0.5, 0.50}, {1.0, 0.46},   {2.0, 0.50}, {5.0, 0.81},
                  {10, 1.32},  {50, 5.8},   {1.25, 0.465}, {45, 5.2}};
    for (const auto& point : points)
        EXPECT_NEAR(*MedhurstH(point.lengthToDiameter), point.h, 1e-12);
    EXPECT_FALSE(MedhurstH(0.099).has_value());
    EXPECT_FALSE(MedhurstH(50.01).has_value());
}

TEST(WindingWarnings, SayWhereAMethodLeavesItsIntent)
{
    const auto graded = [](double bareMm, EnamelGrade grade) {
        WindingInput input = Coil(20, bareMm, 0, 10, 7e6);
        input.wire = MakeWire(bareMm * 1e-3, grade);
        return input;
    };
    const struct {
        WindingInput input;
        WindingWarning warning;
        bool expected;
    } cases[] = {
        {Coil(20, 0.8, 0, 2), WindingWarning::FewTurns, true},
        {Coil(20, 0.8, 0, 3), WindingWarning::FewTurns, false},
        {Coil(20, 0.8, 9, 5), WindingWarning::WidePitch, true},
        {Coil(20, 0.8, 2, 5), WindingWarning::WidePitch, false},
        {Coil(100, 0.8, 0, 5), WindingWarning::CapacitanceOutOfTable, true},
        {Coil(20, 0.8, 0, 10), WindingWarning::CapacitanceOutOfTable, false},
        // 0.8 mm: z = d/(√2 δ) is 0.27 at 1 kHz and 0.85 at 10 kHz.
        {Coil(20, 0.8, 0, 10, 1e3), WindingWarning::ProximityBelowTable, true},
        {Coil(20, 0.8, 0, 10, 1e4), WindingWarning::ProximityBelowTable, false},
        // d/δ is 3.8 at 100 kHz and 12 at 1 MHz.
        {Coil(20, 0.8, 0, 10, 1e5), WindingWarning::MedhurstResistanceThinWire, true},
        {Coil(20, 0.8, 0, 10, 1e6), WindingWarning::MedhurstResistanceThinWire, false},
        {graded(0.81, EnamelGrade::Grade1), WindingWarning::OverallDiameterInterpolated, true},
        {graded(0.8, EnamelGrade::Grade1), WindingWarning::OverallDiameterInterpolated, false},
        {graded(3, EnamelGrade::Grade1), WindingWarning::OverallDiameterExtrapolated, true},
        {graded(2.5, EnamelGrade::Grade1), WindingWarning::OverallDiameterExtrapolated, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(WarningText(c.warning));
        EXPECT_EQ(Has(AnalyseWinding(c.input), c.warning), c.expected);
    }
    // Outside Medhurst's table the free coil still has Knight's figures.
    const WindingResult outside = AnalyseWinding(Coil(100, 0.8, 0, 5));
    EXPECT_TRUE(std::isnan(outside.selfCapacitanceMedhurst));
    EXPECT_TRUE(std::isnan(outside.selfResonanceGrounded));
    EXPECT_GT(outside.selfCapacitance, 0);
    EXPECT_EQ(outside.selfResonance, outside.selfResonanceFree);
}

TEST(WindingWarnings, TheWorkingFrequencyAgainstTheSelfResonance)
{
    for (const Mounting mounting : {Mounting::Free, Mounting::Grounded}) {
        WindingInput input = Coil(20, 0.8, 0, 20);
        input.mounting = mounting;
        const WindingResult dc = AnalyseWinding(input);
        const double resonance = dc.selfResonance;
        EXPECT_EQ(resonance,
                  mounting == Mounting::Free ? dc.selfResonanceFree : dc.selfResonanceGrounded);
        const struct {
            double fraction;
            bool near, above;
        } cases[] = {{0.32, false, false},
                     {0.34, true, false},
                     {0.99, true, false},
                     {1.0, false, true},
                     {3, false, true}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.fraction);
            input.frequency = c.fraction * resonance;
            const WindingResult r = AnalyseWinding(input);
            EXPECT_EQ(Has(r, WindingWarning::NearSelfResonance), c.near);
            EXPECT_EQ(Has(r, WindingWarning::AboveSelfResonance), c.above);
            // L / (1 − (f/f0)²) below the self-resonance, none at or above it.
            if (c.above)
                EXPECT_TRUE(std::isnan(r.apparentInductance));
            else
                EXPECT_NEAR(r.apparentInductance, r.inductance / (1 - c.fraction * c.fraction),
                            1e-12 * r.inductance);
        }
    }
}

// Knight's free-coil resonance lies above the lumped estimate of a grounded
// coil, the more so the longer the coil (l/D from 1.5 on, as his measured
// free coils); a former of higher permittivity
// lowers it and raises the self-capacitance.
TEST(SelfResonance, FollowsTheMountingAndTheFormer)
{
    double previousRatio = 1;
    for (const double turns : {40.0, 80.0, 200.0}) {  // l/D 1.6, 3.3 and 8.2
        const WindingResult r = AnalyseWinding(Coil(20, 0.8, 0, turns));
        const double ratio = r.selfResonanceFree / r.selfResonanceGrounded;
        EXPECT_GT(ratio, previousRatio) << turns;
        previousRatio = ratio;
    }
    WindingInput onPtfe = Coil(20, 0.8, 0, 25);
    const WindingResult air = AnalyseWinding(onPtfe);
    onPtfe.formerPermittivity = 2.1;
    const WindingResult ptfe = AnalyseWinding(onPtfe);
    EXPECT_LT(ptfe.selfResonanceFree, air.selfResonanceFree);
    EXPECT_GT(ptfe.selfCapacitance, air.selfCapacitance);
    EXPECT_EQ(ptfe.selfCapacitanceMedhurst,
              air.selfCapacitanceMedhurst);  // Medhurst's takes no former
}

// 10 µH on a 20 mm former, 0.8 mm copper close-wound at 7 MHz and 20 °C, with
// the overall diameter of a real enamelled wire, 0.86 mm, typed. The
// quantities that do not depend on the proximity effect or the former are
// checked against tools/winding_reference.py (mpmath).
TEST(WindingDesign, TheWorkedExample)
{
    WindingInput input;
    input.formerDiameter = 20e-3;
    input.wire = MakeWireWithOverallDiameter(0.8e-3, 0.86e-3);
    input.frequency = 7e6;
    const WindingDesign design = DesignWinding(10e-6, input);
    EXPECT_NEAR(design.exactTurns, 28.526225983410971, 1e-9);

    // 28 turns give 9.762 µH, 29 give 10.215 µH: 29 lie nearer.
    const WindingResult& r = design.nearest;
    const auto near = [](double value, double reference) {
        EXPECT_NEAR(value, reference, 1e-12 * std::abs(reference));
    };
    EXPECT_EQ(r.turns, 29);
    near(r.length, 0.02494);
    near(r.lengthToDiameter, 1.1955896452540747);
    near(r.currentSheetInductance, 1.0515538271917641e-5);
    near(r.rosaB, 0.30711609519896475);
    near(r.inductance, 1.0214636719693004e-5);
    near(r.correctionPercent, -2.8614945278475316);
    near(r.wireLength, 1.9006386970594357);
    near(r.dcResistance, 0.065191678611161174);
    near(r.skinDepth, 2.497769381423543e-5);
    near(r.skinEffectRatio * r.dcResistance, 0.53867765449893811);
    near(r.qualityFactorSkinOnly, 834.01118226327103);
    near(r.selfCapacitanceMedhurst, 9.6772e-13);
    near(r.selfResonanceGrounded, 50621360.188765412);
    // The proximity effect of close winding: Q well below the bound, and
    // Medhurst's cross-check within the two methods' stated spread.
    EXPECT_GT(r.qualityFactorSkinOnly / r.qualityFactor, 2);
    EXPECT_LT(r.qualityFactorSkinOnly / r.qualityFactor, 5);
    EXPECT_NEAR(r.qualityFactorMedhurst / r.qualityFactor, 1, 0.3);
    EXPECT_EQ(r.selfResonance, r.selfResonanceFree);  // a free coil unless told otherwise
    EXPECT_GT(r.selfResonanceFree, r.selfResonanceGrounded);

    input.turns = 28;
    EXPECT_NEAR(AnalyseWinding(input).inductance, 9.762143027534917e-6, 1e-12 * 9.76e-6);
}

// Whole turns, find the pitch: the pitch that gives the inductance of a coil
// analysed at a known pitch is that pitch again.
TEST(WindingDesign, WholeTurnsFindThePitch)
{
    for (const double pitchMm : {0.9, 1.3, 4.0}) {
        SCOPED_TRACE(pitchMm);
        const WindingResult known = AnalyseWinding(Coil(20, 0.8, pitchMm, 20, 7e6));
        const WindingResult designed = DesignPitch(known.inductance, Coil(20, 0.8, 0, 20, 7e6));
        EXPECT_NEAR(designed.pitch, pitchMm * 1e-3, 1e-12 * pitchMm);
        EXPECT_NEAR(designed.inductance, known.inductance, 1e-13 * known.inductance);
        EXPECT_EQ(designed.turns, 20);
    }
    const double closeWound = AnalyseWinding(Coil(20, 0.8, 0, 20)).inductance;
    EXPECT_EQ(DesignPitch(closeWound, Coil(20, 0.8, 0, 20)).pitch, 0.8e-3);
    EXPECT_NE(
        MessageOf([&] { DesignPitch(closeWound * 1.01, Coil(20, 0.8, 0, 20)); }).find("届きません"),
        std::string::npos);
    EXPECT_NE(MessageOf([&] {
                  DesignPitch(closeWound / 100, Coil(20, 0.8, 0, 20));
              }).find("巻数を減らして"),
              std::string::npos);
}

TEST(WindingDesign, RefusesTargetsNoWholeCoilCanMeet)
{
    const WindingInput input = Coil(20, 0.8, 0, 0);
    EXPECT_NE(MessageOf([&] { DesignWinding(1e-9, input); }).find("1 回巻き"), std::string::npos);
    EXPECT_NE(MessageOf([&] { DesignWinding(0, input); }), "");
    EXPECT_EQ(DesignWinding(1e-3, input).nearest.turns,
              std::round(DesignWinding(1e-3, input).exactTurns));
}

}  // namespace

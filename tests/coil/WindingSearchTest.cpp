// The design search: its best coil is the best that designing each candidate
// alone finds, it is spaced rather than close-wound (the published guidance
// for a Q-optimal coil: thick wire spaced by about its own diameter, d/p about
// 0.5–0.7, a length about equal to the diameter), every design it lists meets
// every constraint, and an impossible search says which constraint ruled the
// candidates out.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "WindingSearch.h"

using namespace winding;

namespace {

// 10 µH at 7 MHz on formers of 20–50 mm with AWG 14–30, grade 1, a free coil in air.
SearchConstraints TenMicrohenries(int formerStepMm, int gaugeStep, double ratioStep)
{
    SearchConstraints c;
    c.inductance = 10e-6;
    c.frequency = 7e6;
    for (int mm = 20; mm <= 50; mm += formerStepMm) c.formerDiameters.push_back(mm * 1e-3);
    for (int n = 14; n <= 30; n += gaugeStep)
        c.wires.push_back({"awg" + std::to_string(n), GaugeDiameter({GaugeSystem::AWG, n})});
    c.pitchRatioStep = ratioStep;
    c.top = 10;
    return c;
}

TEST(WindingSearch, FindsTheBestCoilThatDesigningEachCandidateFinds)
{
    const SearchConstraints c = TenMicrohenries(10, 2, 0.1);
    const SearchOutcome outcome = SearchWindings(c);
    EXPECT_EQ(outcome.candidates, CandidateCount(c));
    EXPECT_EQ(outcome.candidates, 4u * 9u * 21u);
    ASSERT_FALSE(outcome.best.empty());

    // The brute force: every candidate designed on its own, with the same constraints.
    double bestQ = 0;
    std::size_t accepted = 0;
    for (const double former : c.formerDiameters)
        for (const SearchWire& wire : c.wires)
            for (const double ratio : PitchRatios(c)) {
                WindingInput input;
                input.formerDiameter = former;
                input.wire = MakeWire(wire.bareDiameter, EnamelGrade::Grade1);
                input.pitch = ratio * input.wire.overallDiameter;
                input.frequency = c.frequency;
                const WindingResult coil = DesignWinding(c.inductance, input).nearest;
                if (coil.selfResonance >= 3 * c.frequency) {
                    ++accepted;
                    bestQ = std::max(bestQ, coil.qualityFactor);
                }
            }
    EXPECT_EQ(outcome.accepted, accepted);
    EXPECT_NEAR(outcome.best.front().coil.qualityFactor, bestQ, 0.01 * bestQ);

    // Spaced, not close-wound.
    const SearchDesign& best = outcome.best.front();
    const double spacing = best.wireUsed.bareDiameter / best.coil.pitch;
    EXPECT_LT(spacing, 0.85) << "d/p " << spacing;
    EXPECT_GT(best.pitchRatio, 1.1);
}

TEST(WindingSearch, ListsOnlyDesignsThatMeetEveryConstraintInOrderOfQ)
{
    SearchConstraints c = TenMicrohenries(10, 4, 0.25);
    c.maxLength = 30e-3;
    c.maxWireLength = 2.5;
    c.minSelfResonanceRatio = 5;
    c.mounting = Mounting::Grounded;
    c.top = 50;
    const SearchOutcome outcome = SearchWindings(c);
    ASSERT_FALSE(outcome.best.empty());
    EXPECT_EQ(outcome.accepted + outcome.rejected[0] + outcome.rejected[1] + outcome.rejected[2] +
                  outcome.rejected[3],
              outcome.candidates);
    for (std::size_t i = 0; i < outcome.best.size(); ++i) {
        const WindingResult& coil = outcome.best[i].coil;
        EXPECT_LE(coil.length, c.maxLength);
        EXPECT_LE(coil.wireLength, c.maxWireLength);
        EXPECT_GE(coil.selfResonanceGrounded, 5 * c.frequency);
        EXPECT_EQ(coil.turns, std::round(coil.turns));
        if (i > 0) {
            EXPECT_GE(outcome.best[i - 1].coil.qualityFactor, coil.qualityFactor);
        }
    }
    // The same designs whatever the number of threads.
    const SearchOutcome alone = SearchWindings(c, nullptr, 1);
    ASSERT_EQ(alone.best.size(), outcome.best.size());
    for (std::size_t i = 0; i < alone.best.size(); ++i)
        EXPECT_EQ(alone.best[i].candidate, outcome.best[i].candidate);
}

TEST(WindingSearch, EachDesignIsTheDesignOfItsCandidateAlone)
{
    // The search takes each wire's copper figures once; its designs must be
    // those a design of the candidate alone gives, to the last bit.
    SearchConstraints c = TenMicrohenries(10, 4, 0.25);
    c.temperature = 60;
    c.top = 1000;
    const SearchOutcome outcome = SearchWindings(c);
    ASSERT_EQ(outcome.best.size(), outcome.accepted);
    ASSERT_GT(outcome.best.size(), 50u);
    for (const SearchDesign& design : outcome.best) {
        WindingInput input;
        input.formerDiameter = design.formerDiameter;
        input.wire = design.wireUsed;
        input.pitch = design.pitchRatio * design.wireUsed.overallDiameter;
        input.temperature = c.temperature;
        input.frequency = c.frequency;
        const WindingDesign alone = DesignWinding(c.inductance, input);
        SCOPED_TRACE(design.candidate);
        EXPECT_EQ(alone.exactTurns, design.exactTurns);
        EXPECT_EQ(alone.nearest.turns, design.coil.turns);
        EXPECT_EQ(alone.nearest.inductance, design.coil.inductance);
        EXPECT_EQ(alone.nearest.skinEffectRatio, design.coil.skinEffectRatio);
        EXPECT_EQ(alone.nearest.acResistance, design.coil.acResistance);
        EXPECT_EQ(alone.nearest.qualityFactor, design.coil.qualityFactor);
        EXPECT_EQ(alone.nearest.selfResonance, design.coil.selfResonance);
        EXPECT_EQ(alone.nearest.impedance, design.coil.impedance);
    }
}

TEST(WindingSearch, SaysWhichConstraintRuledTheCandidatesOut)
{
    const struct {
        double maxLength, maxWireLength, ratio;
        SearchRejection most;
    } cases[] = {
        {1e-3, 1e9, 3, SearchRejection::Length},
        {1, 0.1, 3, SearchRejection::WireLength},
        {1, 1e9, 1000, SearchRejection::SelfResonance},
    };
    for (const auto& k : cases) {
        SearchConstraints c = TenMicrohenries(15, 8, 1);
        c.maxLength = k.maxLength;
        c.maxWireLength = k.maxWireLength;
        c.minSelfResonanceRatio = k.ratio;
        const SearchOutcome outcome = SearchWindings(c);
        EXPECT_EQ(outcome.accepted, 0u);
        EXPECT_TRUE(outcome.best.empty());
        EXPECT_EQ(MostRuledOutBy(outcome), k.most);
    }
}

TEST(WindingSearch, CanBeCancelledAndRefusesWhatCannotBeSearched)
{
    SearchProgress progress;
    progress.cancel = true;
    const SearchOutcome cancelled = SearchWindings(TenMicrohenries(10, 2, 0.1), &progress);
    EXPECT_TRUE(cancelled.cancelled);
    EXPECT_LT(cancelled.candidates, CandidateCount(TenMicrohenries(10, 2, 0.1)));

    SearchConstraints noFrequency = TenMicrohenries(10, 2, 0.1);
    noFrequency.frequency = 0;
    EXPECT_THROW(SearchWindings(noFrequency), EWindingError);
    SearchConstraints noWire = TenMicrohenries(10, 2, 0.1);
    noWire.wires.clear();
    EXPECT_THROW(SearchWindings(noWire), EWindingError);
    SearchConstraints narrow = TenMicrohenries(10, 2, 0.1);
    narrow.maxPitchRatio = 0.9;
    EXPECT_THROW(SearchWindings(narrow), EWindingError);
    EXPECT_EQ(PitchRatios(TenMicrohenries(10, 2, 0.05)).size(), 41u);
}

}  // namespace

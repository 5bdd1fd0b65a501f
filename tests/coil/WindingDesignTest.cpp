// The design from an inductance analyses only the nearer of the two coils of
// whole turns either side of the real turns, and the farther only as far as
// it could be refused: its outcome must be the one the whole analysis of
// both coils, the lower first, gives, to the last bit and to the refusal,
// for every input, the absurd ones included. The analysis that computes only
// what could refuse a coil must refuse exactly where the whole one does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <limits>
#include <initializer_list>
#include <string>
#include <typeinfo>
#include <vector>

#include "Copper.h"
#include "Exceptions.h"
#include "RosaCorrection.h"
#include "Winding.h"
#include "WindingInternals.h"

using namespace winding;

namespace {

// Every figure of a result, which the comparisons below take bit for bit (a
// NaN equal to a NaN). A figure added to WindingResult must be added here.
constexpr double WindingResult::*kFigures[] = {
    &WindingResult::turns,
    &WindingResult::formerDiameter,
    &WindingResult::pitch,
    &WindingResult::currentSheetDiameter,
    &WindingResult::length,
    &WindingResult::lengthToDiameter,
    &WindingResult::currentSheetInductance,
    &WindingResult::rosaA,
    &WindingResult::rosaB,
    &WindingResult::inductance,
    &WindingResult::correctionPercent,
    &WindingResult::wireLength,
    &WindingResult::resistivity,
    &WindingResult::dcResistance,
    &WindingResult::skinDepth,
    &WindingResult::skinEffectRatio,
    &WindingResult::proximityPsi,
    &WindingResult::acResistance,
    &WindingResult::qualityFactor,
    &WindingResult::qualityFactorSkinOnly,
    &WindingResult::medhurstProximityFactor,
    &WindingResult::qualityFactorMedhurst,
    &WindingResult::apparentInductance,
    &WindingResult::impedance,
    &WindingResult::impedancePhase,
    &WindingResult::effectiveQualityFactor,
    &WindingResult::selfCapacitance,
    &WindingResult::selfCapacitanceMedhurst,
    &WindingResult::velocityFactor,
    &WindingResult::selfResonanceFree,
    &WindingResult::selfResonanceGrounded,
    &WindingResult::selfResonance,
};
static_assert(sizeof(WindingResult) ==
                  std::size(kFigures) * sizeof(double) + sizeof(std::vector<WindingWarning>),
              "a figure of WindingResult is missing from kFigures");

// How an action ended: "" with its result, or the kind and the text of what
// it threw.
struct Outcome {
    std::string error;
    WindingResult result{};
};

template <typename Action>
Outcome OutcomeOf(const Action& action)
{
    try {
        return {"", action()};
    } catch (const EWindingError& error) {
        return {"refused (" + std::to_string(static_cast<int>(error.Quantity())) + ") " +
                error.what()};
    } catch (const Exception& fault) {
        return {typeid(fault).name()};
    } catch (const std::exception& error) {
        return {std::string(typeid(error).name()) + " " + error.what()};
    }
}

void ExpectSame(const Outcome& actual, const Outcome& expected)
{
    ASSERT_EQ(actual.error, expected.error);
    if (!expected.error.empty()) return;
    for (std::size_t i = 0; i < std::size(kFigures); ++i) {
        const double a = actual.result.*kFigures[i], e = expected.result.*kFigures[i];
        EXPECT_TRUE(std::memcmp(&a, &e, sizeof a) == 0 || (std::isnan(a) && std::isnan(e)))
            << "figure " << i << ": " << a << " against " << e;
    }
    EXPECT_EQ(actual.result.warnings, expected.result.warnings);
}

// The nearer whole-turn coil as the whole analyses of both give it.
WindingResult BothAnalysed(double inductance, const WindingInput& input, long double exact)
{
    WindingInput coil = input;
    coil.turns = std::max(1.0L, std::floor(exact));
    const WindingResult below = AnalyseWinding(coil);
    if (coil.turns == exact) return below;
    coil.turns += 1;
    const WindingResult above = AnalyseWinding(coil);
    return inductance - below.inductance <= above.inductance - inductance ? below : above;
}

// Inputs from the ordinary to the absurd: lengths in metres from 1e-300 to
// 1e300, frequencies up to 1e300 Hz, permittivities up to 1e300, and targets
// from 1e-300 to 1e300 H around coils of tens of turns.
struct Case {
    WindingInput input;
    double inductance;
};

std::vector<Case> Cases()
{
    std::vector<Case> cases;
    for (const double former : {1e-300, 1e-6, 3e-3, 20e-3, 1.0, 1e150, 1e300})
        for (const double bare : {1e-300, 1e-159, 1e-9, 0.1e-3, 0.8e-3, 5e-3, 1e3})
            for (const double pitchRatio : {0.0, 1.7, 1e3})
                for (const double frequency : {0.0, 1e-320, 7e6, 1e300})
                    for (const double permittivity : {1.0, 1e300})
                        for (const double inductance :
                             {1e-300, 1e-12, 1e-8, 1e-6, 1e-4, 1e-2, 1e20, 1e300}) {
                            Case c;
                            c.input.formerDiameter = former;
                            c.input.wire = MakeWireWithOverallDiameter(bare, 1.07 * bare);
                            c.input.pitch = pitchRatio * 1.07 * bare;
                            c.input.frequency = frequency;
                            c.input.formerPermittivity = permittivity;
                            c.input.mounting =
                                inductance < 1e-6 ? Mounting::Grounded : Mounting::Free;
                            c.inductance = inductance;
                            cases.push_back(c);
                        }
    // A wire so thin that the DC resistance of its close-wound coil on a 20 mm
    // former passes the largest double at 40.5 turns, with targets whose real
    // turns lie either side of 40.5: the farther coil, or the nearer, cannot
    // be analysed.
    const long double pi = 3.141592653589793238462643383279502884L;
    const long double wireLength = 40.5L * pi * 20e-3L;
    const double bare = static_cast<double>(std::sqrt(4 * CopperResistivity(20) * wireLength /
                                                      (pi * std::numeric_limits<double>::max())));
    for (const double turns : {40.2, 40.45, 40.55, 40.8})
        for (const double frequency : {0.0, 7e6}) {
            Case c;
            c.input.formerDiameter = 20e-3;
            c.input.wire = MakeWireWithOverallDiameter(bare, 1.07 * bare);
            c.input.frequency = frequency;
            c.inductance =
                detail::InductancesOf(turns, c.input.wire.overallDiameter, 20e-3, bare).roundWire;
            cases.push_back(c);
        }
    return cases;
}

TEST(WindingDesign, IsTheNearerOfBothWholeTurnCoilsAnalysedWhole)
{
    int designed = 0, refused = 0;
    for (const Case& c : Cases()) {
        const WindingInput& input = c.input;
        const double pitch = detail::PitchOf(input);
        long double exact;
        try {
            detail::CheckCoil(input, pitch);
            if (!(c.inductance > 0)) continue;
            exact =
                detail::TurnsFor(c.inductance, input, pitch, RosaA(pitch, input.wire.bareDiameter));
        } catch (...) {
            continue;  // no real turns: the design refuses before it chooses
        }
        SCOPED_TRACE(::testing::Message()
                     << "former " << input.formerDiameter << ", wire " << input.wire.bareDiameter
                     << ", pitch " << input.pitch << ", f " << input.frequency << ", εi "
                     << input.formerPermittivity << ", L " << c.inductance << ", N "
                     << static_cast<double>(exact));
        const Outcome expected =
            OutcomeOf([&] { return BothAnalysed(c.inductance, input, exact); });
        ExpectSame(OutcomeOf([&] { return DesignWinding(c.inductance, input).nearest; }), expected);
        ++(expected.error.empty() ? designed : refused);
    }
    // Both kinds of outcome are among the cases, refusals of the farther coil too.
    EXPECT_GT(designed, 1000);
    EXPECT_GT(refused, 100);
}

TEST(WindingDesign, TheCheckedAnalysisRefusesWhereTheWholeOneDoes)
{
    int refused = 0, compared = 0;
    for (const Case& c : Cases())
        for (const double turns : {1.0, 2.0, 7.0, 60.0, 1e4, 1e12, 1e200}) {
            WindingInput input = c.input;
            input.turns = turns;
            const double pitch = detail::PitchOf(input);
            WindingResult coil;
            try {
                detail::CheckCoil(input, pitch);
                detail::CheckTurns(input);
                coil = detail::CoilOf(
                    input, pitch,
                    detail::InductancesOf(turns, pitch,
                                          input.formerDiameter + input.wire.overallDiameter,
                                          input.wire.bareDiameter));
            } catch (...) {
                continue;
            }
            const detail::WireFigures wire = detail::WireFiguresOf(input);
            const auto rest = [&](detail::Figures figures) {
                return OutcomeOf([&] {
                           WindingResult r = coil;
                           detail::AnalyseRest(input, wire, r, figures);
                           return r;
                       })
                    .error;
            };
            SCOPED_TRACE(::testing::Message() << "former " << input.formerDiameter << ", wire "
                                              << input.wire.bareDiameter << ", pitch "
                                              << input.pitch << ", f " << input.frequency << ", εi "
                                              << input.formerPermittivity << ", N " << turns);
            const std::string whole = rest(detail::Figures::All);
            EXPECT_EQ(rest(detail::Figures::Checked), whole);
            refused += !whole.empty();
            ++compared;
        }
    EXPECT_GT(refused, 100);
    EXPECT_GT(compared, 10000);
}

// A design need not compute the one-turn coil's inductance where it can show
// that it lies between 0 and the target: there it always does, and the worked
// example's and other ordinary coils' one turn is shown so.
TEST(WindingDesign, PassesOverOnlyAOneTurnCoilThatLiesBelowTheTarget)
{
    int shown = 0, notShown = 0;
    for (const double former : {1e-300, 1e-9, 1e-3, 20e-3, 1.0, 1e100, 1e300})
        for (const double bare : {1e-300, 1e-159, 1e-9, 0.1e-3, 0.8e-3, 5e-3, 1.0, 1e100})
            for (const double pitchRatio : {1.0, 1.07, 3.0, 1e3, 1e9}) {
                const double pitch = pitchRatio * bare;
                const double sheetDiameter = former + bare;
                const double rosaA = RosaA(pitch, bare);
                double oneTurn;
                try {
                    oneTurn =
                        detail::InductancesWithRosaA(1, pitch, sheetDiameter, rosaA).roundWire;
                } catch (...) {
                    oneTurn = std::numeric_limits<double>::quiet_NaN();
                }
                for (const double factor :
                     {-1.0, 0.5, 1 - 1e-9, 1.0, 1 + 1e-15, 1 + 1e-9, 1.01, 1e3, 1e300}) {
                    const double target = factor < 0 ? std::numeric_limits<double>::max()
                                                     : factor * std::abs(oneTurn);
                    if (!(target > 0)) continue;
                    SCOPED_TRACE(::testing::Message()
                                 << "former " << former << ", wire " << bare << ", pitch " << pitch
                                 << ", one turn " << oneTurn << ", target " << target);
                    if (detail::OneTurnLiesBelow(target, pitch, sheetDiameter, rosaA)) {
                        EXPECT_GT(oneTurn, 0);
                        EXPECT_LT(oneTurn, target);
                        ++shown;
                    } else {
                        ++notShown;
                    }
                }
            }
    EXPECT_GT(shown, 300);
    EXPECT_GT(notShown, 300);
    EXPECT_TRUE(detail::OneTurnLiesBelow(10e-6, 0.86e-3, 20.86e-3, RosaA(0.86e-3, 0.8e-3)));
}

}  // namespace

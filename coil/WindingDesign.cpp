// The winding model's designs: the turns, or the pitch, for a wanted
// inductance.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>
#include <utility>

#include "FloatingPoint.h"
#include "NagaokaCoefficient.h"
#include "RosaCorrection.h"
#include "Translation.h"
#include "Winding.h"
#include "WindingInternals.h"

namespace winding {

namespace {

constexpr long double kPiL = 3.141592653589793238462643383279502884L;
constexpr long double kMu0L = 4e-7L * kPiL;

// Nagaoka's coefficient at l/2r = 2^(j/2) for j from −60 to 60, which bound
// it between them: it rises with l/2r.
struct CoefficientTable {
    static constexpr int kSize = 121;
    double ratio[kSize];
    double coefficient[kSize];
};

const CoefficientTable& Coefficients()
{
    static const CoefficientTable table = [] {
        CoefficientTable t{};
        for (int i = 0; i < CoefficientTable::kSize; ++i) {
            const int j = i - 60;
            t.ratio[i] = std::ldexp(j % 2 == 0 ? 1.0 : std::numbers::sqrt2, (j - (j & 1)) / 2);
            t.coefficient[i] = FastNagaokaCoefficient(0.5, t.ratio[i]);
        }
        return t;
    }();
    return table;
}

}  // namespace

bool detail::OneTurnLiesBelow(double inductance, double pitch, double sheetDiameter, double rosaA)
{
    const CoefficientTable& table = Coefficients();
    const double ratio = pitch / sheetDiameter;  // the one turn's l/2r
    const double* const end = table.ratio + CoefficientTable::kSize;
    const double* const above = std::upper_bound(table.ratio, end, ratio);
    if (above == table.ratio || above == end ||
        !(sheetDiameter >= 1e-140 && sheetDiameter <= 1e150))
        return false;
    // The coefficients are within a unit in their last place; with the area
    // π r² far from the subnormals the one turn's L_s = K μ0 π r² / p and its
    // correction μ0 r (A + B) are within 1e-15 as computed, and
    // L = L_s − μ0 r (A + B) rounds once more.
    constexpr long double margin = 1e-12L;
    const long double radius = sheetDiameter / 2.0L;
    const long double sheetWithoutCoefficient = kMu0L * kPiL * radius * radius / pitch;
    const std::ptrdiff_t upper = above - table.ratio;
    const long double lowest =
        table.coefficient[upper - 1] * (1 - margin) * sheetWithoutCoefficient;
    const long double highest = table.coefficient[upper] * (1 + margin) * sheetWithoutCoefficient;
    const long double correction = kMu0L * radius * (static_cast<long double>(rosaA) + RosaB(1));
    const long double leastCorrection = correction * (correction < 0 ? 1 + margin : 1 - margin);
    const long double mostCorrection = correction * (correction < 0 ? 1 - margin : 1 + margin);
    return lowest >= 1e-290L && lowest * (1 - margin) > mostCorrection &&
           (highest - leastCorrection) * (1 + margin) < inductance * (1 - margin);
}

WindingDesign DesignWinding(double inductance, const WindingInput& input)
{
    return detail::DesignWinding(inductance, input, detail::WireFiguresOf(input));
}

WindingDesign detail::DesignWinding(double inductance, const WindingInput& input,
                                    const WireFigures& wire)
{
    const double pitch = detail::PitchOf(input);
    detail::CheckCoil(input, pitch);
    if (!(inductance > 0))
        Refuse(i18n::translate("Winding", "目標のインダクタンスは 0 より大きくしてください。"),
               WindingQuantity::Inductance);
    const double rosaA = RosaA(pitch, input.wire.bareDiameter);  // the same at every trial
    return detail::NearestWholeTurns(inductance, input, wire, rosaA,
                                     detail::TurnsFor(inductance, input, pitch, rosaA));
}

long double detail::TurnsFor(double inductance, const WindingInput& input, double pitch,
                             double rosaA)
{
    const double sheetDiameter = input.formerDiameter + input.wire.overallDiameter;
    const auto logInductance = [&](long double turns) {
        // Turns beyond the double format: the target is beyond any coil of this former and wire.
        if (!std::isfinite(static_cast<double>(turns))) fpfault::RaiseOverflow();
        const detail::Inductances l =
            detail::InductancesWithRosaA(static_cast<double>(turns), pitch, sheetDiameter, rosaA);
        return std::log(static_cast<long double>(l.roundWire));
    };
    const long double target = std::log(static_cast<long double>(inductance));

    // ln L against ln N is nearly straight (slope between 1 and 2), so the
    // secant in those coordinates converges in a few steps. It starts from
    // Wheeler's approximation L ≈ μ0 π a² N² / (N p + 0.9 a) (Wheeler 1928),
    // whose slope d ln L / d ln N takes the first step, and it is kept inside
    // the bracket found so far: it doubles N while no upper end is known and
    // bisects the bracket when a step would leave it. The start decides only
    // how fast the solution comes, not where.
    // Only the sign of ln L − ln target at one turn matters, and where the
    // turn's inductance is certainly below the target it need not be computed.
    const long double atOneTurn = detail::OneTurnLiesBelow(inductance, pitch, sheetDiameter, rosaA)
                                      ? -1
                                      : logInductance(1) - target;
    if (atOneTurn > 0)
        Refuse(i18n::translate("Winding", "1 回巻きでも目標のインダクタンスを超えます。"),
               WindingQuantity::Inductance);
    long double exact = 1;
    if (atOneTurn < 0) {
        const long double radius = sheetDiameter / 2.0L;
        const long double area = kMu0L * kPiL * radius * radius;
        const long double wheeler =
            (inductance * pitch +
             std::sqrt(std::pow(inductance * pitch, 2.0L) + 3.6L * area * radius * inductance)) /
            (2 * area);
        const long double wheelerSlope = 2 - wheeler * pitch / (wheeler * pitch + 0.9L * radius);
        long double lower = 0, upper = std::numeric_limits<long double>::infinity();
        long double previous = 0, atPrevious = atOneTurn;
        long double x = std::log(std::max(1.5L, wheeler));
        for (int step = 0; step < 200; ++step) {
            exact = std::exp(x);
            const long double f = logInductance(exact) - target;
            if (std::abs(f) < 1e-14L) break;
            (f < 0 ? lower : upper) = x;
            if (upper - lower < 1e-15L * std::max(1.0L, x)) break;
            long double next =
                step == 0 ? x - f / wheelerSlope : x - f * (x - previous) / (f - atPrevious);
            if (!(next > lower && next < upper))
                next =
                    std::isinf(upper) ? std::max(x, lower) + std::log(2.0L) : (lower + upper) / 2;
            previous = x;
            atPrevious = f;
            x = next;
        }
    }
    return exact;
}

WindingDesign detail::NearestWholeTurns(double inductance, const WindingInput& input,
                                        const WireFigures& wire, double rosaA, long double exact)
{
    const double pitch = detail::PitchOf(input);
    const double sheetDiameter = input.formerDiameter + input.wire.overallDiameter;
    WindingInput below = input;
    below.turns = std::max(1.0L, std::floor(exact));
    if (below.turns == exact)
        return {static_cast<double>(exact), detail::AnalyseWinding(below, wire)};
    // The coil of the whole turns either side whose inductance lies nearer
    // is analysed whole, the other only as far as it could be refused, and
    // a refusal is the one that the whole analysis of both, the lower first,
    // would meet first.
    WindingInput above = below;
    above.turns += 1;
    const auto coilOf = [&](const WindingInput& coil) {
        detail::CheckTurns(coil);
        return detail::CoilOf(
            coil, pitch, detail::InductancesWithRosaA(coil.turns, pitch, sheetDiameter, rosaA));
    };
    WindingResult lower = coilOf(below);
    WindingResult upper;
    try {
        upper = coilOf(above);
    } catch (...) {
        detail::AnalyseRest(below, wire, lower, detail::Figures::Checked);
        throw;
    }
    const bool belowIsNearer = inductance - lower.inductance <= upper.inductance - inductance;
    detail::AnalyseRest(belowIsNearer ? below : above, wire, belowIsNearer ? lower : upper,
                        detail::Figures::All);
    detail::AnalyseRest(belowIsNearer ? above : below, wire, belowIsNearer ? upper : lower,
                        detail::Figures::Checked);
    return {static_cast<double>(exact), std::move(belowIsNearer ? lower : upper)};
}

WindingResult DesignPitch(double inductance, const WindingInput& input)
{
    WindingInput coil = input;
    coil.pitch = 0;
    const double closeWound = detail::PitchOf(coil);
    detail::CheckCoil(coil, closeWound);
    if (!(inductance > 0))
        Refuse(i18n::translate("Winding", "目標のインダクタンスは 0 より大きくしてください。"),
               WindingQuantity::Inductance);
    if (!(input.turns >= 1))
        Refuse(i18n::translate("Winding", "巻数は 1 以上にしてください。"), WindingQuantity::Turns);
    if (!std::isfinite(input.turns))
        Refuse(i18n::translate("Winding", "入力値が有限の数ではありません。"));

    // The round-wire inductance falls as the pitch grows, for pitches up to
    // about πD/2; the search keeps to the pitch of the coil's own diameter.
    const double sheetDiameter = input.formerDiameter + input.wire.overallDiameter;
    const auto logInductanceAt = [&](long double logPitch) {
        const detail::Inductances l =
            detail::InductancesOf(input.turns, static_cast<double>(std::exp(logPitch)),
                                  sheetDiameter, input.wire.bareDiameter);
        return std::log(static_cast<long double>(l.roundWire)) -
               std::log(static_cast<long double>(inductance));
    };
    long double lower = std::log(static_cast<long double>(closeWound));
    long double upper = std::log(static_cast<long double>(sheetDiameter));
    if (logInductanceAt(lower) < 0)
        Refuse(i18n::translate("Winding",
                               "この巻数では、密着巻きにしても目標のインダクタンスに届きません。巻"
                               "数を増やしてください。"),
               WindingQuantity::Turns);
    if (upper <= lower || logInductanceAt(upper) > 0)
        Refuse(i18n::translate("Winding",
                               "この巻数で目標のインダクタンスにするには、ピッチをコイルの径より大"
                               "きくしなければなりません。巻数を減らしてください。"),
               WindingQuantity::Turns);
    // Bisection in ln p: the bracket holds the root, and 80 halvings take it
    // below the double's resolution.
    for (int step = 0; step < 80 && upper - lower > 1e-17L * std::abs(upper); ++step) {
        const long double middle = (lower + upper) / 2;
        (logInductanceAt(middle) > 0 ? lower : upper) = middle;
    }
    coil.pitch = std::max(closeWound, static_cast<double>(std::exp((lower + upper) / 2)));
    return AnalyseWinding(coil);
}

}  // namespace winding

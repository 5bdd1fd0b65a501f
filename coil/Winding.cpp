// The winding model's analysis of one coil. The sources of each method are
// in docs/winding-methods.md; the comments here say only how they are computed.

#include "Winding.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>

#include "FloatingPoint.h"
#include "KaSolenoidInductance.h"
#include "LumpedModel.h"
#include "NagaokaCoefficient.h"
#include "Proximity.h"
#include "SelfResonance.h"
#include "Translation.h"
#include "WindingInternals.h"

namespace winding {

namespace {

// Analyses one coil in stages that fill a single WindingResult. The resolved pitch and the input
// are checked first, then the inductances are found, CoilOf records them with the geometry, and
// AnalyseRest adds wire length, resistance, Q, self-capacitance and resonance. Later stages read
// fields that earlier ones stored, so their order matters. Invalid input is refused with a
// message, a value that must exist but came out infinite or NaN is raised as overflow, and a
// figure that does not apply stays NaN. In the Checked mode the later stages leave off once their
// range tests are done.
constexpr long double kPiL = 3.141592653589793238462643383279502884L;
constexpr long double kMu0L = 4e-7L * kPiL;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Medhurst's H (pF/cm) against l/D.
struct MedhurstPoint {
    double lengthToDiameter;
    double h;
};
// Rows must stay in rising order of l/D, because MedhurstH finds its place by binary search. H
// itself is not monotonic: it falls to 0.46 near l/D = 1 and rises again, so one H can belong to
// two shapes.
constexpr MedhurstPoint kMedhurst[] = {
    {0.10, 0.96}, {0.15, 0.79}, {0.20, 0.70}, {0.25, 0.64}, {0.30, 0.60}, {0.35, 0.57},
    {0.40, 0.54}, {0.45, 0.52}, {0.50, 0.50}, {0.60, 0.48}, {0.70, 0.47}, {0.80, 0.46},
    {0.90, 0.46}, {1.0, 0.46},  {1.5, 0.47},  {2.0, 0.50},  {2.5, 0.56},  {3.0, 0.61},
    {3.5, 0.67},  {4.0, 0.72},  {4.5, 0.77},  {5.0, 0.81},  {6.0, 0.92},  {7.0, 1.01},
    {8.0, 1.12},  {9.0, 1.22},  {10, 1.32},   {15, 1.86},   {20, 2.36},   {25, 2.9},
    {30, 3.4},    {40, 4.6},    {50, 5.8},
};

}  // namespace

std::optional<double> MedhurstH(double lengthToDiameter)
{
    const double x = lengthToDiameter;
    // Written as a negation so that NaN also ends here. Both end rows belong to the range.
    if (!(x >= kMedhurst[0].lengthToDiameter) || x > std::end(kMedhurst)[-1].lengthToDiameter)
        return std::nullopt;
    // Finds the first row whose l/D is not below x. The range test above guarantees that there is
    // one, so upper can be dereferenced.
    const auto upper =
        std::lower_bound(std::begin(kMedhurst), std::end(kMedhurst), x,
                         [](const MedhurstPoint& p, double v) { return p.lengthToDiameter < v; });
    // Besides returning tabulated values unrounded, this catches x at the very first row, where
    // upper[-1] would lie before the table.
    if (upper->lengthToDiameter == x) return upper->h;
    const MedhurstPoint& lower = upper[-1];
    // For l/D = 12 the neighbours are 10 and 15, giving 1.32 + 0.54 · 2 / 5 = 1.536.
    return lower.h + (upper->h - lower.h) * (x - lower.lengthToDiameter) /
                         (upper->lengthToDiameter - lower.lengthToDiameter);
}

// ---- The coil -------------------------------------------------------------

std::string_view WarningText(WindingWarning warning)
{
    // There is no default case, so a compiler that checks enum switches can point out a new
    // warning without a text. The empty string after the switch answers only values outside the
    // enumeration.
    switch (warning) {
    case WindingWarning::FewTurns:
        return i18n::translate("Winding",
                               "巻数が 3 未満です。Rosa の丸線補正は多数巻きのコイル向けで、1〜2 "
                               "回巻きでは目安にとどまります。");
    case WindingWarning::WidePitch:
        return i18n::translate("Winding",
                               "ピッチがコイル径の半分に近いか、それ以上です。Rosa "
                               "の丸線補正の前提（ピッチがコイル径より十分小さい）から外れます。");
    case WindingWarning::CapacitanceOutOfTable:
        return i18n::translate("Winding",
                               "長さ/直径が Medhurst の表の範囲 (0.1〜50) の外にあるため、Medhurst "
                               "の自己容量と一端接地のときの自己共振周波数は求めません。");
    case WindingWarning::NearSelfResonance:
        return i18n::translate(
            "Winding",
            "使用周波数が自己共振周波数の 3 分の 1 を超えています。見かけのインダクタンスは L/(1 − "
            "(f/f₀)²) に増え、Q は計算値より下がります。");
    case WindingWarning::AboveSelfResonance:
        return i18n::translate("Winding",
                               "使用周波数が見積もった自己共振周波数以上です。この周波数ではコイル"
                               "はインダクタとして働きません。");
    case WindingWarning::ProximityBelowTable:
        return i18n::translate("Winding",
                               "線が表皮深さに比べて細く、Arnold の近接効果の表の範囲 (z ≥ 0.5) "
                               "の外です。近接効果はごく小さいものとして扱います。");
    case WindingWarning::MedhurstResistanceThinWire:
        return i18n::translate("Winding",
                               "線の太さが表皮深さの 10 倍未満のため、Medhurst "
                               "の抵抗係数（太い線の測定）による Q の検算は示しません。");
    case WindingWarning::OverallDiameterInterpolated:
        return i18n::translate(
            "Winding", "線の仕上がり外径は、IEC 60317-0-1 の表の隣り合う行の間を補間した値です。");
    case WindingWarning::OverallDiameterExtrapolated:
        return i18n::translate(
            "Winding",
            "線の仕上がり外径は、IEC 60317-0-1 "
            "の表の範囲の外へ外挿した値です。実際の線の外径を入力することをおすすめします。");
    }
    return "";
}

namespace detail {

// Takes the pitch already resolved by PitchOf, since a raw 0 would fail the overlap test. The
// turns are left to CheckTurns, so a coil can be checked before its number of turns is known.
void CheckCoil(const WindingInput& input, double pitch)
{
    // Finiteness comes first because an infinite diameter or frequency would pass the one-sided
    // comparisons below.
    for (const double value :
         {input.formerDiameter, input.wire.bareDiameter, input.wire.overallDiameter, pitch,
          input.temperature, input.frequency, input.formerPermittivity})
        if (!std::isfinite(value))
            Refuse(i18n::translate("Winding", "入力値が有限の数ではありません。"));
    if (!(input.formerDiameter > 0))
        Refuse(i18n::translate("Winding", "ボビンの直径は 0 より大きくしてください。"),
               WindingQuantity::Former);
    if (!(input.wire.bareDiameter > 0))
        Refuse(i18n::translate("Winding", "線の導体径は 0 より大きくしてください。"),
               WindingQuantity::Wire);
    if (!(input.wire.overallDiameter >= input.wire.bareDiameter))
        Refuse(i18n::translate("Winding", "線の仕上がり外径は導体径以上にしてください。"),
               WindingQuantity::OverallDiameter);
    // Equality is allowed: close winding resolves to exactly the overall diameter and passes. A
    // negative pitch is refused here too, the overall diameter being positive by now.
    if (!(pitch >= input.wire.overallDiameter))
        Refuse(i18n::translate("Winding",
                               "ピッチが線の仕上がり外径より小さいと、隣り合う巻線が重なります。ピ"
                               "ッチは仕上がり外径以上にしてください。"),
               WindingQuantity::Pitch);
    if (!(input.frequency >= 0))
        Refuse(i18n::translate("Winding", "周波数は 0 以上にしてください。"),
               WindingQuantity::Frequency);
    if (!(input.temperature >= kCopperLowestTemperature &&
          input.temperature <= kCopperHighestTemperature))
        Refuse(i18n::translate(
                   "Winding",
                   "銅の抵抗率を温度の一次式で求められるのは −100 °C から 200 °C までです。"),
               WindingQuantity::Temperature);
    if (!(input.formerPermittivity >= 1))
        Refuse(i18n::translate("Winding", "ボビンの比誘電率は 1 以上にしてください。"),
               WindingQuantity::Permittivity);
}

// Only an exact 0 stands for close winding. A negative pitch is passed on unchanged for CheckCoil
// to refuse.
double PitchOf(const WindingInput& input)
{
    return input.pitch == 0 ? input.wire.overallDiameter : input.pitch;
}

// Rosa's A depends on the pitch and the bare diameter alone, so a caller trying many turn counts
// at one pitch can compute it once and use InductancesWithRosaA directly.
Inductances InductancesOf(double turns, double pitch, double sheetDiameter, double bareDiameter)
{
    return InductancesWithRosaA(turns, pitch, sheetDiameter, RosaA(pitch, bareDiameter));
}

// The parameter a is Rosa's A, not the radius that the header's formula calls a. RosaB refuses
// fewer than one turn, so this can throw even if CheckTurns was not called.
Inductances InductancesWithRosaA(double turns, double pitch, double sheetDiameter, double a)
{
    const double radius = sheetDiameter / 2;
    SolenoidInductance<double, FastNagaoka> calculator;  // the exact coefficient's double
    calculator.SetRadius(radius);
    calculator.SetLengthAndTurns(turns * pitch, turns);
    const double sheet = calculator.Calculate();
    const double b = RosaB(turns);
    // With a radius of 0.01 m, ten turns and a pitch equal to the bare diameter, A = 0.557 and B =
    // 0.266, so the correction is 1.2566e-6 · 0.01 · 10 · 0.823 ≈ 1.03e-7 H. A becomes negative
    // once the pitch passes about 1.75 bare diameters, so a widely spaced coil can come out above
    // its current sheet.
    const long double correction = kMu0L * radius * turns * (static_cast<long double>(a) + b);
    return {sheet, a, b, static_cast<double>(sheet - correction)};
}

// Uses only the temperature, the frequency and the bare diameter, so one result serves every coil
// that shares these three.
WireFigures WireFiguresOf(const WindingInput& input)
{
    const double resistivity = CopperResistivity(input.temperature);
    // The resistivity is returned even without a working frequency, as the DC resistance needs it.
    if (!(input.frequency > 0)) return {resistivity, kNaN, kNaN};
    const double skinDepth = SkinDepth(resistivity, input.frequency);
    return {resistivity, skinDepth, SkinEffectRatio(input.wire.bareDiameter / 2, skinDepth)};
}

}  // namespace detail

namespace {

// A result that came out infinite or NaN from finite inputs: the inputs lie
// beyond what the double format holds.
void RequireFinite(std::initializer_list<double> values)
{
    // Fields left NaN on purpose must not be listed in a call, or a figure that merely does not
    // apply would be reported as overflow.
    for (const double value : values)
        if (!std::isfinite(value)) fpfault::RaiseOverflow();
}

// The figures at the working frequency: resistance with the skin and
// proximity effects, and Q by each method.
void AtFrequency(const WindingInput& input, const detail::WireFigures& wire, WindingResult& r,
                 detail::Figures figures)
{
    // Needs a positive frequency, and r must already hold the geometry, the inductance and
    // dcResistance.
    r.skinDepth = wire.skinDepth;
    r.skinEffectRatio = wire.skinEffectRatio;
    const ArnoldResistance arnold =
        ArnoldResistanceRatio(r.turns, input.wire.bareDiameter, r.pitch, r.currentSheetDiameter,
                              r.skinDepth, r.skinEffectRatio);
    r.proximityPsi = arnold.psi;
    r.acResistance = r.dcResistance * arnold.ratio;
    // Uses the plain inductance, not the apparent one, so these Q values leave out the
    // self-capacitance. Its effect on Q enters later through CoilImpedance.
    const long double reactance = 2 * kPiL * input.frequency * r.inductance;
    r.qualityFactor = static_cast<double>(reactance / r.acResistance);
    r.qualityFactorSkinOnly = static_cast<double>(reactance / (r.dcResistance * r.skinEffectRatio));
    RequireFinite(
        {r.skinDepth, r.skinEffectRatio, r.acResistance, r.qualityFactor, r.qualityFactorSkinOnly});
    // Every RequireFinite test of this function lies above this return, so Checked skips only a
    // warning and the Medhurst cross-check.
    if (figures == detail::Figures::Checked) return;
    if (arnold.belowTable) r.warnings.push_back(WindingWarning::ProximityBelowTable);

    const MedhurstResistance medhurst =
        MedhurstProximityFactor(r.lengthToDiameter, r.pitch, input.wire.bareDiameter, r.skinDepth);
    if (medhurst.thinWire) {
        r.warnings.push_back(WindingWarning::MedhurstResistanceThinWire);
    } else {
        // Medhurst's factor replaces Arnold's proximity effect and is therefore applied to the
        // skin-effect resistance, not to acResistance. For thin wire both fields keep the NaN set
        // by AnalyseRest.
        r.medhurstProximityFactor = medhurst.factor;
        r.qualityFactorMedhurst =
            static_cast<double>(reactance / (r.dcResistance * r.skinEffectRatio * medhurst.factor));
    }
}

// Knight's free-coil resonance is finite for l/D from 1e-12 to 1e4 with a
// former's permittivity up to 1e3 and a current sheet of 1e-140 m and more,
// its area and inductance far from the subnormals: there his Bessel argument
// lies between 1.5e-4 and 1.6e12, every capacitance, impedance and velocity
// factor of his between 1e-17 and 1e19, the wire at least πD long, and
// Nagaoka's coefficient, taken back from the inductance to within 1e-15, at
// least 4e-5 below 1.
bool FreeResonanceIsFinite(const WindingResult& r, double formerPermittivity)
{
    // A NaN in any of these makes the answer false, which leads to the full calculation and its
    // range test.
    return r.lengthToDiameter >= 1e-12 && r.lengthToDiameter <= 1e4 && formerPermittivity <= 1e3 &&
           r.currentSheetDiameter >= 1e-140 && r.currentSheetInductance >= 1e-290;
}

// Self-capacitance and self-resonance, for both mountings, and what the
// working frequency makes of them.
void SelfResonanceOf(const WindingInput& input, WindingResult& r, detail::Figures figures)
{
    r.selfCapacitance =
        KnightSelfCapacitance(r.length, r.currentSheetDiameter, r.pitch, input.formerPermittivity);
    RequireFinite({r.selfCapacitance});
    // Checked skips the root search where the result is known to be finite. The velocity factor
    // and free resonance then keep the zeros from CoilOf and must not be read as results.
    if (figures == detail::Figures::All || !FreeResonanceIsFinite(r, input.formerPermittivity)) {
        const long double radius = r.currentSheetDiameter / 2.0L;
        // Solves L_s = μ0·K·π·r²·N²/l for the coefficient K instead of evaluating it again. A K
        // above 1 would make KnightFreeCoilResonance return NaN, which the test below would raise
        // as overflow.
        const double nagaoka =
            static_cast<double>(r.currentSheetInductance * r.length /
                                (kMu0L * kPiL * radius * radius * r.turns * r.turns));
        const FreeCoilResonance free = KnightFreeCoilResonance(
            r.length, r.currentSheetDiameter, r.wireLength, nagaoka, input.formerPermittivity);
        r.velocityFactor = free.velocityFactor;
        r.selfResonanceFree = free.frequency;
        RequireFinite({r.velocityFactor, r.selfResonanceFree});
    }

    r.selfCapacitanceMedhurst = r.selfResonanceGrounded = kNaN;
    if (const std::optional<double> h = MedhurstH(r.lengthToDiameter)) {
        // The factor is 100 cm per metre times 1e-12 F per pF: H = 0.46 and D = 0.05 m give
        // 2.3e-12 F.
        r.selfCapacitanceMedhurst = *h * r.currentSheetDiameter * 1e-10;  // H pF per cm of D
        r.selfResonanceGrounded = static_cast<double>(
            1 / (2 * kPiL *
                 std::sqrt(static_cast<long double>(r.inductance) * r.selfCapacitanceMedhurst)));
        RequireFinite({r.selfCapacitanceMedhurst, r.selfResonanceGrounded});
    } else {
        // Added for either mounting and in both modes. Only a grounded coil loses its
        // selfResonance by it.
        r.warnings.push_back(WindingWarning::CapacitanceOutOfTable);
    }
    if (figures == detail::Figures::Checked) return;
    r.selfResonance =
        input.mounting == Mounting::Free ? r.selfResonanceFree : r.selfResonanceGrounded;

    r.apparentInductance = kNaN;
    if (!(input.frequency > 0) || std::isnan(r.selfResonance)) return;
    // Leaves before the division below, which would be by zero at resonance and give a negative
    // inductance above it.
    if (input.frequency >= r.selfResonance) {
        r.warnings.push_back(WindingWarning::AboveSelfResonance);
        return;
    }
    const long double ratio = input.frequency / static_cast<long double>(r.selfResonance);
    // At half the resonance the apparent inductance is L / (1 − 1/4), a third more than L; at the
    // warning's threshold of one third it is 12.5 % more.
    r.apparentInductance = static_cast<double>(r.inductance / (1 - ratio * ratio));
    if (3 * input.frequency >= r.selfResonance)
        r.warnings.push_back(WindingWarning::NearSelfResonance);
}

}  // namespace

WindingResult AnalyseWinding(const WindingInput& input)
{
    return detail::AnalyseWinding(input, detail::WireFiguresOf(input));
}

// The wire figures must come from an input with the same temperature, frequency and bare diameter;
// nothing here compares them.
WindingResult detail::AnalyseWinding(const WindingInput& input, const WireFigures& wire)
{
    const double pitch = detail::PitchOf(input);
    detail::CheckCoil(input, pitch);
    detail::CheckTurns(input);
    // CoilOf forms the current-sheet diameter again from the same sum. The two expressions must
    // stay alike, or the inductance would belong to another diameter than the one stored.
    WindingResult r = detail::CoilOf(
        input, pitch,
        detail::InductancesOf(input.turns, pitch, input.formerDiameter + input.wire.overallDiameter,
                              input.wire.bareDiameter));
    detail::AnalyseRest(input, wire, r, detail::Figures::All);
    return r;
}

void detail::CheckTurns(const WindingInput& input)
{
    // NaN fails this test and gets the turns message; infinity passes it and is caught by the
    // next.
    if (!(input.turns >= 1))
        Refuse(i18n::translate("Winding", "巻数は 1 以上にしてください。"), WindingQuantity::Turns);
    if (!std::isfinite(input.turns))
        Refuse(i18n::translate("Winding", "入力値が有限の数ではありません。"));
}

WindingResult detail::CoilOf(const WindingInput& input, double pitch, const Inductances& l)
{
    // Value-initialised, so figures not yet computed read as zero, not NaN, until AnalyseRest sets
    // them.
    WindingResult r{};
    r.turns = input.turns;
    r.formerDiameter = input.formerDiameter;
    r.pitch = pitch;
    r.currentSheetDiameter = input.formerDiameter + input.wire.overallDiameter;
    r.length = input.turns * pitch;
    r.lengthToDiameter = r.length / r.currentSheetDiameter;
    if (input.wire.overallSource == OverallDiameterSource::Interpolated)
        r.warnings.push_back(WindingWarning::OverallDiameterInterpolated);
    if (input.wire.overallSource == OverallDiameterSource::Extrapolated)
        r.warnings.push_back(WindingWarning::OverallDiameterExtrapolated);

    r.currentSheetInductance = l.currentSheet;
    r.rosaA = l.a;
    r.rosaB = l.b;
    r.inductance = l.roundWire;
    r.correctionPercent = (l.roundWire - l.currentSheet) / l.currentSheet * 100;
    // Must precede the sign test, which would otherwise blame a NaN inductance on wire too thick
    // for the coil.
    RequireFinite({r.currentSheetDiameter, r.length, r.lengthToDiameter, r.currentSheetInductance,
                   r.rosaA, r.rosaB, r.inductance, r.correctionPercent});
    if (!(r.inductance > 0))
        Refuse(i18n::translate("Winding",
                               "丸線補正が電流シートのインダクタンスを上回ります。線の太さに対して"
                               "コイルの径が小さすぎます。"));
    if (r.turns < 3) r.warnings.push_back(WindingWarning::FewTurns);
    // Warns from 0.4 D, before the half diameter that the text mentions: for D = 20 mm, from a
    // pitch of 8 mm.
    if (pitch >= 0.4 * r.currentSheetDiameter) r.warnings.push_back(WindingWarning::WidePitch);
    return r;
}

void detail::AnalyseRest(const WindingInput& input, const WireFigures& wire, WindingResult& r,
                         Figures figures)
{
    const long double circumference = kPiL * r.currentSheetDiameter;
    // One turn unrolled is the hypotenuse over circumference and pitch: 40 mm and 30 mm make 50 mm
    // of wire.
    r.wireLength =
        static_cast<double>(r.turns * std::sqrt(circumference * circumference +
                                                static_cast<long double>(r.pitch) * r.pitch));
    r.resistivity = wire.resistivity;
    const long double area = kPiL * input.wire.bareDiameter * input.wire.bareDiameter / 4;
    r.dcResistance = static_cast<double>(r.resistivity * r.wireLength / area);
    RequireFinite({r.wireLength, r.dcResistance});

    // Set before AtFrequency, which may not run at all and leaves the Medhurst fields untouched
    // for thin wire.
    r.skinDepth = r.skinEffectRatio = r.proximityPsi = r.acResistance = r.qualityFactor = kNaN;
    r.qualityFactorSkinOnly = r.medhurstProximityFactor = r.qualityFactorMedhurst = kNaN;
    if (input.frequency > 0) AtFrequency(input, wire, r, figures);
    SelfResonanceOf(input, r, figures);
    if (figures == Figures::Checked) return;
    r.impedance = r.impedancePhase = r.effectiveQualityFactor = kNaN;
    if (input.frequency > 0) {
        // Comes last because it needs both acResistance from AtFrequency and selfResonance from
        // SelfResonanceOf. The latter can be NaN here, for a grounded coil outside Medhurst's
        // table.
        const LumpedImpedance z =
            CoilImpedance(input.frequency, r.inductance, r.acResistance, r.selfResonance);
        r.impedance = z.magnitude;
        r.impedancePhase = z.phase;
        r.effectiveQualityFactor = z.qualityFactor;
    }
}

}  // namespace winding

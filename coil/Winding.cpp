// The winding model. The sources of each method are in
// docs/winding-methods.md; the comments here say only how they are computed.

#include "Winding.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <complex>
#include <cstddef>
#include <cstdio>
#include <limits>
#include <string>

#include "KaSolenoidInductance.h"
#include "Translation.h"

namespace winding {

namespace {

constexpr long double kPiL = 3.141592653589793238462643383279502884L;
constexpr long double kMu0L = 4e-7L * kPiL;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

[[noreturn]] void Refuse(std::string_view message) { throw EWindingError(std::string(message)); }

std::string MillimetreText(double mm)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", mm);
    return text;
}

// British Standard Wire Gauge, 7/0 to 50, in thousandths of an inch (tenths
// of a thou kept as written in the table).
constexpr std::array<double, 57> kSwgThou = {
    500,  464,  432,  400,  372, 348, 324,                                  // 7/0 … 1/0
    300,  276,  252,  232,  212, 192, 176, 160, 144, 128,                   // 1 … 10
    116,  104,  92,   80,   72,  64,  56,  48,  40,  36,                    // 11 … 20
    32,   28,   24,   22,   20,  18,  16.4, 14.8, 13.6, 12.4,              // 21 … 30
    11.6, 10.8, 10.0, 9.2,  8.4, 7.6, 6.8, 6.0, 5.2, 4.8,                  // 31 … 40
    4.4,  4.0,  3.6,  3.2,  2.8, 2.4, 2.0, 1.6, 1.2, 1.0,                  // 41 … 50
};
constexpr int kSwgFirst = -6;
constexpr int kSwgLast = 50;
constexpr int kAwgFirst = -3;
constexpr int kAwgLast = 56;

// IEC 60317-0-1, maximum overall diameters (mm) of grades 1, 2 and 3 for the
// nominal conductor diameters the program holds; 0 where the row gives none.
struct EnamelRow {
    double nominal;
    std::array<double, 3> maximum;
};
constexpr EnamelRow kEnamelRows[] = {
    {0.040, {0.049, 0.054, 0}},     {0.043, {0.052, 0.058, 0}},     {0.045, {0.055, 0.061, 0}},
    {0.048, {0.059, 0.065, 0}},     {0.050, {0.060, 0.066, 0}},     {0.053, {0.064, 0.070, 0}},
    {0.056, {0.067, 0.074, 0}},     {0.060, {0.072, 0.079, 0}},     {0.063, {0.076, 0.083, 0}},
    {0.067, {0.080, 0.088, 0}},     {0.071, {0.084, 0.091, 0.097}}, {0.075, {0.089, 0.095, 0.102}},
    {0.080, {0.094, 0.101, 0.108}}, {0.085, {0.100, 0.107, 0.114}}, {0.090, {0.105, 0.113, 0.120}},
    {0.095, {0.111, 0.119, 0.126}}, {0.100, {0.117, 0.125, 0.132}}, {0.106, {0.123, 0.132, 0.140}},
    {0.112, {0.130, 0.139, 0.147}}, {0.118, {0.136, 0.145, 0.154}}, {0.125, {0.144, 0.154, 0.163}},
    {0.132, {0.152, 0.162, 0.171}}, {0.140, {0.160, 0.171, 0.181}}, {0.150, {0.171, 0.182, 0.193}},
    {0.160, {0.182, 0.194, 0.205}}, {0.170, {0.194, 0.208, 0.217}},
    // From 0.200 mm: DIN EN 60317-0-1 as printed in HEERMANN GmbH's data sheet
    // (09/2014) to 1.320 mm, and SH-wire's IEC 60317-0-1 size table above it,
    // where the standard gives no grade 3.
    {0.200, {0.226, 0.239, 0.252}}, {0.250, {0.281, 0.297, 0.312}}, {0.315, {0.349, 0.367, 0.384}},
    {0.400, {0.439, 0.459, 0.478}}, {0.500, {0.544, 0.566, 0.587}}, {0.630, {0.679, 0.704, 0.728}},
    {0.710, {0.762, 0.789, 0.814}}, {0.800, {0.855, 0.884, 0.911}}, {0.900, {0.959, 0.989, 1.018}},
    {1.000, {1.062, 1.094, 1.124}}, {1.120, {1.184, 1.217, 1.248}}, {1.250, {1.316, 1.349, 1.381}},
    {1.320, {1.388, 1.422, 1.455}}, {1.400, {1.468, 1.502, 0}},     {1.500, {1.570, 1.606, 0}},
    {1.600, {1.670, 1.706, 0}},     {1.700, {1.772, 1.809, 0}},     {1.800, {1.872, 1.909, 0}},
    {1.900, {1.974, 2.012, 0}},     {2.000, {2.074, 2.112, 0}},     {2.120, {2.196, 2.235, 0}},
    {2.240, {2.316, 2.355, 0}},     {2.500, {2.578, 2.618, 0}},     {2.800, {2.880, 2.922, 0}},
};

// Medhurst's H (pF/cm) against l/D.
struct MedhurstPoint {
    double lengthToDiameter;
    double h;
};
constexpr MedhurstPoint kMedhurst[] = {
    {0.10, 0.96}, {0.15, 0.79}, {0.20, 0.70}, {0.25, 0.64}, {0.30, 0.60}, {0.35, 0.57}, {0.40, 0.54},
    {0.45, 0.52}, {0.50, 0.50}, {0.60, 0.48}, {0.70, 0.47}, {0.80, 0.46}, {0.90, 0.46}, {1.0, 0.46},
    {1.5, 0.47},  {2.0, 0.50},  {2.5, 0.56},  {3.0, 0.61},  {3.5, 0.67},  {4.0, 0.72},  {4.5, 0.77},
    {5.0, 0.81},  {6.0, 0.92},  {7.0, 1.01},  {8.0, 1.12},  {9.0, 1.22},  {10, 1.32},   {15, 1.86},
    {20, 2.36},   {25, 2.9},    {30, 3.4},    {40, 4.6},    {50, 5.8},
};

// ζ'(−1) = 1/12 − ln A, A Glaisher's constant.
constexpr long double kZetaPrimeMinusOne = -0.16542114370045092921391966024278064L;

// Σ B_{2k+2} / (4k(k+1) z^{2k}) for k = 1 … 6, the tail of the asymptotic
// series of ln G(z+1); the next term is below 0.04 / z^14, 3e-20 from z = 20.
long double BarnesTail(long double z)
{
    const long double w = 1 / (z * z);
    return w * (-1.0L / 240 +
                w * (1.0L / 1008 + w * (-1.0L / 1440 + w * (1.0L / 1056 + w * (-691.0L / 327600 + w / 144)))));
}

// Where the asymptotic series of ln G is used directly.
constexpr long double kBarnesSeriesFrom = 20;

// ln G(z+1) for z ≥ kBarnesSeriesFrom by its asymptotic series.
long double LogBarnesGAsymptotic(long double z)
{
    const long double lnz = std::log(z);
    return z * z / 2 * lnz - 0.75L * z * z + z / 2 * std::log(2 * kPiL) - lnz / 12 + kZetaPrimeMinusOne +
           BarnesTail(z);
}

// J0(z)/J1(z) for complex z by the power series (|z| below about 30, where the
// cancellation costs at most four of the extended format's digits).
std::complex<long double> BesselRatioBySeries(std::complex<long double> z)
{
    const std::complex<long double> q = -z * z / 4.0L;
    std::complex<long double> j0 = 1, j1 = 1, t0 = 1, t1 = 1;
    for (int k = 1; k < 400; ++k) {
        t0 *= q / static_cast<long double>(k * k);
        t1 *= q / static_cast<long double>(k * (k + 1));
        j0 += t0;
        j1 += t1;
        if (k > std::abs(z) && std::abs(t0) < 1e-22L * std::abs(j0) && std::abs(t1) < 1e-22L * std::abs(j1))
            break;
    }
    return j0 / (z / 2.0L * j1);
}

// J0(z)/J1(z) for Im z ≤ −20 by Hankel's expansion: J_ν is then
// √(2/πz)·e^{jχ}/2·Σ j^k a_k(ν) / z^k (the e^{−jχ} half is e^{−40} smaller),
// χ0 − χ1 = π/2.
std::complex<long double> BesselRatioAsymptotic(std::complex<long double> z)
{
    const std::complex<long double> j(0, 1);
    std::complex<long double> s0 = 1, s1 = 1, term0 = 1, term1 = 1;
    for (int k = 1; k <= 24; ++k) {
        const long double odd = static_cast<long double>(2 * k - 1);
        term0 *= j * ((0 - odd * odd) / (8.0L * k)) / z;
        term1 *= j * ((4 - odd * odd) / (8.0L * k)) / z;
        s0 += term0;
        s1 += term1;
    }
    return j * s0 / s1;
}

}  // namespace

// ---- Wire -----------------------------------------------------------------

double GaugeDiameterMm(const WireGauge& gauge)
{
    if (gauge.system == GaugeSystem::AWG) {
        if (gauge.number < kAwgFirst || gauge.number > kAwgLast)
            Refuse(i18n::translate("Winding", "AWG の番手は 0000 から 56 までです。"));
        return 0.127 * std::pow(92.0, (36.0 - gauge.number) / 39.0);
    }
    if (gauge.number < kSwgFirst || gauge.number > kSwgLast) Refuse(i18n::translate("Winding", "SWG の番手は 7/0 から 50 までです。"));
    return kSwgThou[static_cast<std::size_t>(gauge.number - kSwgFirst)] * 0.0254;
}

std::optional<WireGauge> ParseWireGauge(std::string_view text)
{
    std::string lower;
    for (const char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    GaugeSystem system;
    if (lower.rfind("awg", 0) == 0)
        system = GaugeSystem::AWG;
    else if (lower.rfind("swg", 0) == 0)
        system = GaugeSystem::SWG;
    else
        return std::nullopt;

    const std::string rest = lower.substr(3);
    const auto refuse = [&] {
        Refuse(i18n::Arg(i18n::translate("Winding", "線の番手「%1」を読めません（例: awg24, awg0000, awg4/0, swg24, swg7/0）。"), text));
    };
    const bool allDigits =
        !rest.empty() && std::all_of(rest.begin(), rest.end(), [](char c) { return c >= '0' && c <= '9'; });
    int number = 0;
    if (rest.size() == 3 && rest[0] >= '1' && rest[0] <= '9' && rest.substr(1) == "/0") {
        number = 1 - (rest[0] - '0');
    } else if (allDigits && rest.size() > 1 && rest.find_first_not_of('0') == std::string::npos) {
        number = 1 - static_cast<int>(rest.size());
    } else if (allDigits && rest.size() <= 3 && (rest.size() == 1 || rest[0] != '0')) {
        number = std::stoi(rest);
    } else {
        refuse();
    }
    const WireGauge gauge{system, number};
    GaugeDiameterMm(gauge);  // refuses a number beyond the system's range
    return gauge;
}

double EnamelledDiameterMm(double bareMm, EnamelGrade grade)
{
    if (grade == EnamelGrade::None) return bareMm;
    const int index = static_cast<int>(grade) - 1;
    for (const EnamelRow& row : kEnamelRows) {
        if (std::abs(row.nominal - bareMm) < 5e-7 && row.maximum[static_cast<std::size_t>(index)] > 0)
            return row.maximum[static_cast<std::size_t>(index)];
    }
    Refuse(i18n::Arg(i18n::Arg(i18n::translate("Winding", "導体径 %1 mm のグレード %2 の仕上がり外径は、IEC 60317-0-1 の表のうちこのプログラムが持つ行にありません。仕上がり外径を入力してください。"),
                               MillimetreText(bareMm)),
                     std::to_string(index + 1)));
}

Wire MakeWire(double bareMm, EnamelGrade grade)
{
    if (!(bareMm > 0)) Refuse(i18n::translate("Winding", "線の導体径は 0 より大きくしてください。"));
    return {bareMm * 1e-3, EnamelledDiameterMm(bareMm, grade) * 1e-3};
}

Wire MakeWireWithOverallDiameter(double bareMm, double overallMm)
{
    if (!(bareMm > 0)) Refuse(i18n::translate("Winding", "線の導体径は 0 より大きくしてください。"));
    if (!(overallMm >= bareMm)) Refuse(i18n::translate("Winding", "線の仕上がり外径は導体径以上にしてください。"));
    return {bareMm * 1e-3, overallMm * 1e-3};
}

// ---- Copper ---------------------------------------------------------------

double CopperResistivity(double temperatureCelsius)
{
    return kCopperResistivity20 * (1 + kCopperTemperatureCoefficient * (temperatureCelsius - 20));
}

double SkinDepth(double resistivity, double frequency)
{
    return static_cast<double>(std::sqrt(resistivity / (kPiL * frequency * kMu0L)));
}

double SkinEffectRatio(double radius, double skinDepth)
{
    const long double x = static_cast<long double>(radius) / skinDepth;
    if (x == 0) return 1;
    const std::complex<long double> z(x, -x);  // k·r with k = (1 − j)/δ
    const std::complex<long double> ratio = x < 20 ? BesselRatioBySeries(z) : BesselRatioAsymptotic(z);
    return static_cast<double>((z / 2.0L * ratio).real());
}

// ---- Rosa -----------------------------------------------------------------

double RosaA(double pitch, double bareDiameter)
{
    return static_cast<double>(1.25L - std::log(2.0L * pitch / bareDiameter));
}

double RosaB(double turns)
{
    if (!(turns >= 1)) Refuse(i18n::translate("Winding", "巻数は 1 以上にしてください。"));
    const long double n = turns;
    if (n >= kBarnesSeriesFrom) {
        // The closed form with ln G expanded: the N² and N terms cancel exactly.
        return static_cast<double>(std::log(2 * kPiL) - 1.5L - std::log(n) / (6 * n) +
                                   2 * kZetaPrimeMinusOne / n + 2 * BarnesTail(n) / n);
    }
    // G(z+1) = Γ(z)·G(z) carries ln G(N+1) up to where its series holds.
    const int shift = static_cast<int>(std::ceil(kBarnesSeriesFrom - n));
    long double logG = LogBarnesGAsymptotic(n + shift);
    for (int j = 1; j <= shift; ++j) logG -= std::lgamma(n + j);
    return static_cast<double>(2 / n * (logG + 0.75L * n * (n - 1) - 0.5L * n * n * std::log(n)));
}

// ---- Self-capacitance -------------------------------------------------------

std::optional<double> MedhurstH(double lengthToDiameter)
{
    const double x = lengthToDiameter;
    if (!(x >= kMedhurst[0].lengthToDiameter) || x > std::end(kMedhurst)[-1].lengthToDiameter)
        return std::nullopt;
    const auto upper = std::lower_bound(std::begin(kMedhurst), std::end(kMedhurst), x,
                                        [](const MedhurstPoint& p, double v) { return p.lengthToDiameter < v; });
    if (upper->lengthToDiameter == x) return upper->h;
    const MedhurstPoint& lower = upper[-1];
    return lower.h + (upper->h - lower.h) * (x - lower.lengthToDiameter) /
                         (upper->lengthToDiameter - lower.lengthToDiameter);
}

// ---- The coil -------------------------------------------------------------

std::string_view WarningText(WindingWarning warning)
{
    switch (warning) {
    case WindingWarning::FewTurns:
        return i18n::translate("Winding", "巻数が 3 未満です。Rosa の丸線補正は多数巻きのコイル向けで、1〜2 回巻きでは目安にとどまります。");
    case WindingWarning::WidePitch:
        return i18n::translate("Winding", "ピッチがコイル径の半分に近いか、それ以上です。Rosa の丸線補正の前提（ピッチがコイル径より十分小さい）から外れます。");
    case WindingWarning::CapacitanceOutOfTable:
        return i18n::translate("Winding", "長さ/直径が Medhurst の表の範囲 (0.1〜50) の外にあるため、自己容量と自己共振周波数は求めません。");
    case WindingWarning::LongCoilResonance:
        return i18n::translate("Winding", "長さ/直径が 2 を超えています。このようなコイルで測られる自己共振周波数は、集中定数による見積もりよりかなり高くなります。");
    case WindingWarning::NearSelfResonance:
        return i18n::translate("Winding", "使用周波数が見積もった自己共振周波数の 20 % 以内にあります。実効インダクタンスは計算値より大きくなります。");
    case WindingWarning::AboveSelfResonance:
        return i18n::translate("Winding", "使用周波数が見積もった自己共振周波数以上です。この周波数ではコイルはインダクタとして働きません。");
    case WindingWarning::ProximityNotIncluded:
        return i18n::translate("Winding", "交流抵抗は単独の直線導体の表皮効果だけを含み、隣り合う巻線による近接効果を含みません。実際の交流抵抗はこれより大きく、Q はこれより小さくなります。");
    }
    return "";
}

namespace {

void CheckCoil(const WindingInput& input, double pitch)
{
    for (const double value : {input.formerDiameter, input.wire.bareDiameter, input.wire.overallDiameter, pitch,
                               input.temperature, input.frequency})
        if (!std::isfinite(value)) Refuse(i18n::translate("Winding", "入力値が有限の数ではありません。"));
    if (!(input.formerDiameter > 0)) Refuse(i18n::translate("Winding", "ボビンの直径は 0 より大きくしてください。"));
    if (!(input.wire.bareDiameter > 0)) Refuse(i18n::translate("Winding", "線の導体径は 0 より大きくしてください。"));
    if (!(input.wire.overallDiameter >= input.wire.bareDiameter))
        Refuse(i18n::translate("Winding", "線の仕上がり外径は導体径以上にしてください。"));
    if (!(pitch >= input.wire.overallDiameter))
        Refuse(i18n::translate("Winding", "ピッチが線の仕上がり外径より小さいと、隣り合う巻線が重なります。ピッチは仕上がり外径以上にしてください。"));
    if (!(input.frequency >= 0)) Refuse(i18n::translate("Winding", "周波数は 0 以上にしてください。"));
    if (!(CopperResistivity(input.temperature) > 0))
        Refuse(i18n::translate("Winding", "この温度では銅の抵抗率の一次式が成り立ちません。"));
}

double PitchOf(const WindingInput& input)
{
    return input.pitch == 0 ? input.wire.overallDiameter : input.pitch;
}

// L_s with the exact Nagaoka coefficient, and the round-wire inductance.
struct Inductances {
    double currentSheet, a, b, roundWire;
};

Inductances InductancesOf(double turns, double pitch, double sheetDiameter, double bareDiameter)
{
    const double radius = sheetDiameter / 2;
    ExactInductanceCalculator<double> calculator;
    calculator.SetRadius(radius);
    calculator.SetLengthAndTurns(turns * pitch, turns);
    const double sheet = calculator.Calculate();
    const double a = RosaA(pitch, bareDiameter);
    const double b = RosaB(turns);
    const long double correction = kMu0L * radius * turns * (static_cast<long double>(a) + b);
    return {sheet, a, b, static_cast<double>(sheet - correction)};
}

}  // namespace

WindingResult AnalyseWinding(const WindingInput& input)
{
    const double pitch = PitchOf(input);
    CheckCoil(input, pitch);
    if (!(input.turns >= 1)) Refuse(i18n::translate("Winding", "巻数は 1 以上にしてください。"));
    if (!std::isfinite(input.turns)) Refuse(i18n::translate("Winding", "入力値が有限の数ではありません。"));

    WindingResult r{};
    r.turns = input.turns;
    r.pitch = pitch;
    r.currentSheetDiameter = input.formerDiameter + input.wire.overallDiameter;
    r.length = input.turns * pitch;
    r.lengthToDiameter = r.length / r.currentSheetDiameter;

    const Inductances l = InductancesOf(r.turns, pitch, r.currentSheetDiameter, input.wire.bareDiameter);
    r.currentSheetInductance = l.currentSheet;
    r.rosaA = l.a;
    r.rosaB = l.b;
    r.inductance = l.roundWire;
    r.correctionPercent = (l.roundWire - l.currentSheet) / l.currentSheet * 100;
    if (r.turns < 3) r.warnings.push_back(WindingWarning::FewTurns);
    if (pitch >= 0.4 * r.currentSheetDiameter) r.warnings.push_back(WindingWarning::WidePitch);

    const long double circumference = kPiL * r.currentSheetDiameter;
    r.wireLength = static_cast<double>(r.turns * std::sqrt(circumference * circumference +
                                                           static_cast<long double>(pitch) * pitch));
    r.resistivity = CopperResistivity(input.temperature);
    const long double area = kPiL * input.wire.bareDiameter * input.wire.bareDiameter / 4;
    r.dcResistance = static_cast<double>(r.resistivity * r.wireLength / area);

    r.skinDepth = r.skinEffectRatio = r.acResistance = r.qualityFactor = kNaN;
    if (input.frequency > 0) {
        r.skinDepth = SkinDepth(r.resistivity, input.frequency);
        r.skinEffectRatio = SkinEffectRatio(input.wire.bareDiameter / 2, r.skinDepth);
        r.acResistance = r.dcResistance * r.skinEffectRatio;
        r.qualityFactor = static_cast<double>(2 * kPiL * input.frequency * r.inductance / r.acResistance);
        r.warnings.push_back(WindingWarning::ProximityNotIncluded);
    }

    r.selfCapacitance = r.selfResonance = kNaN;
    if (const std::optional<double> h = MedhurstH(r.lengthToDiameter)) {
        r.selfCapacitance = *h * r.currentSheetDiameter * 1e-10;  // H pF per cm of D
        r.selfResonance = static_cast<double>(
            1 / (2 * kPiL * std::sqrt(static_cast<long double>(r.inductance) * r.selfCapacitance)));
        if (r.lengthToDiameter > 2) r.warnings.push_back(WindingWarning::LongCoilResonance);
        if (input.frequency >= r.selfResonance)
            r.warnings.push_back(WindingWarning::AboveSelfResonance);
        else if (input.frequency >= 0.8 * r.selfResonance)
            r.warnings.push_back(WindingWarning::NearSelfResonance);
    } else {
        r.warnings.push_back(WindingWarning::CapacitanceOutOfTable);
    }
    return r;
}

WindingDesign DesignWinding(double inductance, const WindingInput& input)
{
    const double pitch = PitchOf(input);
    CheckCoil(input, pitch);
    if (!(inductance > 0)) Refuse(i18n::translate("Winding", "目標のインダクタンスは 0 より大きくしてください。"));

    const double sheetDiameter = input.formerDiameter + input.wire.overallDiameter;
    const auto logInductance = [&](long double turns) {
        const Inductances l = InductancesOf(static_cast<double>(turns), pitch, sheetDiameter,
                                            input.wire.bareDiameter);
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
    const long double atOneTurn = logInductance(1) - target;
    if (atOneTurn > 0) Refuse(i18n::translate("Winding", "1 回巻きでも目標のインダクタンスを超えます。"));
    long double exact = 1;
    if (atOneTurn < 0) {
        const long double radius = sheetDiameter / 2.0L;
        const long double area = kMu0L * kPiL * radius * radius;
        const long double wheeler =
            (inductance * pitch + std::sqrt(std::pow(inductance * pitch, 2.0L) + 3.6L * area * radius * inductance)) /
            (2 * area);
        const long double wheelerSlope = 2 - wheeler * pitch / (wheeler * pitch + 0.9L * radius);
        long double lower = 0, upper = std::numeric_limits<long double>::infinity();
        long double previous = 0, atPrevious = atOneTurn;
        long double x = std::log(std::max(1.5L, wheeler));
        for (int step = 0; step < 200; ++step) {
            const long double f = logInductance(std::exp(x)) - target;
            exact = std::exp(x);
            if (std::abs(f) < 1e-14L) break;
            (f < 0 ? lower : upper) = x;
            if (upper - lower < 1e-15L * std::max(1.0L, x)) break;
            long double next = step == 0 ? x - f / wheelerSlope : x - f * (x - previous) / (f - atPrevious);
            if (!(next > lower && next < upper))
                next = std::isinf(upper) ? std::max(x, lower) + std::log(2.0L) : (lower + upper) / 2;
            previous = x;
            atPrevious = f;
            x = next;
        }
    }

    WindingInput whole = input;
    whole.turns = std::max(1.0L, std::floor(exact));
    WindingResult below = AnalyseWinding(whole);
    if (whole.turns == exact) return {static_cast<double>(exact), below};
    whole.turns += 1;
    WindingResult above = AnalyseWinding(whole);
    const bool belowIsNearer = inductance - below.inductance <= above.inductance - inductance;
    return {static_cast<double>(exact), belowIsNearer ? below : above};
}

}  // namespace winding

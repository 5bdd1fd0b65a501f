// The wire of the winding model: gauges, their names, the enamel grades, and
// copper's resistivity, skin depth and skin effect.
//
// Sources (docs/winding-methods.md):
// - AWG: the defining formula of ASTM B258, d = 0.127 mm · 92^((36 − n)/39);
//   its two defining sizes are exact (0000 = 0.4600 in, 36 = 0.0050 in).
// - SWG: BS 3737:1964 (withdrawn), the British Standard Wire Gauge in
//   thousandths of an inch, as tabulated by The Engineering ToolBox,
//   "SWG - Standard Wire Gauge".
// - Enamel: IEC 60317-0-1 maximum overall diameters, as transcribed from
//   IS 13730-0-1 (the Indian adoption of IEC 60317-0-1) by an enamelled-wire
//   test-equipment maker's quality chart, for the rows 0.040 to 0.170 mm;
//   from 0.200 mm, HEERMANN GmbH's DIN EN 60317-0-1 sheet (09/2014) and
//   SH-wire's IEC 60317-0-1 size table, through a transcription naming them.
//   Between and beyond the rows the program's own power-law interpolation of
//   the grade's increase (the standard's rule for intermediate sizes could
//   not be read).
// - Copper: the International Annealed Copper Standard (IEC 60028:1925),
//   1/58 Ω·mm²/m at 20 °C.
// - Skin effect: the exact ratio of a round wire, Re[(kr/2) J0(kr)/J1(kr)],
//   k = (1 − j)/δ; references by tools/winding_reference.py (mpmath's Bessel
//   functions of complex argument, 40 digits).
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <functional>
#include <utility>
#include <optional>
#include <string>
#include <vector>

#include "FieldText.h"
#include "Utf8.h"
#include "Winding.h"
#include "WindingTesting.h"

using namespace winding;

namespace {

using windingtest::MessageOf;

TEST(WireGauge, AwgHoldsItsTwoDefiningSizes)
{
    EXPECT_NEAR(GaugeDiameter({GaugeSystem::AWG, 36}), 0.0050 * 25.4e-3, 1e-15);
    EXPECT_NEAR(GaugeDiameter({GaugeSystem::AWG, -3}), 0.4600 * 25.4e-3, 1e-15);
    // Six gauges double the diameter, to within 0.3 %: 92^(6/39) = 2.00503.
    EXPECT_NEAR(GaugeDiameter({GaugeSystem::AWG, 18}) / GaugeDiameter({GaugeSystem::AWG, 24}),
                2.00503, 1e-5);
}

TEST(WireGauge, SwgFollowsTheBritishStandardTable)
{
    const struct {
        int number;
        double inches;
    } rows[] = {{-6, 0.500}, {-3, 0.400},  {0, 0.324},   {1, 0.300},   {10, 0.128},
                {24, 0.022}, {27, 0.0164}, {30, 0.0124}, {39, 0.0052}, {50, 0.001}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.number);
        EXPECT_NEAR(GaugeDiameter({GaugeSystem::SWG, row.number}), row.inches * 25.4e-3, 1e-15);
    }
}

TEST(WireGauge, NamesReadToTheirGauge)
{
    const struct {
        const char* text;
        GaugeSystem system;
        int number;
    } names[] = {
        {"awg24", GaugeSystem::AWG, 24},      {"AWG24", GaugeSystem::AWG, 24},
        {"awg0", GaugeSystem::AWG, 0},        {"awg00", GaugeSystem::AWG, -1},
        {"awg0000", GaugeSystem::AWG, -3},    {"awg4/0", GaugeSystem::AWG, -3},
        {"awg56", GaugeSystem::AWG, 56},      {"swg24", GaugeSystem::SWG, 24},
        {"Swg1/0", GaugeSystem::SWG, 0},      {"swg7/0", GaugeSystem::SWG, -6},
        {"swg0000000", GaugeSystem::SWG, -6}, {"swg50", GaugeSystem::SWG, 50},
    };
    for (const auto& name : names) {
        SCOPED_TRACE(name.text);
        const std::optional<WireGauge> gauge = ParseWireGauge(name.text);
        ASSERT_TRUE(gauge.has_value());
        EXPECT_EQ(gauge->system, name.system);
        EXPECT_EQ(gauge->number, name.number);
    }
}

TEST(WireGauge, OtherTextIsNoGaugeAndBadGaugesAreRefused)
{
    for (const char* number : {"0.8", "", "24", "mm0.8"})
        EXPECT_FALSE(ParseWireGauge(number).has_value()) << number;

    const struct {
        const char* text;
        const char* message;
    } refused[] = {
        {"awg", "読めません"},      {"awg024", "読めません"},  {"awg 24", "読めません"},
        {"awg5/0", "0000 から 56"}, {"awg57", "0000 から 56"}, {"swg51", "7/0 から 50"},
        {"swg8/0", "7/0 から 50"},  {"swg2.5", "読めません"},
    };
    for (const auto& bad : refused) {
        SCOPED_TRACE(bad.text);
        EXPECT_NE(MessageOf([&] { ParseWireGauge(bad.text); }).find(bad.message),
                  std::string::npos);
    }
}

TEST(Enamel, GradesGiveTheStandardsMaximumOverallDiameter)
{
    const struct {
        double bare;
        EnamelGrade grade;
        double overall;
    } rows[] = {{0.100, EnamelGrade::Grade1, 0.117},
                {0.100, EnamelGrade::Grade2, 0.125},
                {0.100, EnamelGrade::Grade3, 0.132},
                {0.040, EnamelGrade::Grade1, 0.049},
                {0.170, EnamelGrade::Grade3, 0.217},
                {0.8, EnamelGrade::None, 0.8},
                // HEERMANN GmbH, DIN EN 60317-0-1 data sheet (09/2014)
                {0.800, EnamelGrade::Grade1, 0.855},
                {0.800, EnamelGrade::Grade2, 0.884},
                {0.800, EnamelGrade::Grade3, 0.911},
                {0.200, EnamelGrade::Grade1, 0.226},
                // SH-wire, IEC 60317-0-1 size table
                {2.800, EnamelGrade::Grade2, 2.922}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.bare);
        // The same double as the millimetres typed into a field.
        const double bare = fieldtext::Millimetres(FromUtf8(std::to_string(row.bare)));
        const OverallDiameter overall = EnamelledDiameter(bare, row.grade);
        EXPECT_EQ(overall.value, fieldtext::Millimetres(FromUtf8(std::to_string(row.overall))));
        EXPECT_EQ(overall.source, row.grade == EnamelGrade::None ? OverallDiameterSource::Bare
                                                                 : OverallDiameterSource::Table);
        const Wire wire = MakeWire(bare, row.grade);
        EXPECT_EQ(wire.bareDiameter, bare);
        EXPECT_EQ(wire.overallDiameter, overall.value);
    }
}

// Between the table's rows the grade's increase lies between its neighbours'
// and rises with the diameter; every gauge of both systems and every metric
// size from 0.02 to 5 mm has an overall diameter in each grade, thicker for
// a higher grade, in whole micrometres as the table's are.
TEST(Enamel, EveryWireHasAnOverallDiameterInEachGrade)
{
    std::vector<double> bares;
    for (int n = -3; n <= 56; ++n) bares.push_back(GaugeDiameter({GaugeSystem::AWG, n}));
    for (int n = -6; n <= 50; ++n) bares.push_back(GaugeDiameter({GaugeSystem::SWG, n}));
    for (int hundredths = 2; hundredths <= 500; ++hundredths) bares.push_back(hundredths * 1e-5);
    for (const double bare : bares) {
        SCOPED_TRACE(bare);
        double previous = bare;
        for (const EnamelGrade grade :
             {EnamelGrade::Grade1, EnamelGrade::Grade2, EnamelGrade::Grade3}) {
            const OverallDiameter overall = EnamelledDiameter(bare, grade);
            EXPECT_GT(overall.value, previous);
            EXPECT_LT(overall.value, bare * 1.7 + 0.02e-3);
            EXPECT_NEAR(overall.value * 1e6, std::round(overall.value * 1e6), 1e-6);
            previous = overall.value;
        }
    }
}

TEST(Enamel, BetweenRowsTheIncreaseIsInterpolatedAndBeyondThemExtrapolated)
{
    const struct {
        double bare;  // mm
        EnamelGrade grade;
        double lowerRow, upperRow;  // mm, the neighbouring rows' overall diameters
        OverallDiameterSource source;
    } cases[] = {
        {0.81, EnamelGrade::Grade1, 0.855, 0.959, OverallDiameterSource::Interpolated},
        {0.30, EnamelGrade::Grade1, 0.281, 0.349, OverallDiameterSource::Interpolated},
        {0.185, EnamelGrade::Grade2, 0.208, 0.239, OverallDiameterSource::Interpolated},
        {1.2, EnamelGrade::Grade3, 1.248, 1.381, OverallDiameterSource::Interpolated},
        {0.045, EnamelGrade::Grade3, 0.045, 0.097, OverallDiameterSource::Extrapolated},
        {1.6, EnamelGrade::Grade3, 1.6, 2.0, OverallDiameterSource::Extrapolated},
        {5.0, EnamelGrade::Grade1, 5.0, 5.2, OverallDiameterSource::Extrapolated},
        {0.02, EnamelGrade::Grade1, 0.02, 0.049, OverallDiameterSource::Extrapolated},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bare);
        const OverallDiameter overall = EnamelledDiameter(c.bare * 1e-3, c.grade);
        EXPECT_EQ(overall.source, c.source);
        EXPECT_GT(overall.value, c.lowerRow * 1e-3);
        EXPECT_LT(overall.value, c.upperRow * 1e-3);
    }
    // The increase rises with the diameter across a gap between rows.
    double previous = 0;
    for (double bare = 0.500; bare <= 0.630; bare += 0.001) {
        const double increase =
            EnamelledDiameter(bare * 1e-3, EnamelGrade::Grade2).value - bare * 1e-3;
        EXPECT_GE(increase, previous - 0.5e-6) << bare;  // rounded to whole micrometres
        previous = increase;
    }
}

TEST(Enamel, OutsideTheGradesRangeTheOverallDiameterIsAskedFor)
{
    for (const double bare : {0.009e-3, 14e-3}) {
        const std::string message = MessageOf([&] { MakeWire(bare, EnamelGrade::Grade1); });
        EXPECT_NE(message.find("仕上がり外径を入力"), std::string::npos) << bare;
    }
    EXPECT_EQ(MakeWire(14e-3, EnamelGrade::None).overallDiameter, 14e-3);
    EXPECT_NE(MessageOf([] { MakeWireWithOverallDiameter(0.8e-3, 0.79e-3); }), "");
    EXPECT_NE(MessageOf([] { MakeWire(0, EnamelGrade::None); }), "");
    EXPECT_EQ(MessageOf([] { MakeWireWithOverallDiameter(0.8e-3, 0.8e-3); }), "");
}

TEST(Copper, ResistivityIsTheAnnealedStandardsAndSkinDepthFollows)
{
    // 1/58 Ω·mm²/m, which the standard states rounded as 1.7241e-8 Ω·m.
    EXPECT_NEAR(CopperResistivity(20), 1.0 / 58e6, 3e-5 * 1.7241e-8);
    // tools/winding_reference.py: √(ρ/(π f μ0)) at 1 MHz, 20 °C, and at 7 MHz, 75 °C.
    EXPECT_NEAR(SkinDepth(CopperResistivity(20), 1e6), 6.6084766156383303e-5, 1e-18);
    EXPECT_NEAR(SkinDepth(CopperResistivity(75), 7e6), 2.7545198705471678e-5, 1e-18);
}

TEST(SkinEffect, RatioAgreesWithBesselFunctionsOfComplexArgument)
{
    const struct {
        double radiusOverDepth;
        double ratio;
    } references[] = {
        {0.5, 1.0013007285557946},  {1, 1.0204923888556225},    {2, 1.2646429062732134},
        {3, 1.7681316525097367},    {5, 2.7681076007342901},    {10, 5.2593018575107975},
        {19.9, 10.204702539165723}, {20.1, 10.304655921872508}, {30, 15.25312258640298},
        {100, 50.25093743741029},
    };
    for (const auto& reference : references) {
        SCOPED_TRACE(reference.radiusOverDepth);
        EXPECT_NEAR(SkinEffectRatio(reference.radiusOverDepth * 1e-4, 1e-4), reference.ratio,
                    4e-15 * reference.ratio);
    }
}

// The power series of J0 and J1 summed the plain way, in complex extended
// arithmetic, until both terms are below 1e-22 of their sums by the moduli.
double SkinEffectRatioByComplexSeries(double radiusOverDepth)
{
    const long double x = radiusOverDepth;
    const std::complex<long double> z(x, -x);
    const std::complex<long double> q = -z * z / 4.0L;
    std::complex<long double> j0 = 1, j1 = 1, t0 = 1, t1 = 1;
    for (int k = 1; k < 400; ++k) {
        t0 *= q / static_cast<long double>(k * k);
        t1 *= q / static_cast<long double>(k * (k + 1));
        j0 += t0;
        j1 += t1;
        if (k > std::abs(z) && std::abs(t0) < 1e-22L * std::abs(j0) &&
            std::abs(t1) < 1e-22L * std::abs(j1))
            break;
    }
    return static_cast<double>((z / 2.0L * (j0 / (z / 2.0L * j1))).real());
}

TEST(SkinEffect, SeriesGivesTheDoubleOfThePlainComplexSum)
{
    // The model's series carries only the nonzero part of each term and stops
    // by squared moduli; it must round to the same double, below r/δ = 20
    // where the series is used.
    for (int i = 1; i < 20000; ++i) {
        const double x = i * 1e-3 + 1e-4 * std::sin(i);
        ASSERT_EQ(SkinEffectRatio(x, 1), SkinEffectRatioByComplexSeries(x)) << x;
    }
    for (const double x : {1e-300, 1e-100, 1e-8, 1e-3, 19.999999999999996})
        EXPECT_EQ(SkinEffectRatio(x, 1), SkinEffectRatioByComplexSeries(x)) << x;
}

TEST(SkinEffect, TendsToItsLowAndHighFrequencyLimits)
{
    // Low frequency: 1 + (r/δ)⁴/48 + …
    // The next term is −(r/δ)⁸/2880; 4e-16 is the double's resolution at 1.
    for (const double x : {1e-3, 1e-2, 0.1})
        EXPECT_NEAR(SkinEffectRatio(x, 1), 1 + std::pow(x, 4) / 48, std::pow(x, 8) / 2000 + 4e-16);
    // High frequency: r/(2δ) + 1/4 + O(δ/r).
    for (const double x : {200.0, 1e3, 1e5})
        EXPECT_NEAR(SkinEffectRatio(x, 1), x / 2 + 0.25, 0.1 / x);
}

}  // namespace

// Knight's self-capacitance and free-coil self-resonance.
//
// Source: D. W. Knight, "The self-resonance and self-capacitance of solenoid
// coils: applicable theory, models and calculation methods", 2016. Stated
// accuracy of the free-coil self-resonance: against three measured free coils
// (l/D 1.7 to 9) within +1.8 … +12.3 % in air, and within ±3.3 % with the
// former's permittivity εi. Knight used Wheeler's 1982 approximation of
// Nagaoka's coefficient, within 21 ppm of the exact coefficient used here.
// The self-capacitance extends Medhurst's formula to the former's
// permittivity and the pitch angle; it is checked here against Medhurst's own
// measured table (solid polystyrene rods).
//
// Worked values: an independent implementation of Knight's formulas, quoted
// to five digits. Full-precision references by
// tools/self_resonance_reference.py (mpmath, 40 digits).
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <utility>

#include "KaSolenoidInductance.h"
#include "SelfResonance.h"
#include "Winding.h"

using namespace winding;

namespace {

// Double nearest to π. It enters the wire length, the upper bound of the velocity factor and the
// pitch angle.
constexpr double kPi = 3.141592653589793;
constexpr double kSpeedOfLight = 299792458;

// Geometry in metres, from which the other arguments of KnightFreeCoilResonance follow. For 20
// turns, D 20 mm and p 1 mm the length is 20 mm and the wire 1.2568 m. With a velocity factor of
// 0.81609 the half-wave frequency is 0.81609 × c / (2 × 1.2568 m) = 97.33 MHz, the first worked
// row below.
struct Coil {
    double turns;
    double diameter;  // current sheet, m
    double pitch;     // m
    double length() const { return turns * pitch; }
    // One turn unrolled is the hypotenuse over the circumference and the pitch: hypot(62.832, 1) =
    // 62.840 mm for D 20 mm and p 1 mm.
    double wireLength() const { return turns * std::hypot(kPi * diameter, pitch); }
    // The coefficient function takes a radius, hence the halved diameter.
    double nagaoka() const { return ExactNagaokaCoefficient(diameter / 2, length()); }
};

// Varies only the shape and the two permittivities, at a fixed diameter of 20 mm. The wire is
// exactly 1 m, so the frequency must be VF × c / 2. That length does not affect the velocity
// factor: l/D 1 in air gives 0.81609 here and also for the 1.2568 m of wire in the first worked
// row.
FreeCoilResonance Resonance(double lengthToDiameter, double insidePermittivity,
                            double outsidePermittivity = 1)
{
    const double diameter = 0.02;
    const double length = lengthToDiameter * diameter;
    return KnightFreeCoilResonance(length, diameter, 1.0,
                                   ExactNagaokaCoefficient(diameter / 2, length),
                                   insidePermittivity, outsidePermittivity);
}

TEST(KnightFreeCoil, ReproducesTheWorkedValues)
{
    // The first two rows differ only in εi, which lowers VF from 0.81609 to 0.71130. The third has
    // l = 100 × 2 mm = 200 mm, so l/D = 4, and its VF agrees with the 1.35940874… of the reference
    // table in the next test.
    const struct {
        double turns, diameterMm, pitchMm, insidePermittivity, velocityFactor, frequencyMHz;
    } worked[] = {
        {20, 20, 1, 1, 0.81609, 97.33},
        {20, 20, 1, 2.25, 0.71130, 84.84},
        {100, 50, 2, 1, 1.35941, 12.97},
        {8, 30, 3, 1, 0.75934, 150.88},
    };
    for (const auto& row : worked) {
        SCOPED_TRACE(::testing::Message()
                     << row.turns << " turns, D " << row.diameterMm << " mm, p " << row.pitchMm
                     << " mm, εi " << row.insidePermittivity);
        const Coil coil{row.turns, row.diameterMm * 1e-3, row.pitchMm * 1e-3};
        const FreeCoilResonance r =
            KnightFreeCoilResonance(coil.length(), coil.diameter, coil.wireLength(), coil.nagaoka(),
                                    row.insidePermittivity);
        // Half a percent, relative, on both results. Since the frequency is derived from VF and
        // the wire length, checking both also covers the wire length passed in.
        EXPECT_NEAR(r.velocityFactor, row.velocityFactor, 0.005 * row.velocityFactor);
        EXPECT_NEAR(r.frequency, row.frequencyMHz * 1e6, 0.005 * row.frequencyMHz * 1e6);
    }
}

TEST(KnightFreeCoil, AgreesWithTheReferenceFromAThousandthToAThousandDiameters)
{
    // mpmath: its Bessel functions need no asymptotic expansion, and the
    // fixed point is found by its own root finder.
    const struct {
        // VF is the speed along the wire relative to light and may exceed 1: in air it passes from
        // 0.42 for the shortest coil to 2.15 for the longest. Code that caps it at 1 would fail
        // from l/D 4 upwards in air.
        double lengthToDiameter, insidePermittivity, velocityFactor;
    } references[] = {
        {0.001, 1, 0.42102621522912779},   {0.001, 2.25, 0.33036803090079328},
        {0.001, 10, 0.17962785700985124},  {0.01, 1, 0.4217612675996301},
        {0.01, 2.25, 0.33147830654788247}, {0.01, 10, 0.18056049277891606},
        {0.1, 1, 0.46324877140005877},     {0.1, 2.25, 0.36811586959675179},
        {0.1, 10, 0.20309781186321639},    {1, 1, 0.81609312719231756},
        {1, 2.25, 0.7113034719215007},     {1, 10, 0.45022983594636278},
        {4, 1, 1.3594087474932512},        {4, 2.25, 1.2805573866249174},
        {4, 10, 0.97992876911441232},      {10, 1, 1.6745853370764012},
        {10, 2.25, 1.6310849054073418},    {10, 10, 1.4184963263313382},
        {100, 1, 2.0888676717607723},      {100, 2.25, 2.0835865772303862},
        {100, 10, 2.0516532591809361},     {1000, 1, 2.1477545923241479},
        {1000, 2.25, 2.147281243370339},   {1000, 10, 2.1443530824782939},
    };
    for (const auto& reference : references) {
        SCOPED_TRACE(::testing::Message() << "l/D " << reference.lengthToDiameter << ", εi "
                                          << reference.insidePermittivity);
        const FreeCoilResonance r =
            Resonance(reference.lengthToDiameter, reference.insidePermittivity);
        EXPECT_NEAR(r.velocityFactor, reference.velocityFactor, 1e-12 * reference.velocityFactor);
        // Ties the two fields together with the 1 m wire of Resonance. EXPECT_DOUBLE_EQ allows 4
        // units in the last place, enough for a different order of the multiplications.
        EXPECT_DOUBLE_EQ(r.frequency, r.velocityFactor * kSpeedOfLight / 2);
    }
}

TEST(KnightFreeCoil, ConvergesOverEveryShapeAndFormer)
{
    // Must stay in ascending order, because the loop below expects VF to fall strictly from each
    // entry to the next.
    const double permittivities[] = {1, 1.5, 2.1, 2.25, 2.5, 4, 6, 10};
    // Ten steps per decade, 51 shapes from 0.01 to 1000. The repeated multiplication gathers
    // rounding errors, so the limit is raised by 0.01 % to keep the last point; the next step,
    // about 1259, is still well outside.
    for (double lengthToDiameter = 0.01; lengthToDiameter <= 1000 * 1.0001;
         lengthToDiameter *= std::pow(10.0, 0.1)) {
        // Starts again for each shape, as VF may only be compared at equal l/D. Infinity lets the
        // first permittivity pass.
        double previous = INFINITY;
        for (const double permittivity : permittivities) {
            SCOPED_TRACE(::testing::Message()
                         << "l/D " << lengthToDiameter << ", εi " << permittivity);
            const FreeCoilResonance r = Resonance(lengthToDiameter, permittivity);
            // ASSERT leaves the test at the first NaN or infinity, so that a bad value is never
            // stored in previous for the next comparison.
            ASSERT_TRUE(std::isfinite(r.velocityFactor));
            EXPECT_GT(r.velocityFactor, 0);
            EXPECT_GT(r.frequency, 0);
            // A denser former slows the wave on the helix.
            EXPECT_LT(r.velocityFactor, previous);
            previous = r.velocityFactor;
        }
    }
}

TEST(KnightFreeCoil, AUniformMediumSlowsTheWaveByItsRefractiveIndex)
{
    // With εi = εx = ε every term scales so that VF becomes VF(air)/√ε.
    for (const double lengthToDiameter : {0.05, 0.8, 3.0, 40.0}) {
        SCOPED_TRACE(lengthToDiameter);
        const double air = Resonance(lengthToDiameter, 1).velocityFactor;
        // The roots are exactly 1.5, 2 and 3. For example, a coil with VF 0.81609 in air must have
        // 0.40805 when ε is 4 both inside and outside.
        for (const double permittivity : {2.25, 4.0, 9.0}) {
            EXPECT_NEAR(Resonance(lengthToDiameter, permittivity, permittivity).velocityFactor,
                        air / std::sqrt(permittivity), 1e-13);
        }
    }
}

TEST(KnightFreeCoil, RefusesInputsOutsideTheirDomain)
{
    // A consistent set of arguments with l/D = 1, for which Nagaoka's coefficient is about 0.69.
    // Each row below replaces just one of them, so a NaN can be put down to that argument alone.
    const double d = 0.02, l = 0.02, lw = 1.3, k = 0.69;
    const struct {
        const char* what;
        double length, diameter, wireLength, nagaoka, inside, outside;
    } invalid[] = {
        {"zero length", 0, d, lw, k, 1, 1},
        {"negative diameter", l, -d, lw, k, 1, 1},
        {"zero wire", l, d, 0, k, 1, 1},
        {"Nagaoka above 1", l, d, lw, 1.01, 1, 1},
        {"Nagaoka zero", l, d, lw, 0, 1, 1},
        {"zero inside permittivity", l, d, lw, k, 0, 1},
        {"negative outside permittivity", l, d, lw, k, 1, -1},
        {"infinite length", INFINITY, d, lw, k, 1, 1},
        {"NaN permittivity", l, d, lw, k, NAN, 1},
    };
    for (const auto& row : invalid) {
        SCOPED_TRACE(row.what);
        const FreeCoilResonance r = KnightFreeCoilResonance(
            row.length, row.diameter, row.wireLength, row.nagaoka, row.inside, row.outside);
        // Refusal is reported through the result, with NaN in both fields, so a caller may test
        // either one.
        EXPECT_TRUE(std::isnan(r.velocityFactor));
        EXPECT_TRUE(std::isnan(r.frequency));
    }
}

// The root is the V that satisfies V = arctan(b / V) / a. For positive a and b the left side rises
// with V and the right side falls, so there is exactly one positive solution.
TEST(KnightVelocityFactor, FindsTheFixedPointForAnyPositiveTerms)
{
    for (double a = 1e-6; a <= 1e6; a *= 10) {
        for (double b = 1e-8; b <= 1e8; b *= 10) {
            SCOPED_TRACE(::testing::Message() << "a " << a << ", b " << b);
            const double v = KnightVelocityFactorRoot(a, b);
            ASSERT_TRUE(std::isfinite(v));
            EXPECT_GT(v, 0);
            // The arctangent stays below π/2, which bounds V by π / (2a). Equality is allowed
            // because for b far above 1/a the rounded result can reach the bound.
            EXPECT_LE(v, kPi / (2 * a));
            // Puts the root back into its own equation instead of comparing it with a table. The
            // tolerance is about 18 times the double epsilon, relative to V, so it is equally
            // strict for tiny and huge roots.
            EXPECT_NEAR(v, std::atan(b / v) / a, 4e-15 * v);
        }
    }
}

TEST(KnightVelocityFactor, TendsToItsLimits)
{
    // b ≫ 1/a: arctan → π/2; b ≪ 1/a: arctan(b/V) ≈ b/V, so V ≈ √(b/a).
    EXPECT_NEAR(KnightVelocityFactorRoot(1.5, 1e12), kPi / 3, 1e-12);
    EXPECT_NEAR(KnightVelocityFactorRoot(2, 1e-14), std::sqrt(0.5e-14), 1e-6 * std::sqrt(0.5e-14));
    // Zero is refused for either term, although small positive values are accepted, and so are
    // negative, infinite and NaN terms. The first element fixes the type of the list, so the
    // others can be plain braces.
    for (const auto& [a, b] :
         {std::pair{0.0, 1.0}, {1.0, 0.0}, {-1.0, 1.0}, {1.0, INFINITY}, {NAN, 1.0}})
        EXPECT_TRUE(std::isnan(KnightVelocityFactorRoot(a, b))) << a << ", " << b;
}

TEST(ModifiedBessel, ProductsAgreeWithTheReferenceWithoutOverflow)
{
    // mpmath; from x = 100 the program uses the asymptotic expansions, and
    // beyond 709 I alone would overflow a double.
    const struct {
        double x, i0k0, i1k1;
    } references[] = {
        {0.117, 2.2804699454035968, 0.49136867147111231},
        {0.5, 0.98310430984676173, 0.42718673206416961},
        {1, 0.53304467495626862, 0.34017335090486752},
        {10, 0.050063617118799484, 0.049810655773542586},
        {99.5, 0.0050251890859146626, 0.0050249352692473377},
        {100, 0.0050000625105523741, 0.004999812482414177},
        {250, 0.002000004000108009, 0.0019999879998199874},
        {700, 0.00071428589650208526, 0.00071428516763743807},
        {1571, 0.00031826863483370193, 0.00031826857035568803},
    };
    for (const auto& reference : references) {
        SCOPED_TRACE(reference.x);
        const ModifiedBesselProducts products = BesselProductsIK(reference.x);
        EXPECT_NEAR(products.i0k0, reference.i0k0, 1e-14 * reference.i0k0);
        EXPECT_NEAR(products.i1k1, reference.i1k1, 1e-14 * reference.i1k1);
    }
    // K grows without bound towards 0, so x must be positive. One product is checked at zero and
    // the other at a negative x.
    EXPECT_TRUE(std::isnan(BesselProductsIK(0).i0k0));
    EXPECT_TRUE(std::isnan(BesselProductsIK(-1).i1k1));
}

TEST(KnightSelfCapacitance, AgreesWithTheReference)
{
    const struct {
        // Dimensions are in millimetres and converted at the call; the capacitance is in farads.
        // The first row is thus 0.622 pF, and the second, the same coil with εi 2.25, is 0.869 pF.
        // Only the last row also changes the medium outside.
        double lengthMm, diameterMm, pitchMm, inside, outside, capacitance;
    } references[] = {
        {20, 20, 1, 1, 1, 6.2166266685516612e-13},
        {20, 20, 1, 2.25, 1, 8.6924736268277889e-13},
        {200, 50, 2, 1, 1, 2.9374843993824875e-12},
        {24, 30, 3, 2.5, 1, 1.3924323320038442e-12},
        {10, 40, 10, 2.1, 1.5, 2.6268249640633348e-12},
    };
    for (const auto& r : references) {
        SCOPED_TRACE(::testing::Message()
                     << "l " << r.lengthMm << " mm, D " << r.diameterMm << " mm, p " << r.pitchMm
                     << " mm, εi " << r.inside << ", εx " << r.outside);
        EXPECT_NEAR(KnightSelfCapacitance(r.lengthMm * 1e-3, r.diameterMm * 1e-3, r.pitchMm * 1e-3,
                                          r.inside, r.outside),
                    r.capacitance, 1e-14 * r.capacitance);
    }
}

// Medhurst's tabulated l/D points, where MedhurstH gives his own numbers.
const double kMedhurstPoints[] = {0.1, 0.15, 0.2, 0.25, 0.3, 0.35, 0.4, 0.45, 0.5, 0.6, 0.7,
                                  0.8, 0.9,  1.0, 1.5,  2.0, 2.5,  3.0, 3.5,  4.0, 4.5, 5.0,
                                  6.0, 7.0,  8.0, 9.0,  10,  15,   20,  25,   30,  40,  50};

TEST(KnightSelfCapacitance, OnPolystyreneReproducesMedhurstsTable)
{
    // Medhurst measured on solid polystyrene rods (εi 2.5).
    const double diameter = 0.02;
    for (const double lengthToDiameter : kMedhurstPoints) {
        SCOPED_TRACE(lengthToDiameter);
        // H is in picofarads per centimetre of diameter, and 1 pF/cm is 1e-10 F/m. An H of 0.5
        // with D = 0.02 m would give 1e-12 F, or 1 pF. The result is dereferenced directly, so
        // every point must be one for which MedhurstH has a value.
        const double medhurst = *MedhurstH(lengthToDiameter) * diameter * 1e-10;
        // Pitch 0 makes the pitch-angle factor 1, which leaves the part comparable with Medhurst's
        // formula, where no pitch occurs.
        const double knight = KnightSelfCapacitance(lengthToDiameter * diameter, diameter, 0, 2.5);
        EXPECT_NEAR(knight, medhurst, 0.05 * medhurst);
    }
}

TEST(KnightSelfCapacitance, InAirIsBelowMedhurstsTable)
{
    // 3 to 44 % lower up to l/D 15; beyond it k_c, which carries the former's
    // permittivity, becomes small.
    const double diameter = 0.02;
    for (const double lengthToDiameter : kMedhurstPoints) {
        // Relies on the points being in ascending order. The point 15 itself is still checked.
        if (lengthToDiameter > 15) break;
        SCOPED_TRACE(lengthToDiameter);
        const double medhurst = *MedhurstH(lengthToDiameter) * diameter * 1e-10;
        const double ratio =
            KnightSelfCapacitance(lengthToDiameter * diameter, diameter, 0, 1) / medhurst;
        // Together the two limits keep the ratio between 0.56 and 0.97.
        EXPECT_GT(ratio, 1 - 0.44);
        EXPECT_LT(ratio, 1 - 0.03);
    }
}

TEST(KnightSelfCapacitance, FollowsMedhurstsShape)
{
    // Like Medhurst's H, C falls with length for short coils, has its
    // minimum near l/D ≈ 0.7 to 1 on the formers of the table, and grows
    // with length beyond; with the former's permittivity it grows at every
    // length.
    const double diameter = 0.02;
    for (const FormerMaterial& former : kFormerMaterials) {
        const double inside = former.permittivity;
        SCOPED_TRACE(inside);
        double previous = INFINITY;
        double minimumAt = 0;
        for (double lengthToDiameter = 0.1; lengthToDiameter <= 50; lengthToDiameter *= 1.05) {
            const double c =
                KnightSelfCapacitance(lengthToDiameter * diameter, diameter, 0, inside);
            // Remembers the last step at which C still fell. The first step always counts, as
            // previous is infinite, so a curve that only rises leaves 0.1 and fails the lower
            // limit.
            if (c < previous) minimumAt = lengthToDiameter;
            previous = c;
        }
        EXPECT_GT(minimumAt, 0.4);
        // This also proves the growth beyond the minimum: a single fall anywhere between l/D 1.2
        // and 50 would move minimumAt past the limit.
        EXPECT_LT(minimumAt, 1.2);
    }
    for (const double lengthToDiameter : {0.05, 0.7, 2.0, 30.0}) {
        // Zero as the starting value makes the first comparison check that C is positive in air.
        // The permittivities must ascend for the later ones.
        double previous = 0;
        for (const double inside : {1.0, 2.1, 2.25, 2.5, 4.0, 10.0}) {
            const double c =
                KnightSelfCapacitance(lengthToDiameter * diameter, diameter, 0, inside);
            EXPECT_GT(c, previous) << lengthToDiameter << ", " << inside;
            previous = c;
        }
    }
}

TEST(KnightSelfCapacitance, GrowsAsOneOverCosSquaredOfThePitchAngle)
{
    const double length = 0.03, diameter = 0.02;
    const double flat = KnightSelfCapacitance(length, diameter, 0, 2.25);
    // ψ = 45° where the pitch is one circumference: C doubles.
    EXPECT_NEAR(KnightSelfCapacitance(length, diameter, kPi * diameter, 2.25), 2 * flat,
                1e-15 * flat);
    for (const double pitch : {0.5e-3, 2e-3, 8e-3}) {
        // Takes the angle itself from the unrolled turn and so reaches the factor by another
        // route. For p = 8 mm and D = 20 mm, tan ψ = 0.1273 and the factor is 1.0162.
        const double cosPsi = std::cos(std::atan(pitch / (kPi * diameter)));
        EXPECT_NEAR(KnightSelfCapacitance(length, diameter, pitch, 2.25), flat / (cosPsi * cosPsi),
                    1e-14 * flat)
            << pitch;
    }
}

TEST(KnightSelfCapacitance, ScalesWithAUniformMedium)
{
    const double air = KnightSelfCapacitance(0.04, 0.02, 1e-3, 1, 1);
    // Capacitance is proportional to ε when it is the same inside and outside, whereas the
    // velocity factor above goes with 1/√ε.
    EXPECT_NEAR(KnightSelfCapacitance(0.04, 0.02, 1e-3, 3, 3), 3 * air, 1e-15 * 3 * air);
}

TEST(KnightSelfCapacitance, RefusesInputsOutsideTheirDomain)
{
    // Length and diameter must be above zero. Pitch may be zero, as the tests above use it, but
    // not negative. Either permittivity can cause the refusal, the outer one here by NaN.
    EXPECT_TRUE(std::isnan(KnightSelfCapacitance(0, 0.02, 0, 1)));
    EXPECT_TRUE(std::isnan(KnightSelfCapacitance(0.02, 0, 0, 1)));
    EXPECT_TRUE(std::isnan(KnightSelfCapacitance(0.02, 0.02, -1e-3, 1)));
    EXPECT_TRUE(std::isnan(KnightSelfCapacitance(0.02, 0.02, 0, 0)));
    EXPECT_TRUE(std::isnan(KnightSelfCapacitance(0.02, 0.02, 0, 1, NAN)));
}

TEST(FormerMaterials, AreFoundByTheirKeysInEitherCase)
{
    const struct {
        const char* key;
        double permittivity;
    } materials[] = {{"air", 1}, {"PTFE", 2.1}, {"Polyethylene", 2.25}, {"polystyrene", 2.5}};
    for (const auto& material : materials) {
        SCOPED_TRACE(material.key);
        const std::optional<FormerMaterial> found = FindFormerMaterial(material.key);
        // ASSERT, because the next line dereferences the optional.
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(found->permittivity, material.permittivity);
    }
    // The whole key has to match: neither the beginning of a key, such as "ai" or "poly", nor a
    // key with something added, such as "airx", finds a material.
    for (const char* unknown : {"", "ai", "airx", "poly", "glass"})
        EXPECT_FALSE(FindFormerMaterial(unknown).has_value()) << unknown;
    for (const FormerMaterial& material : kFormerMaterials)
        EXPECT_EQ(FindFormerMaterial(material.key)->key, material.key);
}

}  // namespace

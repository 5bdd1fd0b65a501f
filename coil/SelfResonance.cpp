// Knight's self-capacitance and free-coil self-resonance. The sources are in
// docs/winding-methods.md; the comments here say only how they are computed.

#include "SelfResonance.h"

#include <cctype>
#include <cmath>
#include <cstddef>
#include <limits>

#include <boost/math/policies/policy.hpp>
#include <boost/math/special_functions/bessel.hpp>

namespace winding {

namespace {

constexpr double kPi = 3.141592653589793238462643383279502884;
constexpr double kEpsilon0 = 8.854187817e-12;  // F/m
constexpr double kSpeedOfLight = 299792458;    // m/s
constexpr double kZ0OverTwoPi = 59.9584916;    // Ω, the free-space impedance over 2π
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Boost's rational approximations in double itself: the promotion to long
// double would buy digits that the method's constants do not have.
using BesselPolicy = boost::math::policies::policy<boost::math::policies::promote_double<false>>;

// From here on the products come from the asymptotic expansions of I and K,
// whose exponentials cancel; Boost's I0 would overflow from x ≈ 709.
constexpr double kAsymptoticFrom = 100;

bool Positive(double value) { return value > 0 && std::isfinite(value); }

// I_ν(x)·K_ν(x) = (1/(2x))·S_I·S_K with the series of Abramowitz and Stegun
// 9.7.1 and 9.7.2, S = Σ (∓1)^k t_k, t_k = Π_{j ≤ k} (4ν² − (2j − 1)²)/(8 j x).
// From x = 100 the terms fall below 1e-17 within ten steps, long before
// the series begins to diverge (near k = 2x).
double AsymptoticProduct(int order, double x)
{
    const double mu = 4.0 * order * order;
    double seriesI = 1, seriesK = 1, term = 1;
    for (int k = 1; k <= 40; ++k) {
        const double odd = 2.0 * k - 1;
        term *= (mu - odd * odd) / (8.0 * k * x);
        seriesK += term;
        seriesI += k % 2 == 1 ? -term : term;
        if (std::abs(term) < 1e-17) break;
    }
    return seriesI * seriesK / (2 * x);
}

}  // namespace

double KnightSelfCapacitance(double length, double sheetDiameter, double pitch,
                             double insidePermittivity, double outsidePermittivity)
{
    if (!Positive(length) || !Positive(sheetDiameter) || !(pitch >= 0) || !std::isfinite(pitch) ||
        !Positive(insidePermittivity) || !Positive(outsidePermittivity))
        return kNaN;
    const double u = sheetDiameter / length;
    const double kc = 0.717439 * u + 0.933048 * u * std::sqrt(u) + 0.106 * u * u;
    const double tanPsi = pitch / (kPi * sheetDiameter);
    const double overCos2Psi = 1 + tanPsi * tanPsi;
    return 4 * kEpsilon0 * outsidePermittivity * length / kPi *
           (1 + kc * (1 + insidePermittivity / outsidePermittivity) / 2) * overCos2Psi;
}

ModifiedBesselProducts BesselProductsIK(double x)
{
    if (!Positive(x)) return {kNaN, kNaN};
    if (x >= kAsymptoticFrom) return {AsymptoticProduct(0, x), AsymptoticProduct(1, x)};
    const BesselPolicy policy;
    return {boost::math::cyl_bessel_i(0, x, policy) * boost::math::cyl_bessel_k(0, x, policy),
            boost::math::cyl_bessel_i(1, x, policy) * boost::math::cyl_bessel_k(1, x, policy)};
}

double KnightVelocityFactorRoot(double a, double b)
{
    if (!Positive(a) || !Positive(b)) return kNaN;
    double high = kPi / (2 * a);
    double low = std::atan(b / high) / a;
    double v = high;
    for (int step = 0; step < 200; ++step) {
        const double g = a * v - std::atan(b / v);
        if (g == 0) return v;
        (g < 0 ? low : high) = v;
        // d/dV arctan(b/V) = −b/(V² + b²), written so that neither square overflows.
        const double slope = a + 1 / (v * (v / b) + b);
        double next = v - g / slope;
        if (!(next > low && next < high)) next = low + (high - low) / 2;
        if (std::abs(next - v) <= 1e-15 * v || next == low || next == high) return next;
        v = next;
    }
    return v;
}

FreeCoilResonance KnightFreeCoilResonance(double length, double sheetDiameter, double wireLength,
                                          double nagaokaCoefficient, double insidePermittivity,
                                          double outsidePermittivity)
{
    if (!Positive(length) || !Positive(sheetDiameter) || !Positive(wireLength) ||
        !(nagaokaCoefficient > 0 && nagaokaCoefficient <= 1) || !Positive(insidePermittivity) ||
        !Positive(outsidePermittivity))
        return {kNaN, kNaN};
    const double ei = insidePermittivity, ex = outsidePermittivity, kL = nagaokaCoefficient;
    const double lambda = length / sheetDiameter;

    // Knight's symbols: x the argument of the Bessel functions, ε_rad, the
    // velocity factors VF0 and VF_h, the capacitances per length C_ff and
    // C_af, and R0.
    const double x = kPi / (2 * lambda) + 0.117 * std::exp(-22 * std::exp(-0.75 * lambda));
    const double epsilonRad = ex / 2 * (1 + kL + ei / ex * (1 - kL));
    const double vf0 = 1 / std::sqrt(epsilonRad);
    const ModifiedBesselProducts products = BesselProductsIK(x);
    const double vfH = vf0 * std::sqrt(products.i0k0 / products.i1k1);
    const double cFF = 2 * kEpsilon0 * epsilonRad / (1 + std::log1p(lambda));
    const double cAF = kEpsilon0 * (ei + ex) / std::acosh(1.015 + lambda * lambda);
    const double r0 = vf0 * kZ0OverTwoPi * std::sqrt(2 * products.i0k0 * products.i1k1);
    const double b = lambda / (kPi * kSpeedOfLight * (cFF + cAF) * r0);
    const double a = kPi / (2 * vfH);

    const double vf = KnightVelocityFactorRoot(a, b);
    return {vf, vf * kSpeedOfLight / (2 * wireLength)};
}

std::optional<FormerMaterial> FindFormerMaterial(std::string_view key)
{
    for (const FormerMaterial& material : kFormerMaterials) {
        if (material.key.size() != key.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < key.size() && same; ++i)
            same = std::tolower(static_cast<unsigned char>(key[i])) == material.key[i];
        if (same) return material;
    }
    return std::nullopt;
}

}  // namespace winding

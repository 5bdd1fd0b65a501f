#pragma once
// The yardstick of the winding benchmarks: one coil analysed and one design
// from an inductance by the winding model's formulas, written the way a
// builder would put them in a spreadsheet-like function. Everything is in
// double, Nagaoka's coefficient comes from the arithmetic-geometric mean in
// double, the tables are read by a linear scan, and there are no fault checks,
// warnings or refusals. It agrees with the model to about 1e-12 where the
// model's extended precision has nothing to save (the benchmarks check it). The
// published tables of Arnold and Medhurst are the model's (ProximityTables.h);
// Medhurst's H is written out again here.

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstddef>
#include <limits>

#include <boost/math/policies/policy.hpp>
#include <boost/math/special_functions/bessel.hpp>

#include "ProximityTables.h"

namespace plainwinding {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kMu0 = 4e-7 * kPi;
inline constexpr double kEpsilon0 = 8.854187817e-12;
inline constexpr double kSpeedOfLight = 299792458;
inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Coil {
    double formerDiameter;   // m
    double bareDiameter;     // m
    double overallDiameter;  // m
    double pitch;            // m
    double turns;
    double temperature;   // °C
    double frequency;     // Hz
    double permittivity;  // the former's, relative
};

struct Result {
    double turns, sheetDiameter, length, lengthToDiameter;
    double nagaoka, sheetInductance, rosaA, rosaB, inductance;
    double wireLength, resistivity, dcResistance;
    double skinDepth, skinEffectRatio, psi, acResistance, q, qSkinOnly, medhurstFactor, qMedhurst;
    double capacitance, capacitanceMedhurst, velocityFactor, resonanceFree, resonanceGrounded,
        apparentInductance;
    double impedance, impedancePhase, effectiveQ;
};

// Nagaoka's coefficient from K(k) and E(k) by the arithmetic-geometric mean
// of 1 and k', with K − E = K · Σ 2^(n−1) c_n².
inline double Nagaoka(double radius, double length)
{
    const double q = length / (2 * radius);
    const double k = 1 / std::sqrt(1 + q * q);
    const double kPrime = q * k;
    double a = 1, b = kPrime, sum = k * k / 2, weight = 0.5;
    for (int n = 0; n < 40; ++n) {
        const double c = (a - b) / 2;
        const double next = (a + b) / 2;
        b = std::sqrt(a * b);
        a = next;
        weight *= 2;
        sum += weight * c * c;
        if (c <= 1e-8 * a) break;  // the next c, about c² / 4a, is below a's last bit
    }
    const double K = kPi / (2 * a);
    const double E = K * (1 - sum);
    return 4 / (3 * kPi * kPrime) * (q * q * (K - E) + E - k);
}

// Rosa's B in closed form with Barnes' G: its asymptotic series from N = 20,
// carried down by ln G(z + 1) = ln Γ(z) + ln G(z) below.
inline double RosaB(double n)
{
    constexpr double zetaPrimeMinusOne = -0.16542114370045092921;
    const auto tail = [](double z) {
        const double w = 1 / (z * z);
        return w * (-1.0 / 240 +
                    w * (1.0 / 1008 +
                         w * (-1.0 / 1440 + w * (1.0 / 1056 + w * (-691.0 / 327600 + w / 144)))));
    };
    if (n >= 20)
        return std::log(2 * kPi) - 1.5 - std::log(n) / (6 * n) + 2 * zetaPrimeMinusOne / n +
               2 * tail(n) / n;
    const int shift = static_cast<int>(std::ceil(20 - n));
    const double z = n + shift;
    double logG = z * z / 2 * std::log(z) - 0.75 * z * z + z / 2 * std::log(2 * kPi) -
                  std::log(z) / 12 + zetaPrimeMinusOne + tail(z);
    for (int j = 1; j <= shift; ++j) logG -= std::lgamma(n + j);
    return 2 / n * (logG + 0.75 * n * (n - 1) - 0.5 * n * n * std::log(n));
}

// The current sheet's inductance and the round-wire one: L_s − μ0·a·N·(A + B).
inline void Inductances(const Coil& coil, Result& r)
{
    r.sheetDiameter = coil.formerDiameter + coil.overallDiameter;
    r.length = coil.turns * coil.pitch;
    const double radius = r.sheetDiameter / 2;
    r.nagaoka = Nagaoka(radius, r.length);
    r.sheetInductance =
        kMu0 * r.nagaoka * kPi * radius * radius * coil.turns * coil.turns / r.length;
    r.rosaA = 1.25 - std::log(2 * coil.pitch / coil.bareDiameter);
    r.rosaB = RosaB(coil.turns);
    r.inductance = r.sheetInductance - kMu0 * radius * coil.turns * (r.rosaA + r.rosaB);
}

inline double RoundWireInductance(const Coil& coil)
{
    Result r{};
    Inductances(coil, r);
    return r.inductance;
}

// R_ac / R_dc of the straight wire: Re[(z/2) J0(z) / J1(z)], z = (1 − j) r/δ,
// by the power series, or by Hankel's expansion from r/δ = 20.
inline double SkinEffectRatio(double radius, double skinDepth)
{
    using Complex = std::complex<double>;
    const double x = radius / skinDepth;
    const Complex z(x, -x);
    if (x >= 20) {
        const Complex j(0, 1);
        Complex s0 = 1, s1 = 1, t0 = 1, t1 = 1;
        for (int k = 1; k <= 24; ++k) {
            const double odd = 2.0 * k - 1;
            t0 *= j * (-odd * odd / (8.0 * k)) / z;
            t1 *= j * ((4 - odd * odd) / (8.0 * k)) / z;
            s0 += t0;
            s1 += t1;
        }
        return (z / 2.0 * j * s0 / s1).real();
    }
    const Complex q = -z * z / 4.0;
    Complex j0 = 1, j1 = 1, t0 = 1, t1 = 1;
    for (int k = 1; k < 400; ++k) {
        t0 *= q / static_cast<double>(k * k);
        t1 *= q / static_cast<double>(k * (k + 1));
        j0 += t0;
        j1 += t1;
        if (k > std::abs(z) && std::abs(t0) < 1e-17 * std::abs(j0) &&
            std::abs(t1) < 1e-17 * std::abs(j1))
            break;
    }
    return (z / 2.0 * j0 / (z / 2.0 * j1)).real();
}

// A column of one of Arnold's tables at x: linear between rows, the end rows
// held beyond them.
template <typename Row, std::size_t size>
double Lookup(const Row (&table)[size], double x, double Row::*column)
{
    if (x <= table[0].x) return table[0].*column;
    for (std::size_t i = 1; i < size; ++i)
        if (x <= table[i].x) {
            if (x == table[i].x) return table[i].*column;
            const Row& low = table[i - 1];
            return low.*column +
                   (table[i].*column - low.*column) * (x - low.x) / (table[i].x - low.x);
        }
    return table[size - 1].*column;
}

// Arnold's Ψ and the coil's R_ac / R_dc (his 1951 formulas, with his limits
// beyond the tables).
inline void Arnold(const Coil& coil, Result& r)
{
    using namespace winding::proximity_tables;
    const double n = coil.turns;
    const double z = coil.bareDiameter / (std::sqrt(2.0) * r.skinDepth);
    const double eta = coil.bareDiameter / coil.pitch;
    const double zeta = 2 * coil.pitch / r.sheetDiameter;
    const double rho = (n - 1) * zeta;
    const double phi = z > 10 ? 1 - std::sqrt(2.0) / z : Lookup(kArnoldT7, z, &ArnoldPair::first);
    const double chi =
        z > 10 ? 0.5 - 1 / (z * std::sqrt(2.0)) : Lookup(kArnoldT7, z, &ArnoldPair::second);
    const double v = n > 500 ? 3.29 : Lookup(kArnoldT8, n, &ArnoldPair::first);
    const double w = n > 500 ? 10.8 : Lookup(kArnoldT8, n, &ArnoldPair::second);
    const double p = n > 100 ? 1e-6 : Lookup(kArnoldT3, n, &ArnoldPoint::y);
    const double a = rho > 8 ? 19 / (4 * rho) : Lookup(kArnoldT4, rho, &ArnoldPair::first);
    const double b =
        rho > 8 ? 4.0 / 19.0 - 3 / (5 * rho) : Lookup(kArnoldT4, rho, &ArnoldPair::second);
    const double g = rho > 100 ? 9.87 : Lookup(kArnoldT5, rho, &ArnoldPoint::y);

    const double eta2 = eta * eta;
    const double wTerm = w * phi * phi * eta2 * eta2;
    const double vTerm = v * phi * eta2;
    const double alpha = (1 + 0.209 * wTerm) / (1 + 0.084 * wTerm);
    const double beta = std::pow(1 - 0.278 * vTerm, -1.8);
    const double gamma = std::pow(1 + 0.385 * vTerm, -1.3);
    const double u1 = a - 1 / (1 / p + rho * b);
    const double u2 = rho > 0 ? g / (1 + (0.42 + 0.3 / rho) * std::sqrt(zeta) +
                                     (1.35 + 2.8 / std::sqrt(rho)) * std::pow(zeta, 1.5))
                              : 0;
    r.psi = alpha + eta2 * chi * (beta * u1 + gamma * u2);
    r.acResistance = r.dcResistance * (1 + (r.skinEffectRatio - 1) * (r.psi * (n - 1) + 1) / n);
}

// Medhurst's Φ: bilinear in d/p (columns d/p = 1, 0.9 … 0.1, and 1 at 0) and
// l/D, linear in D/l beyond l/D = 10.
inline double MedhurstFactor(const Coil& coil, double lengthToDiameter)
{
    using namespace winding::proximity_tables;
    const auto alongRow = [&](const MedhurstRow& row) {
        const double position = coil.bareDiameter / coil.pitch * 10;
        const int k = std::min(static_cast<int>(position), 9);
        const double left = k == 0 ? 1 : row.factor[10 - k];
        return left + (row.factor[9 - k] - left) * (position - k);
    };
    constexpr std::size_t rows = std::size(kMedhurstRows);
    std::size_t upper = 1;
    double fraction;
    if (lengthToDiameter > kMedhurstRows[rows - 2].lengthToDiameter) {
        upper = rows - 1;
        fraction = 1 - kMedhurstRows[rows - 2].lengthToDiameter / lengthToDiameter;
    } else {
        while (kMedhurstRows[upper].lengthToDiameter < lengthToDiameter) ++upper;
        const double x0 = kMedhurstRows[upper - 1].lengthToDiameter;
        fraction = (lengthToDiameter - x0) / (kMedhurstRows[upper].lengthToDiameter - x0);
    }
    const double below = alongRow(kMedhurstRows[upper - 1]);
    return below + (alongRow(kMedhurstRows[upper]) - below) * fraction;
}

// Medhurst's H (pF per cm of diameter) against l/D, linear between his points;
// NaN outside 0.1 … 50.
inline double MedhurstH(double x)
{
    constexpr double table[][2] = {
        {0.10, 0.96}, {0.15, 0.79}, {0.20, 0.70}, {0.25, 0.64}, {0.30, 0.60}, {0.35, 0.57},
        {0.40, 0.54}, {0.45, 0.52}, {0.50, 0.50}, {0.60, 0.48}, {0.70, 0.47}, {0.80, 0.46},
        {0.90, 0.46}, {1.0, 0.46},  {1.5, 0.47},  {2.0, 0.50},  {2.5, 0.56},  {3.0, 0.61},
        {3.5, 0.67},  {4.0, 0.72},  {4.5, 0.77},  {5.0, 0.81},  {6.0, 0.92},  {7.0, 1.01},
        {8.0, 1.12},  {9.0, 1.22},  {10, 1.32},   {15, 1.86},   {20, 2.36},   {25, 2.9},
        {30, 3.4},    {40, 4.6},    {50, 5.8},
    };
    if (x < table[0][0]) return kNaN;
    for (std::size_t i = 0; i < std::size(table); ++i)
        if (x <= table[i][0]) {
            if (x == table[i][0]) return table[i][1];
            return table[i - 1][1] + (table[i][1] - table[i - 1][1]) * (x - table[i - 1][0]) /
                                         (table[i][0] - table[i - 1][0]);
        }
    return kNaN;
}

// Knight's self-capacitance and the free coil's self-resonance by his helical
// velocity factor, the root of a·V = arctan(b/V) by Newton's method from
// V = π / 2a.
inline void Knight(const Coil& coil, Result& r)
{
    const double u = r.sheetDiameter / r.length;
    const double kc = 0.717439 * u + 0.933048 * std::pow(u, 1.5) + 0.106 * u * u;
    const double tanPsi = coil.pitch / (kPi * r.sheetDiameter);
    r.capacitance = 4 * kEpsilon0 * r.length / kPi * (1 + kc * (1 + coil.permittivity) / 2) *
                    (1 + tanPsi * tanPsi);

    using Policy = boost::math::policies::policy<boost::math::policies::promote_double<false>>;
    const double lambda = r.length / r.sheetDiameter;
    const double x = kPi / (2 * lambda) + 0.117 * std::exp(-22 * std::exp(-0.75 * lambda));
    const double epsilonRad = (1 + r.nagaoka + coil.permittivity * (1 - r.nagaoka)) / 2;
    const double vf0 = 1 / std::sqrt(epsilonRad);
    const double i0k0 =
        boost::math::cyl_bessel_i(0, x, Policy()) * boost::math::cyl_bessel_k(0, x, Policy());
    const double i1k1 =
        boost::math::cyl_bessel_i(1, x, Policy()) * boost::math::cyl_bessel_k(1, x, Policy());
    const double vfH = vf0 * std::sqrt(i0k0 / i1k1);
    const double cFF = 2 * kEpsilon0 * epsilonRad / (1 + std::log(1 + lambda));
    const double cAF = kEpsilon0 * (coil.permittivity + 1) / std::acosh(1.015 + lambda * lambda);
    const double r0 = vf0 * 59.9584916 * std::sqrt(2 * i0k0 * i1k1);
    const double b = lambda / (kPi * kSpeedOfLight * (cFF + cAF) * r0);
    const double a = kPi / (2 * vfH);
    double vf = kPi / (2 * a);
    for (int step = 0; step < 100; ++step) {
        const double next = vf - (a * vf - std::atan(b / vf)) / (a + b / (vf * vf + b * b));
        const bool done = std::abs(next - vf) <= 1e-15 * vf;
        vf = next;
        if (done) break;
    }
    r.velocityFactor = vf;
    r.resonanceFree = vf * kSpeedOfLight / (2 * r.wireLength);
}

// The whole analysis of one coil.
inline Result Analyse(const Coil& coil)
{
    Result r{};
    r.turns = coil.turns;
    Inductances(coil, r);
    r.lengthToDiameter = r.length / r.sheetDiameter;
    const double circumference = kPi * r.sheetDiameter;
    r.wireLength = coil.turns * std::sqrt(circumference * circumference + coil.pitch * coil.pitch);
    r.resistivity = 1.7241e-8 * (1 + 0.00393 * (coil.temperature - 20));
    r.dcResistance =
        r.resistivity * r.wireLength / (kPi * coil.bareDiameter * coil.bareDiameter / 4);

    r.skinDepth = std::sqrt(r.resistivity / (kPi * coil.frequency * kMu0));
    r.skinEffectRatio = SkinEffectRatio(coil.bareDiameter / 2, r.skinDepth);
    Arnold(coil, r);
    const double reactance = 2 * kPi * coil.frequency * r.inductance;
    r.q = reactance / r.acResistance;
    r.qSkinOnly = reactance / (r.dcResistance * r.skinEffectRatio);
    r.medhurstFactor = MedhurstFactor(coil, r.lengthToDiameter);
    r.qMedhurst = reactance / (r.dcResistance * r.skinEffectRatio * r.medhurstFactor);

    Knight(coil, r);
    r.capacitanceMedhurst = MedhurstH(r.lengthToDiameter) * r.sheetDiameter * 1e-10;
    r.resonanceGrounded = 1 / (2 * kPi * std::sqrt(r.inductance * r.capacitanceMedhurst));
    const double ratio = coil.frequency / r.resonanceFree;
    r.apparentInductance = r.inductance / (1 - ratio * ratio);

    // The lumped circuit: R + jωL in parallel with the C0 that resonates with
    // L at the self-resonance.
    const double omega = 2 * kPi * coil.frequency;
    const double c0 = 1 / (4 * kPi * kPi * r.resonanceFree * r.resonanceFree * r.inductance);
    const std::complex<double> series(r.acResistance, omega * r.inductance);
    const std::complex<double> z = series / (1.0 + std::complex<double>(0, omega * c0) * series);
    r.impedance = std::abs(z);
    r.impedancePhase = std::arg(z);
    r.effectiveQ = z.imag() / z.real();
    return r;
}

struct Design {
    double exactTurns;
    Result nearest;
};

// The turns for an inductance by the model's secant in ln L against ln N,
// started from Wheeler's formula and kept inside its bracket; then the whole
// number of turns whose inductance is nearer, analysed. The inductance at the
// trial turns comes from trialInductance(coil): RoundWireInductance, the
// model's way, or the whole analysis's, as a spreadsheet's goal seek
// recomputes its whole row at every trial.
template <typename TrialInductance>
Design DesignTurns(double inductance, Coil coil, TrialInductance trialInductance)
{
    const auto logInductance = [&](double turns) {
        coil.turns = turns;
        return std::log(trialInductance(coil));
    };
    const double target = std::log(inductance);
    const double radius = (coil.formerDiameter + coil.overallDiameter) / 2;
    const double area = kMu0 * kPi * radius * radius;
    const double lp = inductance * coil.pitch;
    const double wheeler =
        (lp + std::sqrt(lp * lp + 3.6 * area * radius * inductance)) / (2 * area);
    const double wheelerSlope = 2 - wheeler * coil.pitch / (wheeler * coil.pitch + 0.9 * radius);

    double lower = 0, upper = std::numeric_limits<double>::infinity();
    double previous = 0, atPrevious = logInductance(1) - target;
    double x = std::log(std::max(1.5, wheeler)), exact = 1;
    for (int step = 0; step < 200; ++step) {
        const double f = logInductance(std::exp(x)) - target;
        exact = std::exp(x);
        if (std::abs(f) < 1e-14) break;
        (f < 0 ? lower : upper) = x;
        if (upper - lower < 1e-15 * std::max(1.0, x)) break;
        double next = step == 0 ? x - f / wheelerSlope : x - f * (x - previous) / (f - atPrevious);
        if (!(next > lower && next < upper))
            next = std::isinf(upper) ? std::max(x, lower) + std::log(2.0) : (lower + upper) / 2;
        previous = x;
        atPrevious = f;
        x = next;
    }

    coil.turns = std::max(1.0, std::floor(exact));
    if (coil.turns != exact) {
        const double below = RoundWireInductance(coil);
        coil.turns += 1;
        if (inductance - below <= RoundWireInductance(coil) - inductance) coil.turns -= 1;
    }
    return {exact, Analyse(coil)};
}

inline Design DesignTurns(double inductance, const Coil& coil)
{
    return DesignTurns(inductance, coil, RoundWireInductance);
}

inline Design DesignTurnsWholeRow(double inductance, const Coil& coil)
{
    return DesignTurns(inductance, coil,
                       [](const Coil& trial) { return Analyse(trial).inductance; });
}

}  // namespace plainwinding

#pragma once
// The proximity effect: how much more a single-layer coil of round wire
// resists at a frequency than the same wire straight, by two published
// methods. SI units; Qt-free; no allocation (it runs for every candidate of a
// design search). The sources and their use are in docs/winding-methods.md.
//
// Both functions take inputs the winding model has already accepted; for an
// input outside the stated range every number they return is NaN.

namespace winding {

// ---- Arnold 1951 ----------------------------------------------------------

// Arnold's tabulated functions, as the ratio below reads them: linear between
// the rows of each table; below its first row the first row is held (Φ, χ for
// z < 0.5; v, w, p for 1 ≤ N < 2; g for ρ < 0.1); beyond its last row Arnold's
// limits: Φ = 1 − √2/z, χ = 1/2 − 1/(z√2) beyond z = 10; v = 3.29, w = 10.8
// beyond N = 500; p = 1e-6 beyond N = 100; a = 19/(4ρ), b = 4/19 − 3/(5ρ)
// beyond ρ = 8; g = 9.87 beyond ρ = 100.
struct ArnoldCoefficients {
    double phi, chi;  // T7, at z
    double v, w;      // T8, at N
    double p;         // T3, at N (Arnold's p(N), not the pitch)
    double a, b;      // T4, at ρ
    double g;         // T5, at ρ
};
ArnoldCoefficients ArnoldTableValues(double z, double turns, double rho);

struct ArnoldResistance {
    double psi;       // Arnold's Ψ
    double ratio;     // R_ac / R_dc = 1 + (F − 1)(Ψ(N − 1) + 1)/N
    bool belowTable;  // z < 0.5: Φ and χ held at z = 0.5 (see ArnoldTableValues)
    double z;         // d / (√2 δ)
};

// R_ac/R_dc of a round-wire single-layer coil with the skin and proximity
// effects (A. H. M. Arnold, J. IEE, 1951): with z = d/(√2 δ), η = d/p,
// ζ = 2p/D, ρ = (N − 1)ζ,
//   α = (1 + 0.209·wΦ²η⁴)/(1 + 0.084·wΦ²η⁴), β = (1 − 0.278·vΦη²)^−1.8,
//   γ = (1 + 0.385·vΦη²)^−1.3, u1 = a − 1/(1/p + ρb),
//   u2 = g/(1 + (0.42 + 0.3/ρ)√ζ + (1.35 + 2.8/√ρ)ζ^1.5) (0 at ρ = 0),
//   Ψ = α + η²χ(βu1 + γu2).
// d is the bare diameter, D the current-sheet diameter, F the straight wire's
// skin-effect ratio at the same δ. Turns may be fractional; one turn has no
// neighbour and gives F. Below z = 0.5, F − 1 is under 4e-4, so however Φ and
// χ went on from their first row the ratio would move by less than 1e-5. NaN
// unless N ≥ 1, d > 0, p ≥ d, D > 0 (all finite), δ > 0 and F finite.
ArnoldResistance ArnoldResistanceRatio(double turns, double bareDiameter, double pitch,
                                       double sheetDiameter, double skinDepth,
                                       double skinEffectRatio);

// ---- Medhurst 1947 --------------------------------------------------------

struct MedhurstResistance {
    double factor;  // Φ
    bool thinWire;  // d < 10 δ: the wire is not many skin depths thick
};

// Φ = R(coil) / R(the same wire straight at the same frequency), from
// Medhurst's measured table (R. G. Medhurst, Wireless Engineer, 1947) against
// l/D and p/d, for wire many skin depths thick. Bilinear in d/p and l/D: the
// table's columns p/d = 1, 1.111, … 10 are taken as d/p = 1, 0.9, … 0.1, with
// Φ = 1 at d/p = 0; between l/D = 10 and the infinitely long coil it is linear
// in D/l. Every l/D ≥ 0 (infinity included) and 0 < d/p ≤ 1 is inside the
// table. Where thinWire is set the factor is still the table's, which holds
// for a fully developed proximity effect and so overstates the resistance
// there. NaN unless l/D ≥ 0, d > 0, p ≥ d (finite) and δ > 0.
MedhurstResistance MedhurstProximityFactor(double lengthToDiameter, double pitch,
                                           double bareDiameter, double skinDepth);

}  // namespace winding

#pragma once
// D. W. Knight's (2016) self-capacitance of a single-layer solenoid, which
// takes in the former's permittivity and the pitch angle, and his
// self-resonance of a free coil (both ends in the circuit, nothing grounded
// nearby) by the helical velocity factor; and the formers whose permittivity
// the windows and the command line offer. SI units; Qt-free. No allocation:
// the design search calls these for every candidate coil.
//
// The methods and their sources are listed in docs/winding-methods.md.

#include <array>
#include <optional>
#include <string_view>

namespace winding {

// C_L = (4 ε0 εx l / π) · [1 + k_c (1 + εi/εx)/2] / cos²ψ, with
// k_c = 0.717439 (D/l) + 0.933048 (D/l)^1.5 + 0.106 (D/l)² and
// tan ψ = p / (πD); D the current-sheet diameter. NaN for a length or
// diameter that is not positive, a negative pitch or a permittivity that is
// not positive.
double KnightSelfCapacitance(double length, double sheetDiameter, double pitch,
                             double insidePermittivity, double outsidePermittivity = 1);  // F

struct FreeCoilResonance {
    double velocityFactor;  // VF
    double frequency;       // Hz, VF · c / (2 ℓ_w)
};

// The free coil's self-resonance, f = VF · c / (2 ℓ_w), ℓ_w the wire length,
// VF the root of VF = arctan(b/VF)/a with a and b from the coil's shape, the
// permittivities and nagaokaCoefficient (Nagaoka's coefficient of the coil's
// current sheet). Defined for every positive length and diameter; both NaN
// for a length, diameter, wire length or permittivity that is not positive
// (or not finite) and for a coefficient outside (0, 1].
FreeCoilResonance KnightFreeCoilResonance(double length, double sheetDiameter, double wireLength,
                                          double nagaokaCoefficient, double insidePermittivity,
                                          double outsidePermittivity = 1);

// The root of V = arctan(b/V)/a for a, b > 0. a·V − arctan(b/V) rises and is
// concave on V > 0, so the root is unique and lies between arctan(b/V_h)/a
// and V_h = π/(2a). Newton's method starts at V_h: its first step lands
// between 0 and the root, and from there it climbs to the root without
// overshooting; a step that rounding would take out of the bracket bisects
// it instead. NaN for a or b not positive or not finite.
double KnightVelocityFactorRoot(double a, double b);

// I0(x)·K0(x) and I1(x)·K1(x), the modified Bessel functions, for x > 0,
// without the overflow of I and the underflow of K that large x brings.
struct ModifiedBesselProducts {
    double i0k0;
    double i1k1;
};
ModifiedBesselProducts BesselProductsIK(double x);

// ---- Former materials ---------------------------------------------------------

// Relative permittivities of former materials, the values quoted with
// Knight's method.
struct FormerMaterial {
    std::string_view key;
    double permittivity;
};

inline constexpr std::array<FormerMaterial, 4> kFormerMaterials = {{
    {"air", 1.0},
    {"ptfe", 2.1},
    {"polyethylene", 2.25},
    {"polystyrene", 2.5},
}};

// The material whose key is the text, letters in either case; std::nullopt
// for any other text.
std::optional<FormerMaterial> FindFormerMaterial(std::string_view key);

}  // namespace winding

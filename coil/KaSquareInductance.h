#pragma once
// The square coil's inductance with its coefficient coming from a function of
// side and length that the caller chooses, as KaSolenoidInductance.h does for
// the round solenoid. The exact coefficient evaluates the windows' closed form
// without its cancellations; the area and the order of the product stay the
// square model's own.

#include <limits>
#include <stdexcept>
#include <type_traits>

#include <boost/math/constants/constants.hpp>
#include <boost/multiprecision/cpp_bin_float.hpp>

#include "FloatingPoint.h"
#include "KaInductanceCalculator_Square.h"
#include "Reports.h"
#include "Utf8.h"

// The ratios x = l / a beyond which the exact coefficient takes the closed
// form's expansions instead of the closed form.
inline constexpr double SquareShortSeriesBelow = 1e-8;
inline constexpr double SquareLongSeriesAbove = 1e8;

// K = 2/π · F(x), x = l / a, with the closed form of TKaNagaokaCoefficient_Square
//   F = ln(s1 / (s2 + 1)) (x − 1/x) + x ln((s1 + 1) / x) + 2 atan(x / s2)
//     + (s1 − s2 − ln(1 + √2) + ⅓ ((x² + 2)^1.5 + x³ − 2 (x² + 1)^1.5 + √2 − 1)) / x,
// s1 = √(x² + 1), s2 = √(x² + 2), in 50 digits and without rounding x, s1 or
// s2 to double. For a short coil two terms of order ln(1 + √2) / x cancel,
// for a long one three of order x³: where 50 digits would not be enough, F is
// taken from its expansions, derived from the closed form term by term:
//   F = x (ln(2 / x) + √2 − ½ − ln(1 + √2)) + x² / 3 + O(x³)      for small x,
//   F = π/2 − (ln(1 + √2) − (√2 − 1) / 3) / x + 1 / (4x²) + O(x⁻⁴) for large x.
// The first term left out is below 10⁻¹⁹ of F on either side of the switch
// (about −0.00715 x³ and −x⁻⁴ / 24). A zero side divides by zero (0 / 0 is an
// invalid operation) and a negative ratio gives a quiet NaN, as in the
// windows' coefficient; a zero length gives the limit 0.
inline double ExactSquareCoefficient(double side, double length)
{
    using Float50 = boost::multiprecision::cpp_bin_float_50;
    if (side == 0) {
        if (length == 0) fpfault::RaiseInvalid();
        fpfault::RaiseZeroDivide();
    }
    const Float50 x = Float50(length) / Float50(side);
    if (x < 0) return std::numeric_limits<double>::quiet_NaN();
    if (x == 0) return 0;

    const Float50 pi = boost::math::constants::pi<Float50>();
    const Float50 root2 = boost::math::constants::root_two<Float50>();
    const Float50 lnOnePlusRoot2 = log(1 + root2);
    Float50 F;
    if (x < SquareShortSeriesBelow) {
        F = x * (log(2 / x) + root2 - Float50(0.5) - lnOnePlusRoot2) + x * x / 3;
    } else if (x > SquareLongSeriesAbove) {
        F = pi / 2 - (lnOnePlusRoot2 - (root2 - 1) / 3) / x + 1 / (4 * x * x);
    } else {
        const Float50 x2 = x * x;
        const Float50 s1 = sqrt(x2 + 1);
        const Float50 s2 = sqrt(x2 + 2);
        const Float50 A = log(s1 / (s2 + 1)) * (x - 1 / x);
        const Float50 B = x * log((s1 + 1) / x);
        const Float50 C = 2 * atan(x / s2);
        const Float50 Q = (x2 + 2) * s2 + x2 * x - 2 * (x2 + 1) * s1 + root2 - 1;
        const Float50 D = (s1 - s2 - lnOnePlusRoot2 + Q / 3) / x;
        F = A + B + C + D;
    }
    return static_cast<double>(2 * F / pi);
}

struct ExactSquareCoefficientOf {
    double operator()(double side, double length) const
    {
        return ExactSquareCoefficient(side, length);
    }
};

// The square coil's shape with the coefficient taken from CoefficientFunction,
// double(double side, double length) in metres.
template <typename T, class CoefficientFunction>
struct SquareCoilShapeWith : SquareCoilShape<T> {
    class Coefficient {
    public:
        void SetSide(T a) { side = a; }
        void SetLength(T l) { length = l; }
        T Calculate() const { return CoefficientFunction{}(side, length); }

    private:
        T side{};
        T length{};
    };

    static void SetCrossSection(Coefficient& coefficient, T side) { coefficient.SetSide(side); }
};

template <typename T, class CoefficientFunction>
class SquareInductance
    : public CoilInductanceCalculator<T, SquareCoilShapeWith<T, CoefficientFunction>> {
public:
    // The inverse calculators search the exact coefficient's model to the
    // last bit (ExactModel).
    static constexpr bool exact = std::is_same_v<CoefficientFunction, ExactSquareCoefficientOf>;

    virtual void SetSide(T a) { this->SetCrossSection(a); }
};

template <typename T>
using ExactInductanceCalculator_Square = SquareInductance<T, ExactSquareCoefficientOf>;

// A command that shows the windows' square inductance refuses one that is
// zero or negative for a coil whose side, length and turns (or pitch) are all
// positive: the closed form then cancelled (it does for a length below about
// 2 × 10⁻⁹ of the side; above that it stays positive, its error falling from
// a few per cent at 10⁻⁸ to 10⁻⁵ per cent at 10⁻⁶), and the exact model gives
// the value. The inductance, unchanged, otherwise; std::range_error with
// reports::SquareFormulaCancels().
inline double RefuseCancelledSquareInductance(double inductance, double side, double length,
                                              double turnsOrPitch)
{
    if (side > 0 && length > 0 && turnsOrPitch > 0 && !(inductance > 0))
        throw std::range_error(std::string(reports::SquareFormulaCancels()));
    return inductance;
}

#pragma once
// The round solenoid's inductance with the Nagaoka coefficient coming from a
// function of radius and length that the caller chooses: the exact
// coefficient from Boost.Math's complete elliptic integrals, or the windows'
// own coefficient (TKaNagaokaCoefficient) remembered across the rows of a
// table. The rest of the calculation is the solenoid model's own, so that the
// windows' coefficient gives its results to the last bit.

#include <type_traits>

#include <boost/math/constants/constants.hpp>
#include <boost/math/special_functions/ellint_1.hpp>
#include <boost/math/special_functions/ellint_2.hpp>
#include <boost/multiprecision/cpp_bin_float.hpp>

#include "FloatingPoint.h"
#include "KaBase.h"
#include "KaInductanceCalculator.h"

// K_N = 4 / (3π k') · ((k'² / k²) (K(k) − E(k)) + E(k) − k), with
// k² = 1 / (1 + q²), k'² = q² / (1 + q²) and q = l / 2r, in 50 digits: for a
// short coil E(k) − k cancels most of the digits that K and E carry, and the
// 19 digits of the extended format would leave fewer than a double needs.
// A coil without cross-section has the coefficient 1; a coil without length
// has k = 1, where K(k) has its pole, and divides by zero.
inline double ExactNagaokaCoefficient(double radius, double length)
{
    using Float50 = boost::multiprecision::cpp_bin_float_50;
    if (radius == 0) return 1;
    const Float50 q = Float50(length) / (2 * Float50(radius));
    const Float50 q2 = q * q;
    if (q2 == 0) fpfault::RaiseZeroDivide();
    const Float50 k2 = 1 / (1 + q2);
    const Float50 kp2 = q2 / (1 + q2);
    const Float50 k = sqrt(k2);
    const Float50 K = boost::math::ellint_1(k);
    const Float50 E = boost::math::ellint_2(k);
    const Float50 pi = boost::math::constants::pi<Float50>();
    return static_cast<double>(4 / (3 * pi * sqrt(kp2)) * ((kp2 / k2) * (K - E) + E - k));
}

struct ExactNagaoka {
    double operator()(double radius, double length) const
    {
        return ExactNagaokaCoefficient(radius, length);
    }
};

// The solenoid's shape with the coefficient taken from CoefficientFunction,
// double(double radius, double length) in metres, instead of the windows'
// Simpson-rule coefficient; the area and the order of the product stay the
// solenoid's.
template <typename T, class CoefficientFunction>
struct SolenoidShapeWith : SolenoidShape<T> {
    class Coefficient {
    public:
        explicit Coefficient(CoefficientFunction function = {}) : function_(function) {}
        void SetRadius(T r) { radius = r; }
        void SetLength(T l) { length = l; }
        T Calculate() const { return function_(radius, length); }

    private:
        CoefficientFunction function_;
        T radius{};
        T length{};
    };

    static void SetCrossSection(Coefficient& coefficient, T radius)
    {
        coefficient.SetRadius(radius);
    }
};

template <typename T, class CoefficientFunction>
class SolenoidInductance
    : public CoilInductanceCalculator<T, SolenoidShapeWith<T, CoefficientFunction>> {
public:
    // The inverse calculators search the exact coefficient's model to the
    // last bit (ExactModel).
    static constexpr bool exact = std::is_same_v<CoefficientFunction, ExactNagaoka>;

    // The function object the coefficient is taken from (a cache of the
    // caller's, say), handed to every coefficient this calculator makes.
    explicit SolenoidInductance(CoefficientFunction function = {}) : function_(function) {}

    virtual void SetRadius(T r) { this->SetCrossSection(r); }

protected:
    using Shape = SolenoidShapeWith<T, CoefficientFunction>;
    typename Shape::Coefficient MakeCoefficient() const override
    {
        return typename Shape::Coefficient(function_);
    }

private:
    CoefficientFunction function_;
};

template <typename T>
using ExactInductanceCalculator = SolenoidInductance<T, ExactNagaoka>;

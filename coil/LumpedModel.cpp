#include "LumpedModel.h"

#include <cmath>
#include <complex>
#include <limits>

namespace winding {

LumpedImpedance CoilImpedance(double frequency, double inductance, double resistance,
                              double selfResonance)
{
    if (std::isnan(selfResonance)) {
        constexpr double nan = std::numeric_limits<double>::quiet_NaN();
        return {nan, nan, nan};
    }
    constexpr long double pi = 3.141592653589793238462643383279502884L;
    using Complex = std::complex<long double>;
    // Z = (R + jωL) / (1 + jωC0(R + jωL)), with ωC0 written through f/f0 so
    // that C0 itself, a tiny number, never appears.
    const long double ratio = frequency / static_cast<long double>(selfResonance);
    const long double resonantReactance =
        2 * pi * selfResonance * static_cast<long double>(inductance);
    const Complex series(resistance, 2 * pi * frequency * static_cast<long double>(inductance));
    const Complex shunt(1 - ratio * ratio, ratio * resistance / resonantReactance);
    const Complex z = series / shunt;
    return {static_cast<double>(std::abs(z)), static_cast<double>(std::arg(z)),
            static_cast<double>(z.imag() / z.real())};
}

}  // namespace winding

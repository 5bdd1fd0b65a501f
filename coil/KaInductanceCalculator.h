#pragma once
// Round single-layer air-core solenoid: L = K_N · μ0 · N² · π r² / l, with the
// Nagaoka coefficient K_N formed from the complete elliptic integrals.

#include "FloatingPoint.h"
#include "KaCoilInductanceCalculator.h"
#include "KaMath.h"

template <typename T>
class TKaNagaokaCoefficient {
public:
    TKaNagaokaCoefficient() = default;

    // k = 2r / √(4r² + l²), written through q = l / (2r) so that it depends on
    // the ratio alone. Left unrounded.
    virtual Extended Modulus()
    {
        const Extended q = Extended(length) / (Extended(2) * Extended(radius));
        return Extended(1) / Sqrt(q * q + Extended(1));
    }

    virtual ~TKaNagaokaCoefficient() = default;

    virtual void SetRadius(T r) { radius = r; }
    virtual void SetLength(T l) { length = l; }

    virtual T Calculate()
    {
        // A coil without cross-section has no field correction, and its
        // modulus would divide by zero.
        if (NearlyEqual(radius, 0)) return 1;

        const T k = Modulus().ToDouble();
        const auto [K, E] = TKaCompleteEllipticIntegral<T>::CalculateBothKinds(k, 100);

        const Extended one = 1;
        const Extended ek = k;
        const Extended s = Sqrt(one - ek * ek);
        const Extended A = Extended(4) / (s * (Extended(Pi) * Extended(3)));
        const Extended B = ((one - ek * ek) / (ek * ek)) * Extended(K);
        const Extended C = ((one - (Extended(2) * ek) * ek) / (ek * ek)) * Extended(E);
        return (A * ((B - C) - ek)).ToDouble();
    }

private:
    // Zero until set: a calculation before set-up never reads indeterminate
    // values (the calculators then end in an invalid operation).
    T radius{};
    T length{};
};

template <typename T>
struct SolenoidShape {
    using Coefficient = TKaNagaokaCoefficient<T>;

    static void SetCrossSection(Coefficient& coefficient, T radius)
    {
        coefficient.SetRadius(radius);
    }

    // π r², with π × r formed first.
    static T Area(T radius)
    {
        return ((Extended(Pi) * Extended(radius)) * Extended(radius)).ToDouble();
    }

    // The coefficient leads the product and the area closes it.
    static Extended Product(T nagaoka, T permeability, T turns, T area)
    {
        return (((Extended(nagaoka) * Extended(permeability)) * Extended(turns)) *
                Extended(turns)) *
               Extended(area);
    }
};

template <typename T>
class TKaInductanceCalculator : public CoilInductanceCalculator<T, SolenoidShape<T>> {
public:
    TKaInductanceCalculator() = default;
    ~TKaInductanceCalculator() override = default;

    virtual void SetRadius(T r) { this->SetCrossSection(r); }
};

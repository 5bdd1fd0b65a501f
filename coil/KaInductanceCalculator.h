#pragma once
// Round single-layer air-core solenoid: L = K_N · μ0 · N² · π r² / l, with the
// Nagaoka coefficient K_N formed from the complete elliptic integrals.

#include "FloatingPoint.h"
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
        const Extended A = Extended(4) / (s * (Extended(KaPi) * Extended(3)));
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
class TKaInductanceCalculator {
public:
    TKaInductanceCalculator() : permeability(Extended(KaMu0).ToDouble()) {}

    virtual ~TKaInductanceCalculator() = default;

    virtual void SetRadius(T r) { radius = r; }

    virtual void SetLengthAndTurns(T l, T n)
    {
        length = l;
        turns = n;
    }

    // Turns are length over pitch, never rounded to whole turns.
    virtual void SetLengthAndPitch(T l, T p)
    {
        length = l;
        turns = (Extended(l) / Extended(p)).ToDouble();
    }

    // Henries, for dimensions in metres.
    virtual T Calculate()
    {
        TKaNagaokaCoefficient<T> coefficient;
        coefficient.SetRadius(radius);
        coefficient.SetLength(length);
        const T nagaoka = coefficient.Calculate();

        const T area = ((Extended(KaPi) * Extended(radius)) * Extended(radius)).ToDouble();
        const Extended inductance =
            ((((Extended(nagaoka) * Extended(permeability)) * Extended(turns)) * Extended(turns)) *
             Extended(area)) /
            Extended(length);
        return inductance.ToDouble();
    }

private:
    T permeability;
    T radius{};
    T length{};
    T turns{};
};

#pragma once
// The exact Nagaoka coefficient without multiprecision: the same double as
// ExactNagaokaCoefficient (KaSolenoidInductance.h) at a small fraction of its
// cost, for the winding model, which asks for it at every step of a design.

// K_N = 4 / (3π k') · ((k'² / k²) (K(k) − E(k)) + E(k) − k), k² = 1 / (1 + q²),
// q = l / 2r, from the arithmetic-geometric mean in double-double arithmetic.
// A coil without cross-section has the coefficient 1, one without length
// divides by zero (EZeroDivide); a NaN passes through. The coefficient of
// a coil longer than 2^60 radii rounds to 1 and is given as 1.
double FastNagaokaCoefficient(double radius, double length);

struct FastNagaoka {
    double operator()(double radius, double length) const
    {
        return FastNagaokaCoefficient(radius, length);
    }
};

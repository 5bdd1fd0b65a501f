#pragma once
// The exact Nagaoka coefficient without multiprecision: the same double as
// ExactNagaokaCoefficient (KaSolenoidInductance.h) at a small fraction of its
// cost, for the winding model, which asks for it at every step of a design.

// K_N = 4 / (3π k') · ((k'² / k²) (K(k) − E(k)) + E(k) − k), k² = 1 / (1 + q²),
// q = l / 2r, from the arithmetic-geometric mean in double-double arithmetic,
// or, from q = 1/4 on, from the same mean in the extended format wherever its
// error bound shows which double that arithmetic would give
// (NagaokaExtended.h). Where the 50 digits fall short (q below about 1e-16 or above about 1e17) it
// is still the correctly rounded coefficient. A coil without cross-section
// has the coefficient 1, one without length divides by zero (EZeroDivide), an
// endless one has none (NaN), and a NaN passes through. From q = 2^60 on,
// where it rounds to 1, it is given as 1.
double FastNagaokaCoefficient(double radius, double length);

// How the double-double arithmetic forms the exact product of two doubles: by
// Dekker's split into halves, or by the processor's fused multiply-add in one
// step. Both give the same double wherever the product is far from the
// subnormals; FastNagaokaCoefficient takes the fused one there, where the
// processor has it.
enum class ExactProducts { Split, Fused };
bool ProcessorHasFusedMultiplyAdd();
// FastNagaokaCoefficient by the double-double arithmetic alone, with every
// product formed one way (Fused only where the processor has it; elsewhere
// Split).
double FastNagaokaCoefficientWith(ExactProducts products, double radius, double length);

struct FastNagaoka {
    double operator()(double radius, double length) const
    {
        return FastNagaokaCoefficient(radius, length);
    }
};

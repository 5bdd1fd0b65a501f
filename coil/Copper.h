#pragma once
// Copper: its resistivity with temperature, its skin depth and the skin
// effect of a straight round wire. SI units. The sources are in
// docs/winding-methods.md.

namespace winding {

// Annealed copper (IACS): 1.7241e-8 Ω·m at 20 °C, 0.00393 per kelvin.
inline constexpr double kCopperResistivity20 = 1.7241e-8;
inline constexpr double kCopperTemperatureCoefficient = 0.00393;

// The temperatures (°C) for which the program takes copper's resistivity as
// linear in temperature; others are refused.
inline constexpr double kCopperLowestTemperature = -100;
inline constexpr double kCopperHighestTemperature = 200;

double CopperResistivity(double temperatureCelsius);

// δ = √(ρ / (π f μ0)), metres.
double SkinDepth(double resistivity, double frequency);

// R_ac / R_dc of a straight round wire of radius r at skin depth δ, exact:
// Re[(kr/2) J0(kr)/J1(kr)], k = (1 − j)/δ. Tends to 1 at low frequency and to
// r/(2δ) + 1/4 at high frequency.
double SkinEffectRatio(double radius, double skinDepth);

}  // namespace winding

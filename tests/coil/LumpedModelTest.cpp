// The coil's lumped circuit: L in series with R, in parallel with the C0 that
// resonates with L at f0. Checked against the circuit written out directly
// (the admittances of the two branches added), against its closed forms at
// resonance and far from it, and in the winding model's result.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>

#include "LumpedModel.h"
#include "Winding.h"

namespace {

using winding::CoilImpedance;
constexpr double kPi = 3.141592653589793;

// The circuit as drawn: Y = 1/(R + jωL) + jωC0.
std::complex<double> Parallel(double f, double l, double r, double f0)
{
    const double omega = 2 * kPi * f;
    const double c0 = 1 / ((2 * kPi * f0) * (2 * kPi * f0) * l);
    return 1.0 / (1.0 / std::complex<double>(r, omega * l) + std::complex<double>(0, omega * c0));
}

TEST(LumpedModel, IsTheParallelCircuitOfTheBranches)
{
    const struct {
        double frequency, inductance, resistance, resonance;
    } cases[] = {
        {7e6, 9.8e-6, 1.89, 69.9e6},    // the worked example at its working frequency
        {1e3, 9.8e-6, 0.063, 69.9e6},   // far below: nearly R + jωL
        {60e6, 9.8e-6, 5.2, 69.9e6},    // near the resonance, inductive
        {69.9e6, 9.8e-6, 5.6, 69.9e6},  // at it
        {80e6, 9.8e-6, 6.0, 69.9e6},    // above: capacitive
        {1e9, 1e-7, 20, 200e6},         // far above: nearly 1/(jωC0)
        {10e6, 1e-3, 2000, 1e6},        // a lossy coil above its resonance
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frequency);
        const std::complex<double> z =
            Parallel(c.frequency, c.inductance, c.resistance, c.resonance);
        const winding::LumpedImpedance model =
            CoilImpedance(c.frequency, c.inductance, c.resistance, c.resonance);
        EXPECT_NEAR(model.magnitude, std::abs(z), 1e-9 * std::abs(z));
        EXPECT_NEAR(model.phase, std::arg(z), 1e-9);
        EXPECT_NEAR(model.qualityFactor, z.imag() / z.real(), 1e-9 * std::abs(z.imag() / z.real()));
        // Q is the tangent of the phase, and its sign the phase's.
        EXPECT_NEAR(std::atan(model.qualityFactor), model.phase, 1e-9);
    }
}

// At f0 itself Z = X0(Q0 − j) with X0 = 2πf0L and Q0 = X0/R; far below it
// R + jωL; far above it 1/(jωC0) = −j X0 f0/f.
TEST(LumpedModel, ClosedFormsAtAndFarFromTheResonance)
{
    const double l = 10e-6, r = 2, f0 = 50e6;
    const double x0 = 2 * kPi * f0 * l, q0 = x0 / r;
    const auto at = CoilImpedance(f0, l, r, f0);
    EXPECT_NEAR(at.magnitude, x0 * std::hypot(q0, 1.0), 1e-12 * at.magnitude);
    EXPECT_NEAR(at.phase, -std::atan(1 / q0), 1e-12);

    const auto below = CoilImpedance(1e3, l, r, f0);
    EXPECT_NEAR(below.magnitude, std::hypot(r, 2 * kPi * 1e3 * l), 1e-9);
    const auto above = CoilImpedance(1e12, l, r, f0);
    EXPECT_NEAR(above.magnitude, x0 * f0 / 1e12, 1e-6 * above.magnitude);
    EXPECT_NEAR(above.phase, -kPi / 2, 1e-6);
}

TEST(LumpedModel, NoResonanceNoModel)
{
    const auto none = CoilImpedance(1e6, 1e-6, 1, std::numeric_limits<double>::quiet_NaN());
    EXPECT_TRUE(std::isnan(none.magnitude));
    EXPECT_TRUE(std::isnan(none.phase));
    EXPECT_TRUE(std::isnan(none.qualityFactor));
}

// The winding model gives the circuit of its own L, R_ac and the mounting's
// self-resonance at the working frequency, and nothing without one.
TEST(LumpedModel, InTheWindingResult)
{
    winding::WindingInput input;
    input.formerDiameter = 20e-3;
    input.wire = winding::MakeWireWithOverallDiameter(0.8e-3, 0.86e-3);
    input.turns = 29;
    for (const auto mounting : {winding::Mounting::Free, winding::Mounting::Grounded}) {
        input.mounting = mounting;
        input.frequency = 7e6;
        const winding::WindingResult r = winding::AnalyseWinding(input);
        const std::complex<double> z = Parallel(7e6, r.inductance, r.acResistance, r.selfResonance);
        EXPECT_NEAR(r.impedance, std::abs(z), 1e-9 * std::abs(z));
        EXPECT_NEAR(r.impedancePhase, std::arg(z), 1e-9);
        EXPECT_NEAR(r.effectiveQualityFactor, z.imag() / z.real(), 1e-9 * r.qualityFactor);
        // Below the resonance the capacitance takes Q down by about 1 − (f/f0)².
        const double ratio = 7e6 / r.selfResonance;
        EXPECT_NEAR(r.effectiveQualityFactor / r.qualityFactor, 1 - ratio * ratio, 1e-3);
        input.frequency = 0;
        EXPECT_TRUE(std::isnan(winding::AnalyseWinding(input).impedance));
    }
}

}  // namespace

#pragma once
// The coil as a lumped circuit: its inductance L in series with its AC
// resistance R at the frequency, both in parallel with the capacitance C0
// that makes them resonate at the coil's self-resonance f0,
// C0 = 1/((2π f0)² L). A model that gives the impedance, its phase and the
// Q it leaves a circuit, below and above the self-resonance alike. Qt-free.

namespace winding {

struct LumpedImpedance {
    double magnitude;      // Ω
    double phase;          // rad, positive where the coil is inductive
    double qualityFactor;  // Im Z / Re Z: falls to 0 at f0, negative above it
};

// At a frequency above 0 (Hz), for L (H), R at that frequency (Ω) and f0 (Hz);
// NaN throughout when f0 is NaN (a mounting with no self-resonance).
LumpedImpedance CoilImpedance(double frequency, double inductance, double resistance,
                              double selfResonance);

}  // namespace winding

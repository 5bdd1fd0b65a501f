#pragma once
// Rosa's corrections of a current sheet's inductance for a coil of round
// wire. The sources are in docs/winding-methods.md.

namespace winding {

// Self-inductance correction of one turn: 5/4 − ln(2p/d), d the bare diameter.
double RosaA(double pitch, double bareDiameter);

// Mutual-inductance correction for N turns: Rosa's sum over all pairs of
// turns, in closed form (2/N)[ln G(N+1) + ¾N(N−1) − ½N² ln N] with Barnes'
// G; 0 for one turn. For fractional N the same closed form continues it.
// EWindingError for N < 1.
double RosaB(double turns);

}  // namespace winding

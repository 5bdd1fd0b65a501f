#!/usr/bin/env python3
"""Runs the benchmarks once and prints each figure as a ratio against its
yardstick, measured in the same run with the repetitions of all benchmarks
interleaved at random:

    bench/yardsticks.py [build/bench/spirelo_bench]

  one solenoid inductance      / the plain implementation (PlainSolenoid.h)
  one turns search             / the plain implementation
  FloatToStr, StrToFloat       / their first implementation (tests/core/ConversionReference)
  a 100,000-row table          / the bare model's 100,000 calculations
  one winding analysed         / the same formulas written plainly (PlainWinding.h)
  one winding designed         / the same, the plain design's trials by inductance alone
                                 and, as a spreadsheet's goal seek, by its whole row

Each benchmark's figure is the median CPU time of its repetitions.
"""

import sys

from benchmark_times import median_cpu_times

PAIRS = [
    ("BM_SolenoidInductance", "BM_PlainSolenoidInductance"),
    ("BM_Inverse/solenoid_turns", "BM_PlainInverse/solenoid_turns"),
    ("BM_FloatToStr", "BM_ReferenceFloatToStr"),
    ("BM_StrToFloat", "BM_ReferenceStrToFloat"),
    ("BM_CalcTableOfTurns", "BM_WindowModel100000Turns"),
    ("BM_CalcTableOfFormers", "BM_WindowModel100000Turns"),
    ("BM_Winding_Analyse", "BM_PlainWinding_Analyse"),
    ("BM_Winding_Design", "BM_PlainWinding_Design"),
    ("BM_Winding_Design", "BM_PlainWinding_DesignWholeRow"),
]


def main():
    program = sys.argv[1] if len(sys.argv) > 1 else "build/bench/spirelo_bench"
    names = sorted({name for pair in PAIRS for name in pair})
    pattern = "^(" + "|".join(names) + ")(/repeats|$)"
    times = median_cpu_times(program, pattern, "--benchmark_repetitions=10",
                             "--benchmark_enable_random_interleaving=true")
    print(f"{'benchmark':32} {'CPU':>12}   {'yardstick':32} {'CPU':>12} {'ratio':>7}")
    for name, yardstick in PAIRS:
        if name in times and yardstick in times:
            print(f"{name:32} {times[name]:9.3f} us   {yardstick:32} {times[yardstick]:9.3f} us "
                  f"{times[name] / times[yardstick]:7.3f}")


if __name__ == "__main__":
    main()

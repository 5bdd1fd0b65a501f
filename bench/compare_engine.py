#!/usr/bin/env python3
"""Times two builds of the engine benchmarks in one run and prints their ratios.

Absolute times drift on a shared machine, so a change is judged against the
code it replaces, built with the same flags and measured in the same run:

    bench/compare_engine.py BASELINE/spirelo_bench build/bench/spirelo_bench

The two programs take turns (the order swaps every round); each benchmark's
CPU time is the median of its per-round medians.
"""

import argparse
import statistics
import sys

from benchmark_times import median_cpu_times

ENGINE_FIGURES = "^BM_SolenoidInductance|^BM_SquareCoilInductance|^BM_Inverse/solenoid_turns"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("baseline", help="benchmark program of the code before the change")
    parser.add_argument("changed", help="benchmark program of the code after the change")
    parser.add_argument("--rounds", type=int, default=3, help="turns of each program (about a minute each)")
    parser.add_argument("--filter", default=ENGINE_FIGURES, help="benchmark name pattern")
    args = parser.parse_args()

    samples = {"baseline": {}, "changed": {}}
    for round_index in range(args.rounds):
        order = ["baseline", "changed"] if round_index % 2 == 0 else ["changed", "baseline"]
        for side in order:
            for name, cpu in median_cpu_times(getattr(args, side), args.filter).items():
                samples[side].setdefault(name, []).append(cpu)
        print(f"round {round_index + 1}/{args.rounds} done", file=sys.stderr)

    print(f"{'benchmark':45} {'baseline CPU':>14} {'changed CPU':>14} {'ratio':>7}")
    for name in sorted(samples["baseline"]):
        if name not in samples["changed"]:
            continue
        before = statistics.median(samples["baseline"][name])
        after = statistics.median(samples["changed"][name])
        print(f"{name:45} {before:11.3f} us {after:11.3f} us {after / before:7.3f}")


if __name__ == "__main__":
    main()

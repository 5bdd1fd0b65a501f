"""Google Benchmark's JSON report read into times, for the scripts of bench/."""

import json
import subprocess

MICROSECONDS = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}


def median_cpu_times(program, pattern, *options):
    """Runs the benchmarks of program whose names match pattern, with the
    further options; the CPU time in microseconds of each one's median over
    its repetitions, by its name without the "/repeats:N" of its run."""
    output = subprocess.run(
        [program, "--benchmark_filter=" + pattern, "--benchmark_format=json", *options],
        check=True, capture_output=True, text=True).stdout
    times = {}
    for entry in json.loads(output)["benchmarks"]:
        if entry.get("aggregate_name") == "median":
            times[entry["run_name"].split("/repeats")[0]] = entry["cpu_time"] * MICROSECONDS[entry["time_unit"]]
    return times

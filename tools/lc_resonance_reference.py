#!/usr/bin/env python3
"""Reference values of the LC resonance formulas (coil/KaLCTank.h).

Each formula is evaluated on the exact binary values of its double inputs and
of the program's pi (the double nearest to pi) with 60 decimal digits, and
rounded once to the nearest double. The program works in 80-bit extended
precision and rounds once at the end; the two agree unless the exact value lies
within a few extended units of a midpoint between two doubles, which this
script reports. Run it with python3 and mpmath (python3-mpmath); the printed
values are those in tests/coil/LCTankTest.cpp.
"""
import math
import mpmath

mpmath.mp.dps = 60
PI = mpmath.mpf(math.pi)  # the double nearest to pi, exactly

CASES = [
    ("frequency", 1e-6, 1e-10),
    ("frequency", 1e-3, 1e-10),
    ("frequency", 2.2e-4, 4.7e-7),
    ("capacitance", 7.1e6, 1e-6),
    ("capacitance", 7.1e6, -1e-6),
    ("capacitance", -7.1e6, 1e-6),
    ("capacitance", 1.0, 1.0),
    ("inductance", 7.1e6, 1e-10),
    ("inductance", 50.0, 2.2e-3),
    ("inductance", 1.0e9, 1e-15),
]


def exact(kind, a, b):
    a, b = mpmath.mpf(a), mpmath.mpf(b)
    if kind == "frequency":
        return 1 / (mpmath.sqrt(a * b) * (PI * 2))
    return 1 / (PI * 4 * PI * a * a * b)


def nearest_double(x):
    d = float(x)  # mpmath rounds to nearest
    up = math.nextafter(d, math.inf)
    down = math.nextafter(d, -math.inf)
    midpoint_distance = min(abs(x - (mpmath.mpf(d) + mpmath.mpf(n)) / 2) for n in (up, down))
    close = midpoint_distance < abs(x) * mpmath.mpf(2) ** -60
    return d, close


for kind, a, b in CASES:
    value, close = nearest_double(exact(kind, a, b))
    note = "  # near a midpoint: check by hand" if close else ""
    print(f"{kind:12} {a!r:>10} {b!r:>10} -> {value!r}{note}")

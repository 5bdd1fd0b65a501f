#!/usr/bin/env python3
"""Recomputes the exact doubles that the model and elliptic-integral tests expect.

The program calculates in the x87 extended format (64-bit significand) and
rounds to double where its code says ToDouble. This script repeats those
steps with mpmath at 64 bits, rounding each operation to nearest, and rounds
to 53 bits where the program rounds to double. It shares no code with the
program: the steps are written here again from the formulas of the models.

Run: python3 tools/reference_values.py   (Debian package python3-mpmath)
Prints each value beside the one the test expects; exits with 1 if any differs.
"""

import sys

from mpmath import atan, log, mp, mpf, power, sin, sqrt, workprec

mp.prec = 64  # the extended format's significand


def dbl(x):
    """Rounds an extended value to double (nearest, ties to even)."""
    with workprec(53):
        return +mpf(x)


PI = mpf(3.141592653589793)  # the double nearest to pi, held in extended
THIRD = mpf(0.3333333333333333)  # one third as a double literal
ONE, TWO = mpf(1), mpf(2)
MU0 = dbl((PI * 4) * mpf(1e-7))  # μ0 formed in extended, stored as double


# Composite Simpson's rule: the step rounded to double, the points j·h + a
# rounded to double, each panel's (4·f1 + f0 + f2) × (h × ⅓) added to a sum
# that is rounded to double after each panel.
def simpson(integrand, a, b, n):
    h = dbl((mpf(b) - mpf(a)) / n)
    samples = [integrand(mpf(a))]
    samples += [integrand(dbl(j * h + a)) for j in range(1, n + 1)]
    total = mpf(0)
    for i in range(1, n, 2):
        f0, f1, f2 = samples[i - 1], samples[i], samples[i + 1]
        t = (4 * f1 + f0) + f2
        total = dbl(t * (h * THIRD) + total)
    return total


def root(theta, k):
    q = sin(theta) * k  # sin θ × k, squared as a product
    return sqrt(ONE - q * q)


def elliptic_first(k, n=100):
    k = mpf(k)
    return simpson(lambda theta: dbl(ONE / root(theta, k)), 0, dbl(PI * mpf(0.5)), n)


def elliptic_second(k, n=100):
    k = mpf(k)
    return simpson(lambda theta: dbl(root(theta, k)), 0, dbl(PI * mpf(0.5)), n)


# Nagaoka coefficient: k = 1 / √(q² + 1) with q = l / 2r, rounded to double;
# K_N = 4 / (3π√(1 − k²)) · ((1 − k²)/k² · K − (1 − 2k²)/k² · E − k).
def nagaoka(radius, length):
    radius, length = mpf(radius), mpf(length)
    q = length / (TWO * radius)
    k = dbl(ONE / sqrt(q * q + ONE))
    K = elliptic_first(k)
    E = elliptic_second(k)
    s = sqrt(ONE - k * k)
    a = mpf(4) / (s * (PI * 3))
    b = ((ONE - k * k) / (k * k)) * K
    c = ((ONE - (TWO * k) * k) / (k * k)) * E
    return dbl(a * ((b - c) - k))


# L = K_N · μ0 · N² · π r² / l, the area rounded to double.
def solenoid(radius, length, turns):
    radius, length, turns = mpf(radius), mpf(length), mpf(turns)
    coefficient = nagaoka(radius, length)
    area = dbl((PI * radius) * radius)
    return dbl(((((coefficient * MU0) * turns) * turns) * area) / length)


# Square section, x = l / a: K = 2/π · (A + B + C + D) with
# A = ln(s1 / (s2 + 1)) · (x − 1/x), B = x ln((s1 + 1) / x), C = 2 atan(x / s2),
# D = (s1 − s2 − ln(1 + √2) + ⅓ ((x² + 2)^1.5 + x³ − 2 (x² + 1)^1.5 + √2 − 1)) / x,
# s1 = √(x² + 1), s2 = √(x² + 2); x, s1 and s2 rounded to double.
def square_coefficient(side, length):
    x = dbl(mpf(length) / mpf(side))
    s1 = dbl(sqrt(x * x + ONE))
    s2 = dbl(sqrt(x * x + TWO))
    root2 = sqrt(TWO)
    a = log(s1 / (s2 + ONE)) * (x - ONE / x)
    b = x * log((s1 + ONE) / x)
    c = TWO * atan(x / s2)
    p = (s1 - s2) - log(ONE + root2)
    q = (((power(x * x + TWO, mpf(1.5)) + (x * x) * x) - TWO * power(x * x + ONE, mpf(1.5))) + root2) - ONE
    d = (p + q * THIRD) / x
    return dbl((((a + b) + c) + d) * (TWO / PI))


# L = μ0 · a² · N² · K / l, the side squared rounded to double.
def square_coil(side, length, turns):
    side, length, turns = mpf(side), mpf(length), mpf(turns)
    coefficient = square_coefficient(side, length)
    area = dbl(side * side)
    return dbl(((((MU0 * area) * turns) * turns) * coefficient) / length)


# (where the test expects it, what, expected double, recomputed value)
CASES = [
    ("tests/math/KaBaseTest.cpp", "μ0 as a double", 1.2566370614359173e-06, lambda: MU0),
    ("tests/math/CompleteEllipticIntegralTest.cpp", "K(0.5)", 1.6857503548125956, lambda: elliptic_first(0.5)),
    ("tests/math/CompleteEllipticIntegralTest.cpp", "E(0.5)", 1.4674622093394272, lambda: elliptic_second(0.5)),
    ("tests/math/CompleteEllipticIntegralTest.cpp", "K(0.9)", 2.2805491384227703, lambda: elliptic_first(0.9)),
    ("tests/math/CompleteEllipticIntegralTest.cpp", "E(0.9)", 1.171697052781614, lambda: elliptic_second(0.9)),
    ("tests/math/CompleteEllipticIntegralTest.cpp", "K(0.999)", 4.4955605628046156, lambda: elliptic_first(0.999)),
    ("tests/math/CompleteEllipticIntegralTest.cpp", "E(0.999)", 1.0039944184149625, lambda: elliptic_second(0.999)),
    ("tests/coil/SolenoidModelTest.cpp", "Nagaoka, l/2r = 0.1", 0.20332351750584968, lambda: nagaoka(0.5, 0.1)),
    ("tests/coil/SolenoidModelTest.cpp", "Nagaoka, l/2r = 1", 0.68842260732037674, lambda: nagaoka(0.5, 1)),
    ("tests/coil/SolenoidModelTest.cpp", "Nagaoka, l/2r = 1000", 0.99957571197704043, lambda: nagaoka(0.5, 1000)),
    ("tests/coil/SolenoidModelTest.cpp", "L(r 10 mm, l 20 mm, 10 turns)", 1.3588917590037203e-06,
     lambda: solenoid(0.01, 0.02, 10)),
    ("tests/coil/SolenoidModelTest.cpp", "L(r 5 mm, l 50 mm, 25 turns)", 1.1351188341764864e-06,
     lambda: solenoid(0.005, 0.05, 25)),
    ("tests/coil/SquareCoilModelTest.cpp", "K, l/a = 0.1", 0.19492236635911939, lambda: square_coefficient(1, 0.1)),
    ("tests/coil/SquareCoilModelTest.cpp", "K, l/a = 0.5", 0.50407796202547517, lambda: square_coefficient(1, 0.5)),
    ("tests/coil/SquareCoilModelTest.cpp", "K, l/a = 2", 0.80168384721116226, lambda: square_coefficient(1, 2)),
    ("tests/coil/SquareCoilModelTest.cpp", "K, l/a = 10", 0.95426880761290467, lambda: square_coefficient(1, 10)),
    ("tests/coil/SquareCoilModelTest.cpp", "K, l/a = 1000", 0.99952695815058501,
     lambda: square_coefficient(1, 1000)),
    ("tests/coil/SquareCoilModelTest.cpp", "L(a 10 mm, l 20 mm, 10 turns)", 5.0371281698003792e-07,
     lambda: square_coil(0.01, 0.02, 10)),
    ("tests/coil/SquareCoilModelTest.cpp", "L(a 7 mm, l 10 mm, 10 turns)", 4.5652487166647057e-07,
     lambda: square_coil(0.007, 0.01, 10)),
]


def main():
    differing = 0
    for where, what, expected, compute in CASES:
        value = float(compute())
        same = value == expected
        differing += not same
        print(f"{'same   ' if same else 'DIFFERS'} {value!r:>24} {expected!r:>24}  {what}  ({where})")
    print(f"{len(CASES) - differing} of {len(CASES)} values reproduced")
    return 1 if differing else 0


if __name__ == "__main__":
    sys.exit(main())

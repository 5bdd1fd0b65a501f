#!/usr/bin/env python3
"""Reference coefficients of the square coil, independent of the program and of Boost.

K = 2/pi * F(x), x = l / a, with the closed form of the windows' square model
  F = ln(s1 / (s2 + 1)) (x - 1/x) + x ln((s1 + 1) / x) + 2 atan(x / s2)
    + (s1 - s2 - ln(1 + sqrt 2) + ((x^2 + 2)^1.5 + x^3 - 2 (x^2 + 1)^1.5 + sqrt 2 - 1) / 3) / x,
s1 = sqrt(x^2 + 1), s2 = sqrt(x^2 + 2), evaluated as it stands (no series)
with mpmath at the double nearest to each ratio (the test passes that double
as the length of a coil of unit side). For a short coil two terms of order 1/x cancel, for a long one
three of order x^3, so the working precision grows with |log10 x| until 30
digits survive the cancellation; each value is checked by repeating it with
40 more digits.

Run: python3 tools/square_reference.py [SPIRELO_CALC]   (python3-mpmath)
CTest runs it as the test square_reference. It checks that the coefficients
tests/coil/SquareInductanceTest.cpp expects are these references to the digits
they are written with, at the ratios that test names. Given the path of a
built spirelo-calc, it also checks what `spirelo-calc square` prints: with
--exact, for a coil of 1 m side at each of those ratios and for a few coils of
everyday size, the inductance mu0 a^2 N^2 K / l from the reference coefficient
(mu0 the windows' double) to within PRINTED; without --exact, for the coils of
everyday size, the windows' digits exactly, as tools/reference_values.py
recomputes them. It prints each value beside its reference and exits with 1 if
any differs.
"""
import os
import re
import subprocess
import sys
from decimal import Decimal

import mpmath
from mpmath import mpf

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import reference_values as windows  # noqa: E402  (sets mpmath to 64 bits)
from test_values import same_digits, test_source  # noqa: E402

# A printed number may lie this far, relatively, from its reference: 15
# significant digits of a double formed from a coefficient within a unit of
# its last place.
PRINTED = mpf("2e-14")
# Coils of everyday size: side and length in mm, turns.
EVERYDAY = [("10", "20", "10"), ("7", "10", "10"), ("10", "1", "3"), ("50", "200", "120"), ("2", "30", "400")]


def coefficient(x):
    x = mpf(x)
    s1, s2, root2 = mpmath.sqrt(x * x + 1), mpmath.sqrt(x * x + 2), mpmath.sqrt(2)
    a = mpmath.log(s1 / (s2 + 1)) * (x - 1 / x)
    b = x * mpmath.log((s1 + 1) / x)
    c = 2 * mpmath.atan(x / s2)
    q = (x * x + 2) ** mpf(1.5) + x ** 3 - 2 * (x * x + 1) ** mpf(1.5) + root2 - 1
    d = (s1 - s2 - mpmath.log(1 + root2) + q / 3) / x
    return 2 / mpmath.pi * (a + b + c + d)


def at_precision(length, side, dps):
    with mpmath.workdps(dps):
        return coefficient(mpf(length) / mpf(side))


def reference_coefficient(length, side=1):
    """K at x = length / side (doubles), to 30 digits or more whatever the cancellation."""
    with mpmath.workdps(40):
        digits_lost = 4 * abs(int(mpmath.floor(mpmath.log10(mpf(length) / mpf(side)))))
    value = at_precision(length, side, 40 + digits_lost)
    check = at_precision(length, side, 80 + digits_lost)
    with mpmath.workdps(40):
        assert abs(value / check - 1) < mpf(10) ** -30, (length, side)
    return check


def held_by_the_test():
    """(ratio text, written coefficient) of the C++ test's table."""
    return re.findall(r'\{([\d.e+-]+), "([\d.e+-]+)"\}', test_source("coil/SquareInductanceTest.cpp"))


def printed(program, side, length, turns, exact):
    run = subprocess.run([program, "square", "--side", side, "--length", length, "--turns", turns]
                         + (["--exact"] if exact else []), capture_output=True, text=True, check=True)
    return run.stdout.strip()


def exact_inductance_uh(side, length, turns):
    """mu0 a^2 N^2 K / l in uH, at the doubles spirelo-calc reads from the millimetres."""
    a, l = windows.field(side, 0.001), windows.field(length, 0.001)
    k = reference_coefficient(l, a)
    with mpmath.workdps(40):
        return mpf(windows.MU0) * a * a * int(turns) ** 2 * k / l * 10**6


def main():
    program = sys.argv[1] if len(sys.argv) > 1 else None
    differing = 0
    table = held_by_the_test()
    if not table:
        print("no coefficients found in tests/coil/SquareInductanceTest.cpp")
        return 1
    for ratio, written in table:
        reference = reference_coefficient(float(ratio))
        same = same_digits(written, reference)
        differing += not same
        print(f"{'same   ' if same else 'DIFFERS'} {ratio:>9} {written:>32} "
              f"{mpmath.nstr(reference, 25, min_fixed=1, max_fixed=0):>32}")
    print(f"{len(table) - differing} of {len(table)} coefficients of the test reproduced")
    if not program:
        return 1 if differing else 0

    # --exact: a side of 1 m keeps the ratio as the length in metres.
    coils = [("1000", str(Decimal(ratio).scaleb(3)), "1") for ratio, _ in table] + EVERYDAY
    checked, wrong = 0, 0
    for side, length, turns in coils:
        shown = printed(program, side, length, turns, exact=True)
        reference = exact_inductance_uh(side, length, turns)
        with mpmath.workdps(40):
            same = abs(mpf(shown) - reference) <= PRINTED * abs(reference)
        checked += 1
        wrong += not same
        print(f"{'same   ' if same else 'DIFFERS'} {shown:>22} {mpmath.nstr(reference, 17):>24}  "
              f"square --side {side} --length {length} --turns {turns} --exact")
    # The windows' model, to the last digit.
    for side, length, turns in EVERYDAY:
        shown = printed(program, side, length, turns, exact=False)
        henries = windows.square_coil(windows.field(side, 0.001), windows.field(length, 0.001), int(turns))
        reference = windows.float_to_str(windows.dbl(henries * mpf(1e6)))
        same = shown == reference
        checked += 1
        wrong += not same
        print(f"{'same   ' if same else 'DIFFERS'} {shown:>22} {reference:>24}  "
              f"square --side {side} --length {length} --turns {turns}")
    print(f"spirelo-calc printed {checked - wrong} of {checked} inductances as their references")
    return 1 if differing or wrong else 0


if __name__ == "__main__":
    sys.exit(main())

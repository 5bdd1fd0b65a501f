#!/usr/bin/env python3
"""Recomputes the exact values that the model, elliptic-integral and LC tests expect.

The program calculates in the x87 extended format (64-bit significand) and
rounds to double where its code says ToDouble. This script repeats those
steps with mpmath at 64 bits, rounding each operation to nearest, and rounds
to 53 bits where the program rounds to double. It shares no code with the
program: the steps are written here again from the formulas of the models.
Three groups are not the program's steps but the exact values: the Nagaoka
coefficient of --exact (mpmath's complete elliptic integrals at 50 digits,
20 significant digits compared), the same coefficient for shapes where 50
digits are too few (Carlson's symmetric integrals, 25 digits compared), and
the LC resonance (60 digits, rounded once to double, which the program's one
rounding at the end must give).

Run: python3 tools/reference_values.py   (Debian package python3-mpmath);
CTest runs it as the test reference_values.
Prints each value beside the one the test expects; exits with 1 if any differs.
"""

import math
import sys

import mpmath
from mpmath import atan, log, mp, mpf, power, sin, sqrt, workdps, workprec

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


# K_N = 4 / (3π k') ((k'² / k²) (K(k) − E(k)) + E(k) − k), k² = 1 / (1 + q²),
# q = l / 2r, from mpmath's ellipk and ellipe (which take m = k²) at 50 digits
# and the exact π; compared to 20 significant digits.
def exact_nagaoka(q):
    with workdps(50):
        q = mpf(q)
        m = 1 / (1 + q * q)
        kp2 = q * q / (1 + q * q)
        k = sqrt(m)
        K, E = mpmath.ellipk(m), mpmath.ellipe(m)
        value = 4 / (3 * mpmath.pi * sqrt(kp2)) * ((kp2 / m) * (K - E) + E - k)
        return mpmath.nstr(value, 20)


# The same K_N on the double q itself where 50 digits are too few for E(k) − k
# or for (k'² / k²)(K(k) − E(k)): Carlson's K = R_F(0, k'², 1) and
# K − E = (k² / 3) R_D(0, k'², 1), which take k'² and k² as they are, at
# 60 digits beyond those that cancel; compared to 25 significant digits.
def carlson_nagaoka(q):
    with workdps(60 + 2 * abs(int(mpmath.log10(q)))):
        q = mpf(q)
        k2 = 1 / (1 + q * q)
        kp2 = q * q / (1 + q * q)
        K = mpmath.elliprf(0, kp2, 1)
        k_minus_e = k2 / 3 * mpmath.elliprd(0, kp2, 1)
        value = 4 / (3 * mpmath.pi * sqrt(kp2)) * ((kp2 / k2) * k_minus_e + K - k_minus_e - sqrt(k2))
        return mpmath.nstr(value, 25)


# f = 1 / (2π √(LC)) and C = 1 / (π·4·π·f²·L) (L likewise) on the exact
# binary inputs and the double nearest to π, at 60 digits, rounded once.
def resonance(kind, a, b):
    with workdps(60):
        pi = mpf(math.pi)
        a, b = mpf(a), mpf(b)
        if kind == "frequency":
            value = 1 / (sqrt(a * b) * (pi * 2))
        else:
            value = 1 / (pi * 4 * pi * a * a * b)
        return float(value)


EXACT_NAGAOKA = [
    ("0.001", "0.0049618467876171733987"), ("0.002", "0.0090411548128336873616"),
    ("0.01", "0.034960245774116152786"), ("0.1", "0.20332351752191326332"),
    ("0.5", "0.52551002425192747597"), ("1", "0.68842260732037668632"),
    ("2", "0.81813575193470316369"), ("10", "0.9588071242037229345"),
    ("100", "0.99576836802797100698"),
]

# l / 2r as the double the test passes (radius 0.5, length q).
CARLSON_NAGAOKA = [
    (1e-300, "4.403255918420834712439268e-298"), (1e-100, "1.471513522903123668057134e-98"),
    (1e-40, "5.919908042478103083108808e-39"), (1e-20, "2.988165646960392373296497e-19"),
    (2.0**-60, "2.345389900760501316961153e-17"),
    (math.nextafter(2.0**-60, 0), "2.345389900760501062700991e-17"),
    (5e15, "0.9999999999999999151173637"), (1e17, "0.9999999999999999957558682"),
]

LC_RESONANCE = [
    ("frequency", 1e-6, 1e-10, 15915494.309189534),
    ("frequency", 1e-3, 1e-10, 503292.12104487035),
    ("frequency", 2.2e-4, 4.7e-7, 15651.640433668283),
    ("capacitance", 7.1e6, 1e-6, 5.024855368098482e-10),
    ("capacitance", 1.0, 1.0, 0.025330295910584444),
    ("inductance", 7.1e6, 1e-10, 5.024855368098481e-06),
    ("inductance", 50.0, 2.2e-3, 0.00460550834737899),
    ("inductance", 1.0e9, 1e-15, 2.5330295910584444e-05),
    ("capacitance", 7.1e6, -1e-6, -5.024855368098482e-10),
    ("capacitance", -7.1e6, 1e-6, 5.024855368098482e-10),
]

# (where the test expects it, what, expected double or text, recomputed value)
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
CASES += [("tests/coil/SolenoidInductanceTest.cpp", f"exact Nagaoka, l/2r = {q}", expected,
           lambda q=q: exact_nagaoka(q)) for q, expected in EXACT_NAGAOKA]
CASES += [("tests/coil/NagaokaCoefficientTest.cpp", f"Nagaoka by Carlson's forms, l/2r = {q!r}", expected,
           lambda q=q: carlson_nagaoka(q)) for q, expected in CARLSON_NAGAOKA]
CASES += [("tests/coil/LCTankTest.cpp", f"{kind} from {a!r}, {b!r}", expected,
           lambda kind=kind, a=a, b=b: resonance(kind, a, b)) for kind, a, b, expected in LC_RESONANCE]


# The inverse calculations of the tool windows and of spirelo-calc, from the
# typed texts to the shown text (tests/support/InverseResults.h).
EPSILON = mpf(2) ** -52  # the double's machine epsilon
UNIT_FACTORS = [0.001, 1e-6, 1e-9]  # mH, μH, nH


def nearly_zero(x):
    return -EPSILON < x < EPSILON


# The field rules: the text as the nearest extended value, times the factor
# in extended, rounded to double; a diameter is halved before it is scaled.
def field(text, factor):
    return dbl(mpf(text.strip()) * mpf(factor))


def radius_field(text):
    return dbl((mpf(text.strip()) * mpf(0.5)) * mpf(0.001))


# The forward models with the winding given as turns or as a pitch (the
# turns are then length / pitch, rounded to double); a radius within ε of 0
# has the coefficient 1.
def inverse_model(shape, size, length, winding, by_pitch):
    size, length, winding = mpf(size), mpf(length), mpf(winding)
    turns = dbl(length / winding) if by_pitch else winding
    if shape == "square":
        return square_coil(size, length, turns)
    if nearly_zero(size):
        area = dbl((PI * size) * size)
        return dbl((((MU0 * turns) * turns) * area) / length)
    return solenoid(size, length, turns)


# The bisection: the bracket refused when its ends' product is positive, a
# product within ε of 0 ends at once; then midpoints until the objective is
# within ε of 0 or the bracket is no wider than ε, absolutely or relative to
# its upper end.
def bisection(function, x1, x2):
    x1, x2 = mpf(x1), mpf(x2)
    f1, f2 = function(x1), function(x2)
    if f1 * f2 > 0:
        raise ValueError("same sign")
    if nearly_zero(dbl(f1 * f2)):
        return x1 if nearly_zero(f1) else x2
    while True:
        mid = dbl((x1 + x2) * mpf(0.5))
        fm = function(mid)
        if not abs(fm) > EPSILON:
            return mid
        width = abs(x1 - x2)
        if not width > EPSILON or not width > abs(x2) * EPSILON:
            return mid
        if fm * f1 < 0:
            x2 = mid
        else:
            x1, f1 = mid, fm


# The solenoid's length search starts at 1 nm, or, where the modulus of so
# short a coil rounds to 1, at a length of 2e-8 diameters.
def shortest_solenoid_length(radius):
    if nearly_zero(radius):
        return mpf(1e-9)
    q = mpf(1e-9) / (TWO * radius)
    if dbl(ONE / sqrt(q * q + ONE)) != 1:
        return mpf(1e-9)
    return dbl((mpf(2e-8) * 2) * abs(radius))


# FloatToStr: 15 significant digits, rounded half up on the 16th digit of the
# exact double, trailing zeros dropped; positional for these magnitudes.
def float_to_str(x):
    from decimal import Decimal

    d = Decimal(float(x))
    sign, d = ("-" if d < 0 else ""), abs(d)
    exponent = d.adjusted()
    digits = list(d.as_tuple().digits) + [0] * 16
    kept = int("".join(map(str, digits[:15]))) + (digits[15] >= 5)
    if kept == 10 ** 15:
        kept, exponent = kept // 10, exponent + 1
    if not -4 <= exponent < 15:
        raise ValueError("scientific notation is not written here")
    text = str(kept).rstrip("0")
    if exponent >= 0:
        whole, fraction = text[: exponent + 1].ljust(exponent + 1, "0"), text[exponent + 1:]
    else:
        whole, fraction = "0", "0" * (-exponent - 1) + text
    return sign + whole + ("." + fraction if fraction else "")


# Each command: the shape, the quantity sought, the bracket, and the factor
# of its result (the diameter shown as twice the radius, in mm).
def inverse_shown(command, inductance, unit, first_name, first, second_name, second):
    shape = "square" if command.startswith("square-") else "solenoid"
    sought = command.removeprefix("square-")
    wanted = field(inductance, UNIT_FACTORS[unit])
    size_of = radius_field if first_name == "diameter" else (lambda text: field(text, 0.001))
    by_pitch = second_name == "pitch" or sought == "pitch"
    winding = field(second, 0.001) if second_name == "pitch" else mpf(int(second))

    def objective(model_at):
        return lambda x: dbl(mpf(model_at(x)) - mpf(wanted))

    if sought in ("turns", "pitch"):
        size, length = size_of(first), field(second, 0.001)
        found = bisection(objective(lambda x: inverse_model(shape, size, length, x, by_pitch)),
                          0 if sought == "turns" else EPSILON, 10000 if sought == "turns" else 100)
    elif sought == "length":
        size = size_of(first)
        lower = shortest_solenoid_length(size) if shape == "solenoid" else EPSILON
        found = bisection(objective(lambda x: inverse_model(shape, size, x, winding, by_pitch)), lower, 100)
    else:
        length = field(first, 0.001)
        lower = 0 if shape == "solenoid" else EPSILON
        found = bisection(objective(lambda x: inverse_model(shape, x, length, winding, by_pitch)), lower, 100)
        if shape == "solenoid":
            found = found * 2
    return float_to_str(dbl(found * (1 if sought == "turns" else 1000)))


def inverse_cases():
    import os
    import re

    header = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "support",
                          "InverseResults.h")
    row = re.compile(r'\{"([\w-]+)", u"([^"]*)", (\d), "(\w+)", u"([^"]*)", "(\w+)", u"([^"]*)", "([^"]*)"\}')
    with open(header, encoding="utf-8") as text:
        for match in row.finditer(text.read()):
            command, inductance, unit, first_name, first, second_name, second, shown = match.groups()
            yield ("tests/support/InverseResults.h",
                   f"{command} {inductance} [{unit}], {first_name} {first}, {second_name} {second}", shown,
                   lambda a=(command, inductance, int(unit), first_name, first, second_name, second):
                   inverse_shown(*a))


CASES += list(inverse_cases())


def main():
    differing = 0
    for where, what, expected, compute in CASES:
        value = compute()
        value = value if isinstance(value, str) else float(value)
        same = value == expected
        differing += not same
        print(f"{'same   ' if same else 'DIFFERS'} {value!r:>26} {expected!r:>26}  {what}  ({where})")
    print(f"{len(CASES) - differing} of {len(CASES)} values reproduced")
    return 1 if differing else 0


if __name__ == "__main__":
    sys.exit(main())

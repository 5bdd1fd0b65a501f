#!/usr/bin/env python3
"""Reference values of the winding model, independent of the program.

Computed with mpmath at 40 digits, by other routes than coil/Winding.cpp:

* Rosa's mutual-inductance correction B as the literal sum over every pair of
  turns of ln(k p / R_k), R_k the geometric mean distance of two strips of
  width p whose centres lie k p apart (the program uses a closed form in
  Barnes' G function instead);
* the skin-effect ratio Re[(kr/2) J0(kr)/J1(kr)], k = (1 - j)/delta, with
  mpmath's Bessel functions of complex argument (the program uses its own
  power series and Hankel's expansion);
* Maxwell's sum over circular filaments (each turn a circle of round wire,
  N mu0 a (ln(8a/rho) - 7/4), plus the exact mutual inductance of every pair
  of circles from complete elliptic integrals), against which the program's
  corrected current sheet is checked;
* copper's skin depth;
* the complete worked example of tests/coil/WindingTest.cpp, with mpmath's
  elliptic integrals for Nagaoka's coefficient, mpmath.barnesg for B at
  fractional turns and mpmath.findroot for the turns.

Run: python3 tools/winding_reference.py [SPIRELO_CALC]   (python3-mpmath)
CTest runs it as the test winding_reference. It checks that the values which
tests/coil/WindingTest.cpp and tests/coil/WindingWireTest.cpp expect are these
references to the digits they are written with and, given the path of a built
spirelo-calc, that `spirelo-calc winding` prints them for a table of coils:
the quantities that do not depend on the AC-resistance and self-capacitance
models (the geometry, both inductances and the correction between them, the
wire's length, its DC resistance and the skin depth). It prints each value
beside its reference and exits with 1 if any differs.
"""
import json
import os
import re
import subprocess
import sys

import mpmath as mp

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from test_values import same_digits, test_source  # noqa: E402

mp.mp.dps = 40
MU0 = 4e-7 * mp.pi


def xlnx2(x):
    return 0 if x == 0 else x * x * mp.log(x)


def rosa_b_by_pairs(n):
    total = mp.mpf(0)
    for k in range(1, n):
        log_gmd = (xlnx2(mp.mpf(k + 1)) + xlnx2(mp.mpf(k - 1)) - 2 * xlnx2(mp.mpf(k))) / 2 - mp.mpf(3) / 2
        total += (n - k) * (mp.log(k) - log_gmd)
    return 2 * total / n


def rosa_b_barnes(n):
    n = mp.mpf(n)
    return 2 / n * (mp.log(mp.barnesg(n + 1)) + mp.mpf(3) / 4 * n * (n - 1) - n * n * mp.log(n) / 2)


def skin_ratio(x):
    z = (1 - 1j) * mp.mpf(x)
    return mp.re(z / 2 * mp.besselj(0, z) / mp.besselj(1, z))


def mutual_of_circles(a, s):
    m = 4 * a * a / (4 * a * a + s * s)
    k = mp.sqrt(m)
    return MU0 * a * ((2 / k - k) * mp.ellipk(m) - 2 / k * mp.ellipe(m))


def filaments(n, a, d, p):
    total = n * MU0 * a * (mp.log(8 * a / (d / 2)) - mp.mpf(7) / 4)
    for k in range(1, n):
        total += 2 * (n - k) * mutual_of_circles(a, k * p)
    return total


def nagaoka(radius, length):
    q = length / (2 * radius)
    m = 1 / (1 + q * q)
    kp2 = q * q / (1 + q * q)
    k = mp.sqrt(m)
    K, E = mp.ellipk(m), mp.ellipe(m)
    return 4 / (3 * mp.pi * mp.sqrt(kp2)) * ((kp2 / m) * (K - E) + E - k)


MEDHURST = [(0.10, 0.96), (0.15, 0.79), (0.20, 0.70), (0.25, 0.64), (0.30, 0.60), (0.35, 0.57),
            (0.40, 0.54), (0.45, 0.52), (0.50, 0.50), (0.60, 0.48), (0.70, 0.47), (0.80, 0.46),
            (0.90, 0.46), (1.0, 0.46), (1.5, 0.47), (2.0, 0.50), (2.5, 0.56), (3.0, 0.61),
            (3.5, 0.67), (4.0, 0.72), (4.5, 0.77), (5.0, 0.81), (6.0, 0.92), (7.0, 1.01),
            (8.0, 1.12), (9.0, 1.22), (10, 1.32), (15, 1.86), (20, 2.36), (25, 2.9), (30, 3.4),
            (40, 4.6), (50, 5.8)]


def medhurst_h(x):
    for (x0, h0), (x1, h1) in zip(MEDHURST, MEDHURST[1:]):
        if x0 <= x <= x1:
            return mp.mpf(h0) + (mp.mpf(h1) - h0) * (x - x0) / (mp.mpf(x1) - x0)
    raise ValueError(x)


def coil(turns, former, bare, overall, pitch, frequency, temperature=20):
    d_sheet = mp.mpf(former) + mp.mpf(overall)
    a = d_sheet / 2
    length = turns * pitch
    l_sheet = MU0 * nagaoka(a, length) * mp.pi * a * a * turns * turns / length
    A = mp.mpf(5) / 4 - mp.log(2 * mp.mpf(pitch) / bare)
    B = rosa_b_barnes(turns)
    l_wire = l_sheet - MU0 * a * turns * (A + B)
    out = dict(turns=turns, D=d_sheet, length=length, l_over_d=length / d_sheet, Ls=l_sheet, A=A, B=B, L=l_wire,
               percent=(l_wire - l_sheet) / l_sheet * 100)
    out["wire"] = turns * mp.sqrt((mp.pi * d_sheet) ** 2 + mp.mpf(pitch) ** 2)
    rho = mp.mpf("1.7241e-8") * (1 + mp.mpf("0.00393") * (temperature - 20))
    out["Rdc"] = rho * out["wire"] / (mp.pi * mp.mpf(bare) ** 2 / 4)
    delta = mp.sqrt(rho / (mp.pi * frequency * MU0))
    out["delta"] = delta
    out["ratio"] = skin_ratio(mp.mpf(bare) / 2 / delta)
    out["Rac"] = out["Rdc"] * out["ratio"]
    out["Q"] = 2 * mp.pi * frequency * l_wire / out["Rac"]
    out["C"] = medhurst_h(out["l_over_d"]) * d_sheet * mp.mpf("1e-10")
    out["SRF"] = 1 / (2 * mp.pi * mp.sqrt(l_wire * out["C"]))
    return out


# A printed number may lie this far, relatively, from its reference:
# spirelo-calc shows 15 significant digits of a double, so the last digit is
# rounded, and a change of method or constant moves a number far more.
PRINTED = mp.mpf("2e-14")
RHO20, ALPHA = mp.mpf("1.7241e-8"), mp.mpf("0.00393")
NUMBER = r"([-+]?[\d.]+(?:e[-+]?\d+)?)"


def test_body(name, test):
    """The text of one TEST of tests/coil/NAME, up to the next."""
    source = test_source("coil/" + name)
    start = source.index(test)
    end = source.find("\nTEST(", start + 1)
    return source[start:end if end > 0 else len(source)]


# The worked example of tests/coil/WindingTest.cpp: 10 uH on a 20 mm former,
# 0.8 mm copper with a typed overall diameter of 0.86 mm, close-wound, 7 MHz.
EXAMPLE = dict(former=0.020, bare=0.8e-3, overall=0.86e-3, pitch=0.86e-3, frequency=7e6)
EXAMPLE_FIELDS = {"length": "length", "lengthToDiameter": "l_over_d", "currentSheetInductance": "Ls",
                  "rosaB": "B", "inductance": "L", "correctionPercent": "percent", "wireLength": "wire",
                  "dcResistance": "Rdc", "skinDepth": "delta"}


def example(turns):
    return coil(mp.mpf(turns), **EXAMPLE)


def held_by_the_tests():
    """(where, what, written value, reference) for each reference the C++ tests hold."""
    rows = []

    def add(where, what, written, reference):
        rows.append((where, what, written, reference))

    body = test_body("WindingTest.cpp", "TEST(RosaCorrection, BIsTheSumOverEveryPairOfTurns)")
    for n, b in re.findall(r"\{(\d+), " + NUMBER + r"\}", body):
        add("WindingTest.cpp", f"B, {n} turns, by pairs", b, rosa_b_by_pairs(int(n)))
    for b in re.findall(r"RosaB\(1e12\), " + NUMBER, body):
        add("WindingTest.cpp", "B for many turns: ln 2pi - 3/2", b, mp.log(2 * mp.pi) - mp.mpf(3) / 2)
    body = test_body("WindingTest.cpp", "TEST(RosaCorrection, BContinuesSmoothlyBetweenWholeTurns)")
    for n, b in re.findall(r"\{([\d.]+), " + NUMBER + r"\}", body):
        add("WindingTest.cpp", f"B, {n} turns, Barnes G", b, rosa_b_barnes(mp.mpf(n)))
    body = test_body("WindingTest.cpp", "TEST(RosaCorrection, AIsTheSelfInductanceOfRoundWireAgainstItsStrip)")
    for a in re.findall(r"RosaA\(1e-3, 1e-3\), " + NUMBER, body):
        add("WindingTest.cpp", "A, pitch equal to the wire", a, mp.mpf(5) / 4 - mp.log(2))
    body = test_body("WindingTest.cpp", "TEST(RosaCorrection, BringsTheCurrentSheetToMaxwellsSumOverCircularFilaments)")
    for n, a, d, p, total in re.findall(r"\{(\d+), ([\d.]+), ([\d.]+), ([\d.]+), " + NUMBER + r"\}", body):
        add("WindingTest.cpp", f"filaments, {n} turns, a {a}, d {d}, p {p} mm", total,
            filaments(int(n), *(mp.mpf(v) / 1000 for v in (a, d, p))))

    body = test_body("WindingTest.cpp", "TEST(WindingDesign, TheWorkedExample)")
    exact = mp.findroot(lambda n: example(n)["L"] - mp.mpf("10e-6"), 27)
    for written in re.findall(r"design\.exactTurns, " + NUMBER, body):
        add("WindingTest.cpp", "worked example: exact turns", written, exact)
    nearest = example(29)
    for field, written in re.findall(r"near\(r\.(\w+), " + NUMBER + r"\)", body):
        if field in EXAMPLE_FIELDS:
            add("WindingTest.cpp", f"worked example, 29 turns: {field}", written, nearest[EXAMPLE_FIELDS[field]])
    for written in re.findall(r"AnalyseWinding\(input\)\.inductance, " + NUMBER, body):
        add("WindingTest.cpp", "worked example, 28 turns: inductance", written, example(28)["L"])

    body = test_body("WindingWireTest.cpp", "TEST(Copper, ResistivityIsTheAnnealedStandardsAndSkinDepthFollows)")
    for temperature, frequency, written in re.findall(
            r"SkinDepth\(CopperResistivity\((\d+)\), (\de\d)\), " + NUMBER, body):
        rho = RHO20 * (1 + ALPHA * (int(temperature) - 20))
        add("WindingWireTest.cpp", f"skin depth, {frequency} Hz, {temperature} degC", written,
            mp.sqrt(rho / (mp.pi * mp.mpf(frequency) * MU0)))
    body = test_body("WindingWireTest.cpp", "TEST(SkinEffect, RatioAgreesWithBesselFunctionsOfComplexArgument)")
    for x, ratio in re.findall(r"\{([\d.]+), " + NUMBER + r"\}", body):
        add("WindingWireTest.cpp", f"skin-effect ratio, r / delta {x}", ratio, skin_ratio(mp.mpf(x)))
    return rows


# The tables spirelo-calc computes: each a list of options, every value of a
# list combined with every other. Every coil's length to diameter lies in
# Medhurst's table, for which coil() is written.
TABLES = [
    # The worked example, designed for 10 uH: 29 turns.
    ["--former", "20", "--wire", "0.8", "--wire-outer", "0.86", "--inductance", "10", "--frequency", "7"],
    ["--former", "5,20", "--wire", "0.3,awg24,1.5", "--enamel", "none", "--turns", "10,27.5,60",
     "--pitch", "0,2", "--frequency", "0.1,7,30", "--temperature", "20,75"],
    ["--former", "100", "--wire", "1", "--wire-outer", "1.1", "--turns", "100,250", "--pitch", "0,1.5",
     "--frequency", "0.05", "--temperature", "-40,20,150"],
    # The coils of Maxwell's sum over circular filaments above.
    ["--former", "19.5", "--wire", "0.5", "--enamel", "none", "--turns", "10", "--pitch", "1", "--frequency", "1"],
    ["--former", "19.2", "--wire", "0.8", "--enamel", "none", "--turns", "20", "--pitch", "1", "--frequency", "1"],
    ["--former", "19", "--wire", "1", "--enamel", "none", "--turns", "5,3", "--pitch", "2,1.5", "--frequency", "1"],
    ["--former", "9.7", "--wire", "0.3", "--enamel", "none", "--turns", "40", "--pitch", "0.4", "--frequency", "1"],
]
# Each compared column: its factor from the SI unit of coil()'s quantity.
COLUMNS = {"mean_diameter_mm": ("D", 1000), "length_mm": ("length", 1000), "turns": ("turns", 1),
           "inductance_sheet_uH": ("Ls", 10**6), "inductance_uH": ("L", 10**6),
           "rosa_correction_percent": ("percent", 1), "wire_length_m": ("wire", 1),
           "dc_resistance_ohm": ("Rdc", 1), "skin_depth_mm": ("delta", 1000)}


def millimetres(text):
    return mp.mpf(text) / 1000


def bare_diameter(text):
    if text.lower().startswith("awg"):
        return mp.mpf("0.127e-3") * mp.mpf(92) ** ((36 - mp.mpf(int(text[3:]))) / 39)
    return millimetres(text)


def printed_by_the_program(program):
    """(where, what, printed value, reference) for each compared number of each row."""
    rows = []
    for options in TABLES:
        run = subprocess.run([program, "winding", *options, "--frequency-unit", "MHz", "--format", "json"],
                             capture_output=True, text=True, check=True)
        for row in json.loads(run.stdout, parse_float=str, parse_int=str):
            # given_former_mm, given_wire-outer_mm, ...: the options as typed.
            given = {key.removeprefix("given_").split("_")[0]: value
                     for key, value in row.items() if key.startswith("given_")}
            name = "winding " + " ".join(f"--{key} {value}" for key, value in given.items())
            if row["ok"] is not True:
                rows.append(("spirelo-calc", name + ": failed", str(row.get("error")), None))
                continue
            bare = bare_diameter(given["wire"])
            overall = millimetres(given["wire-outer"]) if "wire-outer" in given else bare
            pitch = millimetres(given.get("pitch", "0")) or overall
            frequency = mp.mpf(given["frequency"]) * 10**6
            temperature = mp.mpf(given.get("temperature", "20"))
            turns = mp.mpf(row["turns"])
            reference = coil(turns, millimetres(given["former"]), bare, overall, pitch, frequency, temperature)
            for column, (quantity, factor) in COLUMNS.items():
                rows.append(("spirelo-calc", f"{name}: {column}", row[column], reference[quantity] * factor))
            if "inductance" in given:
                exact = mp.findroot(lambda n: coil(n, millimetres(given["former"]), bare, overall, pitch, frequency,
                                                   temperature)["L"] - mp.mpf(given["inductance"]) / 10**6, turns)
                rows.append(("spirelo-calc", f"{name}: the whole turns nearest {mp.nstr(exact, 8)}", row["turns"],
                             mp.nint(exact)))
                if "turns_real" in row:
                    rows.append(("spirelo-calc", f"{name}: turns_real", row["turns_real"], exact))
    return rows


def main():
    program = sys.argv[1] if len(sys.argv) > 1 else None
    held = held_by_the_tests()
    differing = 0
    for where, what, written, reference in held:
        same = same_digits(written, reference)
        differing += not same
        print(f"{'same   ' if same else 'DIFFERS'} {written:>24} {mp.nstr(reference, 20):>26}  {what}  ({where})")
    print(f"{len(held) - differing} of {len(held)} values of the tests reproduced")
    if not held:
        print("no reference values found in the tests")
        return 1
    # The two routes to B agree where both apply.
    for n in [2, 3, 10, 20, 100]:
        if abs(rosa_b_by_pairs(n) - rosa_b_barnes(n)) > mp.mpf(10) ** -30:
            print(f"DIFFERS B by pairs and by Barnes G, {n} turns")
            differing += 1
    if program:
        printed = printed_by_the_program(program)
        wrong = 0
        for where, what, text, reference in printed:
            same = reference is not None and abs(mp.mpf(text) - reference) <= PRINTED * abs(reference)
            wrong += not same
            if not same:
                print(f"DIFFERS {text:>24} {mp.nstr(reference, 20) if reference is not None else '':>26}  {what}")
        print(f"spirelo-calc prints {len(printed) - wrong} of {len(printed)} numbers within "
              f"{mp.nstr(PRINTED, 1)} of their references")
        differing += wrong
    return 1 if differing else 0


if __name__ == "__main__":
    sys.exit(main())

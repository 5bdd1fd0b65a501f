#!/usr/bin/env python3
"""How far the windows' solenoid inductance lies from the exact one, over a stated set of coils.

The set: diameters 1, 2, 5, 10, 20, 50 and 100 mm, turns 1, 10 and 100, and
the lengths that give each ratio of length to diameter in the README's
accuracy table. The dimensions are read as spirelo-calc reads its millimetre
options (the decimal text in the extended format, times 0.001, rounded to
double; the diameter halved first).

The windows' inductance is recomputed to the last bit by
tools/reference_values.py (mpmath at the extended format's 64 bits, Simpson's
rule with 100 panels, rounding where the program rounds). The exact one is
the current-sheet inductance K_N * mu0 * N^2 * pi r^2 / l with mu0 = 4 pi
10^-7 H/m, pi exact and K_N from mpmath's complete elliptic integrals at 50
digits, for the same doubles r and l. For each ratio the script prints the
smallest and the largest relative difference (windows - exact) / exact in per
cent, and for how many coils the 15 significant digits that spirelo-calc
shows in uH differ from the exact inductance rounded half up to 15 digits.

Run: python3 tools/accuracy_table.py [SPIRELO_CALC]   (Debian package python3-mpmath)
CTest runs it as the test accuracy_table. It checks the README's table against
what it recomputes: each figure to the digits the README writes it with, each
count, and "by one unit in the last digit" where the README says so. Given the
path of a built spirelo-calc, it also checks that the program shows the
recomputed windows' digits for every coil of the set and, with --exact, the
exact inductance to within a unit of its 15th digit. It exits with 1 if
anything differs.
"""

import csv
import os
import subprocess
import sys
from decimal import ROUND_HALF_UP, Decimal

import mpmath
from mpmath import mpf, workdps, workprec

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import reference_values as windows  # noqa: E402  (sets mpmath to 64 bits)
from test_values import same_digits  # noqa: E402

DIAMETERS = ["1", "2", "5", "10", "20", "50", "100"]
TURNS = [1, 10, 100]
MICROHENRY = mpf(1e6)  # the display factor of the uH entry, a double


def millimetres(text, half=False):
    """The double that spirelo-calc reads from a millimetre option."""
    value = mpf(text)  # the decimal text, rounded to 64 bits
    if half:
        value = value * mpf(0.5)
    return float(windows.dbl(value * mpf(0.001)))


def exact_inductance(radius, length, turns):
    with workdps(50):
        r, l = mpf(radius), mpf(length)
        q = l / (2 * r)
        m = 1 / (1 + q * q)
        kp2 = q * q / (1 + q * q)
        k = mpmath.sqrt(m)
        K, E = mpmath.ellipk(m), mpmath.ellipe(m)
        nagaoka = 4 / (3 * mpmath.pi * mpmath.sqrt(kp2)) * ((kp2 / m) * (K - E) + E - k)
        return nagaoka * 4 * mpmath.pi * mpf(10) ** -7 * turns * turns * mpmath.pi * r * r / l


def fifteen_digits(value):
    """value rounded half up to 15 significant digits, as a Decimal."""
    d = Decimal(value)
    return d.quantize(Decimal(1).scaleb(d.adjusted() - 14), rounding=ROUND_HALF_UP)


def shown(inductance):
    """The 15 digits spirelo-calc shows for a windows' inductance in henries."""
    micro = float(windows.dbl(mpf(inductance) * MICROHENRY))
    return fifteen_digits(micro)


def program_texts(program, diameter, ratios, exact=False):
    """What spirelo-calc shows for one diameter, every ratio and turns, in table order."""
    lengths = ",".join(str(Decimal(ratio) * Decimal(diameter)) for ratio in ratios)
    run = subprocess.run([program, "solenoid", "--diameter", diameter, "--length", lengths, "--turns",
                          ",".join(map(str, TURNS))] + (["--exact"] if exact else []),
                         capture_output=True, text=True, check=True)
    rows = list(csv.DictReader(run.stdout.splitlines()))
    return iter(Decimal(row["inductance_uH"]) for row in rows)


README = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "README.md")
SUPERSCRIPTS = str.maketrans("⁰¹²³⁴⁵⁶⁷⁸⁹⁻", "0123456789-")


def readme_number(text):
    """'−1.83 × 10⁻⁴' as the decimal text '-1.83e-4'."""
    text = text.strip().replace("−", "-").replace(" ", "")
    mantissa, _, power = text.partition("×10")
    return mantissa + ("e" + power.translate(SUPERSCRIPTS) if power else "")


def readme_table():
    """The README's rows: (ratio, [figures as decimal texts], count text)."""
    with open(README, encoding="utf-8") as text:
        readme = text.read()
    table = readme.split("| length / diameter |", 1)[1].split("\n\n", 1)[0]
    rows = []
    for line in table.splitlines()[2:]:
        ratio, figures, count = (cell.strip() for cell in line.strip().strip("|").split("|"))
        rows.append((ratio, [readme_number(figure.rstrip(" %")) for figure in figures.split(" to ")], count))
    return rows


def checks_count(claim, differing, units, coils):
    """Whether the README's count ('all 21', 'none', '15', '6 (by one unit in the last digit)') holds."""
    number = claim.split(" (")[0]
    said = {"none": 0}.get(number, coils if number == f"all {coils}" else int(number) if number.isdigit() else -1)
    if "(by one unit in the last digit)" in claim and set(units) != {1}:
        return False
    return said == differing


def main():
    program = sys.argv[1] if len(sys.argv) > 1 else None
    table = readme_table()
    ratios = [ratio for ratio, _, _ in table]
    coils = len(DIAMETERS) * len(TURNS)
    texts = {diameter: program_texts(program, diameter, ratios) for diameter in DIAMETERS} if program else {}
    exact_texts = ({diameter: program_texts(program, diameter, ratios, exact=True) for diameter in DIAMETERS}
                   if program else {})
    program_differs = 0
    readme_differs = 0
    print(f"{coils} coils per ratio: diameters {', '.join(DIAMETERS)} mm, turns {', '.join(map(str, TURNS))}")
    print(f"{'l/d':>6} {'smallest %':>12} {'largest %':>12} {'15 digits differ':>17}  README")
    for ratio, figures, count in table:
        differences = []
        differing = 0
        units = []
        for diameter in DIAMETERS:
            radius = millimetres(diameter, half=True)
            length = millimetres(str(Decimal(ratio) * Decimal(diameter)))
            for turns in TURNS:
                value = float(windows.solenoid(radius, length, turns))
                exact = exact_inductance(radius, length, turns)
                with workdps(50):
                    differences.append((mpf(value) - exact) / exact * 100)
                    exact_shown = fifteen_digits(mpmath.nstr(exact * 10**6, 40, min_fixed=-1, max_fixed=-1))
                if program and next(texts[diameter]) != shown(value):
                    program_differs += 1
                    print(f"spirelo-calc differs for d {diameter} mm, l/d {ratio}, N {turns}")
                if program and abs(next(exact_texts[diameter]) - exact_shown) > exact_shown.scaleb(-14).copy_abs():
                    program_differs += 1
                    print(f"spirelo-calc --exact differs for d {diameter} mm, l/d {ratio}, N {turns}")
                if shown(value) != exact_shown:
                    differing += 1
                    units.append(abs(shown(value) - exact_shown) / Decimal(1).scaleb(exact_shown.adjusted() - 14))
        smallest, largest = min(differences), max(differences)
        agrees = (all(same_digits(figure, value) for figure, value in zip(figures, [smallest, largest]))
                  if len(figures) == 2 else
                  len(figures) == 1 and same_digits(figures[0], smallest) and same_digits(figures[0], largest))
        agrees = agrees and checks_count(count, differing, units, coils)
        readme_differs += not agrees
        print(f"{ratio:>6} {mpmath.nstr(smallest, 3):>12} {mpmath.nstr(largest, 3):>12} "
              f"{differing:>9} of {coils}  {'agrees' if agrees else 'DIFFERS: ' + ' to '.join(figures) + ', ' + count}")
    print(f"the README's table: {len(table) - readme_differs} of {len(table)} rows as recomputed")
    if program:
        print(f"spirelo-calc shows the recomputed digits for "
              f"{2 * len(table) * coils - program_differs} of {2 * len(table) * coils} inductances "
              f"(windows and --exact)")
    return 1 if program_differs or readme_differs or not table else 0


if __name__ == "__main__":
    sys.exit(main())

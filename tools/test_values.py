"""What the reference scripts of tools/ share: the C++ tests' text, and
whether a value written there is a reference to the digits it is written with."""

import os
import re

import mpmath

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")


def test_source(path):
    """The text of a file under tests/, e.g. "coil/WindingTest.cpp"."""
    with open(os.path.join(ROOT, "tests", path), encoding="utf-8") as text:
        return text.read()


def same_digits(written, reference):
    """Whether the reference, rounded to as many significant digits as the
    decimal text written has, reads the same; a written 0 only for 0."""
    mantissa = re.sub(r"[eE].*", "", written).lstrip("+-").replace(".", "").lstrip("0")
    with mpmath.workdps(60):
        if not mantissa:
            return mpmath.mpf(reference) == 0
        return mpmath.mpf(mpmath.nstr(reference, len(mantissa))) == mpmath.mpf(written)

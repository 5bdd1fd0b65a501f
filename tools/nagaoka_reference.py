#!/usr/bin/env python3
"""Reference Nagaoka coefficients, independent of the program and of Boost.

K_N = 4 / (3 pi k') ((k'^2 / k^2) (K(k) - E(k)) + E(k) - k), with
k^2 = 1 / (1 + q^2) and q = l / 2r, evaluated with mpmath's complete elliptic
integrals (ellipk, ellipe take the parameter m = k^2) at 50 digits and the
exact pi. The printed values are those in tests/coil/SolenoidInductanceTest.cpp;
run with python3 and mpmath (python3-mpmath).
"""
import mpmath

mpmath.mp.dps = 50

RATIOS = ["0.001", "0.002", "0.01", "0.1", "0.5", "1", "2", "10", "100"]


def nagaoka(q):
    q = mpmath.mpf(q)
    m = 1 / (1 + q * q)
    kp2 = q * q / (1 + q * q)
    k = mpmath.sqrt(m)
    K, E = mpmath.ellipk(m), mpmath.ellipe(m)
    return 4 / (3 * mpmath.pi * mpmath.sqrt(kp2)) * ((kp2 / m) * (K - E) + E - k)


for q in RATIOS:
    print(f"{q:>6} {mpmath.nstr(nagaoka(q), 20)}")

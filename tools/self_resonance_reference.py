#!/usr/bin/env python3
"""Reference values of Knight's self-capacitance and free-coil self-resonance.

Computed with mpmath at 40 digits, independently of coil/SelfResonance.cpp:

* I0(x)K0(x) and I1(x)K1(x) with mpmath's modified Bessel functions, whose
  arbitrary exponent range needs no asymptotic expansion (the program
  switches to one from x = 100);
* Knight's velocity factor with Nagaoka's coefficient from mpmath's complete
  elliptic integrals and the fixed point VF = arctan(b/VF)/a by
  mpmath.findroot (the program uses its own safeguarded Newton iteration);
* Knight's self-capacitance, with the pitch angle.

Run with python3 and mpmath (python3-mpmath); the printed values are those in
tests/coil/SelfResonanceTest.cpp.
"""
import mpmath as mp

mp.mp.dps = 40
EPS0 = mp.mpf("8.854187817e-12")
C = mp.mpf(299792458)
Z0_OVER_2PI = mp.mpf("59.9584916")


def nagaoka(radius, length):
    q = length / (2 * radius)
    k2 = 1 / (1 + q * q)
    kp2 = q * q / (1 + q * q)
    k = mp.sqrt(k2)
    big_k, big_e = mp.ellipk(k2), mp.ellipe(k2)
    return 4 / (3 * mp.pi * mp.sqrt(kp2)) * ((kp2 / k2) * (big_k - big_e) + big_e - k)


def products(x):
    return (mp.besseli(0, x) * mp.besselk(0, x), mp.besseli(1, x) * mp.besselk(1, x))


def velocity_factor(length, diameter, k_l, e_i, e_x=1):
    lam = length / diameter
    x = mp.pi / (2 * lam) + mp.mpf("0.117") * mp.exp(-22 * mp.exp(-mp.mpf("0.75") * lam))
    e_rad = mp.mpf(e_x) / 2 * (1 + k_l + mp.mpf(e_i) / e_x * (1 - k_l))
    vf0 = 1 / mp.sqrt(e_rad)
    i0k0, i1k1 = products(x)
    vf_h = vf0 * mp.sqrt(i0k0 / i1k1)
    c_ff = 2 * EPS0 * e_rad / (1 + mp.log(1 + lam))
    c_af = EPS0 * (e_i + e_x) / mp.acosh(mp.mpf("1.015") + lam * lam)
    r0 = vf0 * Z0_OVER_2PI * mp.sqrt(2 * i0k0 * i1k1)
    b = lam / (mp.pi * C * (c_ff + c_af) * r0)
    a = mp.pi / (2 * vf_h)
    # a·V − arctan(b/V) rises from −π/2 to +∞: bisect, then polish.
    root = mp.findroot(lambda v: a * v - mp.atan(b / v), (mp.mpf(0) + mp.mpf(10) ** -30, vf_h),
                       solver="anderson")
    return mp.findroot(lambda v: a * v - mp.atan(b / v), root)


def capacitance(length, diameter, pitch, e_i, e_x=1):
    u = diameter / length
    k_c = mp.mpf("0.717439") * u + mp.mpf("0.933048") * u ** mp.mpf("1.5") + mp.mpf("0.106") * u * u
    tan_psi = pitch / (mp.pi * diameter)
    return 4 * EPS0 * e_x * length / mp.pi * (1 + k_c * (1 + mp.mpf(e_i) / e_x) / 2) * (1 + tan_psi ** 2)


def main():
    print("Bessel products: x, I0K0, I1K1")
    for x in ["0.117", "0.5", "1", "10", "99.5", "100", "250", "700", "1571"]:
        i0k0, i1k1 = products(mp.mpf(x))
        print(f"  {{{x}, {mp.nstr(i0k0, 17)}, {mp.nstr(i1k1, 17)}}},")

    print("Velocity factor: l/D, eps_i, VF (D = 20 mm)")
    diameter = mp.mpf("0.02")
    for lam in ["0.001", "0.01", "0.1", "1", "4", "10", "100", "1000"]:
        for e_i in ["1", "2.25", "10"]:
            length = mp.mpf(lam) * diameter
            k_l = nagaoka(diameter / 2, length)
            vf = velocity_factor(length, diameter, k_l, mp.mpf(e_i))
            print(f"  {{{lam}, {e_i}, {mp.nstr(vf, 17)}}},")

    print("Capacitance: l mm, D mm, p mm, eps_i, eps_x, C F")
    for l, d, p, e_i, e_x in [("20", "20", "1", "1", "1"), ("20", "20", "1", "2.25", "1"),
                              ("200", "50", "2", "1", "1"), ("24", "30", "3", "2.5", "1"),
                              ("10", "40", "10", "2.1", "1.5")]:
        c = capacitance(mp.mpf(l) / 1000, mp.mpf(d) / 1000, mp.mpf(p) / 1000, mp.mpf(e_i), mp.mpf(e_x))
        print(f"  {{{l}, {d}, {p}, {e_i}, {e_x}, {mp.nstr(c, 17)}}},")


if __name__ == "__main__":
    main()

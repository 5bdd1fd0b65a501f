#pragma once
// The yardstick of the engine benchmarks: the windows' solenoid model and its
// turns search written the plain way, in long double, with the same roundings
// to double and the same order of operations, so that it gives the same
// numbers to the last bit. Simpson's rule samples each integrand with the
// library's sine at every point, K and E are integrated one after the other,
// and there are no fault checks. Built with the same flags as the program.

#include <cmath>

namespace plain {

inline constexpr long double Pi = 3.141592653589793;

// Composite Simpson's rule over [from, to] with n subintervals; the integrand
// takes the point in double and returns its value rounded to double.
template <typename Integrand>
double Simpson(Integrand f, double from, double to, int n)
{
    const double h = static_cast<double>((static_cast<long double>(to) - from) / n);
    const long double w = static_cast<long double>(h) * 0.3333333333333333;
    double previous = f(from);
    double sum = 0.0;
    for (int j = 1; j + 1 <= n; j += 2) {
        const double middle = f(static_cast<double>(static_cast<long double>(j) * h + from));
        const double next = f(static_cast<double>(static_cast<long double>(j + 1) * h + from));
        sum =
            static_cast<double>((4 * static_cast<long double>(middle) + previous + next) * w + sum);
        previous = next;
    }
    return sum;
}

inline double NagaokaCoefficient(double radius, double length)
{
    if (std::fabs(radius) < 2.220446049250313e-16) return 1;
    const long double q = static_cast<long double>(length) / (2 * static_cast<long double>(radius));
    const double k = static_cast<double>(1 / sqrtl(q * q + 1));
    const double halfPi = static_cast<double>(Pi * 0.5);
    auto root = [k](double theta) {
        const long double s = sinl(theta) * static_cast<long double>(k);
        return sqrtl(1 - s * s);
    };
    const double K = Simpson([&root](double theta) { return static_cast<double>(1 / root(theta)); },
                             0.0, halfPi, 100);
    const double E = Simpson([&root](double theta) { return static_cast<double>(root(theta)); },
                             0.0, halfPi, 100);

    const long double ek = k;
    const long double A = 4 / (sqrtl(1 - ek * ek) * (Pi * 3));
    const long double B = ((1 - ek * ek) / (ek * ek)) * K;
    const long double C = ((1 - (2 * ek) * ek) / (ek * ek)) * E;
    return static_cast<double>(A * ((B - C) - ek));
}

// L = K_N · μ0 · N² · π r² / l in henries, for metres.
inline double Inductance(double radius, double length, double turns)
{
    const double mu0 = static_cast<double>((Pi * 4) * 1e-7);
    const double area = static_cast<double>((Pi * radius) * radius);
    const double coefficient = NagaokaCoefficient(radius, length);
    return static_cast<double>(
        ((((static_cast<long double>(coefficient) * mu0) * turns) * turns) * area) / length);
}

// The turns that give the wanted inductance, by halving [0, 10000] until the
// difference or the bracket is within double's epsilon.
inline double Turns(double wanted, double radius, double length)
{
    constexpr double epsilon = 2.220446049250313e-16;
    auto f = [=](double turns) {
        return static_cast<double>(static_cast<long double>(Inductance(radius, length, turns)) -
                                   wanted);
    };
    double x1 = 0;
    double x2 = 10000;
    double f1 = f(x1);
    const double f2 = f(x2);
    if (static_cast<long double>(f1) * f2 > 0) return NAN;
    const double endProduct = static_cast<double>(static_cast<long double>(f1) * f2);
    if (-epsilon < endProduct && endProduct < epsilon)
        return (-epsilon < f1 && f1 < epsilon) ? x1 : x2;
    for (;;) {
        const double mid = static_cast<double>((static_cast<long double>(x1) + x2) * 0.5);
        const double fm = f(mid);
        if (!(fabsl(fm) > epsilon)) return mid;
        const long double width = fabsl(static_cast<long double>(x1) - x2);
        if (!(width > epsilon)) return mid;
        if (!(width > fabsl(x2) * epsilon)) return mid;
        if (static_cast<long double>(fm) * f1 < 0) {
            x2 = mid;
        } else {
            x1 = mid;
            f1 = fm;
        }
    }
}

}  // namespace plain

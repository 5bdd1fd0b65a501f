#pragma once
// Complete elliptic integrals of the first and second kind, always integrated
// numerically by Simpson's rule over [0, π/2]; the kinds supply only the
// integrand.

#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "FloatingPoint.h"
#include "KaBase.h"
#include "KaSimpsonsRule.h"

// Upper end of the integrals: π × 0.5 formed in extended precision and
// rounded to double.
inline double HalfPi() { return (Extended(Pi) * Extended(0.5)).ToDouble(); }

// The number of subintervals the solenoid model integrates with, for which the
// sines of the sampled angles are kept.
inline constexpr int TabulatedSubintervals = 100;

// sin θ_j of every angle θ_j at which [0, π/2] is sampled with
// TabulatedSubintervals subintervals, by the library's extended sine. The
// angles are the same for every modulus, so their sines are taken once per
// program; the rule itself hands out the angles, exactly as it samples them.
inline const std::array<long double, TabulatedSubintervals + 1>& TabulatedSines()
{
    static const auto sines = [] {
        std::array<long double, TabulatedSubintervals + 1> table{};
        TKaSimpsonsRule<double> rule;
        rule.SetSamples(
            [&table](int j, double theta) {
                table[static_cast<std::size_t>(j)] = Sin(theta).Value();
                return 0.0;
            },
            0.0, HalfPi(), TabulatedSubintervals);
        return table;
    }();
    return sines;
}

template <typename T>
struct EllipticIntegralPair {
    T K;  // first kind
    T E;  // second kind
};

template <typename T>
class TKaCompleteEllipticIntegral {
public:
    TKaCompleteEllipticIntegral() = default;

    // The integrand at θ (radians) for the stored modulus, rounded to double
    // as the integrator stores it.
    virtual T Integratee(T theta) { return OfRoot(RootOf(Sin(Extended(theta)))).ToDouble(); }

    virtual ~TKaCompleteEllipticIntegral() = default;

    // Integrates the kind's integrand of the modulus with n Simpson subintervals.
    virtual T Calculate(T modulus, int n)
    {
        return Integrate(modulus, n,
                         [this, n](int j, double theta) { return RootAt(n, j, theta); });
    }

    // K(k) and E(k), each the value its kind's Calculate gives, from one pass
    // over the angles: both integrands are formed from the same root
    // √(1 − (sin θ × k)²), so it is taken once per angle.
    static EllipticIntegralPair<T> CalculateBothKinds(T modulus, int n);

protected:
    // The kind's integrand as a function of r = √(1 − (sin θ × k)²), in
    // extended precision.
    virtual Extended OfRoot(Extended root) const = 0;

    // The product is squared, not k² times sin²θ.
    Extended RootOf(Extended sine) const
    {
        const Extended q = sine * Extended(k);
        const Extended p = q * q;
        return Sqrt(Extended(1) - p);
    }

    T k = 0;

private:
    // CalculateBothKinds with every operation checked as it is made.
    [[gnu::noinline]] static EllipticIntegralPair<T> CalculateBothKindsChecked(T modulus, int n);

    // CalculateBothKinds for the tabulated count in plain long double: the
    // same operations in the same order, with no test of each result; false
    // when K or E comes out infinite or NaN, which every fault the checked
    // pass would raise leads to (and which can also come about quietly).
    static bool CalculateBothKindsUnchecked(T modulus, EllipticIntegralPair<T>& result);

    // The root at θ_j, the j-th of the angles that n subintervals sample; its
    // sine comes from the table when n is the tabulated count.
    Extended RootAt(int n, int j, double theta) const
    {
        if (n == TabulatedSubintervals)
            return RootOf(TabulatedSines()[static_cast<std::size_t>(j)]);
        return RootOf(Sin(Extended(theta)));
    }

    // Stores k and sums the integrand over [0, π/2], rootAt(j, θ_j) giving the
    // root at the j-th sampled angle.
    template <typename RootOfIndex>
    T Integrate(T modulus, int n, RootOfIndex&& rootAt)
    {
        k = modulus;
        TKaSimpsonsRule<T> rule;
        rule.SetSamples(
            [this, &rootAt](int j, double theta) { return OfRoot(rootAt(j, theta)).ToDouble(); },
            0.0, HalfPi(), n);
        return rule.Calculate();
    }
};

template <typename T>
class TKaCompleteEllipticIntegral_FirstKind final : public TKaCompleteEllipticIntegral<T> {
public:
    TKaCompleteEllipticIntegral_FirstKind() = default;
    ~TKaCompleteEllipticIntegral_FirstKind() override = default;

protected:
    // At k = 1 the last sample lies where the sine is exactly 1: the root is 0
    // and the division faults.
    Extended OfRoot(Extended root) const override { return Extended(1) / root; }
};

template <typename T>
class TKaCompleteEllipticIntegral_SecondKind final : public TKaCompleteEllipticIntegral<T> {
public:
    TKaCompleteEllipticIntegral_SecondKind() = default;
    ~TKaCompleteEllipticIntegral_SecondKind() override = default;

protected:
    Extended OfRoot(Extended root) const override { return root; }
};

template <typename T>
EllipticIntegralPair<T> TKaCompleteEllipticIntegral<T>::CalculateBothKinds(T modulus, int n)
{
    // Every operation of the pass is an addition, a multiplication, a
    // division, a square root or a rounding to double, each of which carries
    // an infinity or a NaN on to K or E; so a pass whose K and E are both
    // finite met no fault, and only the others are made again with each step
    // checked, to raise the fault the step raises or to give the same
    // non-finite values.
    if (n == TabulatedSubintervals) {
        EllipticIntegralPair<T> result;
        if (CalculateBothKindsUnchecked(modulus, result)) return result;
    }
    return CalculateBothKindsChecked(modulus, n);
}

template <typename T>
bool TKaCompleteEllipticIntegral<T>::CalculateBothKindsUnchecked(T modulus,
                                                                 EllipticIntegralPair<T>& result)
{
    constexpr int n = TabulatedSubintervals;
    const auto& sines = TabulatedSines();
    const long double k = modulus;

    // The samples of both kinds at every angle, rounded to double as the rule
    // stores them: 1 / r and r for r = √(1 − (sin θ_j × k)²).
    double first[n + 1];
    double second[n + 1];
    for (std::size_t j = 0; j <= std::size_t(n); ++j) {
        const long double q = sines[j] * k;
        const long double root = sqrtl(1.0L - q * q);
        first[j] = static_cast<double>(1.0L / root);
        second[j] = static_cast<double>(root);
    }

    // Simpson's sums of the two kinds side by side, each as the rule forms it.
    const double h = TKaSimpsonsRule<T>::Step(0.0, HalfPi(), n);
    const long double w = TKaSimpsonsRule<T>::PanelWeight(h).Value();
    double K = 0.0;
    double E = 0.0;
    for (std::size_t i = 1; i < std::size_t(n); i += 2) {
        const long double tK = ((4.0L * first[i]) + first[i - 1]) + first[i + 1];
        const long double tE = ((4.0L * second[i]) + second[i - 1]) + second[i + 1];
        K = static_cast<double>((tK * w) + K);
        E = static_cast<double>((tE * w) + E);
    }
    result = {K, E};
    return std::isfinite(K) && std::isfinite(E);
}

template <typename T>
EllipticIntegralPair<T> TKaCompleteEllipticIntegral<T>::CalculateBothKindsChecked(T modulus, int n)
{
    // The first kind keeps the roots it takes, in the order it takes them, and
    // the second kind reads them back by index. A fault of the first kind ends
    // the pass before the second begins, as it would end the first Calculate.
    std::vector<long double> roots;
    if (n > 0) roots.reserve(static_cast<std::size_t>(n) + 1);
    TKaCompleteEllipticIntegral_FirstKind<T> first;
    const T K = first.Integrate(modulus, n, [&first, &roots, n](int j, double theta) {
        const Extended root = first.RootAt(n, j, theta);
        roots.push_back(root.Value());
        return root;
    });

    TKaCompleteEllipticIntegral_SecondKind<T> second;
    const T E = second.Integrate(modulus, n, [&roots](int j, double) {
        return Extended(roots[static_cast<std::size_t>(j)]);
    });
    return {K, E};
}

#pragma once
// Complete elliptic integrals of the first and second kind, always integrated
// numerically by Simpson's rule over [0, π/2]; the kinds supply only the
// integrand.

#include <boost/bind/bind.hpp>
#include <boost/function.hpp>

#include "FloatingPoint.h"
#include "KaBase.h"
#include "KaSimpsonsRule.h"

template <typename T>
class TKaCompleteEllipticIntegral {
public:
    TKaCompleteEllipticIntegral() = default;

    // The integrand at θ (radians) for the stored modulus.
    virtual T Integratee(T theta) = 0;

    virtual ~TKaCompleteEllipticIntegral() = default;

    // Integrates the kind's integrand of the modulus with n Simpson subintervals.
    virtual T Calculate(T modulus, int n)
    {
        this->k = modulus;
        const double upper = (Extended(KaPi) * Extended(0.5)).ToDouble();

        TKaSimpsonsRule<T> rule;
        const boost::function1<double, double> integratee =
            boost::bind(&TKaCompleteEllipticIntegral::Integratee, this, boost::placeholders::_1);
        rule.SetIntegratee(integratee, 0.0, upper, n);
        return rule.Calculate();
    }

protected:
    // √(1 − (sin θ × k)²): the product is squared, not k² times sin²θ.
    Extended Root(T theta) const
    {
        const Extended q = Sin(Extended(theta)) * Extended(k);
        const Extended p = q * q;
        return Sqrt(Extended(1) - p);
    }

    T k = 0;
};

template <typename T>
class TKaCompleteEllipticIntegral_FirstKind : public TKaCompleteEllipticIntegral<T> {
public:
    TKaCompleteEllipticIntegral_FirstKind() = default;

    // At k = 1 the last sample lies where the sine is exactly 1: the root is 0
    // and the division faults.
    T Integratee(T theta) override { return (Extended(1) / this->Root(theta)).ToDouble(); }

    ~TKaCompleteEllipticIntegral_FirstKind() override = default;
};

template <typename T>
class TKaCompleteEllipticIntegral_SecondKind : public TKaCompleteEllipticIntegral<T> {
public:
    TKaCompleteEllipticIntegral_SecondKind() = default;

    T Integratee(T theta) override { return this->Root(theta).ToDouble(); }

    ~TKaCompleteEllipticIntegral_SecondKind() override = default;
};

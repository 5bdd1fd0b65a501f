#pragma once
// Composite Simpson's rule over a closed interval with an even number of
// subintervals. Sampling and summing are separate steps: SetIntegratee calls
// the integrand at every point and keeps only the values, Calculate sums them.

#include <cstddef>
#include <string>
#include <vector>

#include <boost/function.hpp>

#include "FloatingPoint.h"
#include "KaBase.h"
#include "Translation.h"

template <typename T>
class TKaSimpsonsRule {
public:
    class EKaSimpsonError : public kaexception {
    public:
        explicit EKaSimpsonError(const std::string& message) : kaexception(message) {}
    };

    TKaSimpsonsRule() = default;

    // Virtual so that a derived rule can accept other subinterval counts;
    // SetSamples asks it before it samples anything.
    virtual bool IsValidN(int n) { return n > 0 && n % 2 == 0; }

    virtual ~TKaSimpsonsRule() = default;

    virtual void SetIntegratee(boost::function1<double, double> integratee, T x_from, T x_to, int n)
    {
        SetSamples([&integratee](int, double x) { return integratee(x); }, x_from, x_to, n);
    }

    // SetIntegratee for an integrand that is also handed the index j of its
    // point x_j, so that what depends on the point alone can be looked up
    // instead of recomputed. The same checks, points and stored values.
    template <typename Sampler>
    void SetSamples(Sampler&& sample, T x_from, T x_to, int n)
    {
        // Both checks come before any change, so a rejected call leaves the
        // last accepted sampling intact.
        if (!IsValidN(n)) {
            std::string message = "TKaSimpsonsRule<T>::SetIntegratee";
            message += i18n::translate("SimpsonsRule", ": n は 2、4、6、……でなければなりません。");
            throw EKaSimpsonError(message);
        }
        if (Extended(x_from) > Extended(x_to)) {
            std::string message = "TKaSimpsonsRule<T>::SetIntegratee";
            message += i18n::translate("SimpsonsRule", ": x_from <= x_to でなければなりません。");
            throw EKaSimpsonError(message);
        }

        samples.clear();
        samples.reserve(static_cast<std::size_t>(n) + 1);
        h = Step(x_from, x_to, n);

        samples.push_back(sample(0, x_from));
        for (int j = 1; j <= n; ++j) samples.push_back(sample(j, PointAt(j, x_from)));
    }

    virtual T Calculate()
    {
        const Extended w = PanelWeight(h);

        double sum = 0.0;
        // i + 1 < size is the same bound as i <= size - 1 for the odd sizes a
        // sampling leaves, and it never reads past the end otherwise.
        for (std::size_t i = 1; i + 1 < samples.size(); i += 2) {
            const Extended f0 = samples[i - 1];
            const Extended f1 = samples[i];
            const Extended f2 = samples[i + 1];
            const Extended t = ((Extended(4) * f1) + f0) + f2;
            sum = ((t * w) + Extended(sum)).ToDouble();
        }
        return sum;
    }

    // The step h = (x_to − x_from) / n, rounded to double.
    static double Step(T x_from, T x_to, int n)
    {
        return ((Extended(x_to) - Extended(x_from)) / Extended(n)).ToDouble();
    }

    // The panels' common weight h / 3: the step times one third rounded to
    // double, rather than divided by 3; formed once per sum.
    static Extended PanelWeight(double step)
    {
        const Extended third = 0.3333333333333333;
        return Extended(step) * third;
    }

private:
    // x_j = (j × h) + x_from, formed in extended precision from the stored
    // step and rounded to double as it is handed to the integrand.
    double PointAt(int j, T x_from) const
    {
        return ((Extended(j) * Extended(h)) + Extended(x_from)).ToDouble();
    }

    std::vector<double> samples;
    double h = 0.0;
};

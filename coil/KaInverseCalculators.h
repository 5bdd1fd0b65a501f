#pragma once
// Inverse calculators of the round solenoid: each finds the one quantity that
// gives a wanted inductance, by bisection of (model inductance − wanted) over a
// fixed starting bracket. Every trial builds a fresh model.
// Fields start at zero, so that a calculation before set-up works on a coil of
// zero size instead of reading indeterminate values.

#include <boost/bind/bind.hpp>
#include <boost/function.hpp>

#include "FloatingPoint.h"
#include "KaInductanceCalculator.h"
#include "KaMath.h"

// The bisection's trial limit for every inverse calculation; the width tests
// end each search long before it.
inline constexpr int KaInverseTrialMaxCount = 10000;

// Searches calculator's own (virtual) Evaluate between x1 and x2.
template <typename T, typename Calculator>
T KaSolveInverse(Calculator& calculator, T x1, T x2)
{
    const boost::function1<T, T> objective =
        boost::bind(&Calculator::Evaluate, &calculator, boost::placeholders::_1);
    int trial_count = 0;
    return TKaBisection<T>::bisection(objective, x1, x2, KaInverseTrialMaxCount, trial_count);
}

// Lower end of the length searches. At 1e-9 m the model's modulus rounds to
// exactly 1 once the radius reaches about 47.5 mm, and the model then divides
// by zero; such coils start instead at a fixed ratio of length to diameter
// (about twice the ratio where the modulus reaches 1), which keeps the
// coefficient defined and the objective's sign that of a very short coil.
inline constexpr double KaShortestLength = 1e-9;
inline constexpr double KaShortestLengthToDiameter = 2e-8;

template <typename T>
T KaShortestSolenoidLength(T radius)
{
    // The model takes no modulus for a radius this small.
    if (NearlyEqual(radius, 0)) return KaShortestLength;

    TKaNagaokaCoefficient<T> coefficient;
    coefficient.SetRadius(radius);
    coefficient.SetLength(KaShortestLength);
    if (coefficient.Modulus().ToDouble() != 1) return KaShortestLength;
    return ((Extended(KaShortestLengthToDiameter) * Extended(2)) * Abs(radius)).ToDouble();
}

template <typename T>
class TKaTurnsCalculator {
public:
    TKaTurnsCalculator() = default;

    virtual T Evaluate(T x)
    {
        TKaInductanceCalculator<T> model;
        model.SetRadius(radius);
        model.SetLengthAndTurns(length, x);
        return (Extended(model.Calculate()) - Extended(inductance)).ToDouble();
    }

    virtual ~TKaTurnsCalculator() = default;

    virtual void SetInductanceRadiusAndLength(T inductance, T radius, T length)
    {
        this->inductance = inductance;
        this->radius = radius;
        this->length = length;
    }

    // Turns as a real number, not rounded to whole turns.
    virtual T Calculate() { return KaSolveInverse<T>(*this, 0.0, 10000.0); }

private:
    T inductance{};
    T radius{};
    T length{};
};

template <typename T>
class TKaPitchCalculator {
public:
    TKaPitchCalculator() = default;

    virtual T Evaluate(T x)
    {
        TKaInductanceCalculator<T> model;
        model.SetRadius(radius);
        model.SetLengthAndPitch(length, x);
        return (Extended(model.Calculate()) - Extended(inductance)).ToDouble();
    }

    virtual ~TKaPitchCalculator() = default;

    virtual void SetInductanceRadiusAndLength(T inductance, T radius, T length)
    {
        this->inductance = inductance;
        this->radius = radius;
        this->length = length;
    }

    virtual T Calculate() { return KaSolveInverse<T>(*this, KaEpsilon, 100.0); }

private:
    T inductance{};
    T radius{};
    T length{};
};

template <typename T>
class TKaLengthCalculator_Turns {
public:
    TKaLengthCalculator_Turns() = default;

    virtual T Evaluate(T x)
    {
        TKaInductanceCalculator<T> model;
        model.SetRadius(radius);
        model.SetLengthAndTurns(x, turns);
        return (Extended(model.Calculate()) - Extended(inductance)).ToDouble();
    }

    virtual ~TKaLengthCalculator_Turns() = default;

    virtual void SetInductanceRadiusAndTurns(T inductance, T radius, T turns)
    {
        this->inductance = inductance;
        this->radius = radius;
        this->turns = turns;
    }

    virtual T Calculate() { return KaSolveInverse<T>(*this, KaShortestSolenoidLength(radius), 100.0); }

private:
    T inductance{};
    T radius{};
    T turns{};
};

template <typename T>
class TKaLengthCalculator_Pitch {
public:
    TKaLengthCalculator_Pitch() = default;

    virtual T Evaluate(T x)
    {
        TKaInductanceCalculator<T> model;
        model.SetRadius(radius);
        model.SetLengthAndPitch(x, pitch);
        return (Extended(model.Calculate()) - Extended(inductance)).ToDouble();
    }

    virtual ~TKaLengthCalculator_Pitch() = default;

    virtual void SetInductanceRadiusAndPitch(T inductance, T radius, T pitch)
    {
        this->inductance = inductance;
        this->radius = radius;
        this->pitch = pitch;
    }

    virtual T Calculate() { return KaSolveInverse<T>(*this, KaShortestSolenoidLength(radius), 100.0); }

private:
    T inductance{};
    T radius{};
    T pitch{};
};

template <typename T>
class TKaRadiusCalculator_Turns {
public:
    TKaRadiusCalculator_Turns() = default;

    virtual T Evaluate(T x)
    {
        TKaInductanceCalculator<T> model;
        model.SetRadius(x);
        model.SetLengthAndTurns(length, turns);
        return (Extended(model.Calculate()) - Extended(inductance)).ToDouble();
    }

    virtual ~TKaRadiusCalculator_Turns() = default;

    virtual void SetInductanceLengthAndTurns(T inductance, T length, T turns)
    {
        this->inductance = inductance;
        this->length = length;
        this->turns = turns;
    }

    // A radius; the window shows it doubled, as a diameter.
    virtual T Calculate() { return KaSolveInverse<T>(*this, 0.0, 100.0); }

private:
    T inductance{};
    T length{};
    T turns{};
};

template <typename T>
class TKaRadiusCalculator_Pitch {
public:
    TKaRadiusCalculator_Pitch() = default;

    virtual T Evaluate(T x)
    {
        TKaInductanceCalculator<T> model;
        model.SetRadius(x);
        model.SetLengthAndPitch(length, pitch);
        return (Extended(model.Calculate()) - Extended(inductance)).ToDouble();
    }

    virtual ~TKaRadiusCalculator_Pitch() = default;

    virtual void SetInductanceLengthAndPitch(T inductance, T length, T pitch)
    {
        this->inductance = inductance;
        this->length = length;
        this->pitch = pitch;
    }

    // A radius; the window shows it doubled, as a diameter.
    virtual T Calculate() { return KaSolveInverse<T>(*this, 0.0, 100.0); }

private:
    T inductance{};
    T length{};
    T pitch{};
};

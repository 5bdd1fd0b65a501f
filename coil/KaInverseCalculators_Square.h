#pragma once
// Inverse calculators of the square-section coil: each finds the one quantity
// that gives a wanted inductance, by bisection of (model inductance − wanted)
// over a fixed starting bracket. Every trial builds a fresh model.
// Fields start at zero, so that a calculation before set-up works on a coil of
// zero size instead of reading indeterminate values.

#include "FloatingPoint.h"
#include "KaInductanceCalculator_Square.h"
#include "KaInverseCalculators.h"
#include "KaMath.h"

template <typename T>
class TKaTurnsCalculator_Square {
public:
    TKaTurnsCalculator_Square() = default;

    virtual T Evaluate(T x)
    {
        TKaInductanceCalculator_Square<T> model;
        model.SetSide(side);
        model.SetLengthAndTurns(length, x);
        return (Extended(model.Calculate()) - Extended(inductance)).ToDouble();
    }

    virtual ~TKaTurnsCalculator_Square() = default;

    virtual void SetInductanceSideAndLength(T inductance, T side, T length)
    {
        this->inductance = inductance;
        this->side = side;
        this->length = length;
    }

    // Turns as a real number, not rounded to whole turns.
    virtual T Calculate() { return KaSolveInverse<T>(*this, 0.0, 10000.0); }

private:
    T inductance{};
    T side{};
    T length{};
};

template <typename T>
class TKaPitchCalculator_Square {
public:
    TKaPitchCalculator_Square() = default;

    virtual T Evaluate(T x)
    {
        TKaInductanceCalculator_Square<T> model;
        model.SetSide(side);
        model.SetLengthAndPitch(length, x);
        return (Extended(model.Calculate()) - Extended(inductance)).ToDouble();
    }

    virtual ~TKaPitchCalculator_Square() = default;

    virtual void SetInductanceSideAndLength(T inductance, T side, T length)
    {
        this->inductance = inductance;
        this->side = side;
        this->length = length;
    }

    virtual T Calculate() { return KaSolveInverse<T>(*this, KaEpsilon, 100.0); }

private:
    T inductance{};
    T side{};
    T length{};
};

template <typename T>
class TKaLengthCalculator_Pitch_Square {
public:
    TKaLengthCalculator_Pitch_Square() = default;

    virtual T Evaluate(T x)
    {
        TKaInductanceCalculator_Square<T> model;
        model.SetSide(side);
        model.SetLengthAndPitch(x, pitch);
        return (Extended(model.Calculate()) - Extended(inductance)).ToDouble();
    }

    virtual ~TKaLengthCalculator_Pitch_Square() = default;

    virtual void SetInductanceSideAndPitch(T inductance, T side, T pitch)
    {
        this->inductance = inductance;
        this->side = side;
        this->pitch = pitch;
    }

    virtual T Calculate() { return KaSolveInverse<T>(*this, KaEpsilon, 100.0); }

private:
    T inductance{};
    T side{};
    T pitch{};
};

template <typename T>
class TKaSideCalculator_Turns_Square {
public:
    TKaSideCalculator_Turns_Square() = default;

    virtual T Evaluate(T x)
    {
        TKaInductanceCalculator_Square<T> model;
        model.SetSide(x);
        model.SetLengthAndTurns(length, turns);
        return (Extended(model.Calculate()) - Extended(inductance)).ToDouble();
    }

    virtual ~TKaSideCalculator_Turns_Square() = default;

    virtual void SetInductanceLengthAndTurns(T inductance, T length, T turns)
    {
        this->inductance = inductance;
        this->length = length;
        this->turns = turns;
    }

    virtual T Calculate() { return KaSolveInverse<T>(*this, KaEpsilon, 100.0); }

private:
    T inductance{};
    T length{};
    T turns{};
};

template <typename T>
class TKaSideCalculator_Pitch_Square {
public:
    TKaSideCalculator_Pitch_Square() = default;

    virtual T Evaluate(T x)
    {
        TKaInductanceCalculator_Square<T> model;
        model.SetSide(x);
        model.SetLengthAndPitch(length, pitch);
        return (Extended(model.Calculate()) - Extended(inductance)).ToDouble();
    }

    virtual ~TKaSideCalculator_Pitch_Square() = default;

    virtual void SetInductanceLengthAndPitch(T inductance, T length, T pitch)
    {
        this->inductance = inductance;
        this->length = length;
        this->pitch = pitch;
    }

    virtual T Calculate() { return KaSolveInverse<T>(*this, KaEpsilon, 100.0); }

private:
    T inductance{};
    T length{};
    T pitch{};
};

#pragma once
// Inverse calculators of the square-section coil, on the one body of
// KaInverseCalculators.h.

#include "FloatingPoint.h"
#include "KaInductanceCalculator_Square.h"
#include "KaInverseCalculators.h"
#include "KaMath.h"

// The square coil's calculators vary the side (SetSide) and give the model
// turns (SetLengthAndTurns) or a pitch (SetLengthAndPitch). Model is the
// windows' square coil unless a caller names another square model with the
// same operations (ExactInductanceCalculator_Square, whose searches then
// stop on a relative width).
template <typename T, class Model, auto SetWinding, SoughtQuantity sought, LowerEndKind lowerEnd,
          int upperEnd>
using SquareInverseCalculator =
    CoilInverseCalculator<T, Model, &Model::SetSide, SetWinding, sought, lowerEnd, upperEnd>;

// Turns as a real number, not rounded to whole turns.
template <typename T, class Model = TKaInductanceCalculator_Square<T>>
class TKaTurnsCalculator_Square
    : public SquareInverseCalculator<T, Model, &Model::SetLengthAndTurns, SoughtQuantity::Winding,
                                     LowerEndKind::Zero, 10000> {
public:
    virtual void SetInductanceSideAndLength(T inductance, T side, T length)
    {
        this->SetUp(inductance, side, length);
    }
};

template <typename T, class Model = TKaInductanceCalculator_Square<T>>
class TKaPitchCalculator_Square
    : public SquareInverseCalculator<T, Model, &Model::SetLengthAndPitch, SoughtQuantity::Winding,
                                     LowerEndKind::Epsilon, 100> {
public:
    virtual void SetInductanceSideAndLength(T inductance, T side, T length)
    {
        this->SetUp(inductance, side, length);
    }
};

template <typename T, class Model = TKaInductanceCalculator_Square<T>>
class TKaLengthCalculator_Pitch_Square
    : public SquareInverseCalculator<T, Model, &Model::SetLengthAndPitch, SoughtQuantity::Length,
                                     LowerEndKind::Epsilon, 100> {
public:
    virtual void SetInductanceSideAndPitch(T inductance, T side, T pitch)
    {
        this->SetUp(inductance, side, pitch);
    }
};

template <typename T, class Model = TKaInductanceCalculator_Square<T>>
class TKaSideCalculator_Turns_Square
    : public SquareInverseCalculator<T, Model, &Model::SetLengthAndTurns, SoughtQuantity::Size,
                                     LowerEndKind::Epsilon, 100> {
public:
    virtual void SetInductanceLengthAndTurns(T inductance, T length, T turns)
    {
        this->SetUp(inductance, length, turns);
    }
};

template <typename T, class Model = TKaInductanceCalculator_Square<T>>
class TKaSideCalculator_Pitch_Square
    : public SquareInverseCalculator<T, Model, &Model::SetLengthAndPitch, SoughtQuantity::Size,
                                     LowerEndKind::Epsilon, 100> {
public:
    virtual void SetInductanceLengthAndPitch(T inductance, T length, T pitch)
    {
        this->SetUp(inductance, length, pitch);
    }
};

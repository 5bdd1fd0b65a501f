#pragma once
// Inverse calculators: each finds the one quantity of a coil that gives a
// wanted inductance, by bisection of (model inductance − wanted) over a fixed
// starting bracket. Every trial builds a fresh model. One template holds the
// body; the named calculators (here the round solenoid's, the square coil's in
// KaInverseCalculators_Square.h) only choose the model, the quantity sought
// and the bracket, and name their set-up.

#include <stdexcept>

#include <boost/bind/bind.hpp>
#include <boost/function.hpp>

#include "FloatingPoint.h"
#include "KaInductanceCalculator.h"
#include "KaMath.h"
#include "Reports.h"
#include "Utf8.h"

// The bisection's trial limit for every inverse calculation; the width tests
// end each search long before it.
inline constexpr int InverseTrialMaxCount = 10000;

template <typename T, typename Calculator>
boost::function1<T, T> ObjectiveOf(Calculator& calculator)
{
    return boost::bind(&Calculator::Evaluate, &calculator, boost::placeholders::_1);
}

// Searches calculator's own (virtual) Evaluate between x1 and x2 by the
// windows' stopping rules. An end is the answer only when the model there is
// within ε of the wanted inductance: two small objectives of opposite signs
// at the ends (a small wanted inductance with a small coil at one end) have a
// product below ε and would otherwise end the search at the upper end.
template <typename T, typename Calculator>
T SolveInverse(Calculator& calculator, T x1, T x2)
{
    int trial_count = 0;
    return TKaBisection<T>::bisectionOfTrueEnds(ObjectiveOf<T>(calculator), x1, x2,
                                                InverseTrialMaxCount, trial_count);
}

// A model whose inverse searches stop on a relative width: it says so with a
// static member exact = true. The windows' models have no such member and keep
// the windows' stopping rules.
template <class Model>
concept ExactModel = requires
{
    requires Model::exact;
};

// What every answer of an exact model's search reproduces: the wanted
// inductance to this relative difference or better.
inline constexpr double ExactInverseTolerance = 1e-12;

// No coil between the ends of an exact model's search gives the wanted
// inductance. A range error, as the windows' same-sign error is, so that
// whatever shows the one shows the other.
class EKaNoCoilInRange : public std::range_error {
public:
    EKaNoCoilInRange() : std::range_error(std::string(reports::NoCoilInSearchRange())) {}
};

// Searches calculator's Evaluate between x1 and x2 down to neighbouring
// doubles. The answer reproduces wanted to ExactInverseTolerance relative:
// the point of a sign change where the model there does, or else an end that
// does; anything else is EKaNoCoilInRange.
template <typename T, typename Calculator>
T SolveExactInverse(Calculator& calculator, T x1, T x2, T wanted)
{
    const boost::function1<T, T> objective = ObjectiveOf<T>(calculator);
    const auto reproduces = [&](T value) {
        return Abs(Extended(value)) <= Abs(Extended(wanted)) * ExactInverseTolerance;
    };
    if (const auto root = TKaBisection<T>::signChangeToLastBit(objective, x1, x2)) {
        if (reproduces(root->value)) return root->x;
        throw EKaNoCoilInRange();
    }
    for (const T end : {x1, x2})
        if (reproduces(objective(end))) return end;
    throw EKaNoCoilInRange();
}

// Lower end of the length searches. At 1e-9 m the model's modulus rounds to
// exactly 1 once the radius reaches about 47.5 mm, and the model then divides
// by zero; such coils start instead at a fixed ratio of length to diameter
// (about twice the ratio where the modulus reaches 1), which keeps the
// coefficient defined and the objective's sign that of a very short coil.
inline constexpr double ShortestLength = 1e-9;
inline constexpr double ShortestLengthToDiameter = 2e-8;

template <typename T>
T ShortestSolenoidLength(T radius)
{
    // The model takes no modulus for a radius this small.
    if (NearlyEqual(radius, 0)) return ShortestLength;

    TKaNagaokaCoefficient<T> coefficient;
    coefficient.SetRadius(radius);
    coefficient.SetLength(ShortestLength);
    if (coefficient.Modulus().ToDouble() != 1) return ShortestLength;
    return ((Extended(ShortestLengthToDiameter) * Extended(2)) * Abs(radius)).ToDouble();
}

// The quantity a calculator seeks: the coil's size (radius or side), its
// length, or its winding (turns or pitch, whichever the model is given).
enum class SoughtQuantity { Size, Length, Winding };

// Where a search starts: at zero; at ε, where the model cannot take zero; or
// at ShortestSolenoidLength of the radius.
enum class LowerEndKind { Zero, Epsilon, ShortestSolenoidLength };

// The one body of the inverse calculators. Model is the coil model, SetSize
// its radius or side setter, SetWinding its SetLengthAndTurns or
// SetLengthAndPitch; the search runs from lowerEnd to upperEnd.
// Fields start at zero, so that a calculation before set-up works on a coil of
// zero size instead of reading indeterminate values.
template <typename T, typename Model, auto SetSize, auto SetWinding, SoughtQuantity sought,
          LowerEndKind lowerEnd, int upperEnd>
class CoilInverseCalculator {
public:
    CoilInverseCalculator() = default;

    virtual T Evaluate(T x)
    {
        Model model;
        (model.*SetSize)(sought == SoughtQuantity::Size ? x : size_);
        (model.*SetWinding)(sought == SoughtQuantity::Length ? x : length_,
                            sought == SoughtQuantity::Winding ? x : winding_);
        return (Extended(model.Calculate()) - Extended(wanted_)).ToDouble();
    }

    virtual ~CoilInverseCalculator() = default;

    virtual T Calculate()
    {
        if constexpr (ExactModel<Model>)
            return SolveExactInverse<T>(*this, LowerEnd(), T(upperEnd), wanted_);
        else
            return SolveInverse<T>(*this, LowerEnd(), T(upperEnd));
    }

protected:
    // The wanted inductance and the two quantities that stay fixed, given in
    // the order size, length, winding (which the set-up names follow).
    void SetUp(T inductance, T first, T second)
    {
        wanted_ = inductance;
        if constexpr (sought == SoughtQuantity::Size) {
            length_ = first;
            winding_ = second;
        } else if constexpr (sought == SoughtQuantity::Length) {
            size_ = first;
            winding_ = second;
        } else {
            size_ = first;
            length_ = second;
        }
    }

private:
    T LowerEnd() const
    {
        if constexpr (lowerEnd == LowerEndKind::Zero)
            return 0.0;
        else if constexpr (lowerEnd == LowerEndKind::Epsilon)
            return MachineEpsilon;
        else
            return ShortestSolenoidLength(size_);
    }

    T wanted_{};
    T size_{};
    T length_{};
    T winding_{};
};

// The round solenoid's calculators vary the radius (SetRadius) and give the
// model turns (SetLengthAndTurns) or a pitch (SetLengthAndPitch).
// Model is the windows' solenoid unless a caller names another solenoid
// model with the same operations (ExactInductanceCalculator, whose searches
// then stop on a relative width).
template <typename T, class Model, auto SetWinding, SoughtQuantity sought, LowerEndKind lowerEnd,
          int upperEnd>
using SolenoidInverseCalculator =
    CoilInverseCalculator<T, Model, &Model::SetRadius, SetWinding, sought, lowerEnd, upperEnd>;

// Turns as a real number, not rounded to whole turns.
template <typename T, class Model = TKaInductanceCalculator<T>>
class TKaTurnsCalculator
    : public SolenoidInverseCalculator<T, Model, &Model::SetLengthAndTurns, SoughtQuantity::Winding,
                                       LowerEndKind::Zero, 10000> {
public:
    virtual void SetInductanceRadiusAndLength(T inductance, T radius, T length)
    {
        this->SetUp(inductance, radius, length);
    }
};

template <typename T, class Model = TKaInductanceCalculator<T>>
class TKaPitchCalculator
    : public SolenoidInverseCalculator<T, Model, &Model::SetLengthAndPitch, SoughtQuantity::Winding,
                                       LowerEndKind::Epsilon, 100> {
public:
    virtual void SetInductanceRadiusAndLength(T inductance, T radius, T length)
    {
        this->SetUp(inductance, radius, length);
    }
};

template <typename T, class Model = TKaInductanceCalculator<T>>
class TKaLengthCalculator_Turns
    : public SolenoidInverseCalculator<T, Model, &Model::SetLengthAndTurns, SoughtQuantity::Length,
                                       LowerEndKind::ShortestSolenoidLength, 100> {
public:
    virtual void SetInductanceRadiusAndTurns(T inductance, T radius, T turns)
    {
        this->SetUp(inductance, radius, turns);
    }
};

template <typename T, class Model = TKaInductanceCalculator<T>>
class TKaLengthCalculator_Pitch
    : public SolenoidInverseCalculator<T, Model, &Model::SetLengthAndPitch, SoughtQuantity::Length,
                                       LowerEndKind::ShortestSolenoidLength, 100> {
public:
    virtual void SetInductanceRadiusAndPitch(T inductance, T radius, T pitch)
    {
        this->SetUp(inductance, radius, pitch);
    }
};

// A radius; the window shows it doubled, as a diameter.
template <typename T, class Model = TKaInductanceCalculator<T>>
class TKaRadiusCalculator_Turns
    : public SolenoidInverseCalculator<T, Model, &Model::SetLengthAndTurns, SoughtQuantity::Size,
                                       LowerEndKind::Zero, 100> {
public:
    virtual void SetInductanceLengthAndTurns(T inductance, T length, T turns)
    {
        this->SetUp(inductance, length, turns);
    }
};

// A radius; the window shows it doubled, as a diameter.
template <typename T, class Model = TKaInductanceCalculator<T>>
class TKaRadiusCalculator_Pitch
    : public SolenoidInverseCalculator<T, Model, &Model::SetLengthAndPitch, SoughtQuantity::Size,
                                       LowerEndKind::Zero, 100> {
public:
    virtual void SetInductanceLengthAndPitch(T inductance, T length, T pitch)
    {
        this->SetUp(inductance, length, pitch);
    }
};

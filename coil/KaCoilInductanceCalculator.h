#pragma once
// The inductance calculator that the round and the square coil share:
// L = μ0 · N² · area · coefficient / l, from the shape's coefficient object,
// its cross-section area and the order in which it multiplies the factors.

#include "FloatingPoint.h"
#include "KaMath.h"

// Shape is a traits type with
//   Coefficient                   the shape's coefficient class (SetLength, Calculate),
//   SetCrossSection(c, d)         hands it the cross-section dimension d,
//   Area(d)                       the area, rounded to double,
//   Product(k, μ0, N, area)       k · μ0 · N² · area in the shape's order of
//                                 multiplication, in extended precision.
template <typename T, typename Shape>
class CoilInductanceCalculator {
public:
    CoilInductanceCalculator() : permeability(Extended(Mu0).ToDouble()) {}

    virtual ~CoilInductanceCalculator() = default;

    virtual void SetLengthAndTurns(T l, T n)
    {
        length = l;
        turns = n;
    }

    // Turns are length over pitch, never rounded to whole turns.
    virtual void SetLengthAndPitch(T l, T p)
    {
        length = l;
        turns = (Extended(l) / Extended(p)).ToDouble();
    }

    // Henries, for dimensions in metres.
    virtual T Calculate()
    {
        typename Shape::Coefficient coefficient = MakeCoefficient();
        Shape::SetCrossSection(coefficient, crossSection);
        coefficient.SetLength(length);
        const T factor = coefficient.Calculate();

        const T area = Shape::Area(crossSection);
        return (Shape::Product(factor, permeability, turns, area) / Extended(length)).ToDouble();
    }

protected:
    // The shape's coefficient object for one calculation; a calculator whose
    // coefficient needs something of its own (a cache) makes it with that.
    virtual typename Shape::Coefficient MakeCoefficient() const
    {
        return typename Shape::Coefficient();
    }

    // The radius or the side, set through the shape's own operation.
    void SetCrossSection(T dimension) { crossSection = dimension; }

private:
    // Zero until set: a calculation before set-up never reads indeterminate
    // values (it then ends in an invalid operation).
    T permeability;
    T crossSection{};
    T length{};
    T turns{};
};

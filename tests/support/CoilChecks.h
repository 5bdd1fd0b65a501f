#pragma once
// The degenerate coils that the solenoid and the square coil share a check
// for: set up through the model's own dimension, wound by turns or by pitch.

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>

#include "NumericChecks.h"

struct DegenerateCoil {
    const char* name;
    double dimension;  // the radius or the side
    double length;
    std::optional<double> turns;  // otherwise set up by pitch
    double pitch;
    Fault fault;
};

// Each coil, set up with a fresh calculator, ends in its fault.
template <class Calculator>
void ExpectFaults(void (Calculator::*setDimension)(double),
                  std::initializer_list<DegenerateCoil> coils)
{
    for (const DegenerateCoil& coil : coils) {
        SCOPED_TRACE(coil.name);
        EXPECT_TRUE(EndsInFault(coil.fault, [&] {
            Calculator calculator;
            (calculator.*setDimension)(coil.dimension);
            if (coil.turns)
                calculator.SetLengthAndTurns(coil.length, *coil.turns);
            else
                calculator.SetLengthAndPitch(coil.length, coil.pitch);
            return calculator.Calculate();
        }));
    }
}

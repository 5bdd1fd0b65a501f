#pragma once
// The one table of the inverse calculators: for each, its class, its set-up
// member and what it seeks from what. The tool windows and the command line
// (through the sheet), the tests and the benchmarks all take them from here.

#include <string>
#include <tuple>

#include "KaInductanceCalculator.h"
#include "KaInverseCalculators.h"
#include "KaInverseCalculators_Square.h"

namespace sheet {

enum class Shape { Solenoid, Square };

// The quantity found. The size is the solenoid's radius or the square's side.
enum class Sought { Turns, Pitch, Length, Size };

// The second quantity given. Every set-up takes the inductance and two
// quantities: the size and the length (to find the turns or the pitch), the
// size and the winding (the length), or the length and the winding (the size).
enum class Given { Length, Turns, Pitch };

// inductance, first and second given quantity (SI) → the sought quantity (SI).
using InverseSolve = double (*)(double inductance, double first, double second);

template <class CalculatorType, auto setUp, Shape shapeOf, Sought soughtOf, Given givenOf>
struct Inverse {
    using Calculator = CalculatorType;
    static constexpr auto SetUp = setUp;
    static constexpr Shape shape = shapeOf;
    static constexpr Sought sought = soughtOf;
    static constexpr Given given = givenOf;

    // One press of a calculate button: a fresh calculator, set up and asked once.
    static double Solve(double inductance, double first, double second)
    {
        Calculator calculator;
        (calculator.*SetUp)(inductance, first, second);
        return calculator.Calculate();
    }
};

// The solenoid's six, on the windows' model or on another one (the exact
// coefficient of the command line's --exact).
template <class Model>
using SolenoidInverses =
    std::tuple<Inverse<TKaTurnsCalculator<double, Model>,
                       &TKaTurnsCalculator<double, Model>::SetInductanceRadiusAndLength,
                       Shape::Solenoid, Sought::Turns, Given::Length>,
               Inverse<TKaPitchCalculator<double, Model>,
                       &TKaPitchCalculator<double, Model>::SetInductanceRadiusAndLength,
                       Shape::Solenoid, Sought::Pitch, Given::Length>,
               Inverse<TKaLengthCalculator_Turns<double, Model>,
                       &TKaLengthCalculator_Turns<double, Model>::SetInductanceRadiusAndTurns,
                       Shape::Solenoid, Sought::Length, Given::Turns>,
               Inverse<TKaLengthCalculator_Pitch<double, Model>,
                       &TKaLengthCalculator_Pitch<double, Model>::SetInductanceRadiusAndPitch,
                       Shape::Solenoid, Sought::Length, Given::Pitch>,
               Inverse<TKaRadiusCalculator_Turns<double, Model>,
                       &TKaRadiusCalculator_Turns<double, Model>::SetInductanceLengthAndTurns,
                       Shape::Solenoid, Sought::Size, Given::Turns>,
               Inverse<TKaRadiusCalculator_Pitch<double, Model>,
                       &TKaRadiusCalculator_Pitch<double, Model>::SetInductanceLengthAndPitch,
                       Shape::Solenoid, Sought::Size, Given::Pitch>>;

// The square coil's five, on the windows' model or on another one (the
// closed form without its cancellation, --exact): its length is found from
// the pitch only.
template <class Model = TKaInductanceCalculator_Square<double>>
using SquareInverses =
    std::tuple<Inverse<TKaTurnsCalculator_Square<double, Model>,
                       &TKaTurnsCalculator_Square<double, Model>::SetInductanceSideAndLength,
                       Shape::Square, Sought::Turns, Given::Length>,
               Inverse<TKaPitchCalculator_Square<double, Model>,
                       &TKaPitchCalculator_Square<double, Model>::SetInductanceSideAndLength,
                       Shape::Square, Sought::Pitch, Given::Length>,
               Inverse<TKaLengthCalculator_Pitch_Square<double, Model>,
                       &TKaLengthCalculator_Pitch_Square<double, Model>::SetInductanceSideAndPitch,
                       Shape::Square, Sought::Length, Given::Pitch>,
               Inverse<TKaSideCalculator_Turns_Square<double, Model>,
                       &TKaSideCalculator_Turns_Square<double, Model>::SetInductanceLengthAndTurns,
                       Shape::Square, Sought::Size, Given::Turns>,
               Inverse<TKaSideCalculator_Pitch_Square<double, Model>,
                       &TKaSideCalculator_Pitch_Square<double, Model>::SetInductanceLengthAndPitch,
                       Shape::Square, Sought::Size, Given::Pitch>>;

// The eleven of the tool windows.
using WindowInverses =
    decltype(std::tuple_cat(std::declval<SolenoidInverses<TKaInductanceCalculator<double>>>(),
                            std::declval<SquareInverses<>>()));

// What an entry finds from what, in words: "solenoid turns", "solenoid
// radius from pitch", "square length from pitch".
inline std::string InverseName(Shape shape, Sought sought, Given given)
{
    const bool squareCoil = shape == Shape::Square;
    std::string name = squareCoil ? "square " : "solenoid ";
    name += sought == Sought::Turns    ? "turns"
            : sought == Sought::Pitch  ? "pitch"
            : sought == Sought::Length ? "length"
            : squareCoil               ? "side"
                                       : "radius";
    if (given != Given::Length) name += given == Given::Turns ? " from turns" : " from pitch";
    return name;
}

// Calls visit.template operator()<Entry>() for each entry of the table, in order.
template <class Table, class Visit>
void ForEachInverse(Visit&& visit)
{
    [&]<class... Entry>(std::tuple<Entry...>*) {
        (visit.template operator()<Entry>(), ...);
    }(static_cast<Table*>(nullptr));
}

// The table's calculator for a question, or null when the table has none.
template <class Table>
InverseSolve SolveOf(Shape shape, Sought sought, Given given)
{
    InverseSolve found = nullptr;
    ForEachInverse<Table>([&]<class Entry>() {
        if (Entry::shape == shape && Entry::sought == sought && Entry::given == given)
            found = &Entry::Solve;
    });
    return found;
}

}  // namespace sheet

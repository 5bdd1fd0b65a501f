#pragma once
// The calculation sheet: every calculation of the windows, from the texts of
// its fields to the text its result field shows, or to the error the
// window raises, read in the window's order so that the first bad field in
// that order is the one that fails. The windows fill the fields from their
// edit fields and lists; spirelo-calc from its options. Qt-free.
//
// Fields (FieldNames.h): diameter, side, length, turns, pitch, inductance
// with the unit list unit (main and tool windows); inductance, capacitance,
// frequency with the lists inductance-unit, capacitance-unit and
// frequency-unit (LC window). Where a window offers the turns or the pitch,
// the turns are read when they are set, else the pitch.

#include <string>
#include <string_view>

#include "Fields.h"
#include "Reports.h"

namespace sheet {

// What one run of calculations shares: the model and the coefficient of the
// last solenoid. A table of spirelo-calc keeps one for all its rows (the turns
// vary fastest, the coefficient stays); a window makes one for each press.
class Context {
public:
    // The solenoid's coefficient from exact elliptic integrals, and the square
    // coil's closed form without its cancellation (spirelo-calc's --exact),
    // instead of the windows' models.
    bool exact = false;
    // A square coil's inductance that is not positive for a coil of positive
    // dimensions (the windows' closed form cancels for a length far below the
    // side) is refused, as spirelo-calc does; a window shows the number.
    bool refuseNonPositiveSquare = false;

    // The windows' Nagaoka coefficient for a radius and a length, computed
    // when either differs from the last call's. A coefficient that faults is
    // not kept: the next call computes it again.
    double Nagaoka(double coilRadius, double coilLength);

private:
    bool known_ = false;
    double radius_ = 0, length_ = 0, coefficient_ = 0;
};

// A result: the value in SI (henries, metres, turns, farads, hertz) and its text.
struct Answer {
    double value;
    std::u16string text;
};

struct Calculation {
    std::string_view name;       // as spirelo-calc calls it
    reports::Catching catching;  // which report a failure gets
    Answer (*calculate)(const Fields& fields, Context& context);

    Answer operator()(const Fields& fields, Context& context) const
    {
        return calculate(fields, context);
    }
};

// The main window's tabs: cross-section, length, then the turns (a real
// number) or the pitch (refused when nearly 0); the inductance in unit.
extern const Calculation solenoid;  // "diameter"
extern const Calculation square;    // "side"

// The tool windows: the inductance in unit, then the cross-section (or,
// for the cross-section, the length), then the length or the winding (the
// turns as a whole number); the result in turns or in millimetres.
extern const Calculation turns, pitch, length, diameter;
extern const Calculation squareTurns, squarePitch, squareLength, squareSide;

// The LC window's rows: a quantity's field and its unit list.
struct Row {
    Field name;
    Field unit;
    UnitKind kind;
};
inline constexpr Row inductanceRow{Field::inductance, Field::inductanceUnit, UnitKind::Inductance};
inline constexpr Row capacitanceRow{Field::capacitance, Field::capacitanceUnit,
                                    UnitKind::Capacitance};
inline constexpr Row frequencyRow{Field::frequency, Field::frequencyUnit, UnitKind::Frequency};

// The LC window: the first row, then the second, each in its own unit; the
// result in its list's unit.
extern const Calculation lcFrequency;    // "inductance", "capacitance"
extern const Calculation lcCapacitance;  // "frequency", "inductance"
extern const Calculation lcInductance;   // "frequency", "capacitance"

}  // namespace sheet

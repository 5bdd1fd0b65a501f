#pragma once
// What the text of a field means in SI units, and what a result field shows.
// Every front end reads and writes by these rules: the windows, through their
// edit fields, and spirelo-calc, through its options.

#include <array>
#include <string>
#include <string_view>

#include "FloatingPoint.h"

// The unit lists. Entry order and factors are the same everywhere.
enum class UnitKind { Inductance, Capacitance, Frequency, Length };

struct UnitEntry {
    const char16_t* text;  // as the window's list shows it ("μH", " Hz")
    double inputFactor;    // typed value × input factor gives SI
    double displayFactor;  // SI × display factor gives the shown value
};

struct UnitList {
    std::array<UnitEntry, 3> entries;
    int initialIndex;  // "μH", "pF", "kHz", "mm"
};

// The length list ("mm", "in", "mil") has the factors of the others' kind,
// rounded to double; lengths are read and shown by fieldtext::FromLength and
// LengthIn, which go through millimetres exactly.

const UnitList& UnitsOf(UnitKind kind);

// A list always has an entry selected: an index outside it means the initial one.
double InputFactor(UnitKind kind, int index);
double DisplayFactor(UnitKind kind, int index);

namespace fieldtext {

// A real number (StrToFloat); EConvertError if the text is not one.
Extended Real(std::u16string_view text);
// A whole number (StrToInt), converted exactly.
double WholeNumber(std::u16string_view text);
// A length in millimetres, in metres.
double Millimetres(std::u16string_view text);
// Millimetres in metres, as a field's text becomes: a value the program takes
// from its own tables in millimetres is then the same double as the same
// number typed.
double FromMillimetres(Extended millimetres);
// A length in the given entry of the length list (an index outside it means
// millimetres), in metres. An inch is 25.4 mm and a mil 0.0254 mm, multiplied
// in extended precision before the millimetres are taken into metres: a value
// in inches gives the double of the same length typed in millimetres (or, in
// a few cases in ten thousand, its neighbour), and one in millimetres the
// double of FromMillimetres.
double FromLength(Extended typed, int index);
double Length(std::u16string_view text, int index);
// Metres in the given entry of the length list. In millimetres it is the
// double of metres × 1000 (the product is exact in extended precision).
double LengthIn(double metres, int index);
// The same in extended precision, unrounded, for a front end that looks for
// the text of a length.
long double LengthInExtended(double metres, int index);
// A diameter in millimetres, as a radius in metres.
double DiameterAsRadius(std::u16string_view text);
// A value in the given entry of its unit list, in SI.
double WithUnit(std::u16string_view text, UnitKind kind, int index);

// value × factor, rounded to double, written with FloatToStr.
std::u16string Result(Extended value, double factor);
// An SI value in the given entry of its unit list.
std::u16string Result(double si, UnitKind kind, int index);

}  // namespace fieldtext

#pragma once
// The readers the winding's fields share between the design and the search:
// SI once, a positive value never taken as 0, names in any letter case.

#include <string>
#include <string_view>

#include "FieldText.h"
#include "Fields.h"
#include "Winding.h"

namespace sheet::windingfields {

bool Blank(std::u16string_view text);

// The text in lower case, for names read without regard to case.
std::string Lower(std::u16string_view text);

// A typed value taken into SI as `si`: a value that is not 0 but rounds to
// 0 (or below the normal doubles) underflows (EUnderflow); one beyond the
// doubles has already overflowed (Extended::ToDouble).
double NotUnderflowed(Extended typed, double si);

// Millimetres of a text in metres; of a field, recorded as its reading.
double MillimetresOf(std::u16string_view text);
double Millimetres(const Fields& in, std::string_view name);
// A value of a field in the entry of its unit list, in SI.
double WithUnit(const Fields& in, std::string_view name, UnitKind kind, std::string_view unitName);
// A bare diameter in metres: a gauge name, or millimetres.
double BareDiameterOf(std::u16string_view text);
double BareDiameter(const Fields& in);

winding::EnamelGrade Grade(std::u16string_view text);            // empty: grade 1
winding::Mounting MountingOf(std::u16string_view text);          // empty: free
double Permittivity(std::u16string_view text);                   // empty: 1 (air)

}  // namespace sheet::windingfields

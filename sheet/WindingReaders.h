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
double Millimetres(const Fields& in, Field field);
// The entry of the length list length-unit that the lengths are given and
// shown in: 0 mm (also when not set), 1 in, 2 mil.
int LengthUnit(const Fields& in);
// A length of a text in the given entry of the length list, in metres; of a
// field, in the entry of length-unit, recorded as its reading.
double LengthOf(std::u16string_view text, int unit);
double Length(const Fields& in, Field field);
// The field pitch as a length. In inches and mils the result shows the
// overall diameter rounded to five digits: a pitch typed as it is shown there
// is close winding, the overall diameter itself (not a pitch just below it,
// which would overlap the turns, nor one just above).
double Pitch(const Fields& in, double overallDiameter);
// A value of a field in the entry of its unit list, in SI.
double WithUnit(const Fields& in, Field field, UnitKind kind, Field unitList);
// A bare diameter in metres: a gauge name, or a length in the given entry of
// the length list (millimetres unless told); of the field "wire", in the
// entry of "length-unit".
double BareDiameterOf(std::u16string_view text, int unit = 0);
double BareDiameter(const Fields& in);

winding::EnamelGrade Grade(std::u16string_view text);    // empty: grade 1
winding::Mounting MountingOf(std::u16string_view text);  // empty: free
double Permittivity(std::u16string_view text);           // empty: 1 (air)

}  // namespace sheet::windingfields

#pragma once
// The design search on the sheet: the search's fields (the winding window's
// search page and spirelo-calc winding-search) read into the model's
// constraints, and a found design as the winding's answer, so that its
// columns and its block are the winding's own. Qt-free.
//
// Fields (FieldNames.h; all texts):
//   "inductance"        the wanted inductance in the list "inductance-unit"
//   "frequency"         the working frequency in the list "frequency-unit"
//   "former"            former diameters, mm: a list ("20,25,32,40"; ";" also
//                       separates, and alone where the decimal separator is a
//                       comma) or a range FROM:TO:STEP
//   "max-length"        mm; empty: no limit
//   "max-wire-length"   m; empty: no limit
//   "wire"              a list of gauge names and bare diameters in mm
//                       ("awg14,awg16,0.8"), a gauge range ("awg14..awg30",
//                       "swg16..swg30/2", every 2nd gauge) or a diameter range
//                       ("0.3..1.5/0.1", mm)
//   "enamel"            as the winding's (empty: grade1)
//   "max-pitch-ratio"   the largest pitch in overall diameters; empty: 3
//   "mounting", "former-permittivity", "temperature"  as the winding's
//   "min-srf-ratio"     the least self-resonance / working frequency; empty: 3
//   "top"               how many designs to keep; empty: 20
// They are read in this order; Fields::FailedField names the field at fault.

#include <string>

#include "Fields.h"
#include "WindingSearch.h"
#include "WindingSheet.h"

namespace sheet {

winding::SearchConstraints WindingSearch(const Fields& in);

// A found design as the answer of the winding design that makes it.
WindingAnswer AnswerOf(const winding::SearchDesign& design,
                       const winding::SearchConstraints& constraints);

// The line that says why a search found nothing: the constraint that ruled
// most candidates out, in the language in use.
std::string NothingFound(const winding::SearchOutcome& outcome);

// The field of the constraint a rejection stands for.
Field FieldOf(winding::SearchRejection rejection);

// The field of the search a refusal of the model concerns; none (Field())
// when it concerns none of them.
Field FieldOf(winding::WindingQuantity quantity);

// The winding's fields that make a found design again: the search's own
// inductance, frequency, enamel, mounting, permittivity and temperature (20
// when not given), and the design's former, wire and pitch in the shortest
// texts that the winding reads back as the same numbers. With the turns left
// to the design, the winding winds the same coil the search found.
Fields WindingFieldsOf(const winding::SearchDesign& design,
                       const winding::SearchConstraints& constraints, const Fields& search);

}  // namespace sheet

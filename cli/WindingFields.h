#pragma once
// A winding answer as the fields of a table row, shared by spirelo-calc's
// winding and winding-search commands: the sheet's columns, then the
// mounting and the warnings.

#include <string>
#include <vector>

#include "Commands.h"
#include "WindingSheet.h"

// The names of the columns, in their order, the lengths' in the given entry
// of the length list (mm unless told).
std::vector<std::string> WindingColumnNames(sheet::WindingColumnSet set, int lengthUnit = 0);

// The fields of one answer: numbers as the result fields write them (an empty
// cell and JSON null where the coil has none), the mounting's name, and the
// warnings joined with "; " (a list in JSON).
std::vector<NamedField> WindingFields(const sheet::WindingAnswer& answer,
                                      sheet::WindingColumnSet set);

// A JSON text: quotes, backslashes and control characters escaped.
std::string JsonText(std::string_view text);

/*
 * Finds a field by comparing names exactly, case included, along listedFields, and streams a field
 * as its bare name.
 */
#include "FieldNames.h"

#include <ostream>

namespace sheet {

std::optional<Field> FieldNamed(std::string_view name)
{
    for (const Field& field : listedFields)
        if (field.Name() == name) return field;
    return std::nullopt;
}

std::ostream& operator<<(std::ostream& out, const Field& field) { return out << field.Name(); }

}  // namespace sheet

#pragma once
// The texts of one calculation, each under its field (FieldNames.h), and the
// indices of its unit lists: what a window's fields hold or what the command
// line's options say. The readers apply the field rules of core/FieldText and
// remember which field they were reading when a reading fails, so that a
// front end can name the field at fault.

#include <string>
#include <utility>
#include <vector>

#include "FieldNames.h"
#include "FieldText.h"
#include "FloatingPoint.h"

namespace sheet {

class Fields {
public:
    void Set(Field field, std::u16string text);
    void SetUnit(Field field, int index);

    bool Has(Field field) const;
    // The text of a field; empty when it was never set.
    const std::u16string& Text(Field field) const;
    // The selected entry of a unit list; -1 (the list's initial entry) when never set.
    int Unit(Field field) const;

    // The field rules, each reading the field (see core/FieldText.h).
    Extended Real(Field field) const;
    double WholeNumber(Field field) const;
    double Millimetres(Field field) const;
    double DiameterAsRadius(Field field) const;
    // A pitch in millimetres, in metres; std::range_error when nearly 0.
    double NonZeroPitch(Field field) const;
    // A value in the entry of its unit list, in SI.
    double WithUnit(Field field, UnitKind kind, Field unitList) const;
    // A rule of one calculation's own, read(text), with the field recorded
    // as by the rules above.
    template <class Read>
    auto Rule(Field field, Read&& read) const
    {
        failedField_ = field;
        auto value = read(Text(field));
        failedField_ = {};
        return value;
    }

    // The field whose reading raised the error of the last calculation; none
    // (Field()) when the last reading succeeded (a failure after the
    // readings, in the model, names no field).
    Field FailedField() const { return failedField_; }
    // Names the field a refusal after the readings concerns (Field(): none).
    void Blame(Field field) const { failedField_ = field; }

private:
    template <class Read>
    auto Reading(Field field, Read&& read) const;

    struct Entry {
        Field field;
        std::u16string text;
    };
    std::vector<Entry> texts_;
    std::vector<std::pair<Field, int>> units_;
    mutable Field failedField_;
};

}  // namespace sheet

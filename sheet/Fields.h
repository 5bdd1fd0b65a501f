#pragma once
// The texts of one calculation, each under its field's name, and the indices
// of its unit lists: what a window's fields hold or what the command line's
// options say. The readers apply the field rules of core/FieldText and
// remember which field they were reading when a reading fails, so that a
// front end can name the field at fault.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "FieldText.h"
#include "FloatingPoint.h"

namespace sheet {

class Fields {
public:
    // Names are kept as views: they must outlive the object (literals do).
    void Set(std::string_view name, std::u16string text);
    void SetUnit(std::string_view name, int index);

    bool Has(std::string_view name) const;
    // The text of a field; empty when it was never set.
    const std::u16string& Text(std::string_view name) const;
    // The selected entry of a unit list; -1 (the list's initial entry) when never set.
    int Unit(std::string_view name) const;

    // The field rules, each reading the named field (see core/FieldText.h).
    Extended Real(std::string_view name) const;
    double WholeNumber(std::string_view name) const;
    double Millimetres(std::string_view name) const;
    double DiameterAsRadius(std::string_view name) const;
    // A pitch in millimetres, in metres; std::range_error when nearly 0.
    double NonZeroPitch(std::string_view name) const;
    // A value in the entry of its unit list, in SI.
    double WithUnit(std::string_view name, UnitKind kind, std::string_view unitName) const;
    // A rule of one calculation's own, read(text), with the field recorded
    // as by the rules above.
    template <class Read>
    auto Rule(std::string_view name, Read&& read) const
    {
        failedField_ = name;
        auto value = read(Text(name));
        failedField_ = {};
        return value;
    }

    // The field whose reading raised the error of the last calculation; empty
    // when the last reading succeeded (a failure after the readings, in the
    // model, names no field).
    std::string_view FailedField() const { return failedField_; }
    // Names the field a refusal after the readings concerns (empty: none).
    void Blame(std::string_view name) const { failedField_ = name; }

private:
    template <class Read>
    auto Reading(std::string_view name, Read&& read) const;

    struct Entry {
        std::string_view name;
        std::u16string text;
    };
    std::vector<Entry> texts_;
    std::vector<std::pair<std::string_view, int>> units_;
    mutable std::string_view failedField_;
};

}  // namespace sheet

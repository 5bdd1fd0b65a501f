#include "Fields.h"

#include "KaPitchRule.h"

namespace sheet {

void Fields::Set(std::string_view name, std::u16string text)
{
    for (Entry& entry : texts_)
        if (entry.name == name) {
            entry.text = std::move(text);
            return;
        }
    texts_.push_back({name, std::move(text)});
}

void Fields::SetUnit(std::string_view name, int index)
{
    for (auto& unit : units_)
        if (unit.first == name) {
            unit.second = index;
            return;
        }
    units_.emplace_back(name, index);
}

bool Fields::Has(std::string_view name) const
{
    for (const Entry& entry : texts_)
        if (entry.name == name) return true;
    return false;
}

const std::u16string& Fields::Text(std::string_view name) const
{
    static const std::u16string empty;
    for (const Entry& entry : texts_)
        if (entry.name == name) return entry.text;
    return empty;
}

int Fields::Unit(std::string_view name) const
{
    for (const auto& unit : units_)
        if (unit.first == name) return unit.second;
    return -1;
}

// The name stays recorded when the rule throws.
template <class Read>
auto Fields::Reading(std::string_view name, Read&& read) const
{
    failedField_ = name;
    const auto value = read(Text(name));
    failedField_ = {};
    return value;
}

Extended Fields::Real(std::string_view name) const
{
    return Reading(name, [](std::u16string_view text) { return fieldtext::Real(text); });
}

double Fields::WholeNumber(std::string_view name) const
{
    return Reading(name, [](std::u16string_view text) { return fieldtext::WholeNumber(text); });
}

double Fields::Millimetres(std::string_view name) const
{
    return Reading(name, [](std::u16string_view text) { return fieldtext::Millimetres(text); });
}

double Fields::DiameterAsRadius(std::string_view name) const
{
    return Reading(name,
                   [](std::u16string_view text) { return fieldtext::DiameterAsRadius(text); });
}

double Fields::NonZeroPitch(std::string_view name) const
{
    return Reading(name, [](std::u16string_view text) {
        return RefuseZeroPitch(fieldtext::Millimetres(text));
    });
}

double Fields::WithUnit(std::string_view name, UnitKind kind, std::string_view unitName) const
{
    const int unit = Unit(unitName);
    return Reading(name,
                   [&](std::u16string_view text) { return fieldtext::WithUnit(text, kind, unit); });
}

}  // namespace sheet

/*
 * Keeps texts and unit indices in two lists searched from the front, one entry per field, and
 * turns a text into a number only when asked. Each numeric reader passes its rule to Reading,
 * which fetches the text, runs the rule and leaves failedField_ set if the rule throws.
 */
#include "Fields.h"

#include "KaPitchRule.h"

namespace sheet {

void Fields::Set(Field field, std::u16string text)
{
    for (Entry& entry : texts_)
        if (entry.field == field) {
            entry.text = std::move(text);
            return;
        }
    texts_.push_back({field, std::move(text)});
}

void Fields::SetUnit(Field field, int index)
{
    for (auto& unit : units_)
        if (unit.first == field) {
            unit.second = index;
            return;
        }
    units_.emplace_back(field, index);
}

bool Fields::Has(Field field) const
{
    for (const Entry& entry : texts_)
        if (entry.field == field) return true;
    return false;
}

const std::u16string& Fields::Text(Field field) const
{
    // Static, so that the returned reference outlives the call. A reference to a stored text can
    // dangle once a later Set grows texts_.
    static const std::u16string empty;
    for (const Entry& entry : texts_)
        if (entry.field == field) return entry.text;
    return empty;
}

int Fields::Unit(Field field) const
{
    for (const auto& unit : units_)
        if (unit.first == field) return unit.second;
    return -1;
}

// The field stays recorded when the rule throws.
template <class Read>
auto Fields::Reading(Field field, Read&& read) const
{
    failedField_ = field;
    const auto value = read(Text(field));
    // Reached only when the rule returns, so a success also wipes what an earlier failure or Blame
    // recorded.
    failedField_ = {};
    return value;
}

Extended Fields::Real(Field field) const
{
    return Reading(field, [](std::u16string_view text) { return fieldtext::Real(text); });
}

double Fields::WholeNumber(Field field) const
{
    return Reading(field, [](std::u16string_view text) { return fieldtext::WholeNumber(text); });
}

double Fields::Millimetres(Field field) const
{
    return Reading(field, [](std::u16string_view text) { return fieldtext::Millimetres(text); });
}

double Fields::DiameterAsRadius(Field field) const
{
    return Reading(field,
                   [](std::u16string_view text) { return fieldtext::DiameterAsRadius(text); });
}

double Fields::NonZeroPitch(Field field) const
{
    // The zero test runs inside the rule, so its refusal is recorded against this field too.
    return Reading(field, [](std::u16string_view text) {
        return RefuseZeroPitch(fieldtext::Millimetres(text));
    });
}

double Fields::WithUnit(Field field, UnitKind kind, Field unitList) const
{
    // A list never set hands -1 to the rule; a failure is recorded against field, not unitList.
    const int unit = Unit(unitList);
    return Reading(field,
                   [&](std::u16string_view text) { return fieldtext::WithUnit(text, kind, unit); });
}

}  // namespace sheet

#include "UnitNames.h"

namespace {

struct UnitName {
    UnitKind kind;
    int index;
    std::string_view name;
};

constexpr UnitName unitNames[] = {
    {UnitKind::Inductance, 0, "mH"},       {UnitKind::Inductance, 1, "uH"},
    {UnitKind::Inductance, 2, "nH"},       {UnitKind::Capacitance, 0, "uF"},
    {UnitKind::Capacitance, 1, "nF"},      {UnitKind::Capacitance, 2, "pF"},
    {UnitKind::Frequency, 0, "Hz"},        {UnitKind::Frequency, 1, "kHz"},
    {UnitKind::Frequency, 2, "MHz"},       {UnitKind::Inductance, 1, "\u03BCH"},
    {UnitKind::Inductance, 1, "\u00B5H"},  {UnitKind::Capacitance, 0, "\u03BCF"},
    {UnitKind::Capacitance, 0, "\u00B5F"}, {UnitKind::Frequency, 0, " Hz"},
    {UnitKind::Length, 0, "mm"},           {UnitKind::Length, 1, "in"},
    {UnitKind::Length, 2, "mil"},
};

}  // namespace

std::optional<int> UnitIndex(UnitKind kind, std::string_view name)
{
    for (const UnitName& unit : unitNames)
        if (unit.kind == kind && unit.name == name) return unit.index;
    return std::nullopt;
}

std::string_view UnitSpelling(UnitKind kind, int index)
{
    if (index < 0) index = UnitsOf(kind).initialIndex;
    for (const UnitName& unit : unitNames)
        if (unit.kind == kind && unit.index == index) return unit.name;
    return {};
}

std::vector<std::string> UnitSpellings(UnitKind kind)
{
    std::vector<std::string> spellings;
    for (int index = 0; index < int(UnitsOf(kind).entries.size()); ++index)
        spellings.emplace_back(UnitSpelling(kind, index));
    return spellings;
}

std::string_view UnitOptionName(const UnitOption& unit)
{
    return unit.name == UnitAlias ? sheet::Field::inductanceUnit : unit.name;
}

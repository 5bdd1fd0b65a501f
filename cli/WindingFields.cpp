#include "WindingFields.h"

#include <cmath>

#include "Json.h"
#include "NumberFormatting.h"

std::string JsonText(std::string_view text) { return json::Quoted(text); }

namespace {

// A number as the result fields write it (FloatToStr is ASCII); nothing
// (an empty cell, JSON null) for a quantity the coil has none of.
NamedField Number(std::string_view name, double value)
{
    if (!std::isfinite(value)) return {name, {}, "null"};
    std::string text;
    for (const char16_t c : FloatToStr(value)) text += char(c);
    return {name, text, text};
}

}  // namespace

std::vector<std::string> WindingColumnNames(sheet::WindingColumnSet set, int lengthUnit)
{
    std::vector<std::string> columns;
    sheet::WindingAnswer probe{};
    probe.lengthUnit = lengthUnit;
    for (const sheet::WindingColumn& column : sheet::WindingColumns(probe, set))
        columns.emplace_back(column.name);
    columns.emplace_back("mounting");
    columns.emplace_back("warnings");
    return columns;
}

std::vector<NamedField> WindingFields(const sheet::WindingAnswer& answer,
                                      sheet::WindingColumnSet set)
{
    std::vector<NamedField> fields;
    for (const sheet::WindingColumn& column : sheet::WindingColumns(answer, set))
        fields.push_back(Number(column.name, column.value));
    const std::string mounting(sheet::MountingName(answer.mounting));
    fields.push_back({"mounting", mounting, JsonText(mounting)});
    NamedField warnings{"warnings", {}, "["};
    for (const std::string& warning : sheet::WindingWarnings(answer)) {
        if (warnings.json.size() > 1) {
            warnings.text += "; ";
            warnings.json += ", ";
        }
        warnings.text += warning;
        warnings.json += JsonText(warning);
    }
    warnings.json += ']';
    fields.push_back(std::move(warnings));
    return fields;
}

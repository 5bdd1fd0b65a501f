#include "WindingFields.h"

#include <cmath>

#include "NumberFormatting.h"

std::string JsonText(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte == 0x7F) {
            static const char hex[] = "0123456789abcdef";
            out += "\\u00";
            out += hex[byte >> 4];
            out += hex[byte & 15];
        } else {
            out += c;
        }
    }
    return out + '"';
}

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

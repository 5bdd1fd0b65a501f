#include "Table.h"

#include <cmath>

#include "Exceptions.h"
#include "TextConversion.h"

char16_t ListSeparator() { return DecimalSeparator() == u',' ? u';' : u','; }

bool IsTableText(std::u16string_view text)
{
    return text.find(u':') != text.npos || text.find(ListSeparator()) != text.npos;
}

namespace {

std::vector<std::u16string> Split(std::u16string_view text, char16_t separator)
{
    std::vector<std::u16string> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.emplace_back(text.substr(start, end == text.npos ? text.npos : end - start));
        if (end == text.npos) return parts;
        start = end + 1;
    }
}

std::optional<long double> RangeNumber(const std::u16string& text)
{
    try {
        return StrToFloat(text);
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}

}  // namespace

std::optional<std::vector<std::u16string>> ExpandTableText(std::u16string_view text,
                                                           std::string& problem)
{
    if (text.find(u':') == text.npos) return Split(text, ListSeparator());

    const std::vector<std::u16string> parts = Split(text, u':');
    if (parts.size() != 3) {
        problem = "a range is FROM:TO:STEP";
        return std::nullopt;
    }
    const auto from = RangeNumber(parts[0]), to = RangeNumber(parts[1]), step = RangeNumber(parts[2]);
    if (!from || !to || !step) {
        problem = "FROM, TO and STEP of a range must be numbers";
        return std::nullopt;
    }
    const long double span = (*to - *from) / *step;
    if (*step == 0 || !(span >= 0)) {
        problem = "the STEP of a range must lead from FROM to TO";
        return std::nullopt;
    }
    // A last value short of TO by a rounding error still counts.
    const long double steps = std::floor(span + 1e-9L);
    if (!(steps < static_cast<long double>(MaxTableRows))) {
        problem = "a range may have at most " + std::to_string(MaxTableRows) + " values";
        return std::nullopt;
    }
    std::vector<std::u16string> values;
    for (long double i = 0; i <= steps; ++i) values.push_back(FloatToStr(*from + i * *step));
    return values;
}

TableWriter::TableWriter(std::ostream& out, TableFormat format, std::vector<std::string> header)
    : out_(out), format_(format), header_(std::move(header))
{
    if (format_ == TableFormat::Json) {
        out_ << '[';
        return;
    }
    for (std::size_t i = 0; i < header_.size(); ++i) {
        if (i > 0) out_ << (format_ == TableFormat::Csv ? ',' : '\t');
        Cell(header_[i]);
    }
    out_ << '\n';
}

void TableWriter::Row(const std::vector<std::string>& cells, bool ok)
{
    if (format_ == TableFormat::Json) {
        out_ << (firstRow_ ? "\n  {" : ",\n  {");
        for (std::size_t i = 0; i < cells.size(); ++i) {
            Cell(header_[i]);
            out_ << ": ";
            Cell(cells[i]);
            out_ << ", ";
        }
        out_ << "\"ok\": " << (ok ? "true" : "false") << '}';
    } else {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i > 0) out_ << (format_ == TableFormat::Csv ? ',' : '\t');
            Cell(cells[i]);
        }
        out_ << '\n';
    }
    firstRow_ = false;
}

void TableWriter::Finish()
{
    if (format_ == TableFormat::Json) out_ << (firstRow_ ? "]\n" : "\n]\n");
    out_.flush();
}

// CSV quotes a cell that holds a comma, a quote or a line break (RFC 4180);
// TSV writes tabs, line breaks and backslashes as \t, \n, \r and \\; JSON
// writes every cell as a string, so that NAN and INF and a decimal comma
// survive.
void TableWriter::Cell(std::string_view text)
{
    switch (format_) {
    case TableFormat::Csv:
        if (text.find_first_of(",\"\r\n") == text.npos) {
            out_ << text;
        } else {
            out_ << '"';
            for (char c : text) out_ << (c == '"' ? "\"\"" : std::string(1, c));
            out_ << '"';
        }
        return;
    case TableFormat::Tsv:
        for (char c : text) {
            switch (c) {
            case '\t': out_ << "\\t"; break;
            case '\n': out_ << "\\n"; break;
            case '\r': out_ << "\\r"; break;
            case '\\': out_ << "\\\\"; break;
            default: out_ << c;
            }
        }
        return;
    case TableFormat::Json:
        out_ << '"';
        for (char c : text) {
            const auto byte = static_cast<unsigned char>(c);
            if (c == '"' || c == '\\') {
                out_ << '\\' << c;
            } else if (byte < 0x20) {
                static const char hex[] = "0123456789abcdef";
                out_ << "\\u00" << hex[byte >> 4] << hex[byte & 15];
            } else {
                out_ << c;
            }
        }
        out_ << '"';
        return;
    }
}

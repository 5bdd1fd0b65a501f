#include "Table.h"

#include <charconv>
#include <cmath>

#include "Escape.h"
#include "Exceptions.h"
#include "LogarithmicSpacing.h"
#include "Messages.h"
#include "Reports.h"
#include "TextConversion.h"

namespace text = reports::commandline;

bool IsTableText(std::u16string_view text)
{
    return text.find(u':') != text.npos || text.find(ListSeparator) != text.npos;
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

ValueSeries ValueSeries::Single(std::u16string text)
{
    ValueSeries series;
    series.items_.push_back(std::move(text));
    return series;
}

std::optional<ValueSeries> ValueSeries::Read(std::u16string_view text, std::string& problem)
{
    ValueSeries series;
    if (text.find(u':') == text.npos) {
        series.items_ = Split(text, ListSeparator);
        return series;
    }

    const std::vector<std::u16string> parts = Split(text, u':');
    if (parts.size() != 3) {
        problem = text::RangeShape;
        return std::nullopt;
    }
    if (!parts[2].empty() && parts[2].front() == u'x') return ReadLogarithmic(parts, problem);
    const auto from = RangeNumber(parts[0]), to = RangeNumber(parts[1]),
               step = RangeNumber(parts[2]);
    if (!from || !to || !step) {
        problem = text::RangeNumbers;
        return std::nullopt;
    }
    const long double span = (*to - *from) / *step;
    if (*step == 0 || !(span >= 0) || std::isinf(span)) {
        problem = text::RangeDirection;
        return std::nullopt;
    }
    if (!(span < static_cast<long double>(MaxTableRows))) {
        problem = text::TooManyRows(MaxTableRows);
        return std::nullopt;
    }
    const auto value = [&](long double i) { return FloatToStr(*from + i * *step); };
    // A last value short of TO by a rounding error still counts, but none
    // whose written text lies beyond TO.
    long double steps = std::floor(span + 1e-9L);
    while (steps > 0) {
        const long double written = StrToFloat(value(steps));
        if (*step > 0 ? written <= *to : written >= *to) break;
        --steps;
    }
    // Two neighbours that are written alike would be rows that differ in
    // nothing the table shows.
    if (steps > 0 && (value(0) == value(1) || value(steps - 1) == value(steps))) {
        problem = text::RangeTooFine;
        return std::nullopt;
    }
    const long double last = *from + steps * *step;
    const bool whole = std::floor(*from) == *from && std::floor(*step) == *step &&
                       std::fabs(*from) < 1e15L && std::fabs(last) < 1e15L;
    series.range_ = Range{*from,
                          *step,
                          static_cast<std::size_t>(steps) + 1,
                          std::nullopt,
                          whole,
                          whole ? static_cast<long long>(*from) : 0,
                          whole ? static_cast<long long>(*step) : 0};
    return series;
}

std::optional<ValueSeries> ValueSeries::ReadLogarithmic(const std::vector<std::u16string>& parts,
                                                        std::string& problem)
{
    const auto from = RangeNumber(parts[0]), to = RangeNumber(parts[1]);
    if (!from || !to) {
        problem = text::RangeNumbers;
        return std::nullopt;
    }
    // N is written in plain digits, as a count is.
    const std::u16string_view digits = std::u16string_view(parts[2]).substr(1);
    if (digits.empty() || digits.find_first_not_of(u"0123456789") != digits.npos) {
        problem = text::RangeCount;
        return std::nullopt;
    }
    if (digits.size() > 9) {
        problem = text::TooManyRows(MaxTableRows);
        return std::nullopt;
    }
    std::size_t count = 0;
    for (const char16_t c : digits) count = count * 10 + static_cast<std::size_t>(c - u'0');
    if (count < 2) {
        problem = text::RangeCount;
        return std::nullopt;
    }
    if (count > MaxTableRows) {
        problem = text::TooManyRows(MaxTableRows);
        return std::nullopt;
    }
    if (!(*from > 0 && *to > 0) || std::isinf(*from) || std::isinf(*to)) {
        problem = text::RangeLogarithmic;
        return std::nullopt;
    }
    ValueSeries series;
    series.range_ = Range{*from, 0, count, *to, false, 0, 0};
    // Neighbours written alike would be rows that differ in nothing shown;
    // on a logarithmic scale the first and the last pair are the closest in writing.
    const auto written = [&](std::size_t i) { return std::u16string(series.Text(i)); };
    if (written(0) == written(1) || written(count - 2) == written(count - 1)) {
        problem = text::RangeTooFineLogarithmic;
        return std::nullopt;
    }
    return series;
}

std::optional<long long> ValueSeries::WholeValue(std::size_t i) const
{
    if (!range_ || !range_->whole) return std::nullopt;
    return range_->wholeFrom + static_cast<long long>(i) * range_->wholeStep;
}

const std::u16string& ValueSeries::Text(std::size_t i)
{
    if (!range_) return items_[i];
    if (range_->logarithmicTo) {
        current_ =
            FloatToStr(LogarithmicValue(range_->from, *range_->logarithmicTo, range_->count, i));
        return current_;
    }
    if (const auto whole = WholeValue(i)) {
        // FloatToStr writes a whole number below 10^15 as its digits; they are
        // made here without the detour through the extended format.
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, *whole).ptr;
        current_.assign(digits, end);
        return current_;
    }
    current_ = FloatToStr(range_->from + static_cast<long double>(i) * range_->step);
    return current_;
}

Odometer::Odometer(std::vector<std::size_t> counts)
    : counts_(std::move(counts)), position_(counts_.size(), 0)
{}

std::optional<std::size_t> Odometer::Rows(std::span<const std::size_t> counts, std::size_t limit)
{
    std::size_t rows = 1;
    for (const std::size_t count : counts) {
        if (count == 0) return 0;
        if (rows > limit / count) return std::nullopt;
        rows *= count;
    }
    if (rows > limit) return std::nullopt;
    return rows;
}

bool Odometer::Next()
{
    for (std::size_t c = counts_.size(); c-- > 0;) {
        if (++position_[c] < counts_[c]) return true;
        position_[c] = 0;
    }
    return false;
}

std::optional<std::string_view> AsJsonNumber(std::string_view text)
{
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t i = 0;
    const std::size_t n = text.size();
    if (i < n && text[i] == '-') ++i;
    if (i < n && text[i] == '0') {
        ++i;
    } else if (i < n && digit(text[i])) {
        while (i < n && digit(text[i])) ++i;
    } else {
        return std::nullopt;
    }
    if (i < n && text[i] == '.') {
        const std::size_t start = ++i;
        while (i < n && digit(text[i])) ++i;
        if (i == start) return std::nullopt;
    }
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
        const std::size_t start = i;
        while (i < n && digit(text[i])) ++i;
        if (i == start) return std::nullopt;
    }
    if (i != n) return std::nullopt;
    return text;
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
        Text(header_[i]);
    }
    out_ << '\n';
}

void TableWriter::BeginRow(std::span<const TableCell> inputs)
{
    if (format_ == TableFormat::Json) {
        out_ << (firstRow_ ? "\n  {" : ",\n  {");
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            Text(header_[i]);
            out_ << ": ";
            if (inputs[i].number.empty())
                Text(inputs[i].text);
            else
                out_ << inputs[i].number;
            out_ << ", ";
        }
    } else {
        const char separator = format_ == TableFormat::Csv ? ',' : '\t';
        for (const TableCell& cell : inputs) {
            Text(cell.text);
            out_ << separator;
        }
    }
    firstRow_ = false;
}

void TableWriter::Row(std::span<const TableCell> inputs, std::string_view result)
{
    BeginRow(inputs);
    if (format_ == TableFormat::Json) {
        Text(header_.back());
        out_ << ": " << result << ", \"ok\": true}";
    } else {
        Text(result);
        out_ << '\n';
    }
}

void TableWriter::Row(std::span<const TableCell> inputs, std::span<const TableCell> results)
{
    BeginRow(inputs);
    const char separator = format_ == TableFormat::Csv ? ',' : '\t';
    for (std::size_t i = 0; i < results.size(); ++i) {
        if (format_ == TableFormat::Json) {
            Text(header_[inputs.size() + i]);
            out_ << ": " << results[i].number << ", ";
        } else {
            if (i > 0) out_ << separator;
            Text(results[i].text);
        }
    }
    out_ << (format_ == TableFormat::Json ? "\"ok\": true}" : "\n");
}

void TableWriter::FailedRow(std::span<const TableCell> inputs, std::string_view message,
                            std::string_view option)
{
    BeginRow(inputs);
    const std::size_t results = header_.size() - inputs.size();
    if (format_ == TableFormat::Json) {
        for (std::size_t i = inputs.size(); i < header_.size(); ++i) {
            Text(header_[i]);
            out_ << ": null, ";
        }
        out_ << "\"ok\": false, \"error\": ";
        Text(message);
        if (!option.empty()) {
            out_ << ", \"option\": ";
            Text(option);
        }
        out_ << '}';
    } else {
        Text(message);
        for (std::size_t i = 1; i < results; ++i)
            out_ << (format_ == TableFormat::Csv ? ',' : '\t');
        out_ << '\n';
    }
}

void TableWriter::Finish()
{
    if (format_ == TableFormat::Json) out_ << (firstRow_ ? "]\n" : "\n]\n");
    out_.flush();
}

// Every text is first made safe to show (EscapeForCell); then CSV quotes a
// cell that holds a comma, a quote or a line break (RFC 4180), TSV writes
// tabs, line breaks and backslashes as \t, \n, \r and \\, and JSON writes a
// string with its quotes, backslashes and control characters escaped.
void TableWriter::Text(std::string_view unsafe)
{
    const std::string_view text = EscapeForCell(unsafe, escaped_);
    switch (format_) {
    case TableFormat::Csv:
        if (text.find_first_of(",\"\r\n") == text.npos) {
            out_ << text;
        } else {
            out_ << '"';
            for (char c : text) {
                if (c == '"') out_ << '"';
                out_ << c;
            }
            out_ << '"';
        }
        return;
    case TableFormat::Tsv:
        if (text.find_first_of("\t\n\r\\") == text.npos) {
            out_ << text;
            return;
        }
        for (char c : text) {
            switch (c) {
            case '\t':
                out_ << "\\t";
                break;
            case '\n':
                out_ << "\\n";
                break;
            case '\r':
                out_ << "\\r";
                break;
            case '\\':
                out_ << "\\\\";
                break;
            default:
                out_ << c;
            }
        }
        return;
    case TableFormat::Json:
        out_ << '"';
        for (char c : text) {
            const auto byte = static_cast<unsigned char>(c);
            if (c == '"' || c == '\\') {
                out_ << '\\' << c;
            } else if (byte < 0x20 || byte == 0x7F) {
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

#pragma once
// Design tables: an option given as FROM:TO:STEP, as FROM:TO:xN or as a list
// stands for several texts, and the command runs once for every combination of them.
// Nothing is expanded ahead: a range makes the text of its i-th value when
// the row that needs it comes, so a table of any length takes the same memory.

#include <cstddef>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The character between the items of a list. Numbers on the command line are
// always written with a full stop, so the comma is free for lists.
inline constexpr char16_t ListSeparator = u',';

// True when the text asks for more than the one value it would be as a field.
bool IsTableText(std::u16string_view text);

// The most rows one table may have.
inline constexpr std::size_t MaxTableRows = 10'000'000;

// The texts one option takes in a table: one text, the items of a list as
// typed, the values FROM, FROM + STEP, … that do not pass TO, or N values
// from FROM to TO evenly spaced on a logarithmic scale (both included), each
// written as the result fields write numbers.
class ValueSeries {
public:
    // Reads an option's text; nothing, with the reason in problem, when a
    // range is not one.
    static std::optional<ValueSeries> Read(std::u16string_view text, std::string& problem);
    static ValueSeries Single(std::u16string text);

    std::size_t Count() const { return range_ ? range_->count : items_.size(); }
    // The text of value i (i < Count()); valid until the next call.
    const std::u16string& Text(std::size_t i);
    // True for the values of a range, which are always numbers written as the
    // result fields write them.
    bool Generated() const { return range_.has_value(); }
    // The whole number that value i of a range of whole numbers is, below
    // 10^15 in size, where its text is its decimal digits; nothing otherwise.
    std::optional<long long> WholeValue(std::size_t i) const;

private:
    static std::optional<ValueSeries> ReadLogarithmic(const std::vector<std::u16string>& parts,
                                                      std::string& problem);

    struct Range {
        long double from, step;
        std::size_t count;
        std::optional<long double> logarithmicTo;  // FROM:TO:xN
        bool whole;  // FROM and STEP whole, every value below 10^15 in size
        long long wholeFrom, wholeStep;
    };
    std::vector<std::u16string> items_;
    std::optional<Range> range_;
    std::u16string current_;
};

// The rows of a table: one position in each series, the last varying fastest.
class Odometer {
public:
    explicit Odometer(std::vector<std::size_t> counts);
    // The number of rows, or nothing when it passes limit (counted without
    // expanding anything).
    static std::optional<std::size_t> Rows(std::span<const std::size_t> counts, std::size_t limit);

    std::span<const std::size_t> Position() const { return position_; }
    // Moves to the next row; false after the last.
    bool Next();

private:
    std::vector<std::size_t> counts_, position_;
};

enum class TableFormat { Csv, Tsv, Json };

// One cell: its text as CSV and TSV show it, and for JSON the number it holds
// written as a JSON number (empty when the cell is not a number).
struct TableCell {
    std::string_view text;
    std::string_view number;
};

// Writes rows under a header. A failed row has its message where the result
// would be (in the first result column, the others empty or null); in JSON it carries "ok": false,
// "error" and, where one value was at fault, "option".
class TableWriter {
public:
    TableWriter(std::ostream& out, TableFormat format, std::vector<std::string> header);
    void Row(std::span<const TableCell> inputs, std::string_view result);
    // A result of several columns: each cell's text, and its JSON value as
    // written (TableCell::number here holds any JSON value, null included).
    void Row(std::span<const TableCell> inputs, std::span<const TableCell> results);
    void FailedRow(std::span<const TableCell> inputs, std::string_view message,
                   std::string_view option);
    void Finish();

private:
    void BeginRow(std::span<const TableCell> inputs);
    void Text(std::string_view text);

    std::ostream& out_;
    TableFormat format_;
    std::vector<std::string> header_;
    bool firstRow_ = true;
    std::string escaped_;  // the last cell that needed escapes
};

// The text of a number as JSON writes it, when the typed text is one by the
// JSON grammar (blanks around it dropped); nothing otherwise.
std::optional<std::string_view> AsJsonNumber(std::string_view text);

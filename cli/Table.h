#pragma once
// Design tables: an option given as FROM:TO:STEP or as a list stands for
// several texts, and the command runs once for every combination of them.

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// The character between the items of a list: a comma, or a semicolon where
// the comma is the decimal separator.
char16_t ListSeparator();

// True when the text asks for more than the one value it would be as a field.
bool IsTableText(std::u16string_view text);

// The texts that an option's text stands for, in order: the items of a list
// as typed, or the values FROM, FROM + STEP, … up to TO inclusive, each
// written as the result fields write numbers. Nothing, with the reason in
// problem, when a range is not one.
std::optional<std::vector<std::u16string>> ExpandTableText(std::u16string_view text,
                                                           std::string& problem);

// The most rows one table may have.
inline constexpr std::size_t MaxTableRows = 10'000'000;

enum class TableFormat { Csv, Tsv, Json };

// Writes rows of texts under a header, each row with a flag telling whether
// its calculation succeeded.
class TableWriter {
public:
    TableWriter(std::ostream& out, TableFormat format, std::vector<std::string> header);
    void Row(const std::vector<std::string>& cells, bool ok);
    void Finish();

private:
    void Cell(std::string_view text);

    std::ostream& out_;
    TableFormat format_;
    std::vector<std::string> header_;
    bool firstRow_ = true;
};

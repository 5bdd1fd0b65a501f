#pragma once
// --input: a CSV file (RFC 4180: quoted cells, "" for a quote, CRLF or LF)
// read one record at a time, so that a file of any length takes the same
// memory, and no record more than a few kilobytes of it.

#include <array>
#include <cstddef>
#include <streambuf>
#include <string>
#include <vector>

// The most bytes one record may take, its quotes, separators and line breaks
// included: many times a calculation's cells, few enough that /dev/zero or a
// quote that is never closed takes no more memory than a line.
inline constexpr std::size_t MaxRecordBytes = 8 * 1024;

// A file read through its descriptor: standard input for "-", else the file
// of that name. The standard file buffers throw where a read fails (a
// directory, a closed standard input, an I/O error); this one ends the input
// there and keeps the reason.
class FileInputBuffer : public std::streambuf {
public:
    explicit FileInputBuffer(const std::string& name);
    ~FileInputBuffer() override;
    FileInputBuffer(const FileInputBuffer&) = delete;
    FileInputBuffer& operator=(const FileInputBuffer&) = delete;

    // The errno of the open or read that failed, 0 while none failed.
    int Error() const { return error_; }

protected:
    int_type underflow() override;

private:
    int descriptor_ = -1;
    bool owned_ = false;
    int error_ = 0;
    std::array<char, 1 << 16> buffer_;
};

// Why reading in failed: the errno of a FileInputBuffer's failed read, 0 when
// none failed or in reads no file.
int ReadError(const std::streambuf& in);

class CsvRecords {
public:
    explicit CsvRecords(std::streambuf& in) : in_(in) {}
    // The next record's cells; false at the end, where a read fails (a
    // record cut short by it is not given) and where a record passes
    // MaxRecordBytes. A line with nothing on it is skipped; a UTF-8 byte
    // order mark before the first record is dropped.
    bool Next(std::vector<std::string>& cells);
    // The line on which the last record began (counting from 1).
    std::size_t Line() const { return recordLine_; }
    // True when reading stopped at a record longer than MaxRecordBytes.
    bool TooLong() const { return tooLong_; }

private:
    std::streambuf& in_;
    std::size_t line_ = 1, recordLine_ = 0;
    bool started_ = false, tooLong_ = false;
};

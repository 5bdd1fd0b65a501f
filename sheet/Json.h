#pragma once
// A small JSON reader and writer for the program's own files (RFC 8259).
// The reader is strict and bounded: one value and nothing after it but
// blanks, no comments, no trailing commas, no repeated keys, strings of valid
// UTF-8 without control characters, numbers that fit a double, and nesting
// at most maxDepth deep, so that no input makes it recurse without end.
// Numbers are read and written independently of the C locale, and a double
// written is read back as the same double. Qt-free.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace json {

struct Member;

struct Value {
    enum class Kind { Null, Boolean, Number, String, Array, Object };
    Kind kind = Kind::Null;
    bool boolean = false;
    double number = 0;
    std::string text;             // a string, UTF-8
    std::vector<Value> items;     // an array
    std::vector<Member> members;  // an object, in the file's order

    // The member of an object by its key; nullptr when it has none.
    const Value* Find(std::string_view key) const;
};

struct Member {
    std::string key;
    Value value;
};

inline constexpr int maxDepth = 64;

// Why a text is not JSON, and where (line and column counted from 1, the
// column in bytes).
struct SyntaxError {
    enum class Problem {
        Empty,          // no value at all
        Unexpected,     // a character that cannot stand here
        UnexpectedEnd,  // the text ends inside a value
        BadNumber,      // a number outside the grammar
        NumberRange,    // a number beyond the doubles (or one that rounds to 0)
        BadString,      // a control character, a bad escape or an unpaired surrogate
        BadUtf8,        // bytes that are not UTF-8
        RepeatedKey,    // an object with the same key twice
        TooDeep,        // nesting deeper than maxDepth
        TrailingText,   // something after the value
    };
    Problem problem;
    std::size_t line;
    std::size_t column;
};

// Reads one value; throws SyntaxError. A UTF-8 byte order mark before it is
// skipped.
Value Parse(std::string_view text);

// A number as JSON: the shortest text that reads back as the same double
// (at most 17 significant digits), plain from 1e-4 to below 1e16 and in the
// exponent form beyond; null for NaN and the infinities.
std::string Number(double value);
// A string as JSON: quotes, backslashes and control characters escaped.
std::string Quoted(std::string_view utf8);

}  // namespace json

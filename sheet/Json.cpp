/*
 * Turns JSON text into a tree of Value objects by recursive descent, and turns numbers and strings
 * back into JSON text. Parse builds a Parser over the caller's text, and Document drives it:
 * blanks, one value through Read, blanks, end. Read looks at one character and hands over to the
 * reader for that kind of value; ReadObject and ReadArray call Read again one level deeper. The
 * readers share one position, at_, which stands at the next character to read and by default
 * places an error. The first error throws SyntaxError, and no partial tree comes back.
 */
#include "Json.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace json {

// Scans in order and returns the first match. In a parsed value of another kind members is empty,
// so the answer is nullptr there too. The pointer leads into the vector and may dangle once a
// member is added.
const Value* Value::Find(std::string_view key) const
{
    for (const Member& member : members)
        if (member.key == key) return &member.value;
    return nullptr;
}

namespace {

using Problem = SyntaxError::Problem;

class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    Value Document()
    {
        // The mark's three bytes stay part of the text and count in the column: right after it, a
        // bad first character is at column 4.
        if (text_.substr(0, 3) == "\xEF\xBB\xBF") at_ = 3;
        SkipBlanks();
        if (at_ == text_.size()) Fail(Problem::Empty);
        Value value = Read(1);
        SkipBlanks();
        if (at_ != text_.size()) Fail(Problem::TrailingText);
        return value;
    }

private:
    [[noreturn]] void Fail(Problem problem) const { FailAt(problem, at_); }

    [[noreturn]] void FailAt(Problem problem, std::size_t at) const
    {
        std::size_t line = 1, lineStart = 0;
        for (std::size_t i = 0; i < at && i < text_.size(); ++i)
            if (text_[i] == '\n') {
                ++line;
                lineStart = i + 1;
            }
        throw SyntaxError{problem, line, at - lineStart + 1};
    }

    bool AtEnd() const { return at_ >= text_.size(); }
    // Needs AtEnd to be false, since indexing a string_view is not checked.
    char Peek() const { return text_[at_]; }

    void SkipBlanks()
    {
        while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r'))
            ++at_;
    }

    void Expect(char c)
    {
        if (AtEnd()) Fail(Problem::UnexpectedEnd);
        if (Peek() != c) Fail(Problem::Unexpected);
        ++at_;
    }

    // Fails at the first letter that differs. What follows the word is left to the caller: a text
    // of truex ends as TrailingText.
    void Word(std::string_view word)
    {
        for (const char c : word) Expect(c);
    }

    Value Read(int depth)
    {
        // Tested before anything is read, with Document starting at 1. So 64 nested arrays pass
        // when the innermost is empty, while a number inside that one would be at depth 65 and
        // fails.
        if (depth > maxDepth) Fail(Problem::TooDeep);
        if (AtEnd()) Fail(Problem::UnexpectedEnd);
        Value value;
        switch (Peek()) {
        case '{':
            value.kind = Value::Kind::Object;
            ReadObject(value, depth);
            break;
        case '[':
            value.kind = Value::Kind::Array;
            ReadArray(value, depth);
            break;
        case '"':
            value.kind = Value::Kind::String;
            value.text = ReadString();
            break;
        case 't':
            value.kind = Value::Kind::Boolean;
            Word("true");
            value.boolean = true;
            break;
        case 'f':
            value.kind = Value::Kind::Boolean;
            Word("false");
            break;
        case 'n':
            Word("null");
            break;
        default:
            if (Peek() != '-' && (Peek() < '0' || Peek() > '9')) Fail(Problem::Unexpected);
            value.kind = Value::Kind::Number;
            value.number = ReadNumber();
        }
        return value;
    }

    void ReadObject(Value& object, int depth)
    {
        ++at_;
        SkipBlanks();
        if (!AtEnd() && Peek() == '}') {
            ++at_;
            return;
        }
        for (;;) {
            SkipBlanks();
            if (AtEnd()) Fail(Problem::UnexpectedEnd);
            if (Peek() != '"') Fail(Problem::Unexpected);
            const std::size_t keyAt = at_;
            std::string key = ReadString();
            if (object.Find(key)) FailAt(Problem::RepeatedKey, keyAt);
            SkipBlanks();
            Expect(':');
            SkipBlanks();
            object.members.push_back({std::move(key), Read(depth + 1)});
            SkipBlanks();
            if (AtEnd()) Fail(Problem::UnexpectedEnd);
            if (Peek() == '}') {
                ++at_;
                return;
            }
            // After the comma the loop demands a key again, which is how a comma before the
            // closing brace fails as Unexpected.
            Expect(',');
        }
    }

    void ReadArray(Value& array, int depth)
    {
        ++at_;
        SkipBlanks();
        if (!AtEnd() && Peek() == ']') {
            ++at_;
            return;
        }
        for (;;) {
            SkipBlanks();
            // A closing bracket after a comma lands here, and Read refuses it as no start of a
            // value.
            array.items.push_back(Read(depth + 1));
            SkipBlanks();
            if (AtEnd()) Fail(Problem::UnexpectedEnd);
            if (Peek() == ']') {
                ++at_;
                return;
            }
            Expect(',');
        }
    }

    // Walks the grammar first and converts afterwards, because from_chars alone would take texts
    // that JSON forbids, such as -inf or 01. Read has already seen that the first character is a
    // minus or a digit.
    double ReadNumber()
    {
        const std::size_t start = at_;
        const auto digits = [&] {
            const std::size_t from = at_;
            while (!AtEnd() && Peek() >= '0' && Peek() <= '9') ++at_;
            return at_ - from;
        };
        if (Peek() == '-') ++at_;
        if (AtEnd()) Fail(Problem::UnexpectedEnd);
        if (Peek() == '0') {
            ++at_;
        } else if (digits() == 0) {
            Fail(Problem::BadNumber);
        }
        if (!AtEnd() && Peek() == '.') {
            ++at_;
            if (digits() == 0) Fail(Problem::BadNumber);
        }
        if (!AtEnd() && (Peek() == 'e' || Peek() == 'E')) {
            ++at_;
            if (!AtEnd() && (Peek() == '+' || Peek() == '-')) ++at_;
            if (digits() == 0) Fail(Problem::BadNumber);
        }
        // A digit straight after a leading 0 ("01") is outside the grammar.
        if (!AtEnd() && Peek() >= '0' && Peek() <= '9') Fail(Problem::BadNumber);
        double value = 0;
        const char* const first = text_.data() + start;
        const char* const last = text_.data() + at_;
        const auto [end, error] = std::from_chars(first, last, value);
        // Both errors point to the number's first character, since at_ now stands behind it. 1e999
        // passes the grammar and fails here.
        if (error == std::errc::result_out_of_range) FailAt(Problem::NumberRange, start);
        if (error != std::errc() || end != last) FailAt(Problem::BadNumber, start);
        return value;
    }

    // Reads exactly four digits, the highest first: 00e9 makes code go 0, 0, 14, 14 * 16 + 9 =
    // 233.
    unsigned HexQuad()
    {
        unsigned code = 0;
        for (int i = 0; i < 4; ++i) {
            if (AtEnd()) Fail(Problem::UnexpectedEnd);
            const char c = Peek();
            const int digit = c >= '0' && c <= '9'   ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (digit < 0) Fail(Problem::BadString);
            code = code * 16 + unsigned(digit);
            ++at_;
        }
        return code;
    }

    // ReadString keeps lone surrogates away from here. 0x20AC takes the three-byte branch: 0xE0 |
    // 2, 0x80 | 2 and 0x80 | 0x2C give E2 82 AC.
    static void AppendUtf8(std::string& out, std::uint32_t code)
    {
        if (code < 0x80) {
            out += char(code);
        } else if (code < 0x800) {
            out += char(0xC0 | (code >> 6));
            out += char(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += char(0xE0 | (code >> 12));
            out += char(0x80 | ((code >> 6) & 0x3F));
            out += char(0x80 | (code & 0x3F));
        } else {
            out += char(0xF0 | (code >> 18));
            out += char(0x80 | ((code >> 12) & 0x3F));
            out += char(0x80 | ((code >> 6) & 0x3F));
            out += char(0x80 | (code & 0x3F));
        }
    }

    // One UTF-8 sequence, checked: no overlong form, no surrogate, nothing
    // beyond U+10FFFF.
    void CopyUtf8(std::string& out)
    {
        const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text_[at_ + i]); };
        const unsigned char lead = byte(0);
        std::size_t length;
        // least is the smallest code that needs this length. The bytes C0 80 decode to 0, below
        // 0x80, and so are refused as overlong.
        std::uint32_t code, least;
        if (lead < 0x80) {
            length = 1, code = lead, least = 0;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2, code = lead & 0x1F, least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, code = lead & 0x0F, least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, code = lead & 0x07, least = 0x10000;
        } else {
            Fail(Problem::BadUtf8);
        }
        // Must come before the loop, which would otherwise index past the end of a sequence cut
        // short.
        if (at_ + length > text_.size()) Fail(Problem::BadUtf8);
        for (std::size_t i = 1; i < length; ++i) {
            if ((byte(i) & 0xC0) != 0x80) Fail(Problem::BadUtf8);
            code = (code << 6) | (byte(i) & 0x3F);
        }
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            Fail(Problem::BadUtf8);
        out.append(text_.substr(at_, length));
        at_ += length;
    }

    // Starts on the opening quote and leaves at_ just behind the closing one. Quotes, control
    // characters and backslashes are dealt with before CopyUtf8, which would copy them as plain
    // text.
    std::string ReadString()
    {
        ++at_;
        std::string out;
        for (;;) {
            if (AtEnd()) Fail(Problem::UnexpectedEnd);
            const auto c = static_cast<unsigned char>(Peek());
            if (c == '"') {
                ++at_;
                return out;
            }
            if (c < 0x20) Fail(Problem::BadString);
            if (c != '\\') {
                CopyUtf8(out);
                continue;
            }
            ++at_;
            if (AtEnd()) Fail(Problem::UnexpectedEnd);
            const char escape = Peek();
            ++at_;
            switch (escape) {
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            case '/':
                out += '/';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                std::uint32_t code = HexQuad();
                // A low surrogate met first has no high one before it to pair with.
                if (code >= 0xDC00 && code <= 0xDFFF) Fail(Problem::BadString);
                if (code >= 0xD800 && code <= 0xDBFF) {
                    // A high surrogate takes the low one of its pair at once.
                    if (text_.substr(at_, 2) != "\\u") Fail(Problem::BadString);
                    at_ += 2;
                    const unsigned low = HexQuad();
                    if (low < 0xDC00 || low > 0xDFFF) Fail(Problem::BadString);
                    // Each half carries ten bits. D83D and DE00 give 0x10000 + (0x3D << 10) +
                    // 0x200 = 0x1F600.
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                }
                AppendUtf8(out, code);
                break;
            }
            default:
                // Steps back so that the error points to the character after the backslash.
                --at_;
                Fail(Problem::BadString);
            }
        }
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

}  // namespace

// The tree holds its own copies of keys and strings, so the text need not outlive the call.
Value Parse(std::string_view text) { return Parser(text).Document(); }

std::string Number(double value)
{
    if (!std::isfinite(value)) return "null";
    // Whole numbers and plain decimals as a person writes them; the exponent
    // form for the very small and the very large.
    const double size = std::abs(value);
    // Zero has to be named, as it lies below 1e-4; a negative zero comes out as -0 and keeps its
    // sign when read back. 1e15 is written with all its zeros, 1e16 as 1e+16.
    const bool fixed = size == 0 || (size >= 1e-4 && size < 1e16);
    char digits[400];
    const auto result =
        std::to_chars(digits, digits + sizeof digits, value,
                      fixed ? std::chars_format::fixed : std::chars_format::scientific);
    return std::string(digits, result.ptr);
}

std::string Quoted(std::string_view utf8)
{
    static const char hex[] = "0123456789abcdef";
    std::string out = "\"";
    for (const char c : utf8) {
        // Where char is signed, the bytes of a multi-byte character are negative and would pass
        // for control characters in the test below.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (byte < 0x20 || byte == 0x7F) {
            out += "\\u00";
            out += hex[byte >> 4];
            out += hex[byte & 15];
        } else {
            out += c;
        }
    }
    return out + '"';
}

}  // namespace json

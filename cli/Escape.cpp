/*
 * Rewrites text one UTF-8 sequence at a time, so that control characters, direction controls and
 * malformed bytes come out as visible escapes. SequenceAt decodes and validates, and Escape
 * chooses the output for each sequence. Two flags tell the three public functions apart: quoted
 * puts a backslash before backslashes and apostrophes, keepLayout leaves tabs and line breaks
 * alone. Cells get a quick scan first, which can spare them the rewriting.
 */
#include "Escape.h"

namespace {

// The code point of the valid UTF-8 sequence at the start of text and its
// length; a length of 0 where the sequence is not valid.
struct Sequence {
    std::size_t length;
    char32_t code;
};

// The text must not be empty, since its first byte is read at once. Example: E2 80 AE starts as 2,
// is 80 hex after the second byte and 202E after the third, with length 3.
Sequence SequenceAt(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(0);
    std::size_t length;
    char32_t c;
    if (first < 0x80) return {1, first};
    // C0 and C1 could only begin overlong forms, so the two-byte leads start at C2.
    if (first >= 0xC2 && first <= 0xDF) {
        length = 2;
        c = first & 0x1F;
    } else if (first >= 0xE0 && first <= 0xEF) {
        length = 3;
        c = first & 0x0F;
    } else if (first >= 0xF0 && first <= 0xF4) {
        length = 4;
        c = first & 0x07;
    } else {
        return {0, 0};
    }
    if (text.size() < length) return {0, 0};
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return {0, 0};
        c = (c << 6) | (byte(i) & 0x3F);
    }
    // E0 80 80 decodes to 0, below 800 hex, and is refused as overlong; ED A0 80 gives D800, a
    // surrogate.
    const bool overlong = (length == 3 && c < 0x800) || (length == 4 && c < 0x10000);
    if (overlong || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return {0, 0};
    return {length, c};
}

// A character that changes the direction of the text after it.
bool IsDirectionControl(char32_t c)
{
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

constexpr char hexDigits[] = "0123456789abcdef";

void AppendHex(std::string& out, unsigned char byte)
{
    out += "\\x";
    out += hexDigits[byte >> 4];
    out += hexDigits[byte & 15];
}

void AppendCodePoint(std::string& out, char32_t c)
{
    static const char upper[] = "0123456789ABCDEF";
    out += "<U+";
    // Four digits are enough because the direction controls, the one group written this way, end
    // at 2069 hex.
    for (int shift = 12; shift >= 0; shift -= 4) out += upper[(c >> shift) & 15];
    out += '>';
}

bool IsLayout(unsigned char c) { return c == '\t' || c == '\n' || c == '\r'; }

std::string Escape(std::string_view utf8, bool quoted, bool keepLayout)
{
    std::string out;
    out.reserve(utf8.size());
    while (!utf8.empty()) {
        const auto first = static_cast<unsigned char>(utf8.front());
        const Sequence sequence = SequenceAt(utf8);
        if (sequence.length == 0) {
            AppendHex(out, first);
            // Only the one bad byte is consumed, so decoding resumes at the next byte and a valid
            // character there is kept.
            utf8.remove_prefix(1);
            continue;
        }
        if (sequence.length == 1) {
            switch (first) {
            case '\n':
                out += keepLayout ? "\n" : "\\n";
                break;
            case '\t':
                out += keepLayout ? "\t" : "\\t";
                break;
            case '\r':
                out += keepLayout ? "\r" : "\\r";
                break;
            case '\\':
            case '\'':
                if (quoted) out += '\\';
                out += char(first);
                break;
            default:
                if (first < 0x20 || first == 0x7F)
                    AppendHex(out, first);
                else
                    out += char(first);
            }
        } else if (sequence.code < 0xA0) {
            // U+0080 to U+009F, the C1 controls.
            AppendHex(out, first);
            // A C1 control takes two bytes in UTF-8 and both are shown: U+009B is written as
            // \xc2\x9b.
            AppendHex(out, static_cast<unsigned char>(utf8[1]));
        } else if (IsDirectionControl(sequence.code)) {
            AppendCodePoint(out, sequence.code);
        } else {
            out.append(utf8.substr(0, sequence.length));
        }
        utf8.remove_prefix(sequence.length);
    }
    return out;
}

// True when no character of the text needs an escape in a cell: printable
// ASCII and layout alone (the numbers of a table), the one case looked at
// without decoding.
bool IsPlainCell(std::string_view text)
{
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && !IsLayout(byte)) || byte >= 0x7F) return false;
    }
    return true;
}

}  // namespace

std::string EscapeForMessage(std::string_view utf8) { return Escape(utf8, true, false); }
std::string EscapeControls(std::string_view utf8) { return Escape(utf8, false, false); }

std::string_view EscapeForCell(std::string_view utf8, std::string& storage)
{
    // The view returned refers either to the caller's text or to storage, so whichever it is must
    // outlive the use of the view.
    if (IsPlainCell(utf8)) return utf8;
    storage = Escape(utf8, false, true);
    return storage;
}

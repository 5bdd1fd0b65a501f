// The JSON reader and writer of the program's files: RFC 8259's grammar read
// strictly, a table of texts that are not JSON each refused with its problem,
// nesting bounded, and every double written read back as the same double.
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "Json.h"

namespace {

using Problem = json::SyntaxError::Problem;

TEST(Json, ReadsEveryKindOfValue)
{
    // The doubled backslashes leave the escapes for the parser to decode: the one for U+00E9
    // becomes the bytes C3 A9, and the surrogate pair becomes a single four-byte character. The
    // byte order mark in front, and the CR LF and tab between tokens, must be passed over.
    const json::Value v = json::Parse(
        "\xEF\xBB\xBF {\"a\": [1, -0.5, 2E3, 0, -0, 1e-2], \"b\": {\"c\": null, \"d\": true, "
        "\"e\": false},\r\n"
        "\t\"s\": \"q\\\" \\\\ \\/ \\b\\f\\n\\r\\t \\u00e9 \\ud83d\\ude00 \xE5\xB7\xBB\", "
        "\"empty\": {}, \"none\": []}");
    ASSERT_EQ(v.kind, json::Value::Kind::Object);
    ASSERT_EQ(v.members.size(), 5u);
    EXPECT_EQ(v.members[0].key, "a");  // the file's order
    const json::Value* a = v.Find("a");
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->items.size(), 6u);
    EXPECT_EQ(a->items[0].number, 1);
    EXPECT_EQ(a->items[1].number, -0.5);
    EXPECT_EQ(a->items[2].number, 2000);
    EXPECT_TRUE(std::signbit(a->items[4].number));
    EXPECT_EQ(a->items[5].number, 0.01);
    const json::Value* b = v.Find("b");
    EXPECT_EQ(b->Find("c")->kind, json::Value::Kind::Null);
    EXPECT_TRUE(b->Find("d")->boolean);
    EXPECT_EQ(b->Find("e")->kind, json::Value::Kind::Boolean);
    EXPECT_FALSE(b->Find("e")->boolean);
    EXPECT_EQ(v.Find("s")->text, "q\" \\ / \b\f\n\r\t \xC3\xA9 \xF0\x9F\x98\x80 \xE5\xB7\xBB");
    EXPECT_EQ(v.Find("empty")->kind, json::Value::Kind::Object);
    EXPECT_EQ(v.Find("none")->kind, json::Value::Kind::Array);
    EXPECT_EQ(v.Find("missing"), nullptr);
}

// One row of the table. The name becomes the end of a test's name, so it must be unique and hold
// only letters and digits. The text is a std::string so that it can carry a NUL byte.
struct Malformed {
    const char* name;
    std::string text;
    Problem problem;
};

class JsonRefuses : public ::testing::TestWithParam<Malformed> {};

TEST_P(JsonRefuses, ATextThatIsNotJson)
{
    try {
        json::Parse(GetParam().text);
        FAIL() << "read";
    } catch (const json::SyntaxError& error) {
        EXPECT_EQ(error.problem, GetParam().problem);
        EXPECT_GE(error.line, 1u);
        EXPECT_GE(error.column, 1u);
    }
}

// Similar texts differ in their problem by where the reading stops: "[1, 2" ends too early
// (UnexpectedEnd), "[1 2]" has a wrong character (Unexpected), and "0x10" is a complete 0 with an
// x after it (TrailingText). The lengths 7 and 3 given to std::string count the NUL, which would
// otherwise end the text. FarTooDeep has no closing bracket, so the depth must be checked on the
// way down, before the end of the text is reached.
const Malformed malformed[] = {
    {"Nothing", "", Problem::Empty},
    {"Blanks", " \n\t ", Problem::Empty},
    {"OnlyAByteOrderMark", "\xEF\xBB\xBF", Problem::Empty},
    {"OpenObject", "{", Problem::UnexpectedEnd},
    {"OpenArray", "[1, 2", Problem::UnexpectedEnd},
    {"OpenString", "\"abc", Problem::UnexpectedEnd},
    {"KeyWithoutValue", "{\"a\":", Problem::UnexpectedEnd},
    {"TrailingCommaInArray", "[1,]", Problem::Unexpected},
    {"TrailingCommaInObject", "{\"a\": 1,}", Problem::Unexpected},
    {"MissingColon", "{\"a\" 1}", Problem::Unexpected},
    {"MissingComma", "[1 2]", Problem::Unexpected},
    {"BareKey", "{a: 1}", Problem::Unexpected},
    {"SingleQuotes", "'a'", Problem::Unexpected},
    {"Comment", "/* c */ 1", Problem::Unexpected},
    {"LineComment", "[1] // c", Problem::TrailingText},
    {"TwoValues", "1 2", Problem::TrailingText},
    {"SomethingAfter", "{} x", Problem::TrailingText},
    {"NulInside", std::string("[1,\0 2]", 7), Problem::Unexpected},
    {"NulAfter", std::string("{}\0", 3), Problem::TrailingText},
    {"LeadingZero", "01", Problem::BadNumber},
    {"NoFraction", "1.", Problem::BadNumber},
    {"NoIntegerPart", ".5", Problem::Unexpected},
    {"LoneMinus", "-", Problem::UnexpectedEnd},
    {"MinusLetter", "-a", Problem::BadNumber},
    {"PlusSign", "+1", Problem::Unexpected},
    {"NoExponent", "1e", Problem::BadNumber},
    {"SignedNoExponent", "1e+", Problem::BadNumber},
    {"Hexadecimal", "0x10", Problem::TrailingText},
    {"NotANumber", "NaN", Problem::Unexpected},
    {"Infinity", "-Infinity", Problem::BadNumber},
    {"Overflow", "1e400", Problem::NumberRange},
    {"RoundsToZero", "1e-400", Problem::NumberRange},
    {"ShortTrue", "tru", Problem::UnexpectedEnd},
    {"WrongNull", "nil", Problem::Unexpected},
    {"NewlineInString", "\"a\nb\"", Problem::BadString},
    {"TabInString", "\"a\tb\"", Problem::BadString},
    {"UnknownEscape", "\"\\x\"", Problem::BadString},
    {"ShortUnicodeEscape", "\"\\u12\"", Problem::BadString},
    {"LoneHighSurrogate", "\"\\ud800\"", Problem::BadString},
    {"HighSurrogateThenText", "\"\\ud800abcdef\"", Problem::BadString},
    {"LoneLowSurrogate", "\"\\udc00\"", Problem::BadString},
    {"TwoHighSurrogates", "\"\\ud800\\ud800\"", Problem::BadString},
    {"InvalidByte", "\"\xFF\"", Problem::BadUtf8},
    {"ContinuationFirst", "\"\x80\"", Problem::BadUtf8},
    {"OverlongSolidus", "\"\xC0\xAF\"", Problem::BadUtf8},
    {"EncodedSurrogate", "\"\xED\xA0\x80\"", Problem::BadUtf8},
    {"BeyondUnicode", "\"\xF4\x90\x80\x80\"", Problem::BadUtf8},
    {"CutSequence", "\"\xE3\x81\"", Problem::BadUtf8},
    {"SequenceAtTheEnd", "\"\xE3\x81", Problem::BadUtf8},
    {"RepeatedKey", "{\"a\": 1, \"a\": 2}", Problem::RepeatedKey},
    {"TooDeep", std::string(json::maxDepth + 1, '[') + std::string(json::maxDepth + 1, ']'),
     Problem::TooDeep},
    {"FarTooDeep", std::string(1'000'000, '['), Problem::TooDeep},
};

INSTANTIATE_TEST_SUITE_P(Table, JsonRefuses, ::testing::ValuesIn(malformed),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(Json, NestsAsDeepAsTheLimit)
{
    // Exactly maxDepth brackets are read, and the TooDeep row has one more, so the two together
    // fix the limit from both sides.
    const std::string deepest = std::string(json::maxDepth, '[') + std::string(json::maxDepth, ']');
    EXPECT_EQ(json::Parse(deepest).kind, json::Value::Kind::Array);
}

TEST(Json, TellsTheLineAndColumnOfAProblem)
{
    try {
        json::Parse("{\n  \"a\": 1,\n  \"b\": x\n}");
        FAIL();
    } catch (const json::SyntaxError& error) {
        EXPECT_EQ(error.problem, Problem::Unexpected);
        // The x is on the third line after two blanks, the three characters of the key, a colon
        // and a blank, 2 + 3 + 1 + 1 = 7, so it stands in column 8.
        EXPECT_EQ(error.line, 3u);
        EXPECT_EQ(error.column, 8u);
    }
}

// The shortest text that reads back, whatever the bits: random doubles over
// the whole range, the ends of the format, subnormals and negative zero.
TEST(Json, WritesEveryDoubleSoThatItReadsBackTheSame)
{
    std::mt19937_64 random(20261216);
    // 5e-324 is the smallest subnormal and the last value is the largest, just below DBL_MIN;
    // neither may be taken for a number that rounds to zero, which Parse refuses as NumberRange.
    std::vector<double> values{0.1,     0.02,     1e-5,    7e6,    -40,  1.0 / 3,
                               DBL_MAX, -DBL_MAX, DBL_MIN, 5e-324, -0.0, 2.2250738585072009e-308};
    for (int i = 0; i < 20000; ++i) {
        // Random bits rather than random values spread the numbers over all exponents. One pattern
        // in 2048 is an infinity or a NaN, which JSON cannot hold, so those are left out.
        const double value = std::bit_cast<double>(random());
        if (std::isfinite(value)) values.push_back(value);
    }
    for (const double value : values) {
        const std::string text = json::Number(value);
        const json::Value read = json::Parse(text);
        ASSERT_EQ(read.kind, json::Value::Kind::Number) << text;
        // Bits are compared because == would let 0.0 pass for -0.0.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(read.number), std::bit_cast<std::uint64_t>(value))
            << text;
        // 24 is the longest form: a sign, 17 digits, a point, the e, its sign and three exponent
        // digits, 1 + 17 + 1 + 1 + 1 + 3.
        EXPECT_LE(text.size(), 24u) << text;
    }
    EXPECT_EQ(json::Number(0.02), "0.02");
    EXPECT_EQ(json::Number(7e6), "7000000");
    // JSON has no number for a NaN or an infinity, so both are written as null and do not read
    // back as numbers.
    EXPECT_EQ(json::Number(std::nan("")), "null");
    EXPECT_EQ(json::Number(HUGE_VAL), "null");
}

TEST(Json, QuotesTextsSoThatTheyReadBackTheSame)
{
    const std::string texts[] = {"", "plain", "quote \" and \\ backslash",
                                 std::string("\x01\x1F\x7F\n\t", 5),
                                 "\xE5\xB7\xBB\xE7\xB7\x9A \xF0\x9F\x98\x80"};
    for (const std::string& text : texts) {
        const std::string quoted = json::Quoted(text);
        EXPECT_EQ(json::Parse(quoted).text, text) << quoted;
        // Where char is signed, the bytes of UTF-8 from 0x80 up are negative and would count as
        // control characters without the cast.
        for (const char c : quoted) EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20) << quoted;
    }
}

}  // namespace

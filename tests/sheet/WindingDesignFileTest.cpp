// The winding design file: designs of every mode go from their fields to the
// file and back to fields that calculate the same coil, bit for bit; values
// read back as the same doubles in every unit and with either decimal
// separator; files of another format, of a newer version, with a key or a
// value the format does not have, or cut and damaged at random, are refused
// with a message; and the files on disk are read within bounds.
#include <gtest/gtest.h>

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "../support/DecimalSeparatorScope.h"
#include "Json.h"
#include "Utf8.h"
#include "WindingDesignFile.h"
#include "WindingReaders.h"

namespace {

using sheet::Field;

using Typed = std::vector<std::pair<Field, const char16_t*>>;

// One set of fields as a user would type them. The mode is not stated, since it follows from what
// is filled in: an inductance without turns asks for the turns, turns without an inductance give
// the coil, and both together ask for the pitch. The name becomes the end of the test's name.
struct Design {
    const char* name;
    Typed typed;
    // Indices into the unit lists, not factors. For inductance 0 is mH, 1 is μH and 2 is nH; for
    // frequency 0 is Hz and 2 is MHz.
    int inductanceUnit, frequencyUnit;
    // For length 1 is the inch and 2 the mil. With the default, rows in millimetres can leave the
    // entry out.
    int lengthUnit = 0;  // mm
};

// The worked example of docs/winding-methods.md and its neighbours: each mode,
// gauges and grades, a typed overall diameter and permittivity, every unit.
const Design designs[] = {
    {"TurnsForTheWorkedExample",
     {{Field::former, u"20"},
      {Field::wire, u"0.8"},
      {Field::wireOuter, u"0.86"},
      {Field::inductance, u"10"},
      {Field::pitch, u""},
      {Field::frequency, u"7"},
      {Field::temperature, u""},
      {Field::mounting, u"free"},
      {Field::formerPermittivity, u"air"}},
     1,
     2},
    {"TurnsGivenOnAGauge",
     {{Field::former, u"12.7"},
      {Field::wire, u"AWG24"},
      {Field::enamel, u"grade2"},
      {Field::turns, u"17.5"},
      {Field::pitch, u"1.1"},
      {Field::frequency, u"3500"},
      {Field::temperature, u"-40"},
      {Field::mounting, u"grounded"},
      {Field::formerPermittivity, u"PTFE"}},
     1,
     1},
    {"PitchForWholeTurns",
     {{Field::former, u"20"},
      {Field::wire, u"0.8"},
      {Field::enamel, u"grade1"},
      {Field::turns, u"35"},
      {Field::inductance, u"10"},
      {Field::frequency, u""},
      {Field::temperature, u"75.5"},
      {Field::mounting, u"free"},
      {Field::formerPermittivity, u"2.3"}},
     1,
     1},
    {"NanohenriesAndHertzOnBareWire",
     {{Field::former, u"6"},
      {Field::wire, u"1.5"},
      {Field::enamel, u"none"},
      {Field::inductance, u"350"},
      {Field::pitch, u"2.5"},
      {Field::frequency, u"144000000"},
      {Field::temperature, u"20"},
      {Field::mounting, u"free"},
      {Field::formerPermittivity, u""}},
     2,
     0},
    {"MillihenriesOnThinWire",
     {{Field::former, u"50"},
      {Field::wire, u"swg40"},
      {Field::enamel, u"grade3"},
      {Field::inductance, u"0.25"},
      {Field::pitch, u"0"},
      {Field::frequency, u"200"},
      {Field::temperature, u"20"},
      {Field::mounting, u"grounded"},
      {Field::formerPermittivity, u"polystyrene"}},
     0,
     1},
    {"InchesWithAPitchTypedAsShown",
     {{Field::former, u"0.75"},
      {Field::wire, u"awg18"},
      {Field::enamel, u"grade2"},
      {Field::turns, u"12"},
      {Field::pitch, u"0.05"},
      {Field::frequency, u"14"},
      {Field::temperature, u"20"},
      {Field::mounting, u"free"},
      {Field::formerPermittivity, u"ptfe"}},
     1,
     2,
     1},
    {"MilsOfATypedWire",
     {{Field::former, u"400"},
      {Field::wire, u"20"},
      {Field::wireOuter, u"22"},
      {Field::inductance, u"2"},
      {Field::pitch, u""},
      {Field::frequency, u"30"},
      {Field::temperature, u"20"},
      {Field::mounting, u"free"},
      {Field::formerPermittivity, u"air"}},
     1,
     2,
     2},
};

sheet::Fields Filled(const Design& design)
{
    sheet::Fields fields;
    for (const auto& [name, text] : design.typed) fields.Set(name, text);
    fields.SetUnit(Field::inductanceUnit, design.inductanceUnit);
    fields.SetUnit(Field::frequencyUnit, design.frequencyUnit);
    fields.SetUnit(Field::lengthUnit, design.lengthUnit);
    return fields;
}

// Stricter than == for zeros, since 0.0 and -0.0 differ in their bits, and looser for NaN, where
// any two count as the same whatever their bits.
bool SameDouble(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b) ||
           (std::isnan(a) && std::isnan(b));
}

class DesignFileRoundTrip : public ::testing::TestWithParam<Design> {};

TEST_P(DesignFileRoundTrip, CalculatesTheSameCoilFromTheFileAsFromTheFields)
{
    // The way out is fields, answer, design, text; the way back is text, design, fields, answer.
    // Comparing the two answers covers the writer, the parser and both conversions at once, so a
    // bit lost in any of them can show in a column.
    const sheet::Fields typed = Filled(GetParam());
    const sheet::WindingAnswer answer = sheet::Winding(typed);
    const sheet::WindingDesign design = sheet::DesignOf(typed, answer);
    const std::string text = sheet::DesignFileText(design, answer);
    const sheet::DesignFile file = sheet::ParseDesignFile(text);
    EXPECT_EQ(file.design.mode, answer.mode);

    const sheet::Fields again = sheet::FieldsOf(file.design);
    const sheet::WindingAnswer recalculated = sheet::Winding(again);
    const auto before = sheet::WindingColumns(answer);
    const auto after = sheet::WindingColumns(recalculated);
    ASSERT_EQ(before.size(), after.size());
    ASSERT_EQ(file.results.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_TRUE(SameDouble(before[i].value, after[i].value)) << before[i].name;
        // The figures kept for reference are those calculated.
        EXPECT_EQ(file.results[i].name, before[i].name);
        // A figure with no value in the file stands for NaN, which json::Number writes as null;
        // SameDouble then matches it with a NaN in the answer.
        EXPECT_TRUE(SameDouble(file.results[i].value.value_or(std::nan("")), before[i].value))
            << before[i].name;
    }
    EXPECT_EQ(sheet::WindingBlock(recalculated), sheet::WindingBlock(answer));
    EXPECT_EQ(file.warnings, sheet::WindingWarnings(answer));
    // The file holds SI values and the units by name, so the list entries have to be found again
    // from the names.
    EXPECT_EQ(again.Unit(Field::inductanceUnit), GetParam().inductanceUnit);
    EXPECT_EQ(again.Unit(Field::frequencyUnit), GetParam().frequencyUnit);
    // Written again, the file is the same file.
    EXPECT_EQ(sheet::DesignFileText(sheet::DesignOf(again, recalculated), recalculated), text);
}

// What the user typed comes back as typed, but for the letter case of names
// and an empty temperature or permittivity, which the file holds as 20 °C and air.
TEST_P(DesignFileRoundTrip, GivesTheFieldsBackAsTheyWereTyped)
{
    const sheet::Fields typed = Filled(GetParam());
    const sheet::WindingAnswer answer = sheet::Winding(typed);
    const sheet::Fields again = sheet::FieldsOf(
        sheet::ParseDesignFile(sheet::DesignFileText(sheet::DesignOf(typed, answer), answer))
            .design);
    for (const auto& [name, text] : GetParam().typed) {
        // Names come back in lower case: AWG24 as awg24, PTFE as ptfe. Digits, signs and full
        // stops are untouched, so one rule serves every field.
        std::string expected = sheet::windingfields::Lower(text);
        if (expected.empty() && name == Field::temperature) expected = "20";
        if (expected.empty() && name == Field::formerPermittivity) expected = "air";
        // A pitch of 0 and an empty pitch are both 0 in the file, and both go back to an empty
        // field.
        if (expected == "0" && name == Field::pitch) expected.clear();
        // In a pitch design the pitch is a result, so no pitch field is expected back. Has tells a
        // field that was never set from one set to an empty text, which an unfilled frequency must
        // come back as.
        const bool read = name != Field::pitch || answer.mode != sheet::WindingMode::PitchDesign;
        EXPECT_EQ(again.Has(name), read) << name;
        if (read) {
            EXPECT_EQ(ToUtf8(again.Text(name)), expected) << name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, DesignFileRoundTrip, ::testing::ValuesIn(designs),
                         [](const auto& test) { return std::string(test.param.name); });

// Random values in every unit, with a full stop and with a comma: the text a
// field is given reads back as the value the file holds.
TEST(DesignFileValues, ReadBackAsTheSameDoublesInEveryUnit)
{
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> exponent(-9, 3);
    for (const char16_t separator : {u'.', u','}) {
        const DecimalSeparatorScope scope(separator);
        for (int i = 0; i < 3000; ++i) {
            // The power runs from 1e-9 to 1e3 and the factor from 1 to 1.999, so the lengths span
            // a nanometre to about two kilometres, far outside what a coil needs.
            const double value =
                std::pow(10.0, exponent(random)) * (1 + 1e-3 * double(random() % 1000));
            sheet::WindingDesign design;
            // A pitch design takes both turns and an inductance, so one design fills both fields.
            // No coil is calculated here, so the figures need not describe one that can be wound.
            design.mode = sheet::WindingMode::PitchDesign;
            design.formerDiameter = value;
            design.bareDiameter = value * 0.7;
            design.overallDiameter = value * 0.75;
            design.turns = value * 1e3;
            design.inductance = value * 1e-3;
            // i % 3, (i / 3) % 3 and (i / 9) % 3 are the last three digits of i in base 3, so any
            // 27 rounds in a row go through all 27 combinations of units. Round 14, which is 112
            // in base 3, takes nanohenries, frequency entry 1 and inches.
            design.inductanceUnit = int(i % 3);
            design.frequency = value * 1e9;
            design.frequencyUnit = int((i / 3) % 3);
            design.temperature = value - 1;
            design.formerPermittivity = 1 + value;
            design.lengthUnit = int((i / 9) % 3);
            const sheet::Fields fields = sheet::FieldsOf(design);
            using namespace sheet::windingfields;
            // Equality is exact on purpose. A former kept in metres is written in millimetres,
            // inches or mils and converted back on reading, so the text must carry the digits that
            // make the conversion land on the same double.
            EXPECT_EQ(Length(fields, Field::former), design.formerDiameter);
            EXPECT_EQ(BareDiameter(fields), design.bareDiameter);
            EXPECT_EQ(Length(fields, Field::wireOuter), *design.overallDiameter);
            EXPECT_EQ(fieldtext::Real(fields.Text(Field::turns)).ToDouble(), *design.turns);
            EXPECT_EQ(
                WithUnit(fields, Field::inductance, UnitKind::Inductance, Field::inductanceUnit),
                *design.inductance);
            EXPECT_EQ(WithUnit(fields, Field::frequency, UnitKind::Frequency, Field::frequencyUnit),
                      *design.frequency);
            EXPECT_EQ(fieldtext::Real(fields.Text(Field::temperature)).ToDouble(),
                      design.temperature);
            EXPECT_EQ(Permittivity(fields.Text(Field::formerPermittivity)),
                      *design.formerPermittivity);
            // With a comma in force no full stop may appear in the text, and the other way round;
            // the find looks for the separator that is not in use.
            EXPECT_EQ(fields.Text(Field::former).find(separator == u'.' ? u',' : u'.'),
                      std::u16string::npos);
            ASSERT_FALSE(HasFailure()) << value;
        }
    }
}

// A design file as the program writes it, for the refusals to change.
std::string WorkedExampleFile()
{
    // The refusals replace exact pieces of this text, such as the zero pitch, so a change to the
    // first design's figures or to its place in the list has to be carried into them.
    const sheet::Fields typed = Filled(designs[0]);
    const sheet::WindingAnswer answer = sheet::Winding(typed);
    return sheet::DesignFileText(sheet::DesignOf(typed, answer), answer);
}

// The worked example's 10 μH as the field gives it in henries: 10 times the
// double of 1e-6, which is just below the double of 1e-5.
std::string InductanceLine()
{
    return "\"inductance_H\": " +
           json::Number(fieldtext::WithUnit(u"10", UnitKind::Inductance, 1)) + ",";
}

std::string Replaced(std::string text, std::string_view from, std::string_view to)
{
    // Only the first occurrence is changed. A piece that is not there is reported, since the file
    // would otherwise stay good and the case would test nothing; the check before replace also
    // keeps it from throwing on npos.
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// A short file of one turns-given coil, with a section added.
std::string Short(std::string_view section)
{
    return R"({"format": "spirelo-coil", "version": 1, "inputs": {"mode": "turns-given", )"
           R"("former_diameter_m": 0.02, "wire_bare_diameter_m": 0.0008, "turns": 10}, )" +
           std::string(section) + "}";
}

std::string MessageOf(const std::string& text)
{
    // Returns a marker when the file is read, so that the callers can compare texts in both cases.
    // An exception of another type is not caught and fails the test.
    try {
        sheet::ParseDesignFile(text);
    } catch (const sheet::EDesignFileError& error) {
        return error.what();
    }
    return "(read)";
}

TEST(DesignFile, IsWrittenAsDocumented)
{
    const std::string text = WorkedExampleFile();
    // rfind from position 0 can match only at the start, so this checks how the file begins and
    // searches no further.
    EXPECT_EQ(text.rfind("{\n  \"format\": \"spirelo-coil\",\n  \"version\": 1,\n  \"inputs\": {\n"
                         "    \"mode\": \"turns-designed\",\n    \"former_diameter_m\": 0.02,\n",
                         0),
              0u)
        << text;
    // Values are in SI units whatever the fields used: 0.86 mm is 0.00086 and 7 MHz is 7000000.
    // The empty pitch and temperature are written out as 0 and 20. A piece that ends in a comma
    // also shows that another member follows it.
    for (const std::string& line : std::vector<std::string>{
             "\"wire_bare_diameter_m\": 0.0008,", "\"wire_overall_diameter_m\": 0.00086,",
             InductanceLine(), "\"pitch_m\": 0,", "\"frequency_Hz\": 7000000,",
             "\"temperature_C\": 20,", "\"inductance_unit\": \"uH\",",
             "\"frequency_unit\": \"MHz\",", "\"length_unit\": \"mm\"", "\"turns\": 29,",
             "\"mounting\": \"free\",", "\"warnings\": []"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    // The designed coil's turns are a result; the turns design has no turns among its inputs.
    EXPECT_GT(text.find("\"turns\": 29,"), text.find("\"results\""));
    EXPECT_EQ(text.back(), '\n');
}

TEST(DesignFile, RefusesWhatTheFormatDoesNotHaveAndSaysWhy)
{
    // The unchanged file must be read, as the last line checks; otherwise a refusal could have
    // another cause than the piece that was changed.
    const std::string good = WorkedExampleFile();
    // Some cases need two changes to reach their refusal: turns-given loses the inductance as
    // well, so that the missing turns are what is found, and pitch-designed is given its turns, so
    // that the pitch is.
    const struct {
        const char* what;
        // The oversized case adds only blanks, which JSON allows at the end, so nothing but the
        // length can refuse it.
        std::string text;
        std::string message;  // a part of it
    } cases[] = {
        {"another format", Replaced(good, "\"spirelo-coil\"", "\"other-coil\""),
         "コイル設計ファイルではありません"},
        {"no format", Replaced(good, "\"format\": \"spirelo-coil\",", ""),
         "コイル設計ファイルではありません"},
        {"an array", "[1, 2]", "コイル設計ファイルではありません"},
        {"a newer version", Replaced(good, "\"version\": 1", "\"version\": 2"),
         "形式の版 2 で、このプログラムが読める版 (1) より新しい"},
        {"a fractional version", Replaced(good, "\"version\": 1", "\"version\": 1.5"),
         "version が 1 以上の整数ではありません"},
        {"a version as text", Replaced(good, "\"version\": 1", "\"version\": \"1\""),
         "version が 1 以上の整数ではありません"},
        {"no version", Replaced(good, "\"version\": 1,", ""),
         "version が 1 以上の整数ではありません"},
        {"an unknown section", Replaced(good, "\"version\": 1,", "\"version\": 1, \"extra\": 0,"),
         "extra はこの形式にない項目です"},
        {"no inputs", R"({"format": "spirelo-coil", "version": 1})", "inputs がありません"},
        {"an unknown input", Replaced(good, "\"mode\":", "\"colour\": \"red\", \"mode\":"),
         "inputs.colour はこの形式にない項目です"},
        {"an unknown mode", Replaced(good, "\"turns-designed\"", "\"guess\""),
         "inputs.mode の \"guess\" は使えません"},
        {"turns beside a turns design",
         Replaced(good, "\"pitch_m\": 0,", "\"pitch_m\": 0, \"turns\": 3,"),
         "mode が turns-designed のときは inputs.turns を書かないでください"},
        {"no inductance for a design", Replaced(good, InductanceLine(), ""),
         "inputs.inductance_H がありません"},
        {"no turns given",
         Replaced(Replaced(good, "\"turns-designed\"", "\"turns-given\""), InductanceLine(), ""),
         "inputs.turns がありません"},
        {"a pitch beside a pitch design",
         Replaced(Replaced(good, "\"turns-designed\"", "\"pitch-designed\""), "\"pitch_m\": 0,",
                  "\"turns\": 3, \"pitch_m\": 0,"),
         "mode が pitch-designed のときは inputs.pitch_m を書かないでください"},
        {"a number as text",
         Replaced(good, "\"former_diameter_m\": 0.02", "\"former_diameter_m\": \"20 mm\""),
         "inputs.former_diameter_m は数値でなければなりません"},
        {"no former", Replaced(good, "\"former_diameter_m\": 0.02,", ""),
         "inputs.former_diameter_m がありません"},
        {"a grade beside the overall diameter",
         Replaced(good, "\"wire_overall_diameter_m\"",
                  "\"enamel\": \"grade1\", \"wire_overall_diameter_m\""),
         "inputs.enamel と inputs.wire_overall_diameter_m はどちらか一方だけ"},
        {"an unknown grade",
         Replaced(good, "\"wire_overall_diameter_m\": 0.00086", "\"enamel\": \"grade4\""),
         "inputs.enamel の \"grade4\""},
        {"an unknown gauge",
         Replaced(good, "\"wire_bare_diameter_m\"",
                  "\"wire_gauge\": \"awg99\", \"wire_bare_diameter_m\""),
         "inputs.wire_gauge の \"awg99\""},
        {"no wire", Replaced(good, "\"wire_bare_diameter_m\": 0.0008,", ""),
         "inputs.wire_bare_diameter_m がありません"},
        {"an unknown material", Replaced(good, "\"air\"", "\"glass\""),
         "inputs.former_material の \"glass\""},
        {"an unknown mounting",
         Replaced(good, "\"mounting\": \"free\"\n  }", "\"mounting\": \"hanging\"\n  }"),
         "inputs.mounting の \"hanging\""},
        {"a frequency as text",
         Replaced(good, "\"frequency_Hz\": 7000000", "\"frequency_Hz\": \"7 MHz\""),
         "inputs.frequency_Hz は数値でなければなりません"},
        {"an unknown unit",
         Replaced(good, "\"inductance_unit\": \"uH\"", "\"inductance_unit\": \"uF\""),
         "display.inductance_unit の \"uF\""},
        {"an unknown length unit",
         Replaced(good, "\"length_unit\": \"mm\"", "\"length_unit\": \"ft\""),
         "display.length_unit の \"ft\" は使えません (mm, in, mil のいずれか)"},
        {"a result in no length unit", Replaced(good, "\"former_mm\"", "\"former_ft\""),
         "results.former_ft はこの形式にない項目です"},
        {"a display that is no object", Short("\"display\": 0"),
         "display はオブジェクトでなければなりません"},
        {"an unknown result", Replaced(good, "\"former_mm\"", "\"colour\": 1, \"former_mm\""),
         "results.colour はこの形式にない項目です"},
        {"a result as text", Short("\"results\": {\"q\": \"high\"}"),
         "results.q は数値でなければなりません"},
        {"a result as a list", Short("\"results\": {\"turns\": [29]}"),
         "results.turns は数値でなければなりません"},
        {"warnings that are no list", Replaced(good, "\"warnings\": []", "\"warnings\": \"none\""),
         "results.warnings は文字列の配列"},
        {"a syntax error", Replaced(good, "\"version\": 1,", "\"version\": 1,,"),
         "JSON として読めません (3 行 16 桁目): ここに置けない文字があります。"},
        {"a repeated key", Replaced(good, "\"mode\":", "\"mode\": \"x\", \"mode\":"),
         "同じキーが 2 度あります"},
        {"a file cut short", good.substr(0, good.size() / 2), "途中で終わっています"},
        {"nothing", "", "中身がありません"},
        {"too much", good + std::string(sheet::maxDesignFileSize, ' '),
         "ファイルが大きすぎます (設計ファイルは 1048576 バイトまで)"},
    };
    for (const auto& c : cases) {
        const std::string message = MessageOf(c.text);
        EXPECT_NE(message.find(c.message), std::string::npos) << c.what << ": " << message;
    }
    EXPECT_EQ(MessageOf(good), "(read)");
}

// A file written by hand may leave out what has a default: the units, the
// results, the pitch, frequency, temperature, mounting, enamel and former.
TEST(DesignFile, ReadsAShortFileWithTheDefaults)
{
    // The gauge takes the place of a bare diameter, its capitals are lowered, and a null frequency
    // counts as one that was left out.
    const sheet::DesignFile file = sheet::ParseDesignFile(
        R"({"format": "spirelo-coil", "version": 1, "inputs": {"mode": "turns-given",
            "former_diameter_m": 0.02, "wire_gauge": "AWG24", "turns": 10, "frequency_Hz": null}})");
    const sheet::WindingDesign& d = file.design;
    EXPECT_EQ(d.wireGauge, "awg24");
    EXPECT_EQ(d.enamel, "grade1");
    EXPECT_EQ(d.formerMaterial, "air");
    EXPECT_EQ(d.mounting, "free");
    EXPECT_EQ(d.temperature, 20);
    EXPECT_EQ(d.pitch, 0);
    EXPECT_FALSE(d.frequency);
    EXPECT_TRUE(file.results.empty());
    const sheet::Fields fields = sheet::FieldsOf(d);
    EXPECT_EQ(fields.Unit(Field::inductanceUnit), UnitsOf(UnitKind::Inductance).initialIndex);
    EXPECT_EQ(fields.Unit(Field::frequencyUnit), UnitsOf(UnitKind::Frequency).initialIndex);
    EXPECT_EQ(sheet::Winding(fields).coil.turns, 10);
}

// Damaged copies of a good file, cut at every length and with bytes changed,
// added and removed at random: each is read or refused with a message,
// nothing else.
TEST(DesignFile, ReadsOrRefusesEveryDamagedCopy)
{
    const std::string good = WorkedExampleFile();
    for (std::size_t length = 0; length < good.size(); ++length) {
        const std::string cut = good.substr(0, length);
        // Nothing but blanks is missing once the last brace is there.
        if (cut.find_last_of('}') == good.find_last_of('}')) continue;
        EXPECT_NE(MessageOf(cut), "(read)") << length;
    }
    std::mt19937 random(1366740);
    // Punctuation, digits and the letters of true, false and null keep the damage close to JSON,
    // so that some of it reaches the checks behind the grammar; the last three bytes are not valid
    // UTF-8 on their own.
    const std::string bytes = "{}[],:\"\\-+.0123456789eEtrufalsn \n\x80\xC3\xFF";
    int read = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string damaged = good;
        // The limit is drawn anew on every pass, so there are one to four changes: the first
        // always happens, the second in 3 of 4 cases, the third then in 2 of 4 and the fourth in 1
        // of 4. Drawing it once before the loop would change the whole sequence of damage.
        for (int change = 0; change <= int(random() % 4); ++change) {
            // The remainder needs a text that is not empty. At most four changes remove at most 8
            // bytes each, 32 in all, from a file much longer than that.
            const std::size_t at = random() % damaged.size();
            switch (random() % 3) {
            case 0:
                // The byte drawn may be the one already there, so a round can leave the file as it
                // was.
                damaged[at] = bytes[random() % bytes.size()];
                break;
            case 1:
                damaged.insert(at, 1, bytes[random() % bytes.size()]);
                break;
            default:
                damaged.erase(at, 1 + random() % 8);
            }
        }
        try {
            sheet::ParseDesignFile(damaged);
            ++read;
        } catch (const sheet::EDesignFileError& error) {
            EXPECT_GT(std::strlen(error.what()), 0u);
        }
    }
    // Most damage is found; a changed digit of a figure is not damage the format can see.
    EXPECT_LT(read, 1500);
}

class DesignFileOnDisk : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process number and the test's name keep tests that run side by side out of each
        // other's folders.
        folder = std::filesystem::temp_directory_path() /
                 ("spirelo-design-test-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override
    {
        // Rights come back first, because a test may have taken write permission from the folder,
        // and its entries could not be removed then. The error_code forms keep a failed clean-up
        // from throwing.
        std::error_code ignored;
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(folder, ignored);
    }
    std::string Path(const char* name) const { return (folder / name).string(); }

    static std::string ReasonOf(const std::function<void()>& action)
    {
        try {
            action();
        } catch (const sheet::EDesignFileError& error) {
            return error.what();
        }
        return "(done)";
    }

    std::filesystem::path folder;
};

TEST_F(DesignFileOnDisk, WritesAndReadsTheSameTextAndLeavesNothingBeside)
{
    const std::string text = WorkedExampleFile();
    const std::string path = Path("coil.spirelo-coil");
    // The first write makes sure that the second replaces an existing file. One entry in the
    // folder afterwards means that no helper file was left beside it.
    sheet::WriteDesignFileText(path, "old");
    sheet::WriteDesignFileText(path, text);
    EXPECT_EQ(sheet::ReadDesignFileText(path), text);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                            std::filesystem::directory_iterator()),
              1);
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    // umask can be read only by setting it, so it is set to 0 and put back at once.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // With the usual mask 022 this is 0644: the file gets the rights of one created in the
    // ordinary way, not narrower ones.
    EXPECT_EQ(status.st_mode & 0777, 0666 & ~mask);
}

TEST_F(DesignFileOnDisk, RefusesWhatCannotBeReadWithTheSystemsReason)
{
    EXPECT_EQ(ReasonOf([&] { sheet::ReadDesignFileText(Path("missing")); }), std::strerror(ENOENT));
    EXPECT_EQ(ReasonOf([&] { sheet::ReadDesignFileText(folder.string()); }), std::strerror(EISDIR));
    // A named pipe without a writer is refused at once, not waited on.
    ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0600), 0);
    EXPECT_EQ(ReasonOf([&] { sheet::ReadDesignFileText(Path("pipe")); }),
              "通常のファイルではありません。");
    {
        // The block closes the stream, and so writes out its buffer, before the file is read. One
        // byte past the limit is the smallest size to be refused.
        std::ofstream large(Path("large"));
        large << std::string(sheet::maxDesignFileSize + 1, ' ');
    }
    EXPECT_NE(
        ReasonOf([&] { sheet::ReadDesignFileText(Path("large")); }).find("ファイルが大きすぎます"),
        std::string::npos);
    // The null device would read as an empty file; it is refused for its kind and not for having
    // no contents.
    EXPECT_EQ(ReasonOf([&] { sheet::ReadDesignFileText("/dev/null"); }),
              "通常のファイルではありません。");
}

TEST_F(DesignFileOnDisk, RefusesWhatCannotBeWrittenAndKeepsTheOldFile)
{
    EXPECT_EQ(
        ReasonOf([&] { sheet::WriteDesignFileText(Path("no/such/folder.spirelo-coil"), "x"); }),
        std::strerror(ENOENT));
    EXPECT_EQ(ReasonOf([&] { sheet::WriteDesignFileText(folder.string(), "x"); }),
              std::strerror(EISDIR));
    // The two refusals above hold for the superuser too and have already run; those below depend
    // on permission bits.
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser writes where permissions forbid it";
    const std::string kept = Path("kept.spirelo-coil");
    sheet::WriteDesignFileText(kept, "old");
    // The folder stays writable here, so a replacement by renaming would succeed; the refusal has
    // to come from the file's own rights.
    std::filesystem::permissions(kept, std::filesystem::perms::owner_read);
    EXPECT_EQ(ReasonOf([&] { sheet::WriteDesignFileText(kept, "new"); }), std::strerror(EACCES));
    // Without write permission on the folder no file can be made in it, while the execute
    // permission still lets the old file be reached for the last check.
    std::filesystem::permissions(
        folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_EQ(ReasonOf([&] { sheet::WriteDesignFileText(Path("new.spirelo-coil"), "x"); }),
              std::strerror(EACCES));
    EXPECT_EQ(sheet::ReadDesignFileText(kept), "old");
}

}  // namespace

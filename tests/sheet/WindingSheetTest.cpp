// The winding on the sheet: the fields read by the program's rules (gauge
// names, enamel grades or a typed overall diameter, turns or an inductance,
// empty fields that mean their default), the field named when one fails,
// and the texts shown of the result. Expected values: docs/winding-methods.md's
// worked example (tools/winding_reference.py, mpmath) and the AWG formula.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <exception>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "../support/DecimalSeparatorScope.h"
#include "Utf8.h"
#include "Exceptions.h"
#include "Reports.h"
#include "WindingSheet.h"

namespace {

using sheet::Field;

using Typed = std::vector<std::pair<Field, const char16_t*>>;

// Sets the units of the worked example for each case and leaves the length unit alone, which then
// means millimetres. The pairs hold bare pointers, so each text has to live at least until this
// returns.
sheet::Fields Filled(const Typed& typed)
{
    sheet::Fields fields;
    for (const auto& [name, text] : typed) fields.Set(name, text);
    fields.SetUnit(Field::inductanceUnit, 1);  // μH
    fields.SetUnit(Field::frequencyUnit, 2);   // MHz
    return fields;
}

// The worked example: 10 µH on 20 mm, 0.8 mm wire of 0.86 mm overall, 7 MHz.
const Typed worked{{Field::former, u"20"},      {Field::wire, u"0.8"},
                   {Field::wireOuter, u"0.86"}, {Field::inductance, u"10"},
                   {Field::frequency, u"7"},    {Field::turns, u""},
                   {Field::pitch, u""},         {Field::temperature, u""}};

TEST(WindingSheet, DesignsTheWorkedExample)
{
    const sheet::WindingAnswer answer = sheet::Winding(Filled(worked));
    // The real solution is present because an inductance was given and the turns were left empty.
    // The assertion stops the test before an empty optional is dereferenced below.
    ASSERT_TRUE(answer.exactTurns);
    EXPECT_NEAR(*answer.exactTurns, 28.5262, 1e-4);
    // The real solution of 28.5262 turns is wound as 29 whole turns, so the coil has 10.2146 μH, a
    // little above the 10 μH asked for.
    EXPECT_EQ(answer.coil.turns, 29);
    EXPECT_NEAR(answer.coil.inductance * 1e6, 10.2146, 1e-4);
    EXPECT_NEAR(answer.coil.pitch * 1e3, 0.86, 1e-12);  // empty pitch: close-wound
    EXPECT_EQ(answer.temperature, 20);                  // empty temperature: 20 °C
    EXPECT_NEAR(answer.coil.qualityFactorSkinOnly, 834, 0.5);
}

TEST(WindingSheet, ColumnsAndBlockShowTheSameCoil)
{
    const sheet::WindingAnswer answer = sheet::Winding(Filled(worked));
    std::vector<std::string> names;
    for (const auto& column : sheet::WindingColumns(answer)) names.emplace_back(column.name);
    // The order of the columns is checked along with their names. A new, renamed or moved column
    // has to be entered here too, and the count of columns without a frequency below is derived
    // from this list.
    const std::vector<std::string> expected{"former_mm",
                                            "wire_bare_mm",
                                            "wire_outer_mm",
                                            "pitch_mm",
                                            "turns",
                                            "turns_real",
                                            "mean_diameter_mm",
                                            "length_mm",
                                            "inductance_sheet_uH",
                                            "inductance_uH",
                                            "rosa_correction_percent",
                                            "wire_length_m",
                                            "dc_resistance_ohm",
                                            "skin_depth_mm",
                                            "ac_resistance_ohm",
                                            "q",
                                            "q_skin_only",
                                            "q_medhurst",
                                            "inductance_apparent_uH",
                                            "impedance_ohm",
                                            "phase_deg",
                                            "q_effective",
                                            "self_capacitance_pF",
                                            "self_capacitance_medhurst_pF",
                                            "self_resonance_MHz",
                                            "self_resonance_free_MHz",
                                            "self_resonance_grounded_MHz",
                                            "former_permittivity"};
    EXPECT_EQ(names, expected);
    EXPECT_NEAR(sheet::WindingColumns(answer)[0].value, 20, 1e-9);  // the former given back

    const std::u16string block = sheet::WindingBlock(answer);
    EXPECT_NE(block.find(u"巻数: 29 回\n"), block.npos);
    // The texts show five significant digits: 28.5262 becomes 28.526 and 10.2146 becomes 10.215.
    // The resistance below is matched by its first digits alone.
    EXPECT_NE(block.find(u"巻数 (実数解): 28.526 回\n"), block.npos);
    EXPECT_NE(block.find(u"インダクタンス: 10.215 μH\n"), block.npos);
    EXPECT_NE(block.find(u"直流抵抗 (20 °C): 0.06519"), block.npos) << ToUtf8(block);
    // Without a frequency there is neither a column nor a line of it.
    Typed noFrequency = worked;
    // Index 4 is the frequency by its place in the worked example. Reordering that list would
    // blank another field here.
    noFrequency[4].second = u"";
    const sheet::WindingAnswer dc = sheet::Winding(Filled(noFrequency));
    // Of the 28 columns 19 remain. The nine that need a frequency run from the skin depth to the
    // effective Q; the self-capacitance and self-resonance are properties of the coil and stay.
    EXPECT_EQ(sheet::WindingColumns(dc).size(), expected.size() - 9);
    // The newline in front ties the match to the start of a line, so that another label ending in
    // Q cannot match. The check after it finds the same text in the block with a frequency, which
    // shows that the absence here means something.
    EXPECT_EQ(sheet::WindingBlock(dc).find(u"\nQ: "), std::u16string::npos);
    EXPECT_NE(block.find(u"\nQ: "), std::u16string::npos);
}

TEST(WindingSheet, ReadsGaugesGradesTurnsAndTheDecimalSeparator)
{
    // With the comma in force "10,5" has to read as 10.5 turns and "0,8" as 0.8 mm. The scope
    // covers both windings below.
    const DecimalSeparatorScope comma(u',');
    // AWG 24 = 0.127 mm · 92^(12/39); grade 1 of 0.8 mm is 0.855 mm at most.
    const sheet::WindingAnswer gauge = sheet::Winding(Filled({{Field::former, u"20"},
                                                              {Field::wire, u"AWG24"},
                                                              {Field::enamel, u"none"},
                                                              {Field::turns, u"10,5"}}));
    // The exponent is (36 - 24) / 39 for gauge 24, which gives about 0.5106 mm. The gauge is typed
    // in capitals here and in small letters in other tests; both are read.
    EXPECT_NEAR(gauge.bareDiameter * 1e3, 0.127 * std::pow(92.0, 12.0 / 39.0), 1e-12);
    // Without enamel the overall diameter is the bare one, exactly. Turns that are typed are kept
    // as they are, fractions included, and leave the real solution empty, since nothing was solved
    // for.
    EXPECT_EQ(gauge.overallDiameter, gauge.bareDiameter);
    EXPECT_EQ(gauge.coil.turns, 10.5);
    EXPECT_FALSE(gauge.exactTurns);
    const sheet::WindingAnswer graded = sheet::Winding(Filled({{Field::former, u"20"},
                                                               {Field::wire, u"0,8"},
                                                               {Field::enamel, u"grade1"},
                                                               {Field::turns, u"10"},
                                                               {Field::pitch, u"1,5"}}));
    EXPECT_NEAR(graded.overallDiameter * 1e3, 0.855, 1e-12);
    EXPECT_NEAR(graded.coil.pitch * 1e3, 1.5, 1e-12);
}

// The first bad field in the reading order is the one named.
TEST(WindingSheet, NamesTheFieldThatFails)
{
    // The cases go from texts that cannot be read to values the model refuses. With both former
    // and wire unreadable, the former is named. A 20 mm wire reads well but has no grade 1 enamel,
    // so the enamel is named. Turns, inductance and pitch together are one value too many, and the
    // pitch is the one refused; with neither turns nor inductance, the inductance is named. A
    // pitch of 0.5 mm is less than the 0.8 mm wire itself.
    const struct {
        Typed typed;
        std::string_view failed;
    } cases[] = {
        {{{Field::former, u"x"}, {Field::wire, u"y"}}, Field::former},
        {{{Field::former, u"20"},
          {Field::wire, u"awg99"},
          {Field::enamel, u"none"},
          {Field::turns, u"5"}},
         Field::wire},
        {{{Field::former, u"20"},
          {Field::wire, u"0.8"},
          {Field::enamel, u"grade4"},
          {Field::turns, u"5"}},
         Field::enamel},
        {{{Field::former, u"20"},
          {Field::wire, u"20"},
          {Field::enamel, u"grade1"},
          {Field::turns, u"5"}},
         Field::enamel},
        {{{Field::former, u"20"},
          {Field::wire, u"0.8"},
          {Field::turns, u"5"},
          {Field::mounting, u"wall"}},
         Field::mounting},
        {{{Field::former, u"20"},
          {Field::wire, u"0.8"},
          {Field::turns, u"5"},
          {Field::formerPermittivity, u"x"}},
         Field::formerPermittivity},
        // The model's refusals, after every reading, name their field too.
        {{{Field::former, u"20"},
          {Field::wire, u"0.8"},
          {Field::turns, u"5"},
          {Field::formerPermittivity, u"0.5"}},
         Field::formerPermittivity},
        {{{Field::former, u"20"},
          {Field::wire, u"0.8"},
          {Field::turns, u"0.5"},
          {Field::frequency, u"0"}},
         Field::turns},
        {{{Field::former, u"20"},
          {Field::wire, u"0.8"},
          {Field::turns, u"5"},
          {Field::frequency, u"-1"}},
         Field::frequency},
        {{{Field::former, u"20"},
          {Field::wire, u"0.8"},
          {Field::turns, u"5"},
          {Field::temperature, u"1e6"}},
         Field::temperature},
        {{{Field::former, u"20"},
          {Field::wire, u"0.8"},
          {Field::turns, u"5"},
          {Field::pitch, u"0.5"}},
         Field::pitch},
        {{{Field::former, u"-20"}, {Field::wire, u"0.8"}, {Field::turns, u"5"}}, Field::former},
        {{{Field::former, u"20"},
          {Field::wire, u"0.8"},
          {Field::turns, u"5"},
          {Field::inductance, u"1"},
          {Field::pitch, u"2"}},
         Field::pitch},
        {{{Field::former, u"20"},
          {Field::wire, u"0.8"},
          {Field::wireOuter, u"o"},
          {Field::turns, u"5"}},
         Field::wireOuter},
        {{{Field::former, u"20"},
          {Field::wire, u"0.8"},
          {Field::enamel, u"none"},
          {Field::inductance, u""}},
         Field::inductance},
        {{{Field::former, u"20"},
          {Field::wire, u"0.8"},
          {Field::enamel, u"none"},
          {Field::turns, u"5"},
          {Field::temperature, u"t"}},
         Field::temperature},
    };
    for (const auto& c : cases) {
        // The name of the failed field is read back from the same object that was passed to
        // Winding, so the fields need a variable of their own that outlives the exception.
        const sheet::Fields fields = Filled(c.typed);
        // The type of the exception is left open, because unreadable texts and refusals of the
        // model are both among the cases. What counts here is the field named afterwards.
        EXPECT_ANY_THROW(sheet::Winding(fields)) << c.failed;
        EXPECT_EQ(fields.FailedField(), c.failed);
    }
}

// Values beyond what the double format holds end with the fault's message,
// never in a result with empty or infinite cells; a positive value is never
// taken as 0.
TEST(WindingSheet, AbsurdInputsEndAsFaults)
{
    // The largest double is about 1.8e308, so 1e309 cannot be held even as typed. 1e308 μH can be,
    // as 1e302 H, and overflows only later in the calculation. At the other end 4.9e-324 mm is the
    // smallest positive double, which scaling to metres would turn into 0, and 1e-310 and 1e-320
    // lie in the subnormal range, below about 2.2e-308.
    const struct {
        Typed typed;
        // True expects an underflow, false an overflow.
        bool underflow;
        // Empty where the test makes no claim about the field named.
        std::string_view failed;
    } cases[] = {
        {{{Field::former, u"20"}, {Field::wire, u"0.8"}, {Field::inductance, u"1e309"}}, false, ""},
        {{{Field::former, u"20"}, {Field::wire, u"0.8"}, {Field::inductance, u"1e308"}}, false, ""},
        {{{Field::former, u"20"},
          {Field::wire, u"0.8"},
          {Field::turns, u"10"},
          {Field::pitch, u"1e309"}},
         false,
         ""},
        {{{Field::former, u"20"},
          {Field::wire, u"1e-300"},
          {Field::enamel, u"none"},
          {Field::turns, u"10"}},
         false,
         ""},
        {{{Field::former, u"20"}, {Field::wire, u"0.8"}, {Field::turns, u"1e309"}},
         false,
         Field::turns},
        {{{Field::former, u"4.9e-324"}, {Field::wire, u"0.8"}, {Field::turns, u"10"}},
         true,
         Field::former},
        {{{Field::former, u"20"},
          {Field::wire, u"0.8"},
          {Field::turns, u"10"},
          {Field::pitch, u"1e-310"}},
         true,
         Field::pitch},
        {{{Field::former, u"20"},
          {Field::wire, u"0.8"},
          {Field::turns, u"10"},
          {Field::frequency, u"1e-320"}},
         true,
         Field::frequency},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToUtf8(c.typed.back().second));
        const sheet::Fields fields = Filled(c.typed);
        // As the front ends see it: Boost.Math's overflow is the program's.
        std::exception_ptr error;
        try {
            sheet::Winding(fields);
        } catch (...) {
            // The current exception can be fetched only inside the handler. It is kept and
            // rethrown outside, so that the handlers below sort the translated fault and not the
            // original one.
            error = reports::AsProgramFault(std::current_exception());
        }
        // If nothing was thrown the pointer is still null, and rethrowing a null pointer is
        // undefined behaviour, so the test has to stop here.
        ASSERT_TRUE(error) << "no fault";
        try {
            std::rethrow_exception(error);
        } catch (const EUnderflow&) {
            EXPECT_TRUE(c.underflow);
        } catch (const EOverflow&) {
            EXPECT_FALSE(c.underflow);
        } catch (...) {
            // An error of another type fails the case even though the winding did throw: the user
            // is to be told of an overflow or an underflow.
            ADD_FAILURE() << "another error";
        }
        if (!c.failed.empty()) {
            EXPECT_EQ(fields.FailedField(), c.failed);
        }
    }
}

// Every gauge and metric size a builder buys gives a design in each grade.
TEST(WindingSheet, EveryCommonWireGivesADesignInEachGrade)
{
    // The list holds 31 AWG sizes, 27 SWG sizes and 39 metric ones. With four enamel texts each,
    // that makes 388 designs.
    std::vector<std::u16string> wires;
    for (int n = 10; n <= 40; ++n) wires.push_back(u"awg" + FromUtf8(std::to_string(n)));
    for (int n = 14; n <= 40; ++n) wires.push_back(u"swg" + FromUtf8(std::to_string(n)));
    // Counting in whole twentieths of a millimetre keeps the steps from adding up rounding errors.
    // It runs from 2, written "0.10", to 40, written "2.00".
    for (int twentieths = 2; twentieths <= 40; ++twentieths) {
        char text[16];
        std::snprintf(text, sizeof text, "%.2f", twentieths * 0.05);
        wires.push_back(FromUtf8(text));
    }
    // The empty text stands for an enamel field left blank. It too must give an overall diameter
    // above the bare one, unlike "none", which makes them equal.
    for (const std::u16string& wire : wires)
        for (const char16_t* grade : {u"grade1", u"grade2", u"grade3", u""}) {
            SCOPED_TRACE(ToUtf8(wire + u" " + grade));
            const sheet::Fields fields = Filled({{Field::former, u"20"},
                                                 {Field::wire, wire.c_str()},
                                                 {Field::enamel, grade},
                                                 {Field::inductance, u"10"},
                                                 {Field::frequency, u"7"}});
            // An exception from any combination escapes the loop and fails the test, so reaching
            // the checks below already means that the enamel table covers the size.
            const sheet::WindingAnswer answer = sheet::Winding(fields);
            EXPECT_GT(answer.overallDiameter, answer.bareDiameter);
            EXPECT_TRUE(std::isfinite(answer.coil.qualityFactor));
        }
}

// A pitch typed as the program shows the overall diameter is close winding;
// only a pitch truly below it is refused. 6,000 typed pitches around the
// overall diameters of twenty wires in three grades.
TEST(WindingSheet, APitchTypedAsTheOverallDiameterIsCloseWound)
{
    const char16_t* wires[] = {u"awg10", u"awg13", u"awg16", u"awg19", u"awg22", u"awg24", u"awg25",
                               u"awg28", u"awg31", u"awg34", u"awg37", u"0.1",   u"0.25",  u"0.3",
                               u"0.35",  u"0.45",  u"0.55",  u"0.6",   u"0.7",   u"1.2"};
    int typed = 0;
    for (const char16_t* wire : wires)
        for (const char16_t* grade : {u"grade1", u"grade2", u"grade3"}) {
            SCOPED_TRACE(ToUtf8(std::u16string(wire) + u" " + grade));
            // The probe has no pitch and is therefore close-wound. Its overall diameter is the
            // centre of the typed pitches, and its pitch is the value that the matching text must
            // give.
            const sheet::WindingAnswer probe = sheet::Winding(Filled({{Field::former, u"20"},
                                                                      {Field::wire, wire},
                                                                      {Field::enamel, grade},
                                                                      {Field::turns, u"10"}}));
            // The overall diameter in tenths of a micrometre, as shown (whole micrometres).
            const long long overall = std::llround(probe.overallDiameter * 1e7);
            ASSERT_EQ(overall % 10, 0);
            // The loop goes from 5 μm below the overall diameter to 4.9 μm above it, so that 50
            // pitches must be refused and 50 accepted for each wire and grade.
            for (long long tenths = overall - 50; tenths < overall + 50; ++tenths, ++typed) {
                char text[32];
                // Ten thousand tenths of a micrometre are one millimetre, and the remainder is
                // padded to four digits: 8549 becomes "0.8549" and 10050 becomes "1.0050". Without
                // the padding the latter would read as 1.50.
                std::snprintf(text, sizeof text, "%lld.%04lld", tenths / 10000, tenths % 10000);
                const sheet::Fields fields = Filled({{Field::former, u"20"},
                                                     {Field::wire, wire},
                                                     {Field::enamel, grade},
                                                     {Field::turns, u"10"},
                                                     {Field::pitch, FromUtf8(text).c_str()}});
                bool refused = false;
                try {
                    const sheet::WindingAnswer answer = sheet::Winding(fields);
                    // The typed text and the calculated diameter may differ in the last bit, yet
                    // the pitch must come out exactly as in the probe. A plain comparison of the
                    // two could refuse this pitch as overlapping.
                    if (tenths == overall) {
                        EXPECT_EQ(answer.coil.pitch, probe.coil.pitch) << text;
                    }
                } catch (const winding::EWindingError&) {
                    // Only a refusal by the model counts. An exception of another type leaves the
                    // loop and fails the test.
                    refused = true;
                }
                // The boundary is sharp: a pitch 0.1 μm under the overall diameter is refused
                // already, while the diameter itself and anything above it is wound.
                EXPECT_EQ(refused, tenths < overall) << text;
            }
        }
    // 20 wires, 3 grades and 100 pitches each. The count shows that no loop was cut short.
    EXPECT_EQ(typed, 6000);
}

// The length list applies to every length the sheet reads and shows: a coil
// of 1 in on 0.03 in wire of 0.032 in overall, close-wound with 20 turns, has
// a pitch of 0.032 in, D = 1.032 in and l = 0.64 in; it is the coil of 25.4,
// 0.762 and 0.8128 mm, and of 1000, 30 and 32 mil.
TEST(WindingSheet, TheLengthUnitReadsEveryLengthAndShowsTheResultsLengthsInIt)
{
    // Winds the same 20 turns with the texts read in the given length unit: 0 is millimetres, 1
    // inches and 2 mils. The pitch is left out, so the coil is close-wound on the typed overall
    // diameter.
    const auto coil = [](int unit, const char16_t* former, const char16_t* wire,
                         const char16_t* outer) {
        sheet::Fields fields = Filled({{Field::former, former},
                                       {Field::wire, wire},
                                       {Field::wireOuter, outer},
                                       {Field::turns, u"20"},
                                       {Field::frequency, u"7"}});
        fields.SetUnit(Field::lengthUnit, unit);
        return sheet::Winding(fields);
    };
    const sheet::WindingAnswer millimetres = coil(0, u"25.4", u"0.762", u"0.8128");
    const sheet::WindingAnswer inches = coil(1, u"1", u"0.03", u"0.032");
    const sheet::WindingAnswer mils = coil(2, u"1000", u"30", u"32");
    // The lengths must be the same doubles whichever unit they were typed in, with no tolerance.
    // The conversion may not leave a difference in the last bit between 1 in, 1000 mil and 25.4
    // mm.
    for (const sheet::WindingAnswer* answer : {&inches, &mils}) {
        EXPECT_EQ(answer->coil.formerDiameter, millimetres.coil.formerDiameter);
        EXPECT_EQ(answer->bareDiameter, millimetres.bareDiameter);
        EXPECT_EQ(answer->overallDiameter, millimetres.overallDiameter);
        EXPECT_EQ(answer->coil.inductance, millimetres.coil.inductance);
        EXPECT_EQ(answer->coil.qualityFactor, millimetres.coil.qualityFactor);
    }

    // The mean diameter is the former plus one overall wire diameter, 1 + 0.032, and the length is
    // 20 turns of 0.032. The wire length stays in metres under any length unit, and the skin depth
    // is turned from metres into inches by 0.0254.
    const std::map<std::string_view, double> expected{
        {"former_in", 1},
        {"wire_bare_in", 0.03},
        {"wire_outer_in", 0.032},
        {"pitch_in", 0.032},
        {"mean_diameter_in", 1.032},
        {"length_in", 0.64},
        {"wire_length_m", millimetres.coil.wireLength},
        {"skin_depth_in", millimetres.coil.skinDepth / 0.0254}};
    int found = 0;
    for (const sheet::WindingColumn& column : sheet::WindingColumns(inches)) {
        EXPECT_EQ(std::string_view(column.name).find("_mm"), std::string_view::npos) << column.name;
        // Columns that are not in the map, such as the inductance, are passed over here. The
        // tolerance is relative, because the values range from a whole inch down to a skin depth.
        if (const auto value = expected.find(column.name); value != expected.end()) {
            EXPECT_NEAR(column.value, value->second, 1e-12 * std::abs(value->second))
                << column.name;
            ++found;
        }
    }
    // Without this count a renamed column would go unnoticed, since the lookup above would simply
    // skip it.
    EXPECT_EQ(found, int(expected.size()));
    for (const sheet::WindingColumn& column : sheet::WindingColumns(mils))
        if (column.name == std::string_view("length_mil")) {
            // 20 turns of 32 mil.
            EXPECT_NEAR(column.value, 640, 1e-9);
        }

    const std::u16string block = sheet::WindingBlock(inches);
    // The wire length is looked for by its label alone, as its value is not shown in inches.
    for (const char16_t* line :
         {u"線の外径: 0.032 in\n", u"ピッチ: 0.032 in\n", u"巻線の径 D: 1.032 in\n",
          u"巻線の長さ l: 0.64 in\n", u"線の長さ (リード除く): "})
        EXPECT_NE(block.find(line), block.npos) << ToUtf8(line) << "\n" << ToUtf8(block);
    EXPECT_EQ(block.find(u" mm\n"), block.npos) << ToUtf8(block);
    EXPECT_NE(sheet::WindingBlock(mils).find(u"巻線の長さ l: 640 mil\n"), std::u16string::npos);
    // The block is the millimetre block but for its lengths: the same lines
    // wherever no length is shown.
    const std::u16string inMillimetres = sheet::WindingBlock(millimetres);
    // 20 turns of 0.8128 mm are 16.256 mm, the same 0.64 in as above.
    EXPECT_NE(inMillimetres.find(u"巻線の長さ l: 16.256 mm\n"), inMillimetres.npos)
        << ToUtf8(inMillimetres);
    const auto firstLine = [](const std::u16string& text) {
        return text.substr(0, text.find(u'\n'));
    };
    EXPECT_EQ(firstLine(block), firstLine(inMillimetres));
}

// A gauge is its own diameter whatever the unit; a typed diameter is in it.
TEST(WindingSheet, AGaugeNameIsTheSameWireInEveryLengthUnit)
{
    for (const int unit : {0, 1, 2}) {
        // The former's 20 is read in each unit in turn, so these are three different coils, one of
        // them on a former of 20 mil, about the thickness of the wire. The bare diameter is
        // therefore what can be compared.
        sheet::Fields fields = Filled({{Field::former, u"20"},
                                       {Field::wire, u"awg24"},
                                       {Field::enamel, u"none"},
                                       {Field::turns, u"10"}});
        fields.SetUnit(Field::lengthUnit, unit);
        EXPECT_NEAR(sheet::Winding(fields).bareDiameter * 1e3, 0.127 * std::pow(92.0, 12.0 / 39.0),
                    1e-12)
            << unit;
    }
}

// In inches and mils the result shows the overall diameter to five digits: a
// pitch typed as shown there is close winding, one a step of the last shown
// digit below it is refused as overlapping turns. Twenty wires in three grades.
TEST(WindingSheet, APitchTypedAsTheOverallDiameterShowsIsCloseWoundInInchesAndMils)
{
    const char16_t* wires[] = {u"awg10", u"awg13", u"awg16", u"awg19", u"awg22", u"awg24", u"awg25",
                               u"awg28", u"awg31", u"awg34", u"awg37", u"0.1",   u"0.25",  u"0.3",
                               u"0.35",  u"0.45",  u"0.55",  u"0.6",   u"0.7",   u"1.2"};
    for (const int unit : {1, 2})
        for (const char16_t* wire : wires)
            for (const char16_t* grade : {u"grade1", u"grade2", u"grade3"}) {
                SCOPED_TRACE(ToUtf8(std::u16string(wire) + u" " + grade) + " in unit " +
                             std::to_string(unit));
                // The wire as typed in millimetres: a gauge, or millimetres in the unit.
                std::u16string typedWire = wire;
                // Names that begin with "a" are gauges and are typed unchanged in both units. The
                // others are millimetres and are divided by 25.4 for inches or by 0.0254 for mils.
                // Seventeen significant digits are enough for the text to read back as the same
                // double.
                if (wire[0] != u'a') {
                    char text[32];
                    std::snprintf(text, sizeof text, "%.17g",
                                  std::stod(ToUtf8(wire)) / (unit == 1 ? 25.4 : 0.0254));
                    typedWire = FromUtf8(text);
                }
                // Takes the wire by reference, so it must come after the conversion above. The
                // probe and the typed pitches go through the same fields and differ in the pitch
                // alone.
                const auto withPitch = [&](const std::u16string& pitch) {
                    sheet::Fields fields = Filled({{Field::former, u"1"},
                                                   {Field::wire, typedWire.c_str()},
                                                   {Field::enamel, grade},
                                                   {Field::turns, u"10"},
                                                   {Field::pitch, pitch.c_str()}});
                    fields.SetUnit(Field::lengthUnit, unit);
                    return fields;
                };
                const sheet::WindingAnswer probe = sheet::Winding(withPitch(u""));
                const std::u16string block = sheet::WindingBlock(probe);
                // The label is six UTF-16 units long: four characters, the colon and the space.
                // The number then runs up to the space before the unit, so "0.032 in" yields
                // "0.032".
                const std::size_t at = block.find(u"線の外径: ") + 6;
                const std::u16string shown = block.substr(at, block.find(u' ', at) - at);
                const sheet::WindingAnswer typed = sheet::Winding(withPitch(shown));
                // The shown text is rounded to five digits and can lie slightly below the true
                // diameter. It must still count as close winding, and the pitch must be the full
                // diameter and not the rounded number.
                EXPECT_EQ(typed.coil.pitch, probe.overallDiameter) << ToUtf8(shown);
                // One step of the fifth significant digit down.
                const double value = std::stod(ToUtf8(shown));
                // For 0.032 the logarithm is about -1.49, its floor -2, and the step 1e-6, the
                // place of the fifth digit. For 32 mil it is 1e-3.
                const double step = std::pow(10.0, std::floor(std::log10(value)) - 4);
                char below[32];
                // Printing five digits again removes the binary error of the subtraction, so 0.032
                // gives "0.031999". This is the nearest lower pitch that can be typed with as many
                // digits as are shown.
                std::snprintf(below, sizeof below, "%.5g", value - step);
                EXPECT_THROW(sheet::Winding(withPitch(FromUtf8(below))), winding::EWindingError)
                    << below;
            }
}

}  // namespace

// The search on the sheet as the winding window's search page uses it: a
// found design handed to the winding's fields makes the same coil again, in
// texts a user would type, with either decimal separator; a refusal of the
// model names the search's field it concerns.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "../support/DecimalSeparatorScope.h"
#include "Utf8.h"
#include "WindingSearchSheet.h"

namespace {

using sheet::Field;

// Replaces each point, so the ".." of a range must not pass through here: with a comma it would
// become ",,".
std::u16string WithSeparator(std::u16string text, char16_t separator)
{
    for (char16_t& c : text)
        if (c == u'.') c = separator;
    return text;
}

TEST(WindingSearchSheet, AFoundDesignIsWoundAgainFromTheWindingsFields)
{
    for (const char16_t separator : {u'.', u','}) {
        SCOPED_TRACE(ToUtf8(std::u16string(1, separator)));
        // The scope lasts for the whole pass, because the separator matters both when the search's
        // texts are read and when the found design is written back as texts.
        const DecimalSeparatorScope scope(separator);
        sheet::Fields search;
        search.Set(Field::inductance, WithSeparator(u"4.7", separator));
        search.SetUnit(Field::inductanceUnit, 1);  // μH
        search.Set(Field::frequency, WithSeparator(u"10.7", separator));
        search.SetUnit(Field::frequencyUnit, 2);  // MHz
        // A range whose steps are not exact in binary, and diameters beside a gauge.
        search.Set(Field::former, WithSeparator(u"20:21.2:0.6", separator));
        // The two dots are joined on outside WithSeparator. With a comma the text becomes
        // "0,3..0,5/0,1;awg24", which stands for three diameters and a gauge.
        search.Set(Field::wire, WithSeparator(u"0.3", separator) + u".." +
                                    WithSeparator(u"0.5/0.1;awg24", separator));
        search.Set(Field::enamel, u"grade2");
        search.Set(Field::maxPitchRatio, WithSeparator(u"1.5", separator));
        search.Set(Field::mounting, u"grounded");
        search.Set(Field::formerPermittivity, u"ptfe");
        search.Set(Field::minSelfResonanceRatio, u"0");
        // The limit lies well above the 132 designs expected, so that the list is not cut short.
        search.Set(Field::top, u"1000");
        const winding::SearchConstraints constraints = sheet::WindingSearch(search);
        const winding::SearchOutcome outcome = winding::SearchWindings(constraints, nullptr, 2);
        // 3 formers × 4 wires × 11 pitches, all of them windable.
        ASSERT_EQ(outcome.best.size(), 132u);

        // The texts must be the short ones a user would type. A sum such as 21.200000000000003,
        // left by adding steps in binary, would not be in the set, and the gauge must come back as
        // its name and not as a diameter.
        const std::set<std::u16string> formers{u"20", WithSeparator(u"20.6", separator),
                                               WithSeparator(u"21.2", separator)};
        const std::set<std::u16string> wires{WithSeparator(u"0.3", separator),
                                             WithSeparator(u"0.4", separator),
                                             WithSeparator(u"0.5", separator), u"awg24"};
        for (const winding::SearchDesign& design : outcome.best) {
            const sheet::Fields fields = sheet::WindingFieldsOf(design, constraints, search);
            EXPECT_TRUE(formers.count(fields.Text(Field::former)))
                << ToUtf8(fields.Text(Field::former));
            EXPECT_TRUE(wires.count(fields.Text(Field::wire))) << ToUtf8(fields.Text(Field::wire));
            EXPECT_LE(fields.Text(Field::pitch).size(), 24u) << ToUtf8(fields.Text(Field::pitch));
            EXPECT_EQ(fields.Text(Field::temperature), u"20");
            // The turns stay empty so that the winding solves for them from the inductance, which
            // is the TurnsDesign mode expected below.
            EXPECT_FALSE(fields.Has(Field::turns));

            const sheet::WindingAnswer again = sheet::Winding(fields);
            EXPECT_EQ(again.mode, sheet::WindingMode::TurnsDesign);
            // These are exact comparisons of doubles. The texts must therefore carry enough digits
            // to read back as the same values; a pitch off in its last bit would already fail
            // here.
            EXPECT_EQ(again.coil.formerDiameter, design.coil.formerDiameter);
            EXPECT_EQ(again.coil.pitch, design.coil.pitch);
            EXPECT_EQ(again.coil.turns, design.coil.turns);
            EXPECT_EQ(again.coil.qualityFactor, design.coil.qualityFactor);
            EXPECT_EQ(again.coil.selfResonance, design.coil.selfResonance);
            // Comparing the shown blocks also covers the results that are not compared one by one
            // above.
            EXPECT_EQ(sheet::WindingBlock(again),
                      sheet::WindingBlock(sheet::AnswerOf(design, constraints)));
        }
    }
}

// A step after "/" that starts with 0, beside the "/0" of the thickest gauges.
TEST(WindingSearchSheet, ReadsTheWireRangesWithTheirSteps)
{
    // A range may run downwards: 0.8 to 0.5 by 0.15 gives 0.8, 0.65, 0.5. In "awg1..awg2/0" the
    // "/0" belongs to the gauge and the step is one gauge, while in "awg3..awg2/0/2" the last 2 is
    // the step: gauges 3, 1 and then 2/0, which counts as -1.
    const struct {
        const char16_t* wires;
        std::vector<std::string> names;
    } cases[] = {
        {u"0.3..0.5/0.1", {"0.3", "0.4", "0.5"}},
        {u"0.8..0.5/0.15", {"0.8", "0.65", "0.5"}},
        {u"awg14..awg18/2", {"awg14", "awg16", "awg18"}},
        {u"awg1..awg2/0", {"awg1", "awg0", "awg2/0"}},
        {u"awg3..awg2/0/2", {"awg3", "awg1", "awg2/0"}},
        {u"awg20;0.25", {"awg20", "0.25"}},
    };
    for (const auto& c : cases) {
        sheet::Fields search;
        search.Set(Field::inductance, u"1");
        search.Set(Field::frequency, u"1000");
        search.Set(Field::former, u"10");
        search.Set(Field::wire, c.wires);
        std::vector<std::string> names;
        // The loop runs over a data member of the returned constraints, which keeps the whole
        // temporary alive until the loop ends.
        for (const winding::SearchWire& wire : sheet::WindingSearch(search).wires)
            names.push_back(wire.name);
        EXPECT_EQ(names, c.names) << ToUtf8(c.wires);
    }
}

TEST(WindingSearchSheet, ARefusalNamesTheSearchFieldItConcerns)
{
    using Q = winding::WindingQuantity;
    // An overall diameter is blamed on the wire field. Pitch and turns are what the search itself
    // varies or finds, so they map to an empty name, as does None.
    const struct {
        Q quantity;
        std::string_view field;
    } cases[] = {
        {Q::Former, Field::former},
        {Q::Wire, Field::wire},
        {Q::OverallDiameter, Field::wire},
        {Q::Inductance, Field::inductance},
        {Q::Frequency, Field::frequency},
        {Q::Permittivity, Field::formerPermittivity},
        {Q::Temperature, Field::temperature},
        {Q::Pitch, ""},
        {Q::Turns, ""},
        {Q::None, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sheet::FieldOf(c.quantity), c.field) << static_cast<int>(c.quantity);
}

}  // namespace

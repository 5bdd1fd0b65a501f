// The length list: an inch is 25.4 mm and a mil 0.0254 mm, so that a length
// typed in either reads as the same double as the same length typed in
// millimetres; millimetres read and show as they always have.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "FieldText.h"
#include "TextConversion.h"

namespace {

constexpr int millimetres = 0, inches = 1, mils = 2;

TEST(LengthUnits, AreTheListMmInMilStartingAtMillimetres)
{
    const UnitList& list = UnitsOf(UnitKind::Length);
    EXPECT_EQ(std::u16string(list.entries[0].text), u"mm");
    EXPECT_EQ(std::u16string(list.entries[1].text), u"in");
    EXPECT_EQ(std::u16string(list.entries[2].text), u"mil");
    EXPECT_EQ(list.initialIndex, millimetres);
}

// Pairs of texts for one length, the first in the unit, the second in mm:
// the decimal digits of the second are those of the first times 25.4 or
// 0.0254.
TEST(LengthUnits, ALengthInInchesOrMilsReadsAsTheSameLengthTypedInMillimetres)
{
    const struct {
        int unit;
        const char16_t* typed;
        const char16_t* inMillimetres;
    } cases[] = {
        {inches, u"1", u"25.4"},  {inches, u"0.5", u"12.7"},   {inches, u"2", u"50.8"},
        {inches, u"10", u"254"},  {inches, u"0.03", u"0.762"}, {inches, u"-1", u"-25.4"},
        {mils, u"1", u"0.0254"},  {mils, u"10", u"0.254"},     {mils, u"30", u"0.762"},
        {mils, u"1000", u"25.4"}, {mils, u"0.5", u"0.0127"},   {inches, u"0", u"0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed, c.typed + std::char_traits<char16_t>::length(c.typed)));
        EXPECT_EQ(fieldtext::Length(c.typed, c.unit), fieldtext::Millimetres(c.inMillimetres))
            << c.unit;
    }
}

// Lengths of up to six digits in inches and in mils, each against its exact
// decimal text in millimetres: the same double, or in a few cases its
// neighbour, where the product in extended precision rounds the other way.
TEST(LengthUnits, AnyLengthInInchesOrMilsReadsWithinOnePlaceOfItsMillimetres)
{
    const auto decimal = [](long long digits, int places) {
        std::string text = std::to_string(digits);
        if (int(text.size()) <= places)
            text = std::string(std::size_t(places) + 1 - text.size(), '0') + text;
        const std::size_t point = text.size() - std::size_t(places);
        text = text.substr(0, point) + "." + text.substr(point);
        return std::u16string(text.begin(), text.end());
    };
    int same = 0;
    int compared = 0;
    for (long long digits = 1; digits < 1000000; digits = digits * 7 + 3) {
        for (int places = 0; places <= 6; ++places) {
            const std::u16string typed = decimal(digits, places);
            // n / 10^k in is 254 n / 10^(k+1) mm, and n / 10^k mil is 254 n / 10^(k+4) mm.
            for (const auto& [unit, shift] : {std::pair{inches, 1}, std::pair{mils, 4}}) {
                const double exact = fieldtext::Millimetres(decimal(digits * 254, places + shift));
                const double read = fieldtext::Length(typed, unit);
                EXPECT_TRUE(read == exact || read == std::nextafter(exact, 0.0) ||
                            read == std::nextafter(exact, 1.0))
                    << std::string(typed.begin(), typed.end()) << " in unit " << unit;
                same += read == exact ? 1 : 0;
                ++compared;
            }
        }
    }
    EXPECT_GE(same, compared * 99 / 100);
}

// Millimetres are the reading the fields always had, bit for bit, also for
// an index outside the list (a list with nothing selected).
TEST(LengthUnits, MillimetresReadAsTheMillimetreRule)
{
    for (const char16_t* text : {u"0.3", u"20", u"0.86", u"1e-3", u"123456.789", u"-4", u"7E300"}) {
        for (const int index : {millimetres, -1, 3}) {
            const double metres = fieldtext::Length(text, index);
            EXPECT_EQ(metres, fieldtext::Millimetres(text)) << index;
            EXPECT_EQ(metres, fieldtext::FromMillimetres(StrToFloat(text))) << index;
        }
    }
}

// In millimetres a length shows as metres × 1000 in double, as the results
// always did, across the magnitudes a coil has.
TEST(LengthUnits, MetresShowInMillimetresAsTimesAThousand)
{
    int compared = 0;
    for (double metres = 1e-9; metres < 1e3; metres *= 1.0123456789) {
        ASSERT_EQ(fieldtext::LengthIn(metres, millimetres), metres * 1e3) << metres;
        ++compared;
    }
    EXPECT_GT(compared, 1000);
}

// Back in its own unit, a length shows as it was typed.
TEST(LengthUnits, ALengthShowsInItsUnitAsItWasTyped)
{
    for (const int unit : {millimetres, inches, mils}) {
        for (const char16_t* text : {u"1", u"0.032", u"25.4", u"0.7874015748031497", u"1000"}) {
            const double typed = static_cast<double>(StrToFloat(text));
            EXPECT_DOUBLE_EQ(fieldtext::LengthIn(fieldtext::Length(text, unit), unit), typed)
                << unit;
        }
    }
    EXPECT_EQ(fieldtext::LengthIn(0.0254, inches), 1.0);
    EXPECT_EQ(fieldtext::LengthIn(0.0254, mils), 1000.0);
    EXPECT_DOUBLE_EQ(fieldtext::LengthIn(0.001, inches), 1 / 25.4);
}

}  // namespace

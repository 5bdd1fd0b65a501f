// The field rules as the sheet applies them to named texts, and the name of
// the field whose reading failed.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "../support/DecimalSeparatorScope.h"
#include "Fields.h"
#include "TextConversion.h"

namespace {

using sheet::Field;

// The readers take the field as an argument, so one key, Field::length, serves for millimetres,
// whole numbers and pitches alike, and only the text varies.
sheet::Fields One(std::u16string text)
{
    sheet::Fields fields;
    fields.Set(Field::length, std::move(text));
    return fields;
}

TEST(FieldReaders, MillimetresAreScaledInExtendedPrecision)
{
    const double metres = One(u"0.3").Millimetres(Field::length);
    // The expected value is scaled in long double and rounded to double once, at the end. The
    // factor is the double 0.001 widened, which is not the same number as 0.001L; writing the
    // literal with an L could move the last bit.
    EXPECT_EQ(metres, static_cast<double>(StrToFloat(u"0.3") * static_cast<long double>(0.001)));
    // Reading the text as a double and scaling in double gives a neighbour.
    EXPECT_NE(metres, 0.3 * 0.001);
}

TEST(FieldReaders, DiameterBecomesARadiusInMetres)
{
    for (const char16_t* text : {u"0.3", u"25", u" 12.7 ", u"-4", u"1e-3", u"1.5E2"}) {
        const sheet::Fields fields = One(text);
        const long double typed = StrToFloat(text);
        // The halving comes before the scaling, both in long double: 25 gives 12.5, then 0.0125.
        // Halving is exact in binary, so the result also equals half of what Millimetres gives for
        // the same text, to the last bit.
        EXPECT_EQ(fields.DiameterAsRadius(Field::length),
                  static_cast<double>((typed * 0.5L) * static_cast<long double>(0.001)));
        EXPECT_EQ(fields.DiameterAsRadius(Field::length), fields.Millimetres(Field::length) / 2);
    }
}

TEST(FieldReaders, ZeroAndNegativeValuesPassUnchanged)
{
    EXPECT_EQ(One(u"-0").Millimetres(Field::length), 0.0);
    // -0.0 compares equal to 0.0, so only signbit shows that the sign was kept.
    EXPECT_TRUE(std::signbit(One(u"-0").Millimetres(Field::length)));
    EXPECT_EQ(One(u"-0.5").Millimetres(Field::length), -0.0005);
}

TEST(FieldReaders, WholeNumbersAreReadExactly)
{
    EXPECT_EQ(One(u"12").WholeNumber(Field::length), 12.0);
    EXPECT_EQ(One(u"-2147483648").WholeNumber(Field::length), -2147483648.0);
    EXPECT_EQ(One(u"  2147483647").WholeNumber(Field::length), 2147483647.0);
    // The range is that of a signed 32-bit integer, so 2147483648, one past the top, is refused.
    // Leading blanks pass, but a trailing blank, a fraction or an exponent does not, even where
    // the value is whole, as in 12.0 and 1e3.
    for (const char16_t* refused : {u"12.0", u"12 ", u"2147483648", u"1e3", u""})
        EXPECT_THROW(One(refused).WholeNumber(Field::length), EConvertError);
}

TEST(FieldReaders, APitchOfNearly0IsRefused)
{
    EXPECT_EQ(One(u"2").NonZeroPitch(Field::length), 0.002);
    EXPECT_EQ(One(u"-2").NonZeroPitch(Field::length), -0.002);
    for (const char16_t* zero : {u"0", u"-0", u"1e-14"}) {
        try {
            One(zero).NonZeroPitch(Field::length);
            ADD_FAILURE() << "accepted";
        } catch (const std::range_error& error) {
            EXPECT_STREQ(error.what(), "ピッチは 0 を指定できません。");
        }
    }
}

TEST(FieldReaders, AValueBeyondTheDoubleRangeOverflowsAfterTheReading)
{
    sheet::Fields fields = One(u"1e400");
    fields.SetUnit(Field::unit, 0);
    // 1e400 is past the largest double, about 1.8e308, but fits the wider long double, so Real
    // succeeds and the overflow comes only when a scaled value is narrowed.
    EXPECT_NO_THROW(fields.Real(Field::length));
    EXPECT_THROW(fields.WithUnit(Field::length, UnitKind::Frequency, Field::unit), EOverflow);
    EXPECT_THROW(fields.Millimetres(Field::length), EOverflow);
    EXPECT_THROW(fields.DiameterAsRadius(Field::length), EOverflow);
}

TEST(FieldReaders, TextsThatAreNotNumbersRaiseConversionErrors)
{
    for (const char16_t* text : {u"", u"abc", u"1.5mm", u"1,5", u"\t1", u"１２", u"1 5"}) {
        EXPECT_THROW(One(text).Real(Field::length), EConvertError);
        EXPECT_THROW(One(text).Millimetres(Field::length), EConvertError);
    }
}

TEST(FieldReaders, AFieldNeverSetReadsAsEmptyAndItsListAsTheInitialEntry)
{
    const sheet::Fields fields;
    EXPECT_FALSE(fields.Has(Field::length));
    EXPECT_THROW(fields.Real(Field::length), EConvertError);
    // -1 means that the list was never set. WithUnit then takes the list's initial entry: 1
    // becomes 1e-6, so that entry is the microhenry.
    EXPECT_EQ(fields.Unit(Field::unit), -1);
    sheet::Fields withUnit = One(u"1");
    EXPECT_EQ(withUnit.WithUnit(Field::length, UnitKind::Inductance, Field::unit), 1e-6);
}

TEST(FieldReaders, FollowTheDecimalSeparator)
{
    const DecimalSeparatorScope separator(u',');
    EXPECT_EQ(One(u"2,5").Millimetres(Field::length),
              static_cast<double>(2.5L * static_cast<long double>(0.001)));
    EXPECT_THROW(One(u"2.5").Millimetres(Field::length), EConvertError);
}

// The name stays until a later reading succeeds; a failure after the
// readings leaves it empty.
TEST(FailedField, NamesTheFieldWhoseReadingFailed)
{
    sheet::Fields fields;
    fields.Set(Field::length, u"20");
    fields.Set(Field::turns, u"ten");
    fields.Set(Field::pitch, u"0");
    fields.Set(Field::side, u"1e400");
    EXPECT_EQ(fields.FailedField(), Field());
    fields.Millimetres(Field::length);
    EXPECT_EQ(fields.FailedField(), Field());
    EXPECT_THROW(fields.WholeNumber(Field::turns), EConvertError);
    EXPECT_EQ(fields.FailedField(), Field::turns);
    // 0 is a good number, so the text converts; the refusal of the pitch still counts as a failed
    // reading and names the field.
    EXPECT_THROW(fields.NonZeroPitch(Field::pitch), std::range_error);
    EXPECT_EQ(fields.FailedField(), Field::pitch);
    EXPECT_THROW(fields.Millimetres(Field::side), EOverflow);
    EXPECT_EQ(fields.FailedField(), Field::side);
    EXPECT_THROW(fields.Real(Field::diameter), EConvertError);
    EXPECT_EQ(fields.FailedField(), Field::diameter);
    fields.Millimetres(Field::length);
    EXPECT_EQ(fields.FailedField(), Field());
}

}  // namespace

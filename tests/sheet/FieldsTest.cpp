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

sheet::Fields One(std::u16string text)
{
    sheet::Fields fields;
    fields.Set("x", std::move(text));
    return fields;
}

TEST(FieldReaders, MillimetresAreScaledInExtendedPrecision)
{
    const double metres = One(u"0.3").Millimetres("x");
    EXPECT_EQ(metres, static_cast<double>(StrToFloat(u"0.3") * static_cast<long double>(0.001)));
    // Reading the text as a double and scaling in double gives a neighbour.
    EXPECT_NE(metres, 0.3 * 0.001);
}

TEST(FieldReaders, DiameterBecomesARadiusInMetres)
{
    for (const char16_t* text : {u"0.3", u"25", u" 12.7 ", u"-4", u"1e-3", u"1.5E2"}) {
        const sheet::Fields fields = One(text);
        const long double typed = StrToFloat(text);
        EXPECT_EQ(fields.DiameterAsRadius("x"),
                  static_cast<double>((typed * 0.5L) * static_cast<long double>(0.001)));
        EXPECT_EQ(fields.DiameterAsRadius("x"), fields.Millimetres("x") / 2);
    }
}

TEST(FieldReaders, ZeroAndNegativeValuesPassUnchanged)
{
    EXPECT_EQ(One(u"-0").Millimetres("x"), 0.0);
    EXPECT_TRUE(std::signbit(One(u"-0").Millimetres("x")));
    EXPECT_EQ(One(u"-0.5").Millimetres("x"), -0.0005);
}

TEST(FieldReaders, WholeNumbersAreReadExactly)
{
    EXPECT_EQ(One(u"12").WholeNumber("x"), 12.0);
    EXPECT_EQ(One(u"-2147483648").WholeNumber("x"), -2147483648.0);
    EXPECT_EQ(One(u"  2147483647").WholeNumber("x"), 2147483647.0);
    for (const char16_t* refused : {u"12.0", u"12 ", u"2147483648", u"1e3", u""})
        EXPECT_THROW(One(refused).WholeNumber("x"), EConvertError);
}

TEST(FieldReaders, APitchOfNearly0IsRefused)
{
    EXPECT_EQ(One(u"2").NonZeroPitch("x"), 0.002);
    EXPECT_EQ(One(u"-2").NonZeroPitch("x"), -0.002);
    for (const char16_t* zero : {u"0", u"-0", u"1e-14"}) {
        try {
            One(zero).NonZeroPitch("x");
            ADD_FAILURE() << "accepted";
        } catch (const std::range_error& error) {
            EXPECT_STREQ(error.what(), "ピッチは 0 を指定できません。");
        }
    }
}

TEST(FieldReaders, AValueBeyondTheDoubleRangeOverflowsAfterTheReading)
{
    sheet::Fields fields = One(u"1e400");
    fields.SetUnit("unit", 0);
    EXPECT_NO_THROW(fields.Real("x"));
    EXPECT_THROW(fields.WithUnit("x", UnitKind::Frequency, "unit"), EOverflow);
    EXPECT_THROW(fields.Millimetres("x"), EOverflow);
    EXPECT_THROW(fields.DiameterAsRadius("x"), EOverflow);
}

TEST(FieldReaders, TextsThatAreNotNumbersRaiseConversionErrors)
{
    for (const char16_t* text : {u"", u"abc", u"1.5mm", u"1,5", u"\t1", u"１２", u"1 5"}) {
        EXPECT_THROW(One(text).Real("x"), EConvertError);
        EXPECT_THROW(One(text).Millimetres("x"), EConvertError);
    }
}

TEST(FieldReaders, AFieldNeverSetReadsAsEmptyAndItsListAsTheInitialEntry)
{
    const sheet::Fields fields;
    EXPECT_FALSE(fields.Has("x"));
    EXPECT_THROW(fields.Real("x"), EConvertError);
    EXPECT_EQ(fields.Unit("unit"), -1);
    sheet::Fields withUnit = One(u"1");
    EXPECT_EQ(withUnit.WithUnit("x", UnitKind::Inductance, "unit"), 1e-6);
}

TEST(FieldReaders, FollowTheDecimalSeparator)
{
    const DecimalSeparatorScope separator(u',');
    EXPECT_EQ(One(u"2,5").Millimetres("x"),
              static_cast<double>(2.5L * static_cast<long double>(0.001)));
    EXPECT_THROW(One(u"2.5").Millimetres("x"), EConvertError);
}

// The name stays until a later reading succeeds; a failure after the
// readings leaves it empty.
TEST(FailedField, NamesTheFieldWhoseReadingFailed)
{
    sheet::Fields fields;
    fields.Set("length", u"20");
    fields.Set("turns", u"ten");
    fields.Set("pitch", u"0");
    fields.Set("side", u"1e400");
    EXPECT_EQ(fields.FailedField(), "");
    fields.Millimetres("length");
    EXPECT_EQ(fields.FailedField(), "");
    EXPECT_THROW(fields.WholeNumber("turns"), EConvertError);
    EXPECT_EQ(fields.FailedField(), "turns");
    EXPECT_THROW(fields.NonZeroPitch("pitch"), std::range_error);
    EXPECT_EQ(fields.FailedField(), "pitch");
    EXPECT_THROW(fields.Millimetres("side"), EOverflow);
    EXPECT_EQ(fields.FailedField(), "side");
    EXPECT_THROW(fields.Real("diameter"), EConvertError);
    EXPECT_EQ(fields.FailedField(), "diameter");
    fields.Millimetres("length");
    EXPECT_EQ(fields.FailedField(), "");
}

}  // namespace

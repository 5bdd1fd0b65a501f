// The sheet's calculations: the field that fails first in the window's
// reading order, the value beside the text, and a run's coefficient.
#include <gtest/gtest.h>

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "../support/NumericChecks.h"
#include "../support/ReportTexts.h"
#include "Sheet.h"
#include "Utf8.h"

namespace {

using sheet::Field;

using Typed = std::vector<std::pair<Field, const char16_t*>>;

// Set accepts a bad text without complaint; the failure comes only when a calculation reads the
// field.
sheet::Fields Filled(const Typed& typed)
{
    sheet::Fields fields;
    for (const auto& [name, text] : typed) fields.Set(name, text);
    return fields;
}

// Every field bad: the one read first fails. A fault after the readings
// names no field.
TEST(Sheet, TheFirstBadFieldInTheWindowsOrderFails)
{
    // The first row sets pitch, length and diameter in that order and must still fail at diameter,
    // so the order of reading decides and not the order of the Set calls.
    const struct {
        const sheet::Calculation& calculation;
        Typed typed;
        // Empty where the fields all read well and the calculation itself faults, as with a
        // capacitance or a coil length of 0.
        std::string_view failed;
    } cases[] = {
        {sheet::solenoid,
         {{Field::pitch, u"p"}, {Field::length, u"l"}, {Field::diameter, u"d"}},
         Field::diameter},
        {sheet::solenoid,
         {{Field::pitch, u"0"}, {Field::length, u"20"}, {Field::diameter, u"20"}},
         Field::pitch},
        {sheet::square,
         {{Field::turns, u"t"}, {Field::length, u"l"}, {Field::side, u"20"}},
         Field::length},
        {sheet::turns,
         {{Field::length, u"l"}, {Field::diameter, u"d"}, {Field::inductance, u"i"}},
         Field::inductance},
        {sheet::length,
         {{Field::turns, u"1.5"}, {Field::diameter, u"20"}, {Field::inductance, u"1"}},
         Field::turns},
        {sheet::diameter,
         {{Field::pitch, u"p"}, {Field::length, u"l"}, {Field::inductance, u"1"}},
         Field::length},
        {sheet::squareLength,
         {{Field::pitch, u"p"}, {Field::side, u"s"}, {Field::inductance, u"1"}},
         Field::side},
        {sheet::squareSide,
         {{Field::turns, u"t"}, {Field::length, u"20"}, {Field::inductance, u"1"}},
         Field::turns},
        {sheet::lcFrequency,
         {{Field::capacitance, u"c"}, {Field::inductance, u"l"}},
         Field::inductance},
        {sheet::lcCapacitance,
         {{Field::inductance, u"l"}, {Field::frequency, u"1e400"}},
         Field::frequency},
        {sheet::lcInductance, {{Field::capacitance, u"0"}, {Field::frequency, u"7100"}}, ""},
        {sheet::solenoid,
         {{Field::turns, u"10"}, {Field::length, u"0"}, {Field::diameter, u"20"}},
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.calculation.name) + ", " + std::string(c.failed));
        const sheet::Fields fields = Filled(c.typed);
        // A context keeps a coefficient between calls, so each row gets a new one and does not
        // depend on the row before.
        sheet::Context context;
        EXPECT_ANY_THROW(c.calculation(fields, context));
        EXPECT_EQ(fields.FailedField(), c.failed);
    }
}

// The errors are the windows' own: a conversion error, the pitch refusal,
// the bisection's range error, the faults.
TEST(Sheet, RaisesTheWindowsErrors)
{
    sheet::Context context;
    EXPECT_THROW(sheet::square(Filled({{Field::side, u"1,5"}}), context), EConvertError);
    try {
        sheet::square(
            Filled({{Field::side, u"10"}, {Field::length, u"20"}, {Field::pitch, u"1e-17"}}),
            context);
        ADD_FAILURE() << "no error";
    } catch (const std::range_error& error) {
        EXPECT_STREQ(error.what(), report_texts::ZeroPitch);
    }
    try {
        // All three texts read as numbers, so the range error comes from the calculation that
        // follows the readings.
        sheet::turns(
            Filled({{Field::inductance, u"-1"}, {Field::diameter, u"20"}, {Field::length, u"20"}}),
            context);
        ADD_FAILURE() << "no error";
    } catch (const std::range_error& error) {
        EXPECT_STREQ(error.what(), report_texts::SameSign);
    }
    const sheet::Fields zeroInductance =
        Filled({{Field::inductance, u"0"}, {Field::capacitance, u"1"}});
    // An inductance of 0 is a valid text; the division by zero comes later, and FaultOf gives the
    // fault as a value to compare.
    EXPECT_EQ(FaultOf([&] { sheet::lcFrequency(zeroInductance, context); }), Fault::ZeroDivide);
}

// The main window keeps the inductance in henries for its unit list.
TEST(Sheet, GivesTheValueBesideTheText)
{
    sheet::Fields fields =
        Filled({{Field::diameter, u"20"}, {Field::length, u"20"}, {Field::turns, u"10"}});
    fields.SetUnit(Field::unit, 2);
    sheet::Context context;
    const sheet::Answer answer = sheet::solenoid(fields, context);
    // Entry 2 of the list is the nanohenry: 1.3588917590037203e-06 H times 1e9 is shown to 15
    // significant digits as 1358.89175900372. The value beside the text keeps its full precision
    // and stays in henries.
    EXPECT_EQ(answer.value, 1.3588917590037203e-06);
    EXPECT_EQ(ToUtf8(answer.text), "1358.89175900372");
}

// A coefficient that faulted is computed again; the next coil gets its own.
TEST(Context, KeepsNoFaultAsACoefficient)
{
    sheet::Context context;
    EXPECT_EQ(FaultOf([&] { context.Nagaoka(0.01, 0); }), Fault::ZeroDivide);
    // The same arguments again: if the first, failed call had left a coefficient behind, this one
    // would return it instead of faulting.
    EXPECT_EQ(FaultOf([&] { context.Nagaoka(0.01, 0); }), Fault::ZeroDivide);
    EXPECT_EQ(context.Nagaoka(0.5, 1), 0.68842260732037674);
    // Only the second argument changes, so a coefficient looked up by the first alone would give
    // 0.688 here. The last call goes back to the earlier pair and must get the earlier value
    // again, not the latest.
    EXPECT_EQ(context.Nagaoka(0.5, 0.1), 0.20332351750584968);
    EXPECT_EQ(context.Nagaoka(0.5, 1), 0.68842260732037674);
}

}  // namespace

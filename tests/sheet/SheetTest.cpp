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

using Typed = std::vector<std::pair<const char*, const char16_t*>>;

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
    const struct {
        const sheet::Calculation& calculation;
        Typed typed;
        std::string_view failed;
    } cases[] = {
        {sheet::solenoid, {{"pitch", u"p"}, {"length", u"l"}, {"diameter", u"d"}}, "diameter"},
        {sheet::solenoid, {{"pitch", u"0"}, {"length", u"20"}, {"diameter", u"20"}}, "pitch"},
        {sheet::square, {{"turns", u"t"}, {"length", u"l"}, {"side", u"20"}}, "length"},
        {sheet::turns, {{"length", u"l"}, {"diameter", u"d"}, {"inductance", u"i"}}, "inductance"},
        {sheet::length, {{"turns", u"1.5"}, {"diameter", u"20"}, {"inductance", u"1"}}, "turns"},
        {sheet::diameter, {{"pitch", u"p"}, {"length", u"l"}, {"inductance", u"1"}}, "length"},
        {sheet::squareLength, {{"pitch", u"p"}, {"side", u"s"}, {"inductance", u"1"}}, "side"},
        {sheet::squareSide, {{"turns", u"t"}, {"length", u"20"}, {"inductance", u"1"}}, "turns"},
        {sheet::lcFrequency, {{"capacitance", u"c"}, {"inductance", u"l"}}, "inductance"},
        {sheet::lcCapacitance, {{"inductance", u"l"}, {"frequency", u"1e400"}}, "frequency"},
        {sheet::lcInductance, {{"capacitance", u"0"}, {"frequency", u"7100"}}, ""},
        {sheet::solenoid, {{"turns", u"10"}, {"length", u"0"}, {"diameter", u"20"}}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.calculation.name) + ", " + std::string(c.failed));
        const sheet::Fields fields = Filled(c.typed);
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
    EXPECT_THROW(sheet::square(Filled({{"side", u"1,5"}}), context), EConvertError);
    try {
        sheet::square(Filled({{"side", u"10"}, {"length", u"20"}, {"pitch", u"1e-17"}}), context);
        ADD_FAILURE() << "no error";
    } catch (const std::range_error& error) {
        EXPECT_STREQ(error.what(), report_texts::ZeroPitch);
    }
    try {
        sheet::turns(Filled({{"inductance", u"-1"}, {"diameter", u"20"}, {"length", u"20"}}),
                     context);
        ADD_FAILURE() << "no error";
    } catch (const std::range_error& error) {
        EXPECT_STREQ(error.what(), report_texts::SameSign);
    }
    const sheet::Fields zeroInductance = Filled({{"inductance", u"0"}, {"capacitance", u"1"}});
    EXPECT_EQ(FaultOf([&] { sheet::lcFrequency(zeroInductance, context); }), Fault::ZeroDivide);
}

// The main window keeps the inductance in henries for its unit list.
TEST(Sheet, GivesTheValueBesideTheText)
{
    sheet::Fields fields = Filled({{"diameter", u"20"}, {"length", u"20"}, {"turns", u"10"}});
    fields.SetUnit("unit", 2);
    sheet::Context context;
    const sheet::Answer answer = sheet::solenoid(fields, context);
    EXPECT_EQ(answer.value, 1.3588917590037203e-06);
    EXPECT_EQ(ToUtf8(answer.text), "1358.89175900372");
}

// A coefficient that faulted is computed again; the next coil gets its own.
TEST(Context, KeepsNoFaultAsACoefficient)
{
    sheet::Context context;
    EXPECT_EQ(FaultOf([&] { context.Nagaoka(0.01, 0); }), Fault::ZeroDivide);
    EXPECT_EQ(FaultOf([&] { context.Nagaoka(0.01, 0); }), Fault::ZeroDivide);
    EXPECT_EQ(context.Nagaoka(0.5, 1), 0.68842260732037674);
    EXPECT_EQ(context.Nagaoka(0.5, 0.1), 0.20332351750584968);
    EXPECT_EQ(context.Nagaoka(0.5, 1), 0.68842260732037674);
}

}  // namespace

// The closed list of the sheet's fields: no field from a bare text, one name
// for each field, the lookup of a name from outside text, and the report's
// captions in the language in use.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <type_traits>

#include "FieldNames.h"
#include "Translation.h"
#include "WindingDesign.h"

namespace {

using sheet::Field;

// A text is never a field: only the list makes them.
static_assert(!std::is_constructible_v<Field, const char*>);
static_assert(!std::is_constructible_v<Field, std::string_view>);
static_assert(!std::is_convertible_v<const char*, Field>);
static_assert(std::is_convertible_v<Field, std::string_view>);

TEST(FieldNames, EveryFieldHasANameOfItsOwn)
{
    for (const Field& field : sheet::listedFields) {
        const std::string_view name = field.Name();
        SCOPED_TRACE(std::string(name));
        EXPECT_TRUE(field);
        // Lower-case words joined by "-": a column's unit follows its first "_".
        EXPECT_FALSE(name.empty());
        EXPECT_EQ(name.find_first_not_of("abcdefghijklmnopqrstuvwxyz-"), name.npos);
        EXPECT_NE(name.front(), '-');
        EXPECT_NE(name.back(), '-');
        int same = 0;
        for (const Field& other : sheet::listedFields) same += other.Name() == name;
        EXPECT_EQ(same, 1);
    }
}

TEST(FieldNames, FindsAListedNameAsItIsWritten)
{
    const struct {
        std::string_view name;
        Field field;
    } known[] = {
        {"diameter", Field::diameter},
        {"turns", Field::turns},
        {"unit", Field::unit},
        {"inductance-unit", Field::inductanceUnit},
        {"wire-outer", Field::wireOuter},
        {"former-permittivity", Field::formerPermittivity},
        {"min-srf-ratio", Field::minSelfResonanceRatio},
        {"top", Field::top},
    };
    for (const auto& k : known) {
        SCOPED_TRACE(std::string(k.name));
        const std::optional<Field> found = sheet::FieldNamed(k.name);
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(*found, k.field);
        EXPECT_EQ(found->Name(), k.name);
    }
    for (const Field& field : sheet::listedFields)
        EXPECT_EQ(sheet::FieldNamed(field.Name()), field);
}

TEST(FieldNames, FindsNoOtherName)
{
    for (const std::string_view name :
         {"", "turnz", "Turns", "TURNS", "--turns", " turns", "turns ", "turns_mm", "turns_real",
          "inductance_uH", "inductance unit", "winding", "srf", "former_permittivity"}) {
        SCOPED_TRACE(std::string(name));
        EXPECT_FALSE(sheet::FieldNamed(name).has_value());
    }
}

TEST(FieldNames, NoFieldIsNoneOfThem)
{
    EXPECT_FALSE(Field());
    EXPECT_EQ(Field().Name(), "");
    EXPECT_EQ(Field().Caption(), "");
    for (const Field& field : sheet::listedFields) EXPECT_NE(field, Field());
}

TEST(FieldNames, TheWindingsFieldsAreListed)
{
    for (const Field& field : sheet::windingFields) {
        SCOPED_TRACE(std::string(field.Name()));
        EXPECT_EQ(sheet::FieldNamed(field.Name()), field);
    }
}

// A caption is translated when it is asked for, so it follows the language
// then in use; the fields the report does not show have none.
TEST(FieldNames, CaptionsAreTheReportsLabelsInTheLanguageInUse)
{
    EXPECT_EQ(Field::former.Caption(), "ボビンの直径");
    EXPECT_EQ(Field::turns.Caption(), "巻き数");
    int captioned = 0;
    for (const Field& field : sheet::listedFields) {
        SCOPED_TRACE(std::string(field.Name()));
        const std::string japanese(field.Caption());
        const i18n::LanguageScope english("en");
        const std::string_view translated = field.Caption();
        EXPECT_EQ(translated.empty(), japanese.empty());
        if (japanese.empty()) continue;
        ++captioned;
        EXPECT_NE(translated, japanese);
        for (const unsigned char c : translated) EXPECT_LT(c, 0x80);
    }
    EXPECT_EQ(captioned, 11);  // the winding's inputs in the report
    for (const Field& unshown : {Field::diameter, Field::side, Field::unit, Field::lengthUnit,
                                 Field::maxLength, Field::top})
        EXPECT_EQ(unshown.Caption(), "");
}

}  // namespace

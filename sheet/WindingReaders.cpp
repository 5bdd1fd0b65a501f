/*
 * Turns the texts of winding fields into the SI doubles and enumerators that the winding model
 * takes. The text readers parse a string; the field versions look up the unit entry first and run
 * the text reader through Fields::Rule. A blank enamel, mounting or permittivity gets a default,
 * and an unknown enamel or mounting name throws EWindingError. Pitch compares against the overall
 * diameter, so the wire must be settled before it is called.
 */
#include "WindingReaders.h"

#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdio>

#include "SelfResonance.h"
#include "Translation.h"
#include "Utf8.h"

namespace sheet::windingfields {

bool Blank(std::u16string_view text) { return text.find_first_not_of(u' ') == text.npos; }

// The text in lower case, for names read without regard to case.
std::string Lower(std::u16string_view text)
{
    std::string lower = ToUtf8(text);
    // Without the cast to unsigned char, the bytes of a non-ASCII character could reach tolower as
    // negative values, which is undefined.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// A typed value taken into SI as `si`: a value that is not 0 but rounds to
// 0 (or below the normal doubles) underflows; one beyond the doubles has
// already overflowed (Extended::ToDouble).
double NotUnderflowed(Extended typed, double si)
{
    // The negated >= makes NaN throw as well. A typed 0 passes, and a typed 1e-320 m throws
    // because it lies below DBL_MIN, about 2.2e-308.
    if (typed.Value() != 0 && !(std::abs(si) >= DBL_MIN)) throw EUnderflow();
    return si;
}

double MillimetresOf(std::u16string_view text) { return LengthOf(text, 0); }

double Millimetres(const Fields& in, Field field) { return in.Rule(field, MillimetresOf); }

int LengthUnit(const Fields& in)
{
    const int unit = in.Unit(Field::lengthUnit);
    return unit >= 0 && unit < int(UnitsOf(UnitKind::Length).entries.size()) ? unit : 0;
}

double LengthOf(std::u16string_view text, int unit)
{
    const Extended typed = fieldtext::Real(text);
    return NotUnderflowed(typed, fieldtext::FromLength(typed, unit));
}

double Length(const Fields& in, Field field)
{
    const int unit = LengthUnit(in);
    return in.Rule(field, [unit](std::u16string_view text) { return LengthOf(text, unit); });
}

double WithUnit(const Fields& in, Field field, UnitKind kind, Field unitList)
{
    const double factor = InputFactor(kind, in.Unit(unitList));
    return in.Rule(field, [&](std::u16string_view text) {
        // The factor is applied in Extended, so the product is rounded to double only once.
        const Extended typed = fieldtext::Real(text);
        return NotUnderflowed(typed, (typed * factor).ToDouble());
    });
}

double Pitch(const Fields& in, double overallDiameter)
{
    const double pitch = Length(in, Field::pitch);
    const int unit = LengthUnit(in);
    if (unit == 0) return pitch;
    const auto shown = [unit](double metres) {
        char digits[32];
        std::snprintf(digits, sizeof digits, "%.5g", fieldtext::LengthIn(metres, unit));
        return std::string(digits);
    };
    // Both lengths are compared as five-digit texts. An overall diameter of 0.0345678 in is shown
    // as 0.034568, so a typed 0.034568 returns the unrounded diameter, while 0.034569 stays a
    // pitch of its own.
    return shown(pitch) == shown(overallDiameter) ? overallDiameter : pitch;
}

double BareDiameterOf(std::u16string_view text, int unit)
{
    // Gauge names are tried first and give the same diameter whatever the length unit is; the unit
    // matters only for a plain number.
    if (const auto gauge = winding::ParseWireGauge(ToUtf8(text)))
        return winding::GaugeDiameter(*gauge);
    return LengthOf(text, unit);
}

double BareDiameter(const Fields& in)
{
    const int unit = LengthUnit(in);
    return in.Rule(Field::wire,
                   [unit](std::u16string_view text) { return BareDiameterOf(text, unit); });
}

winding::EnamelGrade Grade(std::u16string_view text)
{
    const std::string name = Lower(text);
    if (name == "none") return winding::EnamelGrade::None;
    if (name == "grade1" || Blank(text)) return winding::EnamelGrade::Grade1;
    if (name == "grade2") return winding::EnamelGrade::Grade2;
    if (name == "grade3") return winding::EnamelGrade::Grade3;
    throw winding::EWindingError(std::string(i18n::translate(
        "WindingSheet",
        "エナメルの種別は none、grade1、grade2、grade3 のいずれかで指定してください。")));
}

winding::Mounting MountingOf(std::u16string_view text)
{
    const std::string name = Lower(text);
    if (name == "free" || Blank(text)) return winding::Mounting::Free;
    if (name == "grounded") return winding::Mounting::Grounded;
    throw winding::EWindingError(std::string(i18n::translate(
        "WindingSheet",
        "取り付け方は free（両端を回路に接続）か grounded（一端を接地）で指定してください。")));
}

double Permittivity(std::u16string_view text)
{
    // The order matters: blank, then a material name, then a number. A number is passed on without
    // a range check here.
    if (Blank(text)) return 1;
    if (const auto material = winding::FindFormerMaterial(ToUtf8(text)))
        return material->permittivity;
    return fieldtext::Real(text).ToDouble();
}

}  // namespace sheet::windingfields

#pragma once
// The fields of the sheet's calculations, a closed list: each field's name is
// the one the windows fill it by, spirelo-calc's option (without "--") and the
// column of its tables, and the key the winding window keeps it under. A field
// is one of the constants below and nothing else (its constructor is the
// list's own), so a field name that is not in the list does not compile; a
// name from outside text is looked up with FieldNamed.
//
// The main and tool windows: diameter, side, length, turns, pitch and
// inductance, with the inductance's unit list unit. The LC window: inductance, capacitance and
// frequency, each in its own list. The winding: former, wire, enamel,
// wire-outer, turns, inductance, pitch, frequency, temperature, mounting and
// former-permittivity, the lengths in length-unit. The search adds
// max-length, max-wire-length, max-pitch-ratio, min-srf-ratio and top.

#include <iosfwd>
#include <optional>
#include <string_view>

#include "Translation.h"

namespace sheet {

class Field {
public:
    // No field: what FailedField gives when no reading failed.
    constexpr Field() = default;

    constexpr std::string_view Name() const { return name_; }
    // The name, where a text is wanted (an option, a column, a message).
    constexpr operator std::string_view() const { return name_; }
    explicit constexpr operator bool() const { return !name_.empty(); }
    constexpr bool operator==(const Field& other) const { return name_ == other.name_; }

    // The label of the field's line in the winding design's report, in the
    // language in use; empty for a field the report does not show.
    std::string_view Caption() const { return caption_ ? caption_() : std::string_view(); }

    // The coil windows' fields, and the list of their inductance's unit.
    static const Field diameter, side, length, turns, pitch, inductance, unit;
    // The LC window's values and their lists.
    static const Field capacitance, frequency, inductanceUnit, capacitanceUnit, frequencyUnit;
    // The winding's fields (with turns, inductance, pitch and frequency above)
    // and the list of its lengths.
    static const Field former, wire, enamel, wireOuter, temperature, mounting, formerPermittivity,
        lengthUnit;
    // The search's limits and the number of designs it shows.
    static const Field maxLength, maxWireLength, maxPitchRatio, minSelfResonanceRatio, top;

private:
    // The caption is translated when it is asked for, in the language then in use.
    using CaptionText = std::string_view (*)();
    constexpr explicit Field(std::string_view name, CaptionText caption = nullptr)
        : name_(name), caption_(caption)
    {}

    std::string_view name_;
    CaptionText caption_ = nullptr;
};

inline constexpr Field Field::diameter{"diameter"};
inline constexpr Field Field::side{"side"};
inline constexpr Field Field::length{"length"};
inline constexpr Field Field::turns{
    "turns", [] { return i18n::translate("WindingDesignReport", "巻き数"); }};
inline constexpr Field Field::pitch{
    "pitch", [] { return i18n::translate("WindingDesignReport", "ピッチ"); }};
inline constexpr Field Field::inductance{
    "inductance", [] { return i18n::translate("WindingDesignReport", "目標のインダクタンス"); }};
inline constexpr Field Field::unit{"unit"};

inline constexpr Field Field::capacitance{"capacitance"};
inline constexpr Field Field::frequency{
    "frequency", [] { return i18n::translate("WindingDesignReport", "使用周波数"); }};
inline constexpr Field Field::inductanceUnit{"inductance-unit"};
inline constexpr Field Field::capacitanceUnit{"capacitance-unit"};
inline constexpr Field Field::frequencyUnit{"frequency-unit"};

inline constexpr Field Field::former{
    "former", [] { return i18n::translate("WindingDesignReport", "ボビンの直径"); }};
inline constexpr Field Field::wire{"wire",
                                   [] { return i18n::translate("WindingDesignReport", "線径"); }};
inline constexpr Field Field::enamel{
    "enamel", [] { return i18n::translate("WindingDesignReport", "エナメル"); }};
inline constexpr Field Field::wireOuter{
    "wire-outer", [] { return i18n::translate("WindingDesignReport", "仕上がり外径"); }};
inline constexpr Field Field::temperature{
    "temperature", [] { return i18n::translate("WindingDesignReport", "線の温度"); }};
inline constexpr Field Field::mounting{
    "mounting", [] { return i18n::translate("WindingDesignReport", "取り付け"); }};
// The caption of a typed permittivity; the report labels a material chosen by
// name as the former's material.
inline constexpr Field Field::formerPermittivity{
    "former-permittivity",
    [] { return i18n::translate("WindingDesignReport", "ボビンの比誘電率"); }};
inline constexpr Field Field::lengthUnit{"length-unit"};

inline constexpr Field Field::maxLength{"max-length"};
inline constexpr Field Field::maxWireLength{"max-wire-length"};
inline constexpr Field Field::maxPitchRatio{"max-pitch-ratio"};
inline constexpr Field Field::minSelfResonanceRatio{"min-srf-ratio"};
inline constexpr Field Field::top{"top"};

// Every field, for the lookup by name.
inline constexpr Field listedFields[] = {
    Field::diameter,
    Field::side,
    Field::length,
    Field::turns,
    Field::pitch,
    Field::inductance,
    Field::unit,
    Field::capacitance,
    Field::frequency,
    Field::inductanceUnit,
    Field::capacitanceUnit,
    Field::frequencyUnit,
    Field::former,
    Field::wire,
    Field::enamel,
    Field::wireOuter,
    Field::temperature,
    Field::mounting,
    Field::formerPermittivity,
    Field::lengthUnit,
    Field::maxLength,
    Field::maxWireLength,
    Field::maxPitchRatio,
    Field::minSelfResonanceRatio,
    Field::top,
};

// The field of a name as outside text gives it (an option typed, a column of
// an input file without its unit), exactly as the list writes it; nothing
// for a name the list does not have.
std::optional<Field> FieldNamed(std::string_view name);

std::ostream& operator<<(std::ostream& out, const Field& field);

}  // namespace sheet

// The wire: gauges and the enamel grades' overall diameters.

#include "Wire.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string>

#include "FieldText.h"
#include "Translation.h"

namespace winding {

namespace {

// British Standard Wire Gauge, 7/0 to 50, in thousandths of an inch (tenths
// of a thou kept as written in the table).
constexpr std::array<double, 57> kSwgThou = {
    500,  464,  432,  400, 372, 348, 324,                     // 7/0 … 1/0
    300,  276,  252,  232, 212, 192, 176,  160,  144,  128,   // 1 … 10
    116,  104,  92,   80,  72,  64,  56,   48,   40,   36,    // 11 … 20
    32,   28,   24,   22,  20,  18,  16.4, 14.8, 13.6, 12.4,  // 21 … 30
    11.6, 10.8, 10.0, 9.2, 8.4, 7.6, 6.8,  6.0,  5.2,  4.8,   // 31 … 40
    4.4,  4.0,  3.6,  3.2, 2.8, 2.4, 2.0,  1.6,  1.2,  1.0,   // 41 … 50
};
constexpr int kSwgFirst = -6;
constexpr int kSwgLast = 50;
constexpr int kAwgFirst = -3;
constexpr int kAwgLast = 56;

// IEC 60317-0-1, maximum overall diameters of grades 1, 2 and 3 for the
// nominal conductor diameters the program holds, all in micrometres; 0 where
// the row gives none. Whole micrometres, so that a diameter taken from here
// is the same double as the same millimetres typed into a field.
struct EnamelRow {
    int nominal;
    std::array<int, 3> maximum;
};
constexpr EnamelRow kEnamelRows[] = {
    // 0.040 to 0.170 mm: IS 13730-0-1 (the Indian adoption of the standard).
    // From 0.200 mm: DIN EN 60317-0-1 as printed in HEERMANN GmbH's data sheet
    // (09/2014) to 1.320 mm, and SH-wire's IEC 60317-0-1 size table above it,
    // where the standard gives no grade 3.
    {40, {49, 54, 0}},          {43, {52, 58, 0}},          {45, {55, 61, 0}},
    {48, {59, 65, 0}},          {50, {60, 66, 0}},          {53, {64, 70, 0}},
    {56, {67, 74, 0}},          {60, {72, 79, 0}},          {63, {76, 83, 0}},
    {67, {80, 88, 0}},          {71, {84, 91, 97}},         {75, {89, 95, 102}},
    {80, {94, 101, 108}},       {85, {100, 107, 114}},      {90, {105, 113, 120}},
    {95, {111, 119, 126}},      {100, {117, 125, 132}},     {106, {123, 132, 140}},
    {112, {130, 139, 147}},     {118, {136, 145, 154}},     {125, {144, 154, 163}},
    {132, {152, 162, 171}},     {140, {160, 171, 181}},     {150, {171, 182, 193}},
    {160, {182, 194, 205}},     {170, {194, 208, 217}},     {200, {226, 239, 252}},
    {250, {281, 297, 312}},     {315, {349, 367, 384}},     {400, {439, 459, 478}},
    {500, {544, 566, 587}},     {630, {679, 704, 728}},     {710, {762, 789, 814}},
    {800, {855, 884, 911}},     {900, {959, 989, 1018}},    {1000, {1062, 1094, 1124}},
    {1120, {1184, 1217, 1248}}, {1250, {1316, 1349, 1381}}, {1320, {1388, 1422, 1455}},
    {1400, {1468, 1502, 0}},    {1500, {1570, 1606, 0}},    {1600, {1670, 1706, 0}},
    {1700, {1772, 1809, 0}},    {1800, {1872, 1909, 0}},    {1900, {1974, 2012, 0}},
    {2000, {2074, 2112, 0}},    {2120, {2196, 2235, 0}},    {2240, {2316, 2355, 0}},
    {2500, {2578, 2618, 0}},    {2800, {2880, 2922, 0}},
};

// Micrometres (a table entry, or a rounded value) in metres, by the rule with
// which a field's millimetres become metres.
double MetresOfMicrometres(long double micrometres)
{
    return fieldtext::FromMillimetres(micrometres / 1000);
}

// A row of one grade: its nominal diameter and the grade's increase, µm.
struct GradeRow {
    long double nominal, increase;
};

// The increase at d on the power of the diameter through two rows.
long double PowerThrough(const GradeRow& a, const GradeRow& b, long double d)
{
    const long double exponent =
        std::log(b.increase / a.increase) / std::log(b.nominal / a.nominal);
    return a.increase * std::pow(d / a.nominal, exponent);
}

// The row whose diameter is nearest `diameter` on a logarithmic scale, other than `end`.
const GradeRow& NearestOtherRow(const GradeRow* begin, const GradeRow* finish, const GradeRow& end,
                                long double diameter)
{
    const GradeRow* nearest = nullptr;
    for (const GradeRow* row = begin; row != finish; ++row)
        if (row->nominal != end.nominal &&
            (!nearest || std::abs(std::log(row->nominal / diameter)) <
                             std::abs(std::log(nearest->nominal / diameter))))
            nearest = row;
    return *nearest;
}

}  // namespace

double GaugeDiameter(const WireGauge& gauge)
{
    if (gauge.system == GaugeSystem::AWG) {
        if (gauge.number < kAwgFirst || gauge.number > kAwgLast)
            Refuse(i18n::translate("Winding", "AWG の番手は 0000 から 56 までです。"));
        return 0.127e-3 * std::pow(92.0, (36.0 - gauge.number) / 39.0);
    }
    if (gauge.number < kSwgFirst || gauge.number > kSwgLast)
        Refuse(i18n::translate("Winding", "SWG の番手は 7/0 から 50 までです。"));
    return kSwgThou[static_cast<std::size_t>(gauge.number - kSwgFirst)] * 25.4e-6;
}

std::optional<WireGauge> ParseWireGauge(std::string_view text)
{
    std::string lower;
    for (const char c : text)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    GaugeSystem system;
    if (lower.rfind("awg", 0) == 0)
        system = GaugeSystem::AWG;
    else if (lower.rfind("swg", 0) == 0)
        system = GaugeSystem::SWG;
    else
        return std::nullopt;

    const std::string rest = lower.substr(3);
    const auto refuse = [&] {
        Refuse(i18n::Arg(
            i18n::translate(
                "Winding",
                "線の番手「%1」を読めません（例: awg24, awg0000, awg4/0, swg24, swg7/0）。"),
            text));
    };
    const bool allDigits = !rest.empty() && std::all_of(rest.begin(), rest.end(), [](char c) {
        return c >= '0' && c <= '9';
    });
    int number = 0;
    if (rest.size() == 3 && rest[0] >= '1' && rest[0] <= '9' && rest.substr(1) == "/0") {
        number = 1 - (rest[0] - '0');
    } else if (allDigits && rest.size() > 1 && rest.find_first_not_of('0') == std::string::npos) {
        number = 1 - static_cast<int>(rest.size());
    } else if (allDigits && rest.size() <= 3 && (rest.size() == 1 || rest[0] != '0')) {
        number = std::stoi(rest);
    } else {
        refuse();
    }
    const WireGauge gauge{system, number};
    GaugeDiameter(gauge);  // refuses a number beyond the system's range
    return gauge;
}

OverallDiameter EnamelledDiameter(double bare, EnamelGrade grade)
{
    if (grade == EnamelGrade::None) return {bare, OverallDiameterSource::Bare};
    if (!(bare >= kEnamelledFrom && bare <= kEnamelledTo))
        Refuse(i18n::translate("Winding",
                               "エナメルの種別で仕上がり外径を求められるのは、導体径 0.01 mm から "
                               "13 mm までです。仕上がり外径を入力してください。"));
    const auto index = static_cast<std::size_t>(static_cast<int>(grade) - 1);
    std::array<GradeRow, std::size(kEnamelRows)> rows{};
    std::size_t count = 0;
    for (const EnamelRow& row : kEnamelRows)
        if (row.maximum[index] > 0)
            rows[count++] = {static_cast<long double>(row.nominal),
                             static_cast<long double>(row.maximum[index] - row.nominal)};
    const GradeRow* const begin = rows.data();
    const GradeRow* const end = begin + count;

    const long double d = static_cast<long double>(bare) * 1e6L;  // µm, only to find the rows
    const GradeRow* upper = std::lower_bound(
        begin, end, d, [](const GradeRow& row, long double value) { return row.nominal < value; });
    for (const GradeRow* row : {upper - 1, upper})
        if (row >= begin && row < end && std::abs(row->nominal - d) <= 1e-9L * d)
            return {MetresOfMicrometres(row->nominal + row->increase),
                    OverallDiameterSource::Table};

    long double increase;
    OverallDiameterSource source = OverallDiameterSource::Interpolated;
    if (upper != begin && upper != end) {
        increase = PowerThrough(upper[-1], *upper, d);
    } else {
        source = OverallDiameterSource::Extrapolated;
        const GradeRow& edge = upper == begin ? *begin : end[-1];
        const long double inside = upper == begin ? 2 * edge.nominal : edge.nominal / 2;
        increase = PowerThrough(edge, NearestOtherRow(begin, end, edge, inside), d);
    }
    // The table's values are whole micrometres; so is this one.
    const long double overall = std::round(d + increase);
    return {MetresOfMicrometres(overall), source};
}

Wire MakeWire(double bare, EnamelGrade grade)
{
    if (!(bare > 0))
        Refuse(i18n::translate("Winding", "線の導体径は 0 より大きくしてください。"),
               WindingQuantity::Wire);
    const OverallDiameter overall = EnamelledDiameter(bare, grade);
    return {bare, overall.value, overall.source};
}

Wire MakeWireWithOverallDiameter(double bare, double overall)
{
    if (!(bare > 0))
        Refuse(i18n::translate("Winding", "線の導体径は 0 より大きくしてください。"),
               WindingQuantity::Wire);
    if (!(overall >= bare))
        Refuse(i18n::translate("Winding", "線の仕上がり外径は導体径以上にしてください。"),
               WindingQuantity::OverallDiameter);
    return {bare, overall, OverallDiameterSource::Typed};
}

}  // namespace winding

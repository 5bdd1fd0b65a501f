#pragma once
// What the inverse calculations show for typed inputs: the result texts of
// the tool windows and of spirelo-calc, written out once for the tests of
// both. tools/reference_values.py recomputes every row independently (the
// field rules, the models and the bisection in mpmath at the extended
// format's 64 bits) and checks that it shows the same text.

#include <stdexcept>
#include <string>
#include <string_view>

namespace inverse_results {

struct InverseResult {
    const char* command;         // spirelo-calc's command (the sheet's calculation)
    const char16_t* inductance;  // the typed inductance ...
    int unit;                    // ... in this entry of its list: mH, μH, nH
    const char* firstName;       // the first given field and its text
    const char16_t* first;
    const char* secondName;  // the second given field and its text
    const char16_t* second;
    const char* shown;  // the result text
};

// The 10-turn solenoid of 20 mm diameter and 20 mm length (1.358891759 μH)
// and the 10-turn square coil of 10 mm side and 20 mm length (0.5037128 μH).
inline constexpr InverseResult inverseResults[] = {
    {"turns", u"1.358891759", 1, "diameter", u"20", "length", u"20", "9.99999999976353"},
    {"turns", u"1358.891759", 2, "diameter", u"20", "length", u"20", "9.99999999976353"},
    {"turns", u"0.001358891759", 0, "diameter", u"20", "length", u"20", "9.99999999976353"},
    {"turns", u"1358.891759", 1, "diameter", u"20", "length", u"20", "316.227766016404"},
    {"pitch", u"1.358891759", 1, "diameter", u"20", "length", u"20", "1.99999999992451"},
    {"length", u"1.358891759", 1, "diameter", u"20", "turns", u"10", "20.0000000000198"},
    {"length", u"1.358891759", 1, "diameter", u"20", "turns", u"12", "32.8915907395185"},
    {"length", u"1.358891759", 1, "diameter", u"20", "pitch", u"2", "20.0000000000198"},
    {"diameter", u"1.358891759", 1, "length", u"20", "turns", u"10", "20.0000000006639"},
    {"diameter", u"1.358891759", 1, "length", u"20", "pitch", u"2", "20.0000000006639"},
    // The 10-turn solenoid of 10 mm diameter and 20 mm length.
    {"turns", u"0.403733810899165", 1, "diameter", u"10", "length", u"20", "10.0000000020373"},
    {"diameter", u"0.403733810899165", 1, "length", u"20", "turns", u"10", "9.99999999748979"},
    {"square-turns", u"0.5037128", 1, "side", u"10", "length", u"20", "9.99999983150701"},
    {"square-turns", u"503.7128", 2, "side", u"10", "length", u"20", "9.99999983150701"},
    {"square-pitch", u"0.5037128", 1, "side", u"10", "length", u"20", "2.00000003332001"},
    {"square-length", u"0.5037128", 1, "side", u"10", "pitch", u"2", "19.9999994379143"},
    {"square-side", u"0.5037128", 1, "length", u"20", "turns", u"10", "9.9999998127489"},
    {"square-side", u"0.5037128", 1, "length", u"20", "pitch", u"2", "9.9999998127489"},
};

// The result text of a row; throws when the table has no such row.
inline const char* Shown(std::string_view command, std::u16string_view inductance, int unit,
                         std::u16string_view first, std::u16string_view second,
                         std::string_view secondName = {})
{
    for (const InverseResult& row : inverseResults)
        if (row.command == command && row.inductance == inductance && row.unit == unit &&
            row.first == first && row.second == second &&
            (secondName.empty() || row.secondName == secondName))
            return row.shown;
    throw std::out_of_range("no inverse result for " + std::string(command));
}

}  // namespace inverse_results

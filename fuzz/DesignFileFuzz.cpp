// libFuzzer target for the winding design file's reader. Built and run by
// scripts/fuzz.sh. Every check aborts, so libFuzzer keeps the input.
//
// Input: the bytes of a file. Each is read or refused with the design file's
// own error, never anything else; a design read is written again (when it
// calculates) and must read back as the same design.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "WindingDesignFile.h"

namespace {

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

bool Same(const std::optional<double>& a, const std::optional<double>& b) { return a == b; }

bool SameDesign(const sheet::WindingDesign& a, const sheet::WindingDesign& b)
{
    return a.mode == b.mode && a.formerDiameter == b.formerDiameter &&
           a.formerMaterial == b.formerMaterial &&
           Same(a.formerPermittivity, b.formerPermittivity) && a.wireGauge == b.wireGauge &&
           a.bareDiameter == b.bareDiameter && a.enamel == b.enamel &&
           Same(a.overallDiameter, b.overallDiameter) && Same(a.turns, b.turns) &&
           Same(a.inductance, b.inductance) && a.pitch == b.pitch &&
           Same(a.frequency, b.frequency) && a.temperature == b.temperature &&
           a.mounting == b.mounting && a.inductanceUnit == b.inductanceUnit &&
           a.frequencyUnit == b.frequencyUnit;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    sheet::DesignFile file;
    try {
        file = sheet::ParseDesignFile(text);
    } catch (const sheet::EDesignFileError& error) {
        if (*error.what() == '\0') Fail("a refusal without a message");
        return 0;
    }
    sheet::WindingAnswer answer;
    const sheet::Fields fields = sheet::FieldsOf(file.design);
    try {
        answer = sheet::Winding(fields);
    } catch (...) {
        return 0;  // a design the model refuses, as typed values can be
    }
    const sheet::WindingDesign again = sheet::DesignOf(fields, answer);
    const std::string written = sheet::DesignFileText(again, answer);
    if (!SameDesign(sheet::ParseDesignFile(written).design, again))
        Fail("written and read, the design changed");
    return 0;
}

/*
 * Wraps RunCalculation with the reading and writing of design files. The file's values and units
 * are first merged into a copy of the request; the saving path then calculates into a buffer,
 * computes the answer a second time for the file, writes it, and only at the end passes the buffer
 * to out. Problems with either file end as usage reports through one local function.
 */
#include "DesignFiles.h"

#include <sstream>

#include "Escape.h"
#include "Messages.h"
#include "Rows.h"
#include "Table.h"
#include "Utf8.h"
#include "WindingDesignFile.h"
#include "WindingReaders.h"

namespace text = reports::commandline;

namespace {

// The file's values in the command's reading order, and its units; a field
// the file leaves empty (a close-wound pitch, no frequency) is an option not given.
void TakeDesign(const sheet::WindingDesign& design, Request& request)
{
    const sheet::Fields fields = sheet::FieldsOf(design);
    // Each stored value points at the command's own option entry, so the command must outlive the
    // request.
    for (const ValueOption& option : request.command->values)
        if (fields.Has(option.name) && !sheet::windingfields::Blank(fields.Text(option.name)))
            request.values.push_back({&option, ToUtf8(fields.Text(option.name))});
    for (const UnitOption& unit : request.command->units)
        request.units.SetUnit(unit.name, fields.Unit(unit.name));
}

}  // namespace

int RunWithDesignFiles(const Request& given, std::ostream& out, std::ostream& err)
{
    if (!given.design && !given.save) return RunCalculation(given, out, err);
    const auto usage = [&](std::string problem) {
        return ReportUsage({given.command, std::move(problem)}, err);
    };
    Request request = given;
    if (request.design) {
        try {
            TakeDesign(sheet::ParseDesignFile(sheet::ReadDesignFileText(*request.design)).design,
                       request);
        } catch (const sheet::EDesignFileError& error) {
            return usage(text::CannotRead(EscapeForMessage(*request.design), error.what()));
        }
    }
    if (!request.save) return RunCalculation(request, out, err);
    // A saved file holds one design, so a range or a list is refused before anything is
    // calculated; values that came from --design go through the same test.
    for (const GivenValue& value : request.values)
        if (IsTableText(FromUtf8(value.text))) return usage(std::string(text::SaveOneDesign));

    std::ostringstream result;
    const int status = RunCalculation(request, result, err);
    if (status != ExitSuccess) {
        out << result.str();
        return status;
    }
    // The calculation once more, for the answer the file keeps; it succeeded above.
    Inputs inputs;
    // Only the Fields part is assigned, so exact and context keep their defaults in this second
    // calculation.
    static_cast<sheet::Fields&>(inputs) = request.units;
    for (const GivenValue& value : request.values)
        inputs.Set(value.option->name, FromUtf8(value.text));
    const sheet::WindingAnswer answer = sheet::Winding(inputs);
    try {
        sheet::WriteDesignFileText(*request.save,
                                   sheet::DesignFileText(sheet::DesignOf(inputs, answer), answer));
    } catch (const sheet::EDesignFileError& error) {
        return usage(text::CannotWrite(EscapeForMessage(*request.save), error.what()));
    }
    out << result.str();
    return ExitSuccess;
}

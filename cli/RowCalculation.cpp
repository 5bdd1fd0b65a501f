#include "RowCalculation.h"

#include "Exceptions.h"
#include "KaBase.h"
#include "Messages.h"
#include "Reports.h"
#include "TextConversion.h"
#include "Utf8.h"

namespace text = reports::commandline;

namespace {

// The UTF-8 text of a number that FloatToStr wrote (ASCII only).
void Narrow(const std::u16string& number, std::string& out)
{
    out.resize(number.size());
    for (std::size_t i = 0; i < number.size(); ++i) out[i] = char(number[i]);
}

bool IsDimension(Reading reading)
{
    return reading != Reading::WithUnit && reading != Reading::Text;
}

UnitKind KindOf(const Command& command, sheet::Field unitOption)
{
    for (const UnitOption& unit : command.units)
        if (unit.name == unitOption) return unit.kind;
    return UnitKind::Inductance;
}

Check CheckValue(const Command& command, const ValueOption& option, std::u16string_view value,
                 const Inputs& units)
{
    if (option.reading == Reading::Text) return Check::Fine;  // the calculation reads it
    double read;
    try {
        switch (option.reading) {
        case Reading::Millimetres:
            read = fieldtext::Millimetres(value);
            break;
        case Reading::Diameter:
            read = fieldtext::DiameterAsRadius(value);
            break;
        case Reading::RealTurns:
            read = fieldtext::Real(value).ToDouble();
            break;
        case Reading::WholeTurns:
            read = fieldtext::WholeNumber(value);
            break;
        case Reading::Length:
            read = fieldtext::Length(value, units.Unit(option.unitOption));
            break;
        case Reading::WithUnit:
        case Reading::Text:
        default:
            read = fieldtext::WithUnit(value, KindOf(command, option.unitOption),
                                       units.Unit(option.unitOption));
        }
    } catch (...) {
        return Check::Unreadable;
    }
    if (read == 0 || (option.name == sheet::Field::pitch && NearlyEqual(read, 0.0)))
        return Check::Zero;
    if (IsDimension(option.reading) && read < 0) return Check::Negative;
    return Check::Fine;
}

// A window's message as the command line shows it: the bisection's own texts
// become what they mean for the user.
std::string CommandLineMessage(const Outcome& outcome)
{
    switch (outcome.failure) {
    case Outcome::Failure::NoCoilInRange:
        return std::string(text::NoCoilInSearchRange);
    case Outcome::Failure::SearchDidNotConverge:
        return std::string(text::SearchDidNotConverge);
    case Outcome::Failure::Other:
        break;
    }
    return ToUtf8(outcome.text);
}

// The option whose value a failed calculation was reading: the first value in
// reading order that the field rules refuse (the calculation reads in the
// same order, so its error is that value's), else the first value of 0 (or a
// pitch of nearly 0), which is what a fault after the reading comes from;
// none when every value is a number other than 0. Once the calculations tell
// which field they were reading when they failed, that answer replaces this one.
const Slot* OptionAtFault(const std::vector<Slot>& slots)
{
    for (const Slot& slot : slots)
        if (slot.check == Check::Unreadable) return &slot;
    for (const Slot& slot : slots)
        if (slot.check == Check::Zero) return &slot;
    return nullptr;
}

}  // namespace

RowCalculation::RowCalculation(const Command& command, const Request& request)
    : command_(command), inputs_(request.units)
{
    inputs_.exact = request.exact;
}

void RowCalculation::Take(Slot& slot, std::u16string text, bool generated,
                          std::optional<long long> whole)
{
    if (generated) {
        Narrow(text, slot.cell);
        slot.jsonNumber = slot.cell;
        if (whole && (*whole <= 2147483647LL || slot.option->reading != Reading::WholeTurns)) {
            slot.check = *whole == 0                                       ? Check::Zero
                         : *whole < 0 && IsDimension(slot.option->reading) ? Check::Negative
                                                                           : Check::Fine;
            inputs_.Set(slot.option->name, std::move(text));
            return;
        }
    } else {
        slot.cell = ToUtf8(text);
        const auto json = AsJsonNumber(slot.cell);
        slot.jsonNumber = json ? std::string(*json) : std::string();
    }
    slot.check = CheckValue(command_, *slot.option, text, inputs_);
    if (!generated && slot.jsonNumber.empty() && slot.check != Check::Unreadable) {
        // A number the field reads that JSON does not (+5, .5, 0x10): as
        // the result fields would write it.
        try {
            const long double value = slot.option->reading == Reading::WholeTurns
                                          ? static_cast<long double>(StrToInt(text))
                                          : StrToFloat(text);
            Narrow(FloatToStr(value), slot.jsonNumber);
        } catch (const EConvertError&) {}
    }
    inputs_.Set(slot.option->name, std::move(text));
}

RowOutcome RowCalculation::Run(const std::vector<Slot>& slots)
{
    for (const Slot& slot : slots) {
        if (slot.check == Check::Negative)
            return {false, std::string(text::NotPositive), slot.option->name};
        if (slot.check == Check::Unreadable) break;
    }
    const Outcome outcome = Calculate(command_, inputs_);
    if (!outcome.ok) {
        // The winding's sheet tells the field at fault itself, whether in
        // reading or in the model's refusal.
        if (command_.calculateFields) return {false, CommandLineMessage(outcome), outcome.field};
        const Slot* atFault = OptionAtFault(slots);
        return {false, CommandLineMessage(outcome),
                atFault ? atFault->option->name : sheet::Field()};
    }
    for (const Slot& slot : slots)
        if (slot.check == Check::Zero && IsDimension(slot.option->reading))
            return {false, std::string(text::NotPositive), slot.option->name};
    if (command_.calculateFields) return {true, {}, {}, outcome.fields};
    std::string result;
    Narrow(outcome.text, result);
    if (result == "NAN") return {false, std::string(text::ResultNotANumber), {}};
    if (result == "INF" || result == "-INF") return {false, std::string(text::ResultInfinite), {}};
    return {true, std::move(result), {}};
}

std::vector<std::string> ResultColumns(const Command& command, const std::vector<Slot>& slots,
                                       const Inputs& units)
{
    std::vector<std::string_view> given;
    for (const Slot& slot : slots) given.push_back(slot.option->name);
    return command.resultColumns(given, units);
}

std::vector<TableCell> ResultCells(const std::vector<std::string>& columns,
                                   const std::vector<NamedField>& fields)
{
    std::vector<TableCell> cells;
    for (const std::string& column : columns) {
        TableCell cell{{}, "null"};
        for (const NamedField& field : fields)
            if (field.name == column) cell = {field.text, field.json};
        cells.push_back(cell);
    }
    return cells;
}

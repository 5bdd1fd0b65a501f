#include "Commands.h"

#include <cmath>
#include <exception>

#include "KaInductanceCalculator.h"
#include "KaInductanceCalculator_Square.h"
#include "KaInverseCalculators.h"
#include "KaInverseCalculators_Square.h"
#include "KaLCTank.h"
#include "KaPitchRule.h"
#include "KaSolenoidInductance.h"
#include "Reports.h"

void Inputs::Set(std::string_view option, std::u16string text)
{
    for (Entry& entry : texts_)
        if (entry.option == option) {
            entry.text = std::move(text);
            return;
        }
    texts_.push_back({option, std::move(text)});
}

void Inputs::SetUnit(std::string_view option, int index)
{
    for (auto& unit : units_)
        if (unit.first == option) {
            unit.second = index;
            return;
        }
    units_.emplace_back(option, index);
}

bool Inputs::Has(std::string_view option) const
{
    for (const Entry& entry : texts_)
        if (entry.option == option) return true;
    return false;
}

const std::u16string& Inputs::Text(std::string_view option) const
{
    static const std::u16string empty;
    for (const Entry& entry : texts_)
        if (entry.option == option) return entry.text;
    return empty;
}

int Inputs::Unit(std::string_view option) const
{
    for (const auto& unit : units_)
        if (unit.first == option) return unit.second;
    return -1;  // the list's initial entry
}

namespace {

using namespace fieldtext;

double Inductance(const Inputs& in, std::string_view unitOption)
{
    return WithUnit(in.Text("inductance"), UnitKind::Inductance, in.Unit(unitOption));
}

// The main window's tabs: the first dimension, the length, then the turns as
// a real number or the pitch, refused when nearly 0.
template <class Calculator>
std::u16string Forward(const Inputs& in, double dimension, void (Calculator::*setDimension)(double))
{
    Calculator calculator;
    const double length = Millimetres(in.Text("length"));
    (calculator.*setDimension)(dimension);
    if (in.Has("turns"))
        calculator.SetLengthAndTurns(length, Real(in.Text("turns")).ToDouble());
    else
        calculator.SetLengthAndPitch(length, KaRefuseZeroPitch(Millimetres(in.Text("pitch"))));
    return Result(calculator.Calculate(), UnitKind::Inductance, in.Unit("unit"));
}

// The windows' coefficient of the last coil: a table that varies the turns
// asks for the same radius and length row after row, and the coefficient is
// most of a calculation. A coefficient that faults is not kept.
struct RememberedNagaoka {
    double operator()(double radius, double length) const
    {
        static double lastRadius = 0, lastLength = 0, lastCoefficient = 0;
        static bool known = false;
        if (!known || radius != lastRadius || length != lastLength ||
            std::signbit(radius) != std::signbit(lastRadius) ||
            std::signbit(length) != std::signbit(lastLength)) {
            TKaNagaokaCoefficient<double> coefficient;
            coefficient.SetRadius(radius);
            coefficient.SetLength(length);
            known = false;
            lastCoefficient = coefficient.Calculate();
            lastRadius = radius;
            lastLength = length;
            known = true;
        }
        return lastCoefficient;
    }
};

std::u16string Solenoid(const Inputs& in)
{
    const double radius = DiameterAsRadius(in.Text("diameter"));
    if (in.exact)
        return Forward(in, radius, &TKaExactInductanceCalculator<double>::SetRadius);
    return Forward(in, radius, &TKaSolenoidInductance<double, RememberedNagaoka>::SetRadius);
}

std::u16string Square(const Inputs& in)
{
    const double side = Millimetres(in.Text("side"));
    return Forward(in, side, &TKaInductanceCalculator_Square<double>::SetSide);
}

// The tool windows: every field is read before the calculator is built.

// The solenoid tool commands, on the windows' model or on one with the exact
// coefficient (--exact).
template <class Model>
struct SolenoidTools {
    static std::u16string Turns(const Inputs& in)
    {
        const double inductance = Inductance(in, "unit");
        const double radius = DiameterAsRadius(in.Text("diameter"));
        const double length = Millimetres(in.Text("length"));
        TKaTurnsCalculator<double, Model> calculator;
        calculator.SetInductanceRadiusAndLength(inductance, radius, length);
        return Result(calculator.Calculate(), 1.0);
    }

    static std::u16string Pitch(const Inputs& in)
    {
        const double inductance = Inductance(in, "unit");
        const double radius = DiameterAsRadius(in.Text("diameter"));
        const double length = Millimetres(in.Text("length"));
        TKaPitchCalculator<double, Model> calculator;
        calculator.SetInductanceRadiusAndLength(inductance, radius, length);
        return Result(calculator.Calculate(), 1000.0);
    }

    static std::u16string Length(const Inputs& in)
    {
        const double inductance = Inductance(in, "unit");
        const double radius = DiameterAsRadius(in.Text("diameter"));
        double length;
        if (in.Has("turns")) {
            const double turns = WholeNumber(in.Text("turns"));
            TKaLengthCalculator_Turns<double, Model> calculator;
            calculator.SetInductanceRadiusAndTurns(inductance, radius, turns);
            length = calculator.Calculate();
        } else {
            const double pitch = Millimetres(in.Text("pitch"));
            TKaLengthCalculator_Pitch<double, Model> calculator;
            calculator.SetInductanceRadiusAndPitch(inductance, radius, pitch);
            length = calculator.Calculate();
        }
        return Result(length, 1000.0);
    }

    static std::u16string Diameter(const Inputs& in)
    {
        const double inductance = Inductance(in, "unit");
        const double length = Millimetres(in.Text("length"));
        double radius;
        if (in.Has("turns")) {
            const double turns = WholeNumber(in.Text("turns"));
            TKaRadiusCalculator_Turns<double, Model> calculator;
            calculator.SetInductanceLengthAndTurns(inductance, length, turns);
            radius = calculator.Calculate();
        } else {
            const double pitch = Millimetres(in.Text("pitch"));
            TKaRadiusCalculator_Pitch<double, Model> calculator;
            calculator.SetInductanceLengthAndPitch(inductance, length, pitch);
            radius = calculator.Calculate();
        }
        return Result(Extended(radius) * 2, 1000.0);
    }
};

using WindowsSolenoid = SolenoidTools<TKaInductanceCalculator<double>>;
using ExactSolenoid = SolenoidTools<TKaExactInductanceCalculator<double>>;

std::u16string Turns(const Inputs& in)
{
    return in.exact ? ExactSolenoid::Turns(in) : WindowsSolenoid::Turns(in);
}

std::u16string Pitch(const Inputs& in)
{
    return in.exact ? ExactSolenoid::Pitch(in) : WindowsSolenoid::Pitch(in);
}

std::u16string Length(const Inputs& in)
{
    return in.exact ? ExactSolenoid::Length(in) : WindowsSolenoid::Length(in);
}

std::u16string Diameter(const Inputs& in)
{
    return in.exact ? ExactSolenoid::Diameter(in) : WindowsSolenoid::Diameter(in);
}

std::u16string SquareTurns(const Inputs& in)
{
    const double inductance = Inductance(in, "unit");
    const double side = Millimetres(in.Text("side"));
    const double length = Millimetres(in.Text("length"));
    TKaTurnsCalculator_Square<double> calculator;
    calculator.SetInductanceSideAndLength(inductance, side, length);
    return Result(calculator.Calculate(), 1.0);
}

std::u16string SquarePitch(const Inputs& in)
{
    const double inductance = Inductance(in, "unit");
    const double side = Millimetres(in.Text("side"));
    const double length = Millimetres(in.Text("length"));
    TKaPitchCalculator_Square<double> calculator;
    calculator.SetInductanceSideAndLength(inductance, side, length);
    return Result(calculator.Calculate(), 1000.0);
}

std::u16string SquareLength(const Inputs& in)
{
    const double inductance = Inductance(in, "unit");
    const double side = Millimetres(in.Text("side"));
    const double pitch = Millimetres(in.Text("pitch"));
    TKaLengthCalculator_Pitch_Square<double> calculator;
    calculator.SetInductanceSideAndPitch(inductance, side, pitch);
    return Result(calculator.Calculate(), 1000.0);
}

std::u16string SquareSide(const Inputs& in)
{
    const double inductance = Inductance(in, "unit");
    const double length = Millimetres(in.Text("length"));
    double side;
    if (in.Has("turns")) {
        const double turns = WholeNumber(in.Text("turns"));
        TKaSideCalculator_Turns_Square<double> calculator;
        calculator.SetInductanceLengthAndTurns(inductance, length, turns);
        side = calculator.Calculate();
    } else {
        const double pitch = Millimetres(in.Text("pitch"));
        TKaSideCalculator_Pitch_Square<double> calculator;
        calculator.SetInductanceLengthAndPitch(inductance, length, pitch);
        side = calculator.Calculate();
    }
    return Result(side, 1000.0);
}

// The LC window: the first row, then the second, each with its own unit.

double ReadLC(const Inputs& in, std::string_view quantity, UnitKind kind)
{
    const std::string unit = std::string(quantity) + "-unit";
    return WithUnit(in.Text(quantity), kind, in.Unit(unit));
}

std::u16string LCFrequency(const Inputs& in)
{
    const double inductance = ReadLC(in, "inductance", UnitKind::Inductance);
    const double capacitance = ReadLC(in, "capacitance", UnitKind::Capacitance);
    return Result(KaResonantFrequency(inductance, capacitance), UnitKind::Frequency,
                  in.Unit("frequency-unit"));
}

std::u16string LCCapacitance(const Inputs& in)
{
    const double frequency = ReadLC(in, "frequency", UnitKind::Frequency);
    const double inductance = ReadLC(in, "inductance", UnitKind::Inductance);
    return Result(KaResonantCapacitance(frequency, inductance), UnitKind::Capacitance,
                  in.Unit("capacitance-unit"));
}

std::u16string LCInductance(const Inputs& in)
{
    const double frequency = ReadLC(in, "frequency", UnitKind::Frequency);
    const double capacitance = ReadLC(in, "capacitance", UnitKind::Capacitance);
    return Result(KaResonantInductance(frequency, capacitance), UnitKind::Inductance,
                  in.Unit("inductance-unit"));
}

constexpr ValueOption diameterOption{"diameter", Reading::Diameter, {}};
constexpr ValueOption sideOption{"side", Reading::Millimetres, {}};
constexpr ValueOption lengthOption{"length", Reading::Millimetres, {}};
constexpr ValueOption pitchOption{"pitch", Reading::Millimetres, {}};
constexpr ValueOption realTurnsOption{"turns", Reading::RealTurns, {}};
constexpr ValueOption wholeTurnsOption{"turns", Reading::WholeTurns, {}};
constexpr ValueOption inductanceOption{"inductance", Reading::WithUnit, "unit"};
constexpr UnitOption inductanceUnit{"unit", UnitKind::Inductance};

constexpr ResultColumn InMillimetres(std::string_view name) { return {name, "mm", {}}; }

Command Tool(std::string_view name, std::string_view summary, std::vector<ValueOption> values,
             bool turnsOrPitch, ResultColumn result, std::u16string (*calculate)(const Inputs&),
             bool exact = false)
{
    values.insert(values.begin(), inductanceOption);
    return {name, summary, std::move(values), turnsOrPitch, {inductanceUnit}, result,
            Catching::Handler, exact, calculate};
}

Command LC(std::string_view name, std::string_view summary, std::string_view first,
           std::string_view second, std::string_view result,
           std::u16string (*calculate)(const Inputs&))
{
    const auto kindOf = [](std::string_view quantity) {
        return quantity == "inductance"    ? UnitKind::Inductance
               : quantity == "capacitance" ? UnitKind::Capacitance
                                           : UnitKind::Frequency;
    };
    const auto unitOf = [](std::string_view quantity) {
        return quantity == "inductance"    ? std::string_view("inductance-unit")
               : quantity == "capacitance" ? std::string_view("capacitance-unit")
                                           : std::string_view("frequency-unit");
    };
    return {name,
            summary,
            {{first, Reading::WithUnit, unitOf(first)}, {second, Reading::WithUnit, unitOf(second)}},
            false,
            {{unitOf(first), kindOf(first)},
             {unitOf(second), kindOf(second)},
             {unitOf(result), kindOf(result)}},
            {result, {}, unitOf(result)},
            Catching::EventLoop,
            false,
            calculate};
}

std::vector<Command> BuildCommands()
{
    std::vector<Command> commands;
    commands.push_back({"solenoid", "inductance of a round solenoid (main window, solenoid tab)",
                        {diameterOption, lengthOption, realTurnsOption, pitchOption},
                        true, {inductanceUnit}, {"inductance", {}, "unit"},
                        Catching::Handler, true, Solenoid});
    commands.push_back({"square", "inductance of a square-section coil (main window, square tab)",
                        {sideOption, lengthOption, realTurnsOption, pitchOption},
                        true, {inductanceUnit}, {"inductance", {}, "unit"},
                        Catching::Handler, false, Square});
    commands.push_back(Tool("turns", "turns of a solenoid for an inductance",
                            {diameterOption, lengthOption}, false, {"turns", {}, {}}, Turns, true));
    commands.push_back(Tool("pitch", "pitch of a solenoid for an inductance",
                            {diameterOption, lengthOption}, false, InMillimetres("pitch"), Pitch, true));
    commands.push_back(Tool("length", "length of a solenoid for an inductance",
                            {diameterOption, wholeTurnsOption, pitchOption}, true,
                            InMillimetres("length"), Length, true));
    commands.push_back(Tool("diameter", "diameter of a solenoid for an inductance",
                            {lengthOption, wholeTurnsOption, pitchOption}, true,
                            InMillimetres("diameter"), Diameter, true));
    commands.push_back(Tool("square-turns", "turns of a square-section coil for an inductance",
                            {sideOption, lengthOption}, false, {"turns", {}, {}}, SquareTurns));
    commands.push_back(Tool("square-pitch", "pitch of a square-section coil for an inductance",
                            {sideOption, lengthOption}, false, InMillimetres("pitch"), SquarePitch));
    commands.push_back(Tool("square-length", "length of a square-section coil for an inductance",
                            {sideOption, pitchOption}, false, InMillimetres("length"), SquareLength));
    commands.push_back(Tool("square-side", "side of a square-section coil for an inductance",
                            {lengthOption, wholeTurnsOption, pitchOption}, true,
                            InMillimetres("side"), SquareSide));
    commands.push_back(LC("lc-frequency", "resonant frequency of an LC tank", "inductance",
                          "capacitance", "frequency", LCFrequency));
    commands.push_back(LC("lc-capacitance", "capacitance that resonates an inductance",
                          "frequency", "inductance", "capacitance", LCCapacitance));
    commands.push_back(LC("lc-inductance", "inductance that resonates a capacitance",
                          "frequency", "capacitance", "inductance", LCInductance));
    return commands;
}

}  // namespace

std::span<const Command> Commands()
{
    static const std::vector<Command> commands = BuildCommands();
    return commands;
}

const Command* FindCommand(std::string_view name)
{
    for (const Command& command : Commands())
        if (command.name == name) return &command;
    return nullptr;
}

Outcome Calculate(const Command& command, const Inputs& inputs)
{
    try {
        return {true, command.calculate(inputs)};
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        if (command.catching == Catching::Handler)
            if (std::optional<std::u16string> shown = reports::OfCalculation(error))
                return {false, *shown};
        return {false, reports::OfEventLoop(error)};
    }
}

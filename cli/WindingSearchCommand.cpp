#include "WindingSearchCommand.h"

#include <chrono>
#include <future>
#include <iostream>
#include <thread>

#include <unistd.h>

#include "CommandLine.h"
#include "Escape.h"
#include "Messages.h"
#include "Rows.h"
#include "Table.h"
#include "Utf8.h"
#include "WindingFields.h"
#include "WindingSearchSheet.h"

namespace text = reports::commandline;

namespace {

using sheet::Field;

constexpr sheet::WindingColumnSet kColumns{true, true};

std::string Searched(const winding::SearchOutcome& outcome)
{
    return "searched " + std::to_string(outcome.candidates) + " candidates; " +
           std::to_string(outcome.accepted) + " meet the constraints";
}

// The failure line of a value at fault, as the other commands write it.
int Failed(const Request& request, Field option, const std::string& message, std::ostream& err)
{
    err << text::FailurePrefix(request.command->name);
    for (const GivenValue& value : request.values)
        if (value.option->name == option)
            err << text::ValuePrefix(option, EscapeForMessage(value.text));
    err << EscapeControls(message) << '\n';
    return ExitCalculationFailed;
}

// Runs the search in a thread of its own and, on a terminal, shows how far it
// has come on standard error, overwriting one line.
winding::SearchOutcome SearchWithProgress(const winding::SearchConstraints& constraints,
                                          std::ostream& err)
{
    winding::SearchProgress progress;
    auto search = std::async(std::launch::async,
                             [&] { return winding::SearchWindings(constraints, &progress); });
    const bool terminal = &err == &std::cerr && isatty(STDERR_FILENO);
    if (!terminal) return search.get();
    const std::size_t total = winding::CandidateCount(constraints);
    bool shown = false;
    while (search.wait_for(std::chrono::milliseconds(200)) != std::future_status::ready) {
        err << "\rsearching: " << progress.done.load() << " of " << total << " candidates"
            << std::flush;
        shown = true;
    }
    if (shown) err << "\r\033[K" << std::flush;
    return search.get();
}

int RunSearch(const Request& request, std::ostream& out, std::ostream& err)
{
    Inputs inputs;
    inputs = request.units;
    for (const GivenValue& value : request.values)
        inputs.Set(value.option->name, FromUtf8(value.text));
    winding::SearchConstraints constraints;
    winding::SearchOutcome outcome;
    try {
        constraints = sheet::WindingSearch(inputs);
        outcome = SearchWithProgress(constraints, err);
    } catch (...) {
        const reports::Report report =
            reports::Of(reports::Catching::Handler, std::current_exception());
        return Failed(request, inputs.FailedField(), ToUtf8(report.text), err);
    }

    std::vector<std::string> header{"rank", "wire"};
    const std::vector<std::string> columns = WindingColumnNames(kColumns);
    header.insert(header.end(), columns.begin(), columns.end());
    TableWriter writer(out, request.format.value_or(TableFormat::Csv), header);
    for (std::size_t i = 0; i < outcome.best.size(); ++i) {
        const winding::SearchDesign& design = outcome.best[i];
        const std::string rank = std::to_string(i + 1);
        const std::string& wire = constraints.wires[design.wire].name;
        const std::string wireJson = JsonText(wire);
        const std::vector<NamedField> fields =
            WindingFields(sheet::AnswerOf(design, constraints), kColumns);
        std::vector<TableCell> cells{{rank, rank}, {wire, wireJson}};
        for (const NamedField& field : fields) cells.push_back({field.text, field.json});
        writer.Row({}, cells);
    }
    writer.Finish();
    err << Searched(outcome) << '\n';
    if (outcome.best.empty())
        return Failed(request, sheet::FieldOf(winding::MostRuledOutBy(outcome)),
                      sheet::NothingFound(outcome), err);
    return ExitSuccess;
}

std::u16string Unused(const Inputs&) { return {}; }

}  // namespace

Command WindingSearchCommand()
{
    Command command{
        .name = "winding-search",
        .summary =
            "the best round coils for an inductance at a frequency: formers, wires and pitches "
            "searched, "
            "ranked by Q",
        .values =
            {
                {Field::inductance, Reading::WithUnit, Field::inductanceUnit, false, {}},
                {Field::frequency, Reading::WithUnit, Field::frequencyUnit, false,
                 "the working frequency, in the unit of --frequency-unit"},
                {Field::former,
                 Reading::Text,
                 {},
                 false,
                 "former diameters in millimetres: a list (20,25,32,40) or FROM:TO:STEP",
                 "mm"},
                {Field::maxLength,
                 Reading::Text,
                 {},
                 true,
                 "the longest coil, in millimetres (default: no limit)",
                 "mm"},
                {Field::maxWireLength,
                 Reading::Text,
                 {},
                 true,
                 "the longest wire, in metres (default: no limit)",
                 "m"},
                {Field::wire,
                 Reading::Text,
                 {},
                 false,
                 "the wires to try: a list of gauges and bare diameters in millimetres "
                 "(awg14,awg16,0.8), a gauge "
                 "range (awg14..awg30, swg16..swg30/2 for every second gauge) or a diameter range "
                 "(0.3..1.5/0.1)"},
                {Field::enamel,
                 Reading::Text,
                 {},
                 true,
                 "none, grade1 (the default), grade2 or grade3"},
                {Field::maxPitchRatio,
                 Reading::Text,
                 {},
                 true,
                 "the largest pitch as a multiple of the overall wire diameter (default 3); "
                 "pitches from close-wound "
                 "up to it in steps of 0.05"},
                {Field::mounting,
                 Reading::Text,
                 {},
                 true,
                 "free (the default) or grounded, as for winding"},
                {Field::formerPermittivity,
                 Reading::Text,
                 {},
                 true,
                 "the former's relative permittivity or air, ptfe, polyethylene, polystyrene "
                 "(default 1)"},
                {Field::minSelfResonanceRatio,
                 Reading::Text,
                 {},
                 true,
                 "the least self-resonance as a multiple of the working frequency (default 3)"},
                {Field::top,
                 Reading::Text,
                 {},
                 true,
                 "how many designs to show, 1 to 1000 (default 20)"},
                {Field::temperature,
                 Reading::Text,
                 {},
                 true,
                 "copper temperature in degrees Celsius (default 20)",
                 "C"},
            },
        .turnsOrPitch = false,
        .units = {{Field::inductanceUnit, UnitKind::Inductance},
                  {Field::frequencyUnit, UnitKind::Frequency}},
        .result = {"winding", {}, {}},
        .catching = reports::Catching::Handler,
        .exact = false,
        .calculate = Unused,
        .resultColumns =
            [](const std::vector<std::string_view>&, const Inputs&) {
                std::vector<std::string> columns{"rank", "wire"};
                const std::vector<std::string> winding = WindingColumnNames(kColumns);
                columns.insert(columns.end(), winding.begin(), winding.end());
                return columns;
            },
        .resultNotes =
            "Every former, wire and pitch is tried, with the whole number of turns whose\n"
            "inductance lies nearest the wanted one; the designs that meet --max-length,\n"
            "--max-wire-length and --min-srf-ratio are ranked by Q (with the proximity\n"
            "effect) and the best --top of them printed, one row each, with the columns\n"
            "of winding. Standard error then tells how many candidates were searched and\n"
            "how many meet the constraints; when none does, which constraint ruled most\n"
            "of them out (status 1). On a terminal, progress is shown while it runs.\n",
        // Its constraints come from its options alone.
        .inputFile = false,
        .run = RunSearch,
    };
    return command;
}

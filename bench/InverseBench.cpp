#include <benchmark/benchmark.h>

#include <string>

#include "Inverses.h"
#include "KaInverseCalculators.h"
#include "PlainSolenoid.h"

namespace {

// Counts the objective's evaluations of one calculation; the two bracket ends
// are not trials.
template <typename Calculator>
struct Counted : Calculator {
    int evaluations = 0;
    double Evaluate(double x) override
    {
        ++evaluations;
        return Calculator::Evaluate(x);
    }
};

// One press of a tool window's calculate button: a fresh calculator, set up and
// asked once. The counter reports the midpoint trials of that search.
template <typename Calculator, auto SetUp>
void BM_Inverse(benchmark::State& state, double wanted, double first, double second)
{
    Counted<Calculator> counted;
    (counted.*SetUp)(wanted, first, second);
    counted.Calculate();
    state.counters["trials"] = counted.evaluations - 2;

    for (auto _ : state) {
        benchmark::DoNotOptimize(wanted);
        Calculator calculator;
        (calculator.*SetUp)(wanted, first, second);
        benchmark::DoNotOptimize(calculator.Calculate());
    }
}

template <class Entry>
void Register(const std::string& name, double wanted, double first, double second)
{
    benchmark::RegisterBenchmark(name.c_str(),
                                 [=](benchmark::State& state) {
                                     BM_Inverse<typename Entry::Calculator, Entry::SetUp>(
                                         state, wanted, first, second);
                                 })
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(10)
        ->ReportAggregatesOnly(true);
}

using S = double;

// The turns search by the plain implementation (PlainSolenoid.h), the
// yardstick of BM_Inverse/solenoid_turns; it must give the same number.
void BM_PlainInverse_solenoid_turns(benchmark::State& state)
{
    TKaTurnsCalculator<S> model;
    model.SetInductanceRadiusAndLength(1e-6, 0.01, 0.02);
    if (plain::Turns(1e-6, 0.01, 0.02) != model.Calculate())
        state.SkipWithError("differs from the model");

    double wanted = 1e-6;
    for (auto _ : state) {
        benchmark::DoNotOptimize(wanted);
        benchmark::DoNotOptimize(plain::Turns(wanted, 0.01, 0.02));
    }
}
BENCHMARK(BM_PlainInverse_solenoid_turns)
    ->Name("BM_PlainInverse/solenoid_turns")
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

// Every calculator of the sheet's table, for 1 μH: on a 20 mm former 20 mm
// long (turns, pitch), with 10 turns or a 2 mm pitch (length, radius or side);
// the 100 mm former also takes the solenoid's large-coil length search.
const bool registered = [] {
    sheet::ForEachInverse<sheet::WindowInverses>([]<class Entry>() {
        using sheet::Given;
        using sheet::Sought;
        const bool square = Entry::shape == sheet::Shape::Square;
        // "BM_Inverse/solenoid_length_turns", "BM_Inverse/square_side_pitch".
        std::string name =
            "BM_Inverse/" + sheet::InverseName(Entry::shape, Entry::sought, Entry::given);
        if (const auto from = name.find(" from "); from != std::string::npos)
            name.replace(from, 6, " ");
        for (char& c : name)
            if (c == ' ') c = '_';
        const double winding = Entry::given == Given::Pitch ? 0.002 : 10;
        switch (Entry::sought) {
        case Sought::Turns:
        case Sought::Pitch:
            Register<Entry>(name, 1e-6, 0.01, 0.02);
            break;
        case Sought::Length:
            Register<Entry>(name, 1e-6, 0.01, winding);
            if (!square && Entry::given == Given::Turns)
                Register<Entry>(name + "_100mm", 1e-6, 0.05, 10);
            break;
        case Sought::Size:
            Register<Entry>(name, 1e-6, 0.02, winding);
            break;
        }
    });
    return true;
}();

}  // namespace

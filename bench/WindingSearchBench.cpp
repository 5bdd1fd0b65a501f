// The design search as `spirelo-calc winding-search` runs it by default on a
// real question: 10 µH at 7 MHz on formers of 20 to 50 mm in 1 mm steps, AWG
// 14 to 30 with grade 1 enamel, pitches from close-wound to three overall
// diameters in steps of 0.05: 31 × 17 × 41 = 21,607 candidates, on all the
// machine's cores. Its figure is wall time (a person waits for it), and the
// counter is the candidates each core designs per second: against one
// design's time (BM_Winding_Design) it shows what the threads lose to each
// other.
#include <benchmark/benchmark.h>

#include <string>
#include <thread>

#include "WindingSearch.h"

namespace {

winding::SearchConstraints DefaultSearch()
{
    winding::SearchConstraints c;
    c.inductance = 10e-6;
    c.frequency = 7e6;
    for (int mm = 20; mm <= 50; ++mm) c.formerDiameters.push_back(mm * 1e-3);
    for (int n = 14; n <= 30; ++n)
        c.wires.push_back(
            {"awg" + std::to_string(n), winding::GaugeDiameter({winding::GaugeSystem::AWG, n})});
    return c;
}

void BM_WindingSearch_Default(benchmark::State& state)
{
    const winding::SearchConstraints constraints = DefaultSearch();
    const unsigned cores = std::thread::hardware_concurrency();
    const std::size_t candidates = winding::CandidateCount(constraints);
    if (candidates != 21607) state.SkipWithError("not the default search's 21,607 candidates");
    for (auto _ : state) {
        const winding::SearchOutcome outcome = winding::SearchWindings(constraints);
        if (outcome.candidates != candidates || outcome.best.empty())
            state.SkipWithError("the search did not design every candidate");
        benchmark::DoNotOptimize(outcome.best.data());
    }
    state.counters["cores"] = cores;
    state.counters["candidates_per_core"] = benchmark::Counter(
        static_cast<double>(candidates) / cores, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_WindingSearch_Default)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

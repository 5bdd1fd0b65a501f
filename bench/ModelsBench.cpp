#include <benchmark/benchmark.h>

#include "KaInductanceCalculator.h"
#include "KaInductanceCalculator_Square.h"
#include "PlainSolenoid.h"

namespace {

// One press of the main window's calculate button: a fresh calculator, set
// up and asked once, as the windows and every bisection trial do.
void BM_SolenoidInductance(benchmark::State& state)
{
    double radius = 0.01;
    for (auto _ : state) {
        benchmark::DoNotOptimize(radius);
        TKaInductanceCalculator<double> calculator;
        calculator.SetRadius(radius);
        calculator.SetLengthAndTurns(0.02, 10);
        benchmark::DoNotOptimize(calculator.Calculate());
    }
}
BENCHMARK(BM_SolenoidInductance)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

// The same inductance by the plain implementation (PlainSolenoid.h), the
// yardstick of BM_SolenoidInductance; it must give the same number.
void BM_PlainSolenoidInductance(benchmark::State& state)
{
    TKaInductanceCalculator<double> model;
    model.SetRadius(0.01);
    model.SetLengthAndTurns(0.02, 10);
    if (plain::Inductance(0.01, 0.02, 10) != model.Calculate())
        state.SkipWithError("differs from the model");

    double radius = 0.01;
    for (auto _ : state) {
        benchmark::DoNotOptimize(radius);
        benchmark::DoNotOptimize(plain::Inductance(radius, 0.02, 10));
    }
}
BENCHMARK(BM_PlainSolenoidInductance)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

void BM_SquareCoilInductance(benchmark::State& state)
{
    double side = 0.01;
    for (auto _ : state) {
        benchmark::DoNotOptimize(side);
        TKaInductanceCalculator_Square<double> calculator;
        calculator.SetSide(side);
        calculator.SetLengthAndTurns(0.02, 10);
        benchmark::DoNotOptimize(calculator.Calculate());
    }
}
BENCHMARK(BM_SquareCoilInductance)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

}  // namespace

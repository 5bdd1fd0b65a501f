#include <benchmark/benchmark.h>

#include "KaInductanceCalculator.h"
#include "KaInductanceCalculator_Square.h"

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
BENCHMARK(BM_SolenoidInductance)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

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
BENCHMARK(BM_SquareCoilInductance)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace

#include <benchmark/benchmark.h>

#include <cstdio>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

#include "KaInductanceCalculator.h"
#include "KaSolenoidInductance.h"
#include "SpireloCalc.h"

namespace {

// Swallows the table, so that the terminal's speed is not measured.
class NullBuffer : public std::streambuf {
protected:
    int_type overflow(int_type c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

void RunTable(benchmark::State& state, const std::vector<std::string>& arguments)
{
    NullBuffer buffer;
    std::ostream out(&buffer);
    for (auto _ : state) benchmark::DoNotOptimize(RunSpireloCalc(arguments, out, out));
}

// A design table of 100,000 rows: inductance against turns for one former.
void BM_CalcTableOfTurns(benchmark::State& state)
{
    RunTable(state, {"solenoid", "--diameter", "20", "--length", "20", "--turns", "1:100000:1"});
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_CalcTableOfTurns)->Unit(benchmark::kMillisecond);

// The floor under that table: the same 100,000 rows with the coefficient
// known, each computed by the windows' model and written with printf, no
// text read. BM_CalcTableOfTurns / BM_TurnsRowFloor is what the command line
// adds (goal: at most 2).
struct KnownCoefficient {
    static double value;
    double operator()(double, double) const { return value; }
};
double KnownCoefficient::value = 0;

void BM_TurnsRowFloor(benchmark::State& state)
{
    TKaNagaokaCoefficient<double> coefficient;
    coefficient.SetRadius(0.01);
    coefficient.SetLength(0.02);
    KnownCoefficient::value = coefficient.Calculate();
    char row[64];
    for (auto _ : state) {
        for (int turns = 1; turns <= 100000; ++turns) {
            SolenoidInductance<double, KnownCoefficient> calculator;
            calculator.SetRadius(0.01);
            calculator.SetLengthAndTurns(0.02, turns);
            const double microhenries = calculator.Calculate() * 1e6;
            benchmark::DoNotOptimize(
                std::snprintf(row, sizeof row, "20,20,%d,%.15g\n", turns, microhenries));
            benchmark::DoNotOptimize(row);
        }
    }
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_TurnsRowFloor)->Unit(benchmark::kMillisecond);

// 100,000 rows that each need their own coefficient.
void BM_CalcTableOfFormers(benchmark::State& state)
{
    RunTable(state, {"solenoid", "--diameter", "1:100:1", "--length", "1:1000:1", "--turns", "10"});
}
BENCHMARK(BM_CalcTableOfFormers)->Unit(benchmark::kMillisecond);

// The comparison: the same 100,000 calculations as the windows make them,
// without reading or writing any text.
void BM_WindowModel100000Turns(benchmark::State& state)
{
    for (auto _ : state) {
        for (int turns = 1; turns <= 100000; ++turns) {
            TKaInductanceCalculator<double> calculator;
            calculator.SetRadius(0.01);
            calculator.SetLengthAndTurns(0.02, turns);
            benchmark::DoNotOptimize(calculator.Calculate());
        }
    }
}
BENCHMARK(BM_WindowModel100000Turns)->Unit(benchmark::kMillisecond);

}  // namespace

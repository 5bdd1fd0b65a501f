#include <benchmark/benchmark.h>

#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

#include "KaInductanceCalculator.h"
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
}
BENCHMARK(BM_CalcTableOfTurns)->Unit(benchmark::kMillisecond);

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

// Knight's free-coil self-resonance and self-capacitance against the exact
// Nagaoka coefficient they are given, measured in the same run: the design
// search computes both for every candidate, so each should cost a small
// part of the coefficient.
#include <benchmark/benchmark.h>

#include "KaSolenoidInductance.h"
#include "SelfResonance.h"

namespace {

// 29 turns at 0.86 mm on a 20.86 mm current sheet.
constexpr double kLength = 29 * 0.86e-3;
constexpr double kDiameter = 20.86e-3;
constexpr double kWireLength = 1.9006;

void BM_SelfResonanceYardstick_ExactNagaoka(benchmark::State& state)
{
    double radius = kDiameter / 2;
    for (auto _ : state) {
        benchmark::DoNotOptimize(radius);
        benchmark::DoNotOptimize(ExactNagaokaCoefficient(radius, kLength));
    }
}
BENCHMARK(BM_SelfResonanceYardstick_ExactNagaoka)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_SelfResonance_KnightFreeCoil(benchmark::State& state)
{
    double length = kLength;
    const double nagaoka = ExactNagaokaCoefficient(kDiameter / 2, kLength);
    for (auto _ : state) {
        benchmark::DoNotOptimize(length);
        benchmark::DoNotOptimize(
            winding::KnightFreeCoilResonance(length, kDiameter, kWireLength, nagaoka, 2.25));
    }
}
BENCHMARK(BM_SelfResonance_KnightFreeCoil)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A very short coil, where the Bessel products come from their asymptotic
// expansions.
void BM_SelfResonance_KnightFreeCoilShort(benchmark::State& state)
{
    double length = kDiameter * 0.005;
    const double nagaoka = ExactNagaokaCoefficient(kDiameter / 2, length);
    for (auto _ : state) {
        benchmark::DoNotOptimize(length);
        benchmark::DoNotOptimize(
            winding::KnightFreeCoilResonance(length, kDiameter, kWireLength, nagaoka, 1));
    }
}
BENCHMARK(BM_SelfResonance_KnightFreeCoilShort)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_SelfResonance_KnightCapacitance(benchmark::State& state)
{
    double length = kLength;
    for (auto _ : state) {
        benchmark::DoNotOptimize(length);
        benchmark::DoNotOptimize(winding::KnightSelfCapacitance(length, kDiameter, 0.86e-3, 2.25));
    }
}
BENCHMARK(BM_SelfResonance_KnightCapacitance)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

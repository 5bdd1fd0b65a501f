// The proximity effect against the straight wire's skin-effect ratio that
// every candidate of a design already computes: Arnold's ratio and Medhurst's
// factor should each cost no more than that.
#include <benchmark/benchmark.h>

#include "Proximity.h"
#include "Winding.h"

namespace {

// 29 turns of 0.8 mm wire at 0.86 mm pitch on a 20.86 mm current sheet, 7 MHz.
constexpr double kSkinDepth = 24.98e-6;

void BM_ProximityYardstick_SkinEffectRatio(benchmark::State& state)
{
    double radius = 0.4e-3;
    for (auto _ : state) {
        benchmark::DoNotOptimize(radius);
        benchmark::DoNotOptimize(winding::SkinEffectRatio(radius, kSkinDepth));
    }
}
BENCHMARK(BM_ProximityYardstick_SkinEffectRatio)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_Proximity_Arnold(benchmark::State& state)
{
    double turns = 29;
    for (auto _ : state) {
        benchmark::DoNotOptimize(turns);
        benchmark::DoNotOptimize(
            winding::ArnoldResistanceRatio(turns, 0.8e-3, 0.86e-3, 20.86e-3, kSkinDepth, 8.263));
    }
}
BENCHMARK(BM_Proximity_Arnold)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_Proximity_Medhurst(benchmark::State& state)
{
    double lengthToDiameter = 1.1956;
    for (auto _ : state) {
        benchmark::DoNotOptimize(lengthToDiameter);
        benchmark::DoNotOptimize(
            winding::MedhurstProximityFactor(lengthToDiameter, 0.86e-3, 0.8e-3, kSkinDepth));
    }
}
BENCHMARK(BM_Proximity_Medhurst)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

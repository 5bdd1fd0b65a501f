// The winding model against the one exact-solenoid inductance it is built on,
// measured in the same run: a row of the model (one coil analysed) should cost
// at most about ten exact inductances, and a design from an inductance a few
// rows. The model takes that inductance's coefficient from the
// arithmetic-geometric mean (NagaokaCoefficient.h), measured here against
// the 50-digit coefficient it stands in for. The analysis and the design are
// also measured against the same formulas written plainly in double
// (PlainWinding.h): the model's checks and extended precision should cost it
// at most twice as much.
#include <benchmark/benchmark.h>

#include <cmath>
#include <initializer_list>
#include <utility>

#include "KaSolenoidInductance.h"
#include "NagaokaCoefficient.h"
#include "PlainWinding.h"
#include "Winding.h"

namespace {

winding::WindingInput ExampleCoil()
{
    winding::WindingInput input;
    input.formerDiameter = 20e-3;
    input.wire = winding::MakeWireWithOverallDiameter(0.8e-3, 0.86e-3);
    input.turns = 29;
    input.frequency = 7e6;
    return input;
}

plainwinding::Coil PlainExampleCoil()
{
    const winding::WindingInput input = ExampleCoil();
    return {input.formerDiameter,
            input.wire.bareDiameter,
            input.wire.overallDiameter,
            input.wire.overallDiameter,
            input.turns,
            input.temperature,
            input.frequency,
            input.formerPermittivity};
}

// The plain implementation is a fair yardstick only where it computes the same
// coil: every figure it has within 1e-12 of the model's (the skin-effect ratio, in
// double, differs most, by about 2e-14).
constexpr double kAgreement = 1e-12;

bool Agrees(const winding::WindingResult& model, const plainwinding::Result& plain)
{
    const std::pair<double, double> figures[] = {
        {model.currentSheetInductance, plain.sheetInductance},
        {model.inductance, plain.inductance},
        {model.rosaB, plain.rosaB},
        {model.wireLength, plain.wireLength},
        {model.dcResistance, plain.dcResistance},
        {model.skinDepth, plain.skinDepth},
        {model.skinEffectRatio, plain.skinEffectRatio},
        {model.proximityPsi, plain.psi},
        {model.acResistance, plain.acResistance},
        {model.qualityFactor, plain.q},
        {model.qualityFactorSkinOnly, plain.qSkinOnly},
        {model.qualityFactorMedhurst, plain.qMedhurst},
        {model.selfCapacitance, plain.capacitance},
        {model.selfCapacitanceMedhurst, plain.capacitanceMedhurst},
        {model.velocityFactor, plain.velocityFactor},
        {model.selfResonanceFree, plain.resonanceFree},
        {model.selfResonanceGrounded, plain.resonanceGrounded},
        {model.apparentInductance, plain.apparentInductance},
        {model.impedance, plain.impedance},
        {model.impedancePhase, plain.impedancePhase},
        {model.effectiveQualityFactor, plain.effectiveQ},
    };
    for (const auto& [expected, actual] : figures)
        if (!(std::abs(actual - expected) <= kAgreement * std::abs(expected))) return false;
    return true;
}

// The yardstick: the exact current-sheet inductance of the same coil.
void BM_WindingYardstick_ExactSolenoid(benchmark::State& state)
{
    double radius = 10.43e-3;
    for (auto _ : state) {
        benchmark::DoNotOptimize(radius);
        ExactInductanceCalculator<double> calculator;
        calculator.SetRadius(radius);
        calculator.SetLengthAndTurns(29 * 0.86e-3, 29);
        benchmark::DoNotOptimize(calculator.Calculate());
    }
}
BENCHMARK(BM_WindingYardstick_ExactSolenoid)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A short, a middling (the example coil's) and a long coil: the mean takes
// more steps the shorter the coil, and below l/D = 1/8 a second mean.
constexpr double kLengthsToDiameter[] = {1e-3, 0.1, 29 * 0.86 / 20.86, 1e3};
constexpr double kExampleRadius = 10.43e-3;

// The yardstick of BM_Nagaoka_Fast: the 50-digit coefficient.
void BM_NagaokaYardstick_Exact(benchmark::State& state)
{
    double radius = kExampleRadius;
    const double length = kLengthsToDiameter[state.range(0)] * 2 * radius;
    for (auto _ : state) {
        benchmark::DoNotOptimize(radius);
        benchmark::DoNotOptimize(ExactNagaokaCoefficient(radius, length));
    }
}
BENCHMARK(BM_NagaokaYardstick_Exact)
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The same coefficients by the arithmetic-geometric mean, which must give the
// yardstick's doubles.
void BM_Nagaoka_Fast(benchmark::State& state)
{
    double radius = kExampleRadius;
    const double length = kLengthsToDiameter[state.range(0)] * 2 * radius;
    if (FastNagaokaCoefficient(radius, length) != ExactNagaokaCoefficient(radius, length))
        state.SkipWithError("differs from the exact coefficient");
    for (auto _ : state) {
        benchmark::DoNotOptimize(radius);
        benchmark::DoNotOptimize(FastNagaokaCoefficient(radius, length));
    }
}
BENCHMARK(BM_Nagaoka_Fast)
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_Winding_Analyse(benchmark::State& state)
{
    winding::WindingInput input = ExampleCoil();
    for (auto _ : state) {
        benchmark::DoNotOptimize(input);
        benchmark::DoNotOptimize(winding::AnalyseWinding(input));
    }
}
BENCHMARK(BM_Winding_Analyse)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The yardstick of BM_Winding_Analyse.
void BM_PlainWinding_Analyse(benchmark::State& state)
{
    plainwinding::Coil coil = PlainExampleCoil();
    if (!Agrees(winding::AnalyseWinding(ExampleCoil()), plainwinding::Analyse(coil)))
        state.SkipWithError("differs from the model");
    for (auto _ : state) {
        benchmark::DoNotOptimize(coil);
        benchmark::DoNotOptimize(plainwinding::Analyse(coil));
    }
}
BENCHMARK(BM_PlainWinding_Analyse)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_Winding_Design(benchmark::State& state)
{
    winding::WindingInput input = ExampleCoil();
    double inductance = 10e-6;
    for (auto _ : state) {
        benchmark::DoNotOptimize(inductance);
        benchmark::DoNotOptimize(winding::DesignWinding(inductance, input));
    }
}
BENCHMARK(BM_Winding_Design)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The yardsticks of BM_Winding_Design must find the same whole-turn coil and
// the same real turns.
bool AgreesWithTheModelsDesign(const plainwinding::Design& plain)
{
    const winding::WindingDesign model = winding::DesignWinding(10e-6, ExampleCoil());
    return plain.nearest.turns == model.nearest.turns &&
           std::abs(plain.exactTurns - model.exactTurns) <= kAgreement * model.exactTurns &&
           Agrees(model.nearest, plain.nearest);
}

// The model's way: the round-wire inductance alone at the trial turns.
void BM_PlainWinding_Design(benchmark::State& state)
{
    plainwinding::Coil coil = PlainExampleCoil();
    double inductance = 10e-6;
    if (!AgreesWithTheModelsDesign(plainwinding::DesignTurns(inductance, coil)))
        state.SkipWithError("differs from the model");
    for (auto _ : state) {
        benchmark::DoNotOptimize(inductance);
        benchmark::DoNotOptimize(plainwinding::DesignTurns(inductance, coil));
    }
}
BENCHMARK(BM_PlainWinding_Design)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A spreadsheet's goal seek: the whole row analysed at every trial.
void BM_PlainWinding_DesignWholeRow(benchmark::State& state)
{
    plainwinding::Coil coil = PlainExampleCoil();
    double inductance = 10e-6;
    if (!AgreesWithTheModelsDesign(plainwinding::DesignTurnsWholeRow(inductance, coil)))
        state.SkipWithError("differs from the model");
    for (auto _ : state) {
        benchmark::DoNotOptimize(inductance);
        benchmark::DoNotOptimize(plainwinding::DesignTurnsWholeRow(inductance, coil));
    }
}
BENCHMARK(BM_PlainWinding_DesignWholeRow)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

/*
 * Times number-to-text and text-to-number conversion, each against a reference implementation that
 * does the same work. Both sides of a pair walk the same constant list, so their times compare
 * directly, and an edit to a list shifts both. One iteration converts a whole list of ten entries,
 * so a reported time of 500 ns means about 50 ns per conversion.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "../tests/core/ConversionReference.h"
#include "TextConversion.h"

namespace {

// The texts and values of one command-line table row: results of the model
// and the values it was given.
const std::vector<long double> values = {1.35889175900372,
                                         0.51865760481734,
                                         2.07463041926936,
                                         0.253282934194979,
                                         20,
                                         10,
                                         30,
                                         502.485536809848,
                                         9.99999983150701,
                                         0.001};
// Integers, fractions and one exponent form; the fractions use a point, matching the separator
// handed to the reference.
const std::vector<std::u16string> texts = {
    u"20", u"10", u"30", u"1.5", u"0.002", u"7.1", u"502.485536809848", u"1e-6", u"2.2", u"100000"};

void BM_FloatToStr(benchmark::State& state)
{
    // DoNotOptimize keeps each result alive, or the compiler could drop a conversion whose text
    // nobody reads.
    for (auto _ : state)
        for (const long double value : values) benchmark::DoNotOptimize(FloatToStr(value));
}
// Ten runs, reported only as aggregates such as mean and deviation, so noise shows beside the
// figure.
BENCHMARK(BM_FloatToStr)->Repetitions(10)->ReportAggregatesOnly(true);

// The comparison: the first implementation (tests/core/ConversionReference).
void BM_ReferenceFloatToStr(benchmark::State& state)
{
    for (auto _ : state)
        for (const long double value : values)
            benchmark::DoNotOptimize(reference::FloatToStr(value, u'.'));
}
BENCHMARK(BM_ReferenceFloatToStr)->Repetitions(10)->ReportAggregatesOnly(true);

void BM_StrToFloat(benchmark::State& state)
{
    for (auto _ : state)
        for (const std::u16string& text : texts) benchmark::DoNotOptimize(StrToFloat(text));
}
BENCHMARK(BM_StrToFloat)->Repetitions(10)->ReportAggregatesOnly(true);

void BM_ReferenceStrToFloat(benchmark::State& state)
{
    for (auto _ : state)
        for (const std::u16string& text : texts)
            benchmark::DoNotOptimize(reference::StrToFloat(text, u'.'));
}
BENCHMARK(BM_ReferenceStrToFloat)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace

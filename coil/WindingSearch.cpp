// The design search: candidates in a fixed order, taken by the threads one at
// a time from a shared counter, each thread keeping its own best designs and
// counts until the end.

#include "WindingSearch.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <thread>

#include "Translation.h"
#include "WindingInternals.h"

namespace winding {

namespace {

// Higher Q first; among equal Q the earlier candidate, so that the order
// does not depend on how the threads shared the work.
bool Better(const SearchDesign& a, const SearchDesign& b)
{
    if (a.coil.qualityFactor != b.coil.qualityFactor)
        return a.coil.qualityFactor > b.coil.qualityFactor;
    return a.candidate < b.candidate;
}

void KeepBest(std::vector<SearchDesign>& designs, std::size_t top)
{
    // Candidate numbers break ties of equal Q, so the unstable sort still gives one order whatever
    // order the designs arrived in.
    std::sort(designs.begin(), designs.end(), Better);
    if (designs.size() > top) designs.resize(top);
}

void Check(const SearchConstraints& c)
{
    // Written as !(x > 0) so that NaN is refused along with zero and negatives; infinity needs the
    // second test.
    if (!(c.inductance > 0) || !std::isfinite(c.inductance))
        Refuse(
            i18n::translate("WindingSearch", "目標のインダクタンスは 0 より大きくしてください。"),
            WindingQuantity::Inductance);
    if (!(c.frequency > 0) || !std::isfinite(c.frequency))
        Refuse(i18n::translate("WindingSearch", "探索には 0 より大きい使用周波数が要ります。"),
               WindingQuantity::Frequency);
    if (c.formerDiameters.empty())
        Refuse(i18n::translate("WindingSearch", "ボビンの直径を 1 つ以上指定してください。"),
               WindingQuantity::Former);
    for (const double former : c.formerDiameters)
        if (!(former > 0) || !std::isfinite(former))
            Refuse(i18n::translate("WindingSearch", "ボビンの直径は 0 より大きくしてください。"),
                   WindingQuantity::Former);
    if (c.wires.empty())
        Refuse(i18n::translate("WindingSearch", "線を 1 つ以上指定してください。"),
               WindingQuantity::Wire);
    if (!(c.maxPitchRatio >= 1) || !std::isfinite(c.maxPitchRatio))
        Refuse(i18n::translate("WindingSearch",
                               "ピッチの上限（線の仕上がり外径の倍数）は 1 以上にしてください。"));
    // Infinity passes here on purpose: it is the default of both limits and means no limit.
    if (!(c.maxLength > 0) || !(c.maxWireLength > 0))
        Refuse(i18n::translate("WindingSearch",
                               "コイルの長さと線の長さの上限は 0 より大きくしてください。"));
    if (!(c.minSelfResonanceRatio >= 0) || !std::isfinite(c.minSelfResonanceRatio))
        Refuse(i18n::translate("WindingSearch",
                               "自己共振周波数と使用周波数の比の下限は 0 以上にしてください。"));
    if (c.top == 0)
        Refuse(i18n::translate("WindingSearch", "示す設計の数は 1 以上にしてください。"));
}

// One thread's counts and designs. Each worker writes only its own, so nothing here needs a lock
// or an atomic.
struct Tally {
    std::size_t candidates = 0, accepted = 0;
    std::array<std::size_t, kSearchRejections> rejected{};
    std::vector<SearchDesign> best;
};

}  // namespace

std::vector<double> PitchRatios(const SearchConstraints& constraints)
{
    std::vector<double> ratios;
    // A step of zero, below zero or NaN falls back to 0.05; with a step of zero the loop below
    // would never end.
    const double step = constraints.pitchRatioStep > 0 ? constraints.pitchRatioStep : 0.05;
    // A ratio within a millionth of a step of the largest still counts, so
    // that 3 is reached from 1 in steps of 0.05 despite the rounding.
    for (int k = 0;; ++k) {
        // Multiplied out from k, not summed step by step, so rounding errors do not pile up.
        const double ratio = 1 + k * step;
        if (ratio > constraints.maxPitchRatio + 1e-6 * step) break;
        // A last ratio that rounding put just over the limit is pulled back to it. A limit that
        // falls between steps is not tried itself: with 1.12 and steps of 0.05 the ratios are 1,
        // 1.05 and 1.10.
        ratios.push_back(std::min(ratio, std::max(1.0, constraints.maxPitchRatio)));
    }
    return ratios;
}

std::size_t CandidateCount(const SearchConstraints& constraints)
{
    return constraints.formerDiameters.size() * constraints.wires.size() *
           PitchRatios(constraints).size();
}

SearchRejection MostRuledOutBy(const SearchOutcome& outcome)
{
    // The first of equal counts wins, so a tie goes to the constraint checked earlier, and all
    // zeros give NoCoil.
    const auto most = std::max_element(outcome.rejected.begin(), outcome.rejected.end());
    return static_cast<SearchRejection>(most - outcome.rejected.begin());
}

SearchOutcome SearchWindings(const SearchConstraints& constraints, SearchProgress* progress,
                             unsigned threads)
{
    Check(constraints);
    // Every wire's overall diameter once, before any thread starts; a wire the
    // enamel grade cannot give is refused with the search.
    std::vector<Wire> wires;
    // Keeps the order of constraints.wires, so one index serves that list, wires and figures
    // alike.
    for (const SearchWire& wire : constraints.wires)
        wires.push_back(MakeWire(wire.bareDiameter, constraints.enamel));
    // The copper's figures of each wire (its skin effect above all), the same
    // for every former and pitch, once for the search.
    std::vector<detail::WireFigures> figures;
    for (const Wire& wire : wires) {
        WindingInput input;
        input.wire = wire;
        input.temperature = constraints.temperature;
        input.frequency = constraints.frequency;
        figures.push_back(detail::WireFiguresOf(input));
    }
    const std::vector<double> ratios = PitchRatios(constraints);
    // The pitch ratio varies fastest in a candidate's number, then the wire, then the former.
    const std::size_t perFormer = wires.size() * ratios.size();
    const std::size_t total = constraints.formerDiameters.size() * perFormer;

    std::atomic<std::size_t> next{0};
    const auto work = [&](Tally& tally) {
        // The atomic increment hands each index to exactly one thread. The counter ends past
        // total, because every thread that runs out of work still takes one more.
        for (std::size_t index = next++; index < total; index = next++) {
            // The index just taken is dropped uncounted, which leaves outcome.candidates short of
            // total. A cancel takes effect between candidates, never inside one.
            if (progress && progress->cancel.load(std::memory_order_relaxed)) return;
            // With 2 wires and 3 ratios perFormer is 6, so index 10 is former 1, wire 4 / 3 = 1
            // and ratio 10 % 3 = 1.
            const std::size_t former = index / perFormer;
            const std::size_t wire = index % perFormer / ratios.size();
            const std::size_t ratio = index % ratios.size();
            WindingInput input;
            input.formerDiameter = constraints.formerDiameters[former];
            input.wire = wires[wire];
            input.pitch = ratios[ratio] * wires[wire].overallDiameter;
            input.temperature = constraints.temperature;
            input.frequency = constraints.frequency;
            input.mounting = constraints.mounting;
            input.formerPermittivity = constraints.formerPermittivity;
            ++tally.candidates;
            std::optional<WindingDesign> design;
            // An exception leaving a worker's function would end the whole program, so each is
            // caught here; design then stays empty and counts as NoCoil.
            try {
                design = detail::DesignWinding(constraints.inductance, input, figures[wire]);
            } catch (...) {
                // A candidate the model refuses (or whose figures overflow) is no coil.
            }
            SearchRejection rejection = SearchRejection::NoCoil;
            bool accepted = false;
            if (design) {
                const WindingResult& coil = design->nearest;
                // Only the first constraint failed is counted. The negated comparisons also reject
                // a NaN figure, while a value exactly at its limit passes.
                if (!(coil.length <= constraints.maxLength))
                    rejection = SearchRejection::Length;
                else if (!(coil.wireLength <= constraints.maxWireLength))
                    rejection = SearchRejection::WireLength;
                else if (!(coil.selfResonance >=
                           constraints.minSelfResonanceRatio * constraints.frequency))
                    rejection = SearchRejection::SelfResonance;
                else
                    accepted = true;
            }
            if (accepted) {
                ++tally.accepted;
                // The braces evaluate left to right, so exactTurns is read before nearest is moved
                // out; coil must not be used after this.
                tally.best.push_back({index, input.formerDiameter, wire, wires[wire], ratios[ratio],
                                      design->exactTurns, std::move(design->nearest)});
                // Bounds each thread's memory without sorting at every design: with top at 20, the
                // list is cut from 80 to 20, then grows by 60 before the next sort.
                if (tally.best.size() >= 4 * constraints.top) KeepBest(tally.best, constraints.top);
            } else {
                ++tally.rejected[static_cast<std::size_t>(rejection)];
            }
            if (progress) progress->done.fetch_add(1, std::memory_order_relaxed);
        }
    };

    // At most one thread for each 64 candidates, even when the caller asks for more: 200
    // candidates give 3 threads. The outer max covers hardware_concurrency returning 0.
    const unsigned count = std::max(
        1u, std::min<unsigned>(threads ? threads : std::thread::hardware_concurrency(),
                               static_cast<unsigned>(std::max<std::size_t>(1, total / 64))));
    // Sized in full before any thread starts, since the workers hold references to its elements.
    std::vector<Tally> tallies(count);
    std::vector<std::thread> workers;
    // Starts at 1 because the calling thread does the share of tally 0 itself, so the search
    // blocks its caller until it ends.
    for (unsigned t = 1; t < count; ++t) workers.emplace_back(work, std::ref(tallies[t]));
    work(tallies[0]);
    // The tallies may be read only after every join.
    for (std::thread& worker : workers) worker.join();

    SearchOutcome outcome;
    for (Tally& tally : tallies) {
        outcome.candidates += tally.candidates;
        outcome.accepted += tally.accepted;
        for (std::size_t r = 0; r < kSearchRejections; ++r)
            outcome.rejected[r] += tally.rejected[r];
        std::move(tally.best.begin(), tally.best.end(), std::back_inserter(outcome.best));
    }
    // A design cut by its own thread had at least top better ones there, so the merged lists still
    // hold the overall best.
    KeepBest(outcome.best, constraints.top);
    // A cancel that came too late to skip any candidate is not reported, as the outcome is
    // complete.
    outcome.cancelled = progress && progress->cancel.load() && outcome.candidates < total;
    return outcome;
}

}  // namespace winding

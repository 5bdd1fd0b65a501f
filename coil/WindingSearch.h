#pragma once
// The search for the best coil: every former, wire and pitch of the user's
// ranges, each wound with the whole number of turns nearest the wanted
// inductance, kept when it meets the constraints and ranked by Q. The work is
// shared among threads; a caller can follow it and cancel it. SI units.

#include <array>
#include <atomic>
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "Winding.h"

namespace winding {

struct SearchWire {
    std::string name;     // as the user gave it ("awg24", "0.8")
    double bareDiameter;  // m
};

struct SearchConstraints {
    double inductance = 0;                // H
    double frequency = 0;                 // Hz, > 0
    std::vector<double> formerDiameters;  // m
    std::vector<SearchWire> wires;
    EnamelGrade enamel = EnamelGrade::Grade1;
    double maxLength = std::numeric_limits<double>::infinity();      // m
    double maxWireLength = std::numeric_limits<double>::infinity();  // m
    double maxPitchRatio = 3;      // largest pitch / overall diameter
    double pitchRatioStep = 0.05;  // between the pitches tried, in overall diameters
    Mounting mounting = Mounting::Free;
    double formerPermittivity = 1;
    double minSelfResonanceRatio = 3;  // self-resonance / working frequency, at least
    double temperature = 20;           // °C
    std::size_t top = 20;              // designs kept
};

// Why a candidate was left out; the order is the order the constraints are
// checked in.
enum class SearchRejection { NoCoil, Length, WireLength, SelfResonance };
inline constexpr std::size_t kSearchRejections = 4;

struct SearchDesign {
    std::size_t candidate;  // its place in the search's order
    double formerDiameter;  // m
    std::size_t wire;       // index into the constraints' wires
    Wire wireUsed;
    double pitchRatio;   // pitch / overall diameter
    double exactTurns;   // the real solution
    WindingResult coil;  // the whole-turn coil
};

struct SearchOutcome {
    std::size_t candidates = 0;  // tried (all of them unless cancelled)
    std::size_t accepted = 0;    // that met every constraint
    std::array<std::size_t, kSearchRejections> rejected{};
    std::vector<SearchDesign> best;  // by Q, highest first
    bool cancelled = false;
};

// What a caller follows of a search running in another thread.
struct SearchProgress {
    std::atomic<std::size_t> done{0};
    std::atomic<bool> cancel{false};
};

// The pitch ratios tried: 1 (close-wound), 1 + step, … up to the largest.
std::vector<double> PitchRatios(const SearchConstraints& constraints);

// Formers × wires × pitch ratios.
std::size_t CandidateCount(const SearchConstraints& constraints);

// The constraint that ruled most candidates out.
SearchRejection MostRuledOutBy(const SearchOutcome& outcome);

// Runs the search on `threads` threads (0: as many as the machine has).
// EWindingError for constraints that cannot be searched (no former, no wire,
// no frequency, a ratio below 1, ...); a candidate the model refuses is
// counted as NoCoil.
SearchOutcome SearchWindings(const SearchConstraints& constraints,
                             SearchProgress* progress = nullptr, unsigned threads = 0);

}  // namespace winding

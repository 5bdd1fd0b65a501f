#pragma once
// Nagaoka's coefficient in the x87 extended format with a bound on its error,
// which FastNagaokaCoefficient takes first where it can: for coils from
// l/2r = 1/4 on the extended format carries enough digits to round to the
// double the double-double arithmetic gives, but for about one coefficient in
// thirty (one in five at l/2r = 1/4) that lies too near the midpoint of two
// doubles.

#include <optional>

namespace nagaoka_extended {

// The coefficient and a bound on its distance from the true coefficient.
struct Estimate {
    long double coefficient;
    long double error;
};

// For q = l/2r = magnitude/diameter with ratio the double nearest it, from
// 1/4 up to 2^60, and a diameter of at least 2^-900 (else std::nullopt).
std::optional<Estimate> EstimateCoefficient(double ratio, double diameter, double magnitude);

// The true coefficient rounded to double where the estimate shows which
// double that is, with room to spare for the double-double arithmetic's own
// error; std::nullopt elsewhere.
std::optional<double> RoundedCoefficient(double ratio, double diameter, double magnitude);

}  // namespace nagaoka_extended

#pragma once
// Values evenly spaced on a logarithmic scale, as the command line's
// FROM:TO:xN ranges and the winding plots make them: both ends exact, each
// value from its index alone (no running product to gather rounding errors).

#include <cmath>
#include <cstddef>

// Value i of count (at least 2) values from `from` to `to`, both of one sign.
inline long double LogarithmicValue(long double from, long double to, std::size_t count,
                                    std::size_t i)
{
    if (i == 0) return from;
    if (i + 1 >= count) return to;
    return from *
           std::pow(to / from, static_cast<long double>(i) / static_cast<long double>(count - 1));
}

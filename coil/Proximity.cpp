// The proximity effect by Arnold's and Medhurst's tables. The sources are in
// docs/winding-methods.md; the comments here say only how they are read.

#include "Proximity.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <limits>

#include "ProximityTables.h"

namespace winding {

namespace {

using namespace proximity_tables;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kSqrt2 = 1.41421356237309504880;

// Linear between the rows of an ascending table, holding the first row below
// it and the last above (the callers use the limits there instead).
template <typename Row, std::size_t size>
double Between(const Row (&table)[size], double x, double Row::*column)
{
    if (!(x > table[0].x)) return table[0].*column;
    const Row* upper = std::lower_bound(table + 1, table + size, x,
                                        [](const Row& row, double value) { return row.x < value; });
    if (upper == table + size) return table[size - 1].*column;
    if (upper->x == x) return upper->*column;
    const Row& lower = upper[-1];
    return lower.*column + (upper->*column - lower.*column) * (x - lower.x) / (upper->x - lower.x);
}

template <typename Row, std::size_t size>
constexpr double LastArgument(const Row (&table)[size])
{
    return table[size - 1].x;
}

// Medhurst's column for d/p = k/10 (k = 0 … 10): the table's columns run the
// other way (p/d ascending), and Φ = 1 for wire spaced infinitely far apart.
double MedhurstColumn(const MedhurstRow& row, int k)
{
    return k == 0 ? 1 : row.factor[kMedhurstColumns - k];
}

// Linear in d/p within one row.
double MedhurstAlongRow(const MedhurstRow& row, double diameterToPitch)
{
    const double position = diameterToPitch * kMedhurstColumns;
    const int k = std::min(static_cast<int>(position), kMedhurstColumns - 1);
    const double left = MedhurstColumn(row, k);
    return left + (MedhurstColumn(row, k + 1) - left) * (position - k);
}

}  // namespace

ArnoldCoefficients ArnoldTableValues(double z, double turns, double rho)
{
    ArnoldCoefficients c{};
    if (z > LastArgument(kArnoldT7)) {
        c.phi = 1 - kSqrt2 / z;
        c.chi = 0.5 - 1 / (z * kSqrt2);
    } else {
        c.phi = Between(kArnoldT7, z, &ArnoldPair::first);
        c.chi = Between(kArnoldT7, z, &ArnoldPair::second);
    }
    if (turns > LastArgument(kArnoldT8)) {
        c.v = 3.29;
        c.w = 10.8;
    } else {
        c.v = Between(kArnoldT8, turns, &ArnoldPair::first);
        c.w = Between(kArnoldT8, turns, &ArnoldPair::second);
    }
    c.p = turns > LastArgument(kArnoldT3) ? 1e-6 : Between(kArnoldT3, turns, &ArnoldPoint::y);
    if (rho > LastArgument(kArnoldT4)) {
        c.a = 19 / (4 * rho);
        c.b = 4.0 / 19.0 - 3 / (5 * rho);
    } else {
        c.a = Between(kArnoldT4, rho, &ArnoldPair::first);
        c.b = Between(kArnoldT4, rho, &ArnoldPair::second);
    }
    c.g = rho > LastArgument(kArnoldT5) ? 9.87 : Between(kArnoldT5, rho, &ArnoldPoint::y);
    return c;
}

ArnoldResistance ArnoldResistanceRatio(double turns, double bareDiameter, double pitch,
                                       double sheetDiameter, double skinDepth,
                                       double skinEffectRatio)
{
    if (!(turns >= 1 && bareDiameter > 0 && pitch >= bareDiameter && sheetDiameter > 0 &&
          skinDepth > 0 && std::isfinite(turns) && std::isfinite(pitch) &&
          std::isfinite(sheetDiameter) && std::isfinite(skinEffectRatio)))
        return {kNaN, kNaN, false, kNaN};

    const double z = bareDiameter / (kSqrt2 * skinDepth);
    const double eta = bareDiameter / pitch;
    const double zeta = 2 * pitch / sheetDiameter;
    const double rho = (turns - 1) * zeta;
    const ArnoldCoefficients c = ArnoldTableValues(z, turns, rho);

    const double eta2 = eta * eta;
    const double wTerm = c.w * c.phi * c.phi * eta2 * eta2;
    const double vTerm = c.v * c.phi * eta2;
    const double alpha = (1 + 0.209 * wTerm) / (1 + 0.084 * wTerm);
    const double beta = std::pow(1 - 0.278 * vTerm, -1.8);
    const double gamma = std::pow(1 + 0.385 * vTerm, -1.3);
    const double u1 = c.a - 1 / (1 / c.p + rho * c.b);
    // u2 vanishes with ρ through its 1/ρ and 1/√ρ terms; one turn reaches
    // that limit.
    const double rootZeta = std::sqrt(zeta);
    const double u2 = rho > 0 ? c.g / (1 + (0.42 + 0.3 / rho) * rootZeta +
                                       (1.35 + 2.8 / std::sqrt(rho)) * zeta * rootZeta)
                              : 0;
    const double psi = alpha + eta2 * c.chi * (beta * u1 + gamma * u2);
    const double ratio = 1 + (skinEffectRatio - 1) * (psi * (turns - 1) + 1) / turns;
    return {psi, ratio, z < kArnoldT7[0].x, z};
}

MedhurstResistance MedhurstProximityFactor(double lengthToDiameter, double pitch,
                                           double bareDiameter, double skinDepth)
{
    if (!(lengthToDiameter >= 0 && bareDiameter > 0 && pitch >= bareDiameter && skinDepth > 0 &&
          std::isfinite(pitch)))
        return {kNaN, false};

    const double diameterToPitch = bareDiameter / pitch;
    constexpr std::size_t kRows = std::size(kMedhurstRows);
    const MedhurstRow& longest = kMedhurstRows[kRows - 2];  // the last finite l/D
    std::size_t upper;
    double fraction;
    if (lengthToDiameter > longest.lengthToDiameter) {
        // Linear in D/l, from D/l at that row to 0 for the infinitely long coil.
        upper = kRows - 1;
        fraction = 1 - longest.lengthToDiameter / lengthToDiameter;
    } else {
        upper = 1;
        while (kMedhurstRows[upper].lengthToDiameter < lengthToDiameter) ++upper;
        const double x0 = kMedhurstRows[upper - 1].lengthToDiameter;
        fraction = (lengthToDiameter - x0) / (kMedhurstRows[upper].lengthToDiameter - x0);
    }
    const double below = MedhurstAlongRow(kMedhurstRows[upper - 1], diameterToPitch);
    const double above = MedhurstAlongRow(kMedhurstRows[upper], diameterToPitch);
    return {below + (above - below) * fraction, bareDiameter < 10 * skinDepth};
}

}  // namespace winding

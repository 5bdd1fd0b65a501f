#pragma once
// Root finding by repeated halving of a starting bracket.

#include <cmath>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <string>

#include <boost/function.hpp>

#include "FloatingPoint.h"
#include "KaBase.h"

// The two ways a bisection fails, told apart by type; both remain the
// standard range errors the calculate handlers show by their message.
class EKaBisectionSameSign : public std::range_error {
public:
    using std::range_error::range_error;
};
class EKaBisectionTrialLimit : public std::range_error {
public:
    using std::range_error::range_error;
};

template <typename T>
class TKaBisection {
public:
    // Finds a root of function between initial_x1 and initial_x2 (either order).
    // trial_count is set to 0 once the bracket has passed its check and raised
    // by one for each midpoint; it is left untouched by the same-sign failure.
    // When the product of the two end values is within ε of zero, the search
    // ends at once at an end: the first one when its value is within ε of zero,
    // otherwise the second, whatever its value.
    static T bisection(boost::function1<T, T> function, const T& initial_x1, const T& initial_x2,
                       int trial_max_count, int& trial_count)
    {
        return Search(function, initial_x1, initial_x2, trial_max_count, trial_count, false);
    }

    // The same search, except that a small product of the end values ends it
    // only at an end whose own value is within ε of zero. Two end values of
    // opposite signs that are merely small (say 1e-9 and −1e-8) have a root
    // strictly between them, which bisection would miss by returning the
    // second end; here the halving goes on to it.
    static T bisectionOfTrueEnds(boost::function1<T, T> function, const T& initial_x1,
                                 const T& initial_x2, int trial_max_count, int& trial_count)
    {
        return Search(function, initial_x1, initial_x2, trial_max_count, trial_count, true);
    }

    // A point of the last bracket and the function's value there.
    struct Root {
        T x;
        T value;
    };

    // Halves the bracket until its ends are neighbouring doubles, whatever
    // their scale, and returns the end whose value lies nearer zero; a point
    // where the value is exactly zero ends the search there. Nothing when the
    // end values do not have opposite signs (neither being zero) or when a
    // value is not a number. Only signs are compared, so the result does not
    // depend on the scale of the function either.
    static std::optional<Root> signChangeToLastBit(const boost::function1<T, T>& function, T x1,
                                                   T x2)
    {
        T f1 = function(x1);
        if (f1 == 0) return Root{x1, f1};
        T f2 = function(x2);
        if (f2 == 0) return Root{x2, f2};
        if (std::isnan(f1) || std::isnan(f2) || std::isless(f1, 0) == std::isless(f2, 0))
            return std::nullopt;

        // Each halving keeps f1 and f2 of opposite signs; the midpoint of two
        // neighbouring doubles is one of them, which ends the loop.
        for (T mid = std::midpoint(x1, x2); mid != x1 && mid != x2; mid = std::midpoint(x1, x2)) {
            const T fm = function(mid);
            if (fm == 0) return Root{mid, fm};
            if (std::isnan(fm)) return std::nullopt;
            if (std::isless(fm, 0) == std::isless(f1, 0)) {
                x1 = mid;
                f1 = fm;
            } else {
                x2 = mid;
                f2 = fm;
            }
        }
        return std::islessequal(std::abs(f1), std::abs(f2)) ? Root{x1, f1} : Root{x2, f2};
    }

private:
    static T Search(const boost::function1<T, T>& function, const T& initial_x1,
                    const T& initial_x2, int trial_max_count, int& trial_count, bool onlyTrueEnds)
    {
        T x1 = initial_x1;
        T x2 = initial_x2;
        T f1 = function(x1);
        const T f2 = function(x2);

        // A zero or NaN product passes: only a strictly positive one is refused.
        if (Extended(f1) * f2 > 0)
            throw EKaBisectionSameSign(
                Message(": function(initial_x1) and function(initial_x2) are same sign"));

        trial_count = 0;
        const T endProduct = (Extended(f1) * f2).ToDouble();
        if (NearlyEqual(endProduct, 0)) {
            if (NearlyEqual(f1, 0)) return x1;
            if (!onlyTrueEnds || NearlyEqual(f2, 0)) return x2;
        }

        for (;;) {
            ++trial_count;
            const T mid = ((Extended(x1) + x2) * 0.5).ToDouble();
            const T fm = function(mid);

            // Written as "not greater" so that a NaN ends the search quietly.
            if (!(Abs(fm) > MachineEpsilon)) return mid;
            if (trial_count > trial_max_count)
                throw EKaBisectionTrialLimit(Message(": Reached trial max count..."));

            // The bracket in which mid was taken, before it is halved.
            const Extended width = Abs(Extended(x1) - x2);
            if (!(width > MachineEpsilon)) return mid;
            if (!(width > Abs(x2) * MachineEpsilon)) return mid;

            if (Extended(fm) * f1 < 0) {
                x2 = mid;
            } else {
                x1 = mid;
                f1 = fm;
            }
        }
    }

    static std::string Message(const char* text)
    {
        std::string message = "KaMath";
        message += ": ";
        message += "TKaBisection<T>::bisection";
        message += text;
        return message;
    }
};

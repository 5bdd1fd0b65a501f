#pragma once
// Root finding by repeated halving of a starting bracket.

#include <stdexcept>
#include <string>

#include <boost/function.hpp>

#include "FloatingPoint.h"
#include "KaBase.h"

template <typename T>
class TKaBisection {
public:
    // Finds a root of function between initial_x1 and initial_x2 (either order).
    // trial_count is set to 0 once the bracket has passed its check and raised
    // by one for each midpoint; it is left untouched by the same-sign failure.
    static T bisection(boost::function1<T, T> function, const T& initial_x1,
                       const T& initial_x2, int trial_max_count, int& trial_count)
    {
        T x1 = initial_x1;
        T x2 = initial_x2;
        T f1 = function(x1);
        const T f2 = function(x2);

        // A zero or NaN product passes: only a strictly positive one is refused.
        if (Extended(f1) * f2 > 0)
            throw std::range_error(Message(": function(initial_x1) and function(initial_x2) are same sign"));

        trial_count = 0;
        const T endProduct = (Extended(f1) * f2).ToDouble();
        if (NearlyEqual(endProduct, 0))
            return NearlyEqual(f1, 0) ? x1 : x2;

        for (;;) {
            ++trial_count;
            const T mid = ((Extended(x1) + x2) * 0.5).ToDouble();
            const T fm = function(mid);

            // Written as "not greater" so that a NaN ends the search quietly.
            if (!(Abs(fm) > KaEpsilon)) return mid;
            if (trial_count > trial_max_count)
                throw std::range_error(Message(": Reached trial max count..."));

            // The bracket in which mid was taken, before it is halved.
            const Extended width = Abs(Extended(x1) - x2);
            if (!(width > KaEpsilon)) return mid;
            if (!(width > Abs(x2) * KaEpsilon)) return mid;

            if (Extended(fm) * f1 < 0) {
                x2 = mid;
            } else {
                x1 = mid;
                f1 = fm;
            }
        }
    }

private:
    static std::string Message(const char* text)
    {
        std::string message = "KaMath";
        message += ": ";
        message += "TKaBisection<T>::bisection";
        message += text;
        return message;
    }
};

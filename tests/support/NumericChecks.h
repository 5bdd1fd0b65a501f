#pragma once
// Checks shared by the numerical tests: which floating-point fault an
// operation raised (or what else it ended in), and agreement with a reference
// value to its own digits.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "Exceptions.h"
#include "FloatingPoint.h"

enum class Fault { None, InvalidOp, ZeroDivide, Overflow };

inline std::ostream& operator<<(std::ostream& out, Fault fault)
{
    switch (fault) {
    case Fault::None:
        return out << "no fault";
    case Fault::InvalidOp:
        return out << "EInvalidOp";
    case Fault::ZeroDivide:
        return out << "EZeroDivide";
    case Fault::Overflow:
        return out << "EOverflow";
    }
    return out << "?";
}

// Runs the operation and names the fault it ended with, if any. Other errors
// pass through and fail the test.
inline Fault FaultOf(const std::function<void()>& operation)
{
    try {
        operation();
        return Fault::None;
    } catch (const EInvalidOp&) {
        return Fault::InvalidOp;
    } catch (const EZeroDivide&) {
        return Fault::ZeroDivide;
    } catch (const EOverflow&) {
        return Fault::Overflow;
    }
}

// What an extended operation ends in: a number, a quiet NaN, or its fault.
enum class Outcome { Value, NaN, Invalid, ZeroDivide, Overflow };

inline Outcome OutcomeOf(const std::function<Extended()>& operation)
{
    Extended result = 0;
    switch (FaultOf([&] { result = operation(); })) {
    case Fault::None:
        return std::isnan(result.Value()) ? Outcome::NaN : Outcome::Value;
    case Fault::InvalidOp:
        return Outcome::Invalid;
    case Fault::ZeroDivide:
        return Outcome::ZeroDivide;
    case Fault::Overflow:
        return Outcome::Overflow;
    }
    return Outcome::Value;
}

// True when the calculation ends in the expected fault and so returns no
// value; the failure names the fault it did end with and any value returned.
inline ::testing::AssertionResult EndsInFault(Fault expected,
                                              const std::function<double()>& calculation)
{
    std::optional<double> returned;
    const Fault fault = FaultOf([&] { returned = calculation(); });
    if (fault == expected && !returned) return ::testing::AssertionSuccess();
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    failure << "ended in " << fault << ", expected " << expected;
    if (returned) failure << "; returned " << *returned;
    return failure;
}

// True when value, rounded to as many significant digits as the reference is
// written with, reads the same as the reference.
inline ::testing::AssertionResult AgreesTo(double value, const char* reference)
{
    int digits = 0;
    bool leading = true;
    for (const char* c = reference; *c != '\0' && *c != 'e' && *c != 'E'; ++c) {
        if (*c < '0' || *c > '9') continue;
        if (leading && *c == '0') continue;
        leading = false;
        ++digits;
    }
    char expected[64];
    char actual[64];
    std::snprintf(expected, sizeof expected, "%.*e", digits - 1, std::strtod(reference, nullptr));
    std::snprintf(actual, sizeof actual, "%.*e", digits - 1, value);
    if (std::strcmp(expected, actual) == 0) return ::testing::AssertionSuccess();
    char full[64];
    std::snprintf(full, sizeof full, "%.17g", value);
    return ::testing::AssertionFailure() << full << " reads " << actual << ", expected "
                                         << reference << " (" << digits << " digits)";
}

#pragma once
// The refusal of a winding input (a pitch below the wire, a gauge that does
// not exist, ...).

#include <string>
#include <string_view>

#include "KaBase.h"

namespace winding {

// Part of the toolkit's standard error family; the message is a narrow UTF-8
// text to show as it is.
// The input it concerns, where one does, so that a front end can name its field.
enum class WindingQuantity {
    None,
    Former,
    Wire,
    OverallDiameter,
    Pitch,
    Turns,
    Inductance,
    Frequency,
    Temperature,
    Permittivity
};

class EWindingError : public kaexception {
public:
    explicit EWindingError(const std::string& message,
                           WindingQuantity quantity = WindingQuantity::None)
        : kaexception(message), quantity_(quantity)
    {}

    WindingQuantity Quantity() const noexcept { return quantity_; }

private:
    WindingQuantity quantity_;
};

[[noreturn]] inline void Refuse(std::string_view message,
                                WindingQuantity quantity = WindingQuantity::None)
{
    throw EWindingError(std::string(message), quantity);
}

}  // namespace winding

#pragma once
// The forward calculation refuses a winding pitch of nearly 0 before any
// model runs, with a message of its own rather than a division by zero.

#include <stdexcept>
#include <string>

#include "KaBase.h"
#include "Translation.h"

// The pitch in metres, unchanged; std::range_error when it is within ε of 0.
// Negative pitches pass.
inline double RefuseZeroPitch(double pitch)
{
    if (NearlyEqual(pitch, 0.0))
        throw std::range_error(
            std::string(i18n::translate("PitchRule", "ピッチは 0 を指定できません。")));
    return pitch;
}

#pragma once

#include "Engine/Engine.h"

namespace Velkor {

namespace RewardUtils {

/// "30m" or "2h"; nothing for 0, and the infinity mark for a negative, permanent duration.
inline std::string GetDurationText(float hours) {
    if (hours < 0)
        return "<size=60><sprite=3>";
    if (hours == 0)
        return {};
    return hours < 1 ? fmt::format("{}m", FloorToInt(hours * 60)) : fmt::format("{}h", FloorToInt(hours));
}

} // namespace RewardUtils

} // namespace Velkor

#pragma once

#include "Engine/Engine.h"

namespace Velkor {

namespace RewardUtils {

/// "30m" or "2h"; nothing for 0, and the authored `permanentText` for a negative, permanent duration.
inline std::string GetDurationText(float hours, std::string_view permanentText) {
    if (hours < 0)
        return std::string(permanentText);
    if (hours == 0)
        return {};
    return hours < 1 ? fmt::format("{}m", FloorToInt(hours * 60)) : fmt::format("{}h", FloorToInt(hours));
}

} // namespace RewardUtils

} // namespace Velkor

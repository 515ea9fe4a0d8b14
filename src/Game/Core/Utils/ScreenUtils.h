#pragma once

#include "Engine/Render/Screen.h"

namespace Velkor {

namespace ScreenUtils {

/// In UI units, like every position on the screen.
inline Vec2 GetCenterPosition() {
    return Screen::Size() / 2.0f;
}

} // namespace ScreenUtils

} // namespace Velkor

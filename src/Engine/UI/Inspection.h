#pragma once

#include "Engine/Core/Math.h"

// What a player sees and can touch now, for tools and tests.
namespace Velkor {

class SceneObject;

struct VisibleControl {
    std::string name;
    /// The texts on it, joined by spaces.
    std::string text;
    /// In UI units: its centre or, when that is covered or cut off, another point at which a touch reaches it.
    Vec2 center;
    bool enabled = true;
};

/// Without tags, back to front. Texts that are transparent, clipped away or under an opaque cover are left out.
std::vector<std::string> VisibleTexts();

/// Back to front, with those that would be reached if they did not refuse.
std::vector<VisibleControl> ReachableControls();

/// A point at which a touch would reach the control now, if there is one.
std::optional<Vec2> ReachOf(const SceneObject& control);

} // namespace Velkor

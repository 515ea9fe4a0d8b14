#pragma once

#include "Engine/Core/Standard.h"

namespace Velkor {

/// The value is the scene's index. The stronghold has none: it is loaded by its name, and reports -1.
enum class GameScene {
    Loading,
    Home,
    Game,
    PackOpen,
    FortuneWheel,
    ZombieGameplay,
    EventPreview,
    FreshStart,
    Stronghold
};

/// The template of the scene with that name.
inline std::string ScenePath(std::string_view name) {
    return fmt::format("Scenes/{}", name);
}

} // namespace Velkor

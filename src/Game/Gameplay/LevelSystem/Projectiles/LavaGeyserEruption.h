#pragma once

#include "Game/Gameplay/LevelSystem/Projectiles/ProjectilePool.h"

namespace Velkor {

/// A column of lava that stands for three seconds. Its template carries the volume that hurts, and the clip that
/// switches it, which end with it.
class LavaGeyserEruption : public Component {
public:
    using Pool = ProjectileMemoryPool<LavaGeyserEruption>;

    /// Runs once, when its time is up.
    Callback<> OnReturn;

private:
    void HandleEnabled() override;
    Task ReturnLater();

    /// Taken again, it starts its time anew.
    TaskSlot _return;
};

} // namespace Velkor

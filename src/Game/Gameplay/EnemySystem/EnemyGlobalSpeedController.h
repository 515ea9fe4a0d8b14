#pragma once

namespace Velkor {

/// The factor on every enemy's walk and on the pace of spawning.
struct EnemyGlobalSpeedController {
    /// What abilities add while they run.
    float GlobalSpeed = 0;
    float ClickSpeed = 1;
    float TimeScale = 1;

    float Speed() const { return (GlobalSpeed + ClickSpeed) * TimeScale; }
};

} // namespace Velkor

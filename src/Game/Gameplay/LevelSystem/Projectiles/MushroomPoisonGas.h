#pragma once

#include "Game/Gameplay/LevelSystem/Projectiles/ProjectilePool.h"

namespace Velkor {

class PlayerStats;

/// A cloud of spores that hurts every enemy within reach by a quarter of the player's damage, six times at most, and
/// lingers for four seconds.
class MushroomPoisonGas : public Component {
public:
    using Pool = ProjectileMemoryPool<MushroomPoisonGas>;

    static constexpr float Reach = 2;
    static constexpr int MostTicks = 6;

    /// Runs once, when its time is up.
    Callback<> OnReturn;

    void ProcDamage();

private:
    void HandleEnabled() override;
    void Tick() override;
    Task ReturnLater();

    Injected<PlayerStats> _playerStats{this};
    std::vector<Collider*> _caught;
    TaskSlot _return;
    double _lastProcTime = -1;
    int _procAmount = 0;
};

} // namespace Velkor

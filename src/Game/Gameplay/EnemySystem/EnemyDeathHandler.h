#pragma once

#include "Engine/Inject/Inject.h"

namespace Velkor {

class EnemyDeathListener;
class EnemyHealthHandler;
class EnemyView;
class IEnemyDamageReward;
class IEnemyKillReward;
struct EnemyPreset;

/// Pays an enemy's reward share by share while it is hurt, and the rest when it dies.
class EnemyDeathHandler final : public Service {
public:
    /// Nothing of this preset's reward has been paid yet.
    void SetPreset(const EnemyPreset& preset);

private:
    void Initialize() override;
    void PayShare(float damage);
    void PayKill();

    EnemyHealthHandler& _enemyHealthHandler = Inject();
    IEnemyKillReward& _enemyKillReward = Inject();
    IEnemyDamageReward* _enemyDamageReward = Inject();
    EnemyView& _enemyView = Inject();
    EnemyDeathListener& _enemyDeathListener = Inject();
    const EnemyPreset* _preset = nullptr;
    float _accumulatedDamageFraction = 0;
};

} // namespace Velkor

/*
 * Splits the work of an elite's death in two: a service that listens for the death and knows the
 * preset, and a payer that keeps no state between kills.
 */
#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Inject/Inject.h"

namespace Velkor {

class EnemyHealthHandler;
class EnemyView;
class IBrickBoostStat;
class KillRewardTextHandler;
class StrongholdAccessHandler;
class StrongholdLuckyLootReward;
struct EliteConfig;

namespace Gameplay {
class SessionDatabase;
}

/// Pays blobs, gold and, once the stronghold is open, bricks. Income and double earnings do not count for elites.
class EliteKillReward {
public:
    void AddKillReward(const EliteConfig& config, Vec3 position);

private:
    Gameplay::SessionDatabase& _sessionDatabase = Inject();
    KillRewardTextHandler& _killRewardTextHandler = Inject();
    IBrickBoostStat& _brickBoostStat = Inject();
    StrongholdAccessHandler& _strongholdAccessHandler = Inject();
    // When null, no elite kill is lucky.
    StrongholdLuckyLootReward* _luckyLootReward = Inject();
};

class EliteDeathHandler final : public Service {
public:
    // Only the address is kept, so the preset must outlive its use here. A later call changes what
    // the next death pays.
    void SetPreset(const EliteConfig& preset) { _preset = &preset; }

private:
    void Initialize() override;

    EnemyHealthHandler& _enemyHealthHandler = Inject();
    EnemyView& _enemyView = Inject();
    EliteKillReward& _eliteKillReward = Inject();
    const EliteConfig* _preset = nullptr;
};

} // namespace Velkor

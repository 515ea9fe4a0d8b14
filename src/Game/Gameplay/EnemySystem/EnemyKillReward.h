#pragma once

#include "Engine/Core/LargeNumber.h"
#include "Engine/Core/Math.h"
#include "Engine/Inject/Inject.h"

namespace Velkor {

class DoubleEarningsBonus;
class KillRewardTextHandler;
class PlayerStats;
class StrongholdLuckyLootReward;
struct EnemyPreset;

namespace Gameplay {
class SessionDatabase;
}

class IEnemyKillReward {
public:
    virtual ~IEnemyKillReward() = default;

    /// The preset's whole reward.
    virtual void AddKillReward(const EnemyPreset& preset, Vec3 position) = 0;
};

class IEnemyDamageReward {
public:
    virtual ~IEnemyDamageReward() = default;

    /// The share of one hit.
    virtual void AddDamageReward(const EnemyPreset& preset, LargeNumber amount, Vec3 position) = 0;
    /// What the hits have left unpaid.
    virtual void AddFinalKillReward(const EnemyPreset& preset, LargeNumber amount, Vec3 position) = 0;
};

/// Pays for regular enemies. Income and double earnings raise blobs alone; lucky loot doubles kills, but no hits.
class EnemyKillReward final : public IEnemyKillReward, public IEnemyDamageReward {
public:
    void AddKillReward(const EnemyPreset& preset, Vec3 position) override;
    void AddDamageReward(const EnemyPreset& preset, LargeNumber amount, Vec3 position) override;
    void AddFinalKillReward(const EnemyPreset& preset, LargeNumber amount, Vec3 position) override;

private:
    void AddBlobReward(LargeNumber amount, Vec3 position, bool isLucky);
    void AddGoldReward(LargeNumber amount, Vec3 position, bool isLucky);
    LargeNumber WithIncome(LargeNumber blobs) const;

    Gameplay::SessionDatabase& _sessionDatabase = Inject();
    DoubleEarningsBonus& _doubleEarningsBonus = Inject();
    PlayerStats& _playerStats = Inject();
    KillRewardTextHandler& _textHandler = Inject();
    StrongholdLuckyLootReward* _luckyLootReward = Inject();
};

} // namespace Velkor

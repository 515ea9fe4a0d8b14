#pragma once

#include "Engine/Engine.h"
#include "Game/Gameplay/StatSystem/PlayerStats.h"
#include "Game/Gameplay/Upgrades/UpgradeHandlers.h"

namespace Velkor {

struct ZombieLevelSettings;

class IDamageUpgradeHandler {
public:
    virtual ~IDamageUpgradeHandler() = default;

    /// The turrets' base damage, from 1.
    virtual const Reactive<int>& DamageLevel() const = 0;
    virtual void UpgradeDamage() = 0;
    virtual LargeNumber GetDamageCost() const = 0;
};

namespace ZombieOutbreak {

class SessionDatabase;

/// The three upgrades that meat buys in a level: turrets, damage and fire rate, each from level 1. Like the regular
/// level's handlers it checks no balance; the buttons offer an upgrade only when the meat pays for it.
class LevelUpgradesController final : public Service,
                                      public ITrapUpgradeHandler,
                                      public ISpeedUpgradeHandler,
                                      public IDamageUpgradeHandler,
                                      public IDamageStat {
public:
    static constexpr int MaxDamageLevel = 50;

    const Reactive<int>& TrapLevel() const { return _trapLevel; }
    const Reactive<int>& SpeedLevel() const { return _speedLevel; }
    const Reactive<int>& DamageLevel() const override { return _damageLevel; }
    const Reactive<int>& Damage() override { return _damageLevel; }

    /// From the stage's list; the last entry stands for any level past it.
    LargeNumber GetTrapCost() const;
    LargeNumber GetDamageCost() const override;
    LargeNumber GetSpeedCost() const;

    void UpgradeTrap() override;
    void UpgradeDamage() override;
    void UpgradeSpeed() override;

private:
    void Initialize() override;
    void Spend(LargeNumber cost);

    SessionDatabase& _sessionDatabase = Inject();
    const ZombieLevelSettings& _levelSettings = Inject();
    SignalBus& _signalBus = Inject();
    Reactive<int> _trapLevel{1}, _damageLevel{1}, _speedLevel{1};
};

} // namespace ZombieOutbreak
} // namespace Velkor

/*
 * Declares one service behind the three upgrade handlers, so that traps, speed and enemies share
 * the same steps for paying, showing ads and saving. Callers work through the handler interfaces.
 */
#pragma once

#include "Engine/Engine.h"
#include "Game/Gameplay/Upgrades/UpgradeCostProviders.h"
#include "Game/Gameplay/Upgrades/UpgradeHandlers.h"

namespace Velkor {

class ICurrentLevel;
class IStageProperties;
class LevelDataProcessor;
class RewardedAdsController;

namespace Gameplay {

// Declared inside `Gameplay`, unlike the four above; moved out, it would name a different class.
class SessionDatabase;

/// Sells the stage's three upgrades, for blobs or for a rewarded ad.
class LevelUpgradesController final : public Service,
                                      public ITrapUpgradeWithAdsHandler,
                                      public ISpeedUpgradeWithAdsHandler,
                                      public IEnemyUpgradeWithAdsHandler {
public:
    void UpgradeTrap() override;
    void UpgradeSpeed() override;
    void UpgradeEnemies() override;

private:
    void Initialize() override;
    // Private here, yet reached from outside through each interface's public `UpgradeWithAd`.
    void UpgradeTrapWithAd() override;
    void UpgradeSpeedWithAd() override;
    void UpgradeEnemiesWithAd() override;

    // `reward` is kept until the ad's result arrives, so it must not capture locals of the caller
    // by reference.
    void ShowAd(const char* placement, std::function<void()> reward);
    void RaiseTrapLevel();
    void RaiseSpeedLevel();
    void RaiseEnemyLevel(int amount);
    // Defined in the source file, which is enough while only the `Raise` methods there use it.
    template <class Signal>
    void SaveAndAnnounce(Reactive<int>& property, int level);

    SignalBus& _signalBus = Inject();
    ICurrentLevel& _currentLevel = Inject();
    SessionDatabase& _sessionDatabase = Inject();
    LevelDataProcessor& _levelDataProcessor = Inject();
    RewardedAdsController& _rewardedAdsController = Inject();
    IStageProperties& _stageProperties = Inject();
    ITrapUpgradeCostProvider& _trapCostProvider = Inject();
    ISpeedUpgradeCostProvider& _speedCostProvider = Inject();
    IEnemyUpgradeCostProvider& _enemyCostProvider = Inject();
};

} // namespace Gameplay
} // namespace Velkor

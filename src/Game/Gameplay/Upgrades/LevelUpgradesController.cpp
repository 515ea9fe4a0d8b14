/*
 * Carries out the purchase of the stage's upgrades. A payment in blobs or a rewarded ad leads to
 * one of the `Raise` methods, which writes the new level to the record and passes it to
 * `SaveAndAnnounce`. That saves, updates the reactive property that the buttons watch, and fires
 * the signal for the upgrade. Neither the balance nor a maximum is checked on the way.
 */
#include "Game/Gameplay/Upgrades/LevelUpgradesController.h"

#include "Engine/Core/Saturating.h"
#include "Game/Core/Database/LevelDataProcessor.h"
#include "Game/Core/LevelSystem/ICurrentLevel.h"
#include "Game/Core/Signals/GameplaySignals.h"
#include "Game/Gameplay/SessionDatabase.h"
#include "Game/Gameplay/Upgrades/IStageProperties.h"
#include "Game/Services/Advertisement/RewardedAdPlacements.h"
#include "Game/Services/Advertisement/RewardedAdsController.h"

namespace Velkor::Gameplay {

// A purchase with blobs gives one level, so the ad is worth twice as much: from level 7 it leads
// to 9, and blobs lead to 8.
constexpr int EnemyLevelsForAnAd = 2;

void LevelUpgradesController::Initialize() {
    // Announces the saved enemy level at the start, with no upgrade made, so listeners begin from
    // the record.
    _signalBus.Fire(UpgradeEnemySignal{_levelDataProcessor.Data().enemiesLevel});

    const int startLevel = _currentLevel.LevelSettings().TrapStartLevel;
    // The stage sets a floor for the trap level: with a start level of 3, a saved 1 becomes 3 and
    // a saved 5 stays. The property is set as well, since it may already hold the lower value.
    if (_levelDataProcessor.Data().trapLevel < startLevel) {
        _levelDataProcessor.SetTrapLevel(startLevel);
        _levelDataProcessor.Process();
        _stageProperties.TrapLevel().Set(startLevel);
    }
}

void LevelUpgradesController::UpgradeTrap() {
    // Must come before the raise, because the price depends on the current level; afterwards the
    // player would pay for the level after this one.
    _sessionDatabase.RemoveBlobs(_trapCostProvider.GetTrapCost());
    RaiseTrapLevel();
}

void LevelUpgradesController::UpgradeSpeed() {
    _sessionDatabase.RemoveBlobs(_speedCostProvider.GetSpeedCost());
    RaiseSpeedLevel();
}

void LevelUpgradesController::UpgradeEnemies() {
    _sessionDatabase.RemoveBlobs(_enemyCostProvider.GetEnemyCost());
    RaiseEnemyLevel(1);
}

void LevelUpgradesController::UpgradeTrapWithAd() {
    ShowAd(RewardedAdPlacements::AddTrapButton, [this] {
        // Lowered before the raise, so that the save in `SaveAndAnnounce` includes it and the trap
        // button, redrawn by the new level, reads the new count.
        Decrease(_levelDataProcessor.Data().remainingExtraAddTrapCount);
        RaiseTrapLevel();
    });
}

void LevelUpgradesController::UpgradeSpeedWithAd() {
    ShowAd(RewardedAdPlacements::AddSpeedButton, [this] { RaiseSpeedLevel(); });
}

void LevelUpgradesController::UpgradeEnemiesWithAd() {
    ShowAd(RewardedAdPlacements::AddEnemyButton, [this] { RaiseEnemyLevel(EnemyLevelsForAnAd); });
}

void LevelUpgradesController::ShowAd(const char* placement, std::function<void()> reward) {
    // Nothing is raised or counted when the ad ends without a reward.
    const auto onResult = [reward = std::move(reward)](bool isRewarded) {
        if (isRewarded)
            reward();
    };
    _rewardedAdsController.ShowRewardedAd(placement, {*this, onResult});
}

template <class Signal>
void LevelUpgradesController::SaveAndAnnounce(Reactive<int>& property, int level) {
    // The record is processed before anyone is told, so code that reacts to the property or the
    // signal finds the new level already in it. The property comes before the signal, so a
    // listener that reads it gets the same level that the signal carries.
    _levelDataProcessor.Process();
    property.Set(level);
    _signalBus.Fire(Signal{level});
}

void LevelUpgradesController::RaiseTrapLevel() {
    // The sum stops at the largest `int` instead of overflowing into a negative level.
    const int level = SaturatingSum(_levelDataProcessor.Data().trapLevel, 1);
    _levelDataProcessor.SetTrapLevel(level);
    SaveAndAnnounce<UpgradeTrapSignal>(_stageProperties.TrapLevel(), level);
}

void LevelUpgradesController::RaiseSpeedLevel() {
    const int level = SaturatingSum(_levelDataProcessor.Data().speedLevel, 1);
    _levelDataProcessor.SetSpeedLevel(level);
    SaveAndAnnounce<UpgradeSpeedSignal>(_stageProperties.SpeedLevel(), level);
}

void LevelUpgradesController::RaiseEnemyLevel(int amount) {
    const int level = SaturatingSum(_levelDataProcessor.Data().enemiesLevel, amount);
    _levelDataProcessor.SetEnemyLevel(level);
    SaveAndAnnounce<UpgradeEnemySignal>(_stageProperties.EnemyLevel(), level);
}

} // namespace Velkor::Gameplay

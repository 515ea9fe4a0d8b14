/*
 * Turns gameplay and ad signals into figures in the shared analytics record. A handler changes the
 * record and then calls Process, and LevelEventsManager later reads the figures for its summary.
 * Playtime is driven by frames as well as signals: a countdown runs in level scenes only and
 * credits five-second steps, plus the unfinished step when a stage is completed.
 */
#include "Game/Services/Analytics/Listeners/CounterListeners.h"

#include "Engine/Core/Clock.h"
#include "Game/Core/CardSystem/AbilityConfig.h"
#include "Game/Core/Signals/AdSignals.h"
#include "Game/Core/Signals/AppSignals.h"
#include "Game/Core/Signals/GameplaySignals.h"

namespace Velkor {

void AbilityUsageAnalyticsListener::Initialize() {
    On<AbilityActivatedSignal>([this](const AbilityActivatedSignal& cast) {
        _record.SaveAbilityCast(cast.AbilityConfig->id);
        _record.Process();
    });
}

void InterstitialAdsAnalyticsListener::Initialize() {
    On<InterstitialAdShownAnalyticsSignal>([this] {
        _record.SaveInterstitialWatch();
        _record.Process();
    });
}

void RewardedAdsAnalyticsListener::Initialize() {
    On<RewardedAdShownAnalyticsSignal>([this](const RewardedAdShownAnalyticsSignal& ad) {
        _record.SaveRewardedAdWatch(ad.Placement);
        _record.Process();
    });
}

void LevelUpgradesAnalyticsListener::Initialize() {
    On<UpgradeTrapSignal>([this] { Note(Trap); });
    On<UpgradeEnemySignal>([this] { Note(Enemy); });
    On<UpgradeSpeedSignal>([this] { Note(Speed); });
}

// The enum order sets the value handed over: Trap 0, Enemy 1, Speed 2. Reordering it would change
// what a recorded pattern means.
void LevelUpgradesAnalyticsListener::Note(PatternDigit upgrade) {
    _record.SaveUpgradeToPattern(upgrade);
    _record.Process();
}

void PlaytimeAnalyticsListener::Initialize() {
    On<SceneChangeSignal>([this](const SceneChangeSignal& change) {
        _isTimerRunning = change.Scene == GameScene::Game || change.Scene == GameScene::ZombieGameplay;
        // The exchange runs only if the timer does, so a menu scene does not use up the session.
        // The flag is never lowered again, so coming back to a level adds no second one.
        if (_isTimerRunning && !std::exchange(_isSessionLogged, true)) {
            _record.IncrementSession();
            _record.Process();
        }
    });
    On<StageCompleteSignal>([this] { CreditRunningInterval(); });
}

void PlaytimeAnalyticsListener::Tick() {
    if (!_isTimerRunning)
        return;
    _timeLeftToUpdate -= Time::Delta();
    if (_timeLeftToUpdate > 0)
        return;
    // Adding to the remainder carries the overshoot: at -0.25 the next step starts from 4.75. A
    // frame longer than five seconds is paid out over the frames that follow.
    _timeLeftToUpdate += PlaytimeUpdateInterval;
    _record.AddPlaytime(PlaytimeUpdateInterval);
    _record.Process();
    Log::Info("[PLAYTIME] Added {} seconds. Total: {}", PlaytimeUpdateInterval,
              _record.Data().currentLevelProgression.playtime);
}

void PlaytimeAnalyticsListener::CreditRunningInterval() {
    // With 3.5 seconds left, 1.5 have passed and are credited. The countdown then restarts in
    // full, or Tick would count that time again.
    const float elapsed = PlaytimeUpdateInterval - _timeLeftToUpdate;
    if (elapsed <= 0)
        return;
    _record.AddPlaytime(elapsed);
    _timeLeftToUpdate = PlaytimeUpdateInterval;
    _record.Process();
}

} // namespace Velkor

/*
 * Counts down to the next mystery box and drops it. When the time runs out, the handler draws a
 * reward, whose type decides how many hits the box takes, and `OnBoxSpawned` hands the box to its
 * listeners. The countdown then rests until `MysteryRewardClaimedSignal` starts a full interval,
 * so boxes do not pile up. The time left is carried through the saved session.
 */
#include "Game/Gameplay/MysteryBox/MysteryBoxSpawner.h"

#include "Game/Core/Audio/IAudioService.h"
#include "Game/Core/Audio/IVibrationManager.h"
#include "Game/Core/Database/SavedSessionData.h"
#include "Game/Core/LevelSystem/ICurrentLevel.h"
#include "Game/Core/RemoteConfig/IRemoteConfig.h"
#include "Game/Core/Signals/GameplaySignals.h"
#include "Game/Gameplay/LevelSystem/LevelView.h"
#include "Game/Gameplay/MysteryBox/MysteryBoxRewards.h"
#include "Game/Gameplay/MysteryBox/MysteryBoxView.h"
#include "Game/Gameplay/MysteryBox/MysteryRewardHandler.h"

namespace Velkor {

void MysteryBoxSpawner::LoadSession(const SavedSessionData& sessionData) {
    _spawnTimeLeft = sessionData.MysteryBoxTimeLeft;
    // Keeps a later `Initialize` from replacing the restored time with a full interval. If
    // `Initialize` has run already, the restored time simply takes the interval's place.
    _isTimeRestored = true;
}

void MysteryBoxSpawner::SaveSession(SavedSessionData& sessionData) {
    sessionData.MysteryBoxTimeLeft = _spawnTimeLeft;
}

void MysteryBoxSpawner::Initialize() {
    // On the first level this leaves the timer inactive and the claim signal without a subscriber,
    // so `Tick` does nothing.
    if (_currentLevel.LevelIndex() == 0)
        return;
    _mysteryBoxConfig = _remoteConfig.GetClass<MysteryBoxConfig>(RemoteConfigKeys::MysteryBoxConfig);
    if (!_isTimeRestored)
        _spawnTimeLeft = _mysteryBoxConfig.ShowInterval;
    _isTimerActive = true;
    _signalBus.Subscribe<MysteryRewardClaimedSignal>(*this, [this] {
        _spawnTimeLeft = _mysteryBoxConfig.ShowInterval;
        _isTimerActive = true;
    });
}

void MysteryBoxSpawner::Tick() {
    if (!_isTimerActive)
        return;
    _spawnTimeLeft -= Time::Delta();
    // With 0.01 left and a frame of 0.02 the time becomes -0.01 and the box drops. At exactly 0 it
    // waits one more frame.
    if (_spawnTimeLeft < 0)
        SpawnBox();
}

void MysteryBoxSpawner::SpawnBox() {
    // The time is still below 0 here, so with the timer running `Tick` would drop another box in
    // every frame.
    _isTimerActive = false;
    const IMysteryBoxReward* reward = _rewardHandler.GenerateReward();
    if (!reward)
        return;

    auto& box =
        Instantiate<MysteryBoxView>(_mysteryBoxTemplate, {.position = _levelView.GetRandomMysteryBoxPosition()});
    box.Initialize(PickHitNumber(reward->RewardType()));
    box.OnBreak.Subscribe(*this, [this] { _audioService.Play(GameAudio::Gameplay::MysteryBoxOpen); });
    box.OnHit.Subscribe(*this, [this] {
        _audioService.Play(GameAudio::Gameplay::MysteryBoxHit);
        _vibrationManager.Vibrate(VibrationMode::Selection);
    });

    // Raised once the box knows its hits and has its sounds attached, so that listeners get it
    // ready for use.
    OnBoxSpawned.Raise(box);
    _audioService.Play(GameAudio::Gameplay::MysteryBoxAppear);
    _vibrationManager.Vibrate(VibrationMode::Medium);
}

int MysteryBoxSpawner::PickHitNumber(MysteryRewardType rewardType) const {
    // An empty list gives one hit, as there is nothing to pick from; {3, 5} gives 3 or 5.
    const auto pick = [](const std::vector<int>& numbers) { return numbers.empty() ? 1 : Random::Pick(numbers); };
    switch (rewardType) {
    case MysteryRewardType::Blobs: return pick(_mysteryBoxConfig.BlobsHitNumbers);
    case MysteryRewardType::Gold: return pick(_mysteryBoxConfig.GoldHitNumbers);
    default: return pick(_mysteryBoxConfig.PackHitNumbers);
    }
}

} // namespace Velkor

#pragma once

#include "Engine/Engine.h"
#include "Game/Gameplay/MysteryBox/MysteryBoxConfig.h"
#include "Game/Gameplay/SavedSession/ISavedSession.h"

namespace Velkor {

class IAudioService;
class ICurrentLevel;
class IRemoteConfig;
class IVibrationManager;
class LevelView;
class MysteryBoxView;
class MysteryRewardHandler;
enum class MysteryRewardType;

/// Drops a box after an interval, from the second stage on. The next interval starts when its reward is claimed.
class MysteryBoxSpawner final : public Service, public ISavedSession {
public:
    Event<Ref<MysteryBoxView>> OnBoxSpawned;

    /// A box is not saved, but the time stays below 0 until it is claimed, so a new one drops at once.
    void LoadSession(const SavedSessionData& sessionData) override;
    void SaveSession(SavedSessionData& sessionData) override;

private:
    void Initialize() override;
    void Tick() override;
    void SpawnBox();
    int PickHitNumber(MysteryRewardType rewardType) const;

    Template _mysteryBoxTemplate = Inject();
    LevelView& _levelView = Inject();
    MysteryRewardHandler& _rewardHandler = Inject();
    IRemoteConfig& _remoteConfig = Inject();
    ICurrentLevel& _currentLevel = Inject();
    IVibrationManager& _vibrationManager = Inject();
    IAudioService& _audioService = Inject();
    SignalBus& _signalBus = Inject();

    MysteryBoxConfig _mysteryBoxConfig;
    float _spawnTimeLeft = 0;
    bool _isTimeRestored = false;
    bool _isTimerActive = false;
};

} // namespace Velkor

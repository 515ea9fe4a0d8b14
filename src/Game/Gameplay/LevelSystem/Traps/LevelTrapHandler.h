#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Game/Gameplay/LevelSystem/LevelView.h"

namespace Velkor {

class IAudioPlayer;
class ISpeedStat;
class ITrapStat;

/// Keeps a level's traps in step with its upgrades: how many are on, how fast they work, and their common rhythm.
class LevelTrapHandler : public Service {
public:
    using Settings = LevelTrapSettings;

    struct Effects {
        Template trapSpawnParticle, trapSpeedParticle;
        Asset<AudioClip> trapSpawnAudioClip, trapSpeedAudioClip;
        FIELDS(trapSpawnParticle, trapSpeedParticle, trapSpawnAudioClip, trapSpeedAudioClip)
    };

    void Initialize() override;

private:
    void OnTrapUpgrade(int level);
    void OnSpeedUpgrade(int level);
    void SetActivatedTrapAmount(int level);
    void SetTrapSpeed(int level);
    void SyncTraps();
    void PlayTrapEffect(int level);
    void PlaySpeedEffect();

    LevelView& _levelView = Inject();
    const Settings& _settings = _levelView.Settings.trapSettings;
    Effects& _effects = Inject();
    IAudioPlayer& _audioPlayer = Inject();
    ITrapStat& _trapStat = Inject();
    ISpeedStat& _speedStat = Inject();
};

} // namespace Velkor

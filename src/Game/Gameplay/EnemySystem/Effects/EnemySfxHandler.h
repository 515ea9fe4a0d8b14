#pragma once

#include "Engine/Inject/Inject.h"

namespace Velkor {

class EnemyHealthHandler;
class IAudioService;
class IVibrationManager;

/// What a level's enemies sound like when they die, in place of the blobs' squishes.
struct EnemySoundSettings {
    /// Keys of `GameAudio`, one picked at each death.
    std::vector<std::string> deathSounds;
    FIELDS(deathSounds)
};

/// One squish and one haptic tick for a frame's deaths, however many they are.
class EnemyDeathSoundHandler {
public:
    void PlayDeathSound();

private:
    static float PlayInterval();

    IVibrationManager& _vibrationManager = Inject();
    IAudioService& _audioService = Inject();
    const EnemySoundSettings* _soundSettings = Inject();
    double _lastPlayTime = 0;
};

class EnemySfxHandler final : public Service {
    void Initialize() override;
    void OnEnemyDeath() { _enemyDeathSoundHandler.PlayDeathSound(); }

    EnemyHealthHandler& _enemyHealthHandler = Inject();
    EnemyDeathSoundHandler& _enemyDeathSoundHandler = Inject();
};

} // namespace Velkor

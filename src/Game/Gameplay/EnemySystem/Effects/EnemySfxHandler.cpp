/*
 * Answers enemy deaths with a vibration and a random sound, and drops those that follow the last
 * one too closely. The service passes each death on to the sound handler, whose last play time
 * sets the limit.
 */
#include "Game/Gameplay/EnemySystem/Effects/EnemySfxHandler.h"

#include "Game/Core/Audio/IAudioService.h"
#include "Game/Core/Audio/IVibrationManager.h"
#include "Game/Gameplay/EnemySystem/EnemyHealthHandler.h"

namespace Velkor {

void EnemyDeathSoundHandler::PlayDeathSound() {
    using namespace GameAudio::Gameplay::Squish;
    static constexpr std::array Squishes{EnemyDeath_1, EnemyDeath_2, EnemyDeath_3, EnemyDeath_4, EnemyDeath_5};

    // A dropped death does not move `_lastPlayTime`, so a steady stream of deaths still sounds
    // once per interval.
    if (static_cast<float>(Time::Now() - _lastPlayTime) < PlayInterval())
        return;
    _vibrationManager.Vibrate(VibrationMode::Selection);
    if (_soundSettings && !_soundSettings->deathSounds.empty())
        _audioService.Play(Random::Pick(_soundSettings->deathSounds));
    else
        _audioService.Play(Random::Pick(Squishes));
    _lastPlayTime = Time::Now();
}

// The longer of a frame and 0.02: a frame of 0.016 gives 0.02, one of 0.033 gives 0.033.
float EnemyDeathSoundHandler::PlayInterval() {
    return std::max(Time::Delta(), 0.02f);
}

void EnemySfxHandler::Initialize() {
    _enemyHealthHandler.OnDeath.Subscribe(*this, &EnemySfxHandler::OnEnemyDeath);
}

} // namespace Velkor

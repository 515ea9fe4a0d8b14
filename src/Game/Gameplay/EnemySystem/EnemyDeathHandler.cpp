/*
 * Pays an enemy's reward in step with the damage it takes. The health handler's events drive it:
 * each hit that leaves the enemy alive pays a share and adds to the paid fraction, and death pays
 * the remainder or, if no share was paid, the whole. The death listener is told last.
 */
#include "Game/Gameplay/EnemySystem/EnemyDeathHandler.h"

#include "Game/Core/EnemySystem/DeathListeners.h"
#include "Game/Core/EnemySystem/EnemyConfig.h"
#include "Game/Gameplay/EnemySystem/EnemyHealthHandler.h"
#include "Game/Gameplay/EnemySystem/EnemyKillReward.h"
#include "Game/Gameplay/EnemySystem/EnemyView.h"

namespace Velkor {

void EnemyDeathHandler::Initialize() {
    _enemyHealthHandler.OnDamaged.Subscribe(*this, &EnemyDeathHandler::PayShare);
    _enemyHealthHandler.OnDeath.Subscribe(*this, &EnemyDeathHandler::PayKill);
}

void EnemyDeathHandler::SetPreset(const EnemyPreset& preset) {
    _preset = &preset;
    _accumulatedDamageFraction = 0;
}

void EnemyDeathHandler::PayShare(float damage) {
    // The killing blow pays no share, since `PayKill` settles what is left. Golden enemies pay
    // nothing until they die.
    if (!_enemyDamageReward || _enemyHealthHandler.Health() <= 0 || !_preset || _preset->isGolden)
        return;
    // With 10 initial health and a reward of 20, a hit of 3 pays 6, and the kill later pays the
    // other 14.
    const float share = damage / _enemyHealthHandler.InitialHealth();
    _accumulatedDamageFraction += share;
    const LargeNumber amount(share * static_cast<float>(_preset->reward));
    _enemyDamageReward->AddDamageReward(*_preset, amount, _enemyView.Object().Position());
}

void EnemyDeathHandler::PayKill() {
    const EnemyPreset& preset = *_preset;
    const Vec3 position = _enemyView.Object().Position();
    // Only an enemy that pays by shares can have paid any.
    if (const float paid = std::exchange(_accumulatedDamageFraction, 0); paid > 0) {
        // The floor of 0 keeps a rounding error in the summed shares from making the rest
        // negative.
        const LargeNumber rest(std::max(0.0f, 1 - paid) * static_cast<float>(preset.reward));
        _enemyDamageReward->AddFinalKillReward(preset, rest, position);
    } else {
        _enemyKillReward.AddKillReward(preset, position);
    }
    _enemyDeathListener.Notify(preset);
}

} // namespace Velkor

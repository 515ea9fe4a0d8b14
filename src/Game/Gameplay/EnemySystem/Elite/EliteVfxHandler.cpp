/*
 * Plays the visual effects of one elite on its view. Damage events drive the hit effect, while the
 * other effects are started from outside. Both glows share one tween that fades the emission
 * colour to black.
 */
#include "Game/Gameplay/EnemySystem/Elite/EliteVfxHandler.h"

#include "Engine/Render/Model.h"
#include "Game/Gameplay/EnemySystem/Effects/EnemyVfxHandler.h"
#include "Game/Gameplay/EnemySystem/EnemyHealthHandler.h"
#include "Game/Gameplay/EnemySystem/EnemyView.h"

namespace Velkor {

namespace {

/// An elite keeps its full size down to this health.
constexpr float ShrinkBelowHealth = 16;

} // namespace

void EliteVfxHandler::Initialize() {
    _healthHandler.OnDamaged.Subscribe(*this, &EliteVfxHandler::ShowDamageEffect);
}

void EliteVfxHandler::ShowScaleEffect() {
    EnemyEffects::GrowIn(_enemyView.Object(), 1);
}

void EliteVfxHandler::ShowDupeEffect() {
    Glow(EnemyEffects::DupeColor, EnemyEffects::DupeGlowSeconds);
}

void EliteVfxHandler::SetMaterial(const Asset<Material>& material) {
    _enemyView.characterRenderer->SetMaterial(material);
}

void EliteVfxHandler::ShowDamageEffect() {
    // Health is already lowered when this event arrives, so the killing blow shows no hit effect.
    if (_healthHandler.Health() <= 0)
        return;
    _enemyView.EmitDamageParticles();
    Glow({1, 1, 1}, EnemyEffects::FlashSeconds);
    // At 8 health the ratio passed on is 0.5; from 16 up it is 1 or more.
    EnemyEffects::Flinch(_enemyView.Object(), EnemyEffects::HurtScale(1, _healthHandler.Health() / ShrinkBelowHealth));
}

void EliteVfxHandler::Glow(Color color, float seconds) {
    const auto apply = [this](Color emission) { _enemyView.characterRenderer->SetColor(EmissionColor, emission); };
    Tween::Value(*this, color, Color{0, 0, 0}, seconds, apply, Ease::InSine);
}

} // namespace Velkor

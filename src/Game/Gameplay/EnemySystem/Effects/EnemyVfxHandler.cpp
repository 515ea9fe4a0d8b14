/*
 * Turns one enemy's health events into particles, a white flash, a change of size and a splat.
 * `SetPreset` has to come first, since the other effects read the preset and the damage tint that
 * it stores. Size is tweened on the enemy's object, while the flash is a single tween that writes
 * to the body's material values.
 */
#include "Game/Gameplay/EnemySystem/Effects/EnemyVfxHandler.h"

#include "Engine/Particles/ParticleSystem.h"
#include "Game/Core/EnemySystem/EnemyConfig.h"
#include "Game/Gameplay/EnemySystem/Effects/EnemySkinHandler.h"
#include "Game/Gameplay/EnemySystem/Effects/SplatEffect.h"
#include "Game/Gameplay/EnemySystem/EnemyHealthHandler.h"

namespace Velkor {

namespace {

constexpr std::string_view TintColor = "_TintColor";
constexpr std::string_view WhiteTintIntensity = "_WhiteTintIntensity";

} // namespace

void EnemyEffects::GrowIn(SceneObject& enemy, float scale) {
    // A scale tween still running would fight the new one over the size.
    Tween::StopAll(enemy);
    enemy.SetLocalScale(0.0f);
    Tween::Scale(enemy, scale, 1, Ease::OutBack);
}

// The lower end is a fixed 0.7, not a share of the full scale: at a full scale of 1.2, half the
// health gives 0.95.
float EnemyEffects::HurtScale(float fullScale, float healthShare) {
    return Lerp(0.7f, fullScale, healthShare);
}

void EnemyEffects::Flinch(SceneObject& enemy, float scale) {
    Tween::Scale(enemy, scale, 0.7f, Ease::OutBack).Overshoot(4);
}

void EnemyVfxHandler::Initialize() {
    _healthHandler.OnDeath.Subscribe(*this, &EnemyVfxHandler::ShowSplat);
    _healthHandler.OnDamaged.Subscribe(*this, &EnemyVfxHandler::ShowDamageEffect);
}

void EnemyVfxHandler::SetPreset(const EnemyPreset& preset) {
    // Only the address is kept, so the preset must outlive its use here.
    _preset = &preset;
    _enemyView.damageParticle->SetStartFrame(preset.damageFxSheetIndex);
    // A flash left running would go on writing the intensity that is set below.
    _tintTween.Stop();
    // The tint comes from the material the body wears now, so a new skin has to be bound before
    // this call.
    const Material& source = _skinHandler.Body().CurrentMaterial();
    _damageTint = source.GetColor(TintColor);
    _skinHandler.Body().SetColor(TintColor, _damageTint);
    SetTintIntensity(source.GetFloat(WhiteTintIntensity));
}

void EnemyVfxHandler::ShowScaleEffect(float scale) {
    EnemyEffects::GrowIn(_enemyView.Object(), scale);
}

void EnemyVfxHandler::SettleScale() {
    // Otherwise a running tween would overwrite the size at its next step.
    Tween::StopAll(_enemyView.Object());
    _enemyView.Object().SetLocalScale(_preset->preventShrinkingOnDamage ? _preset->scale : ScaleForHealth());
}

void EnemyVfxHandler::ShowDupeEffect() {
    Flash(EnemyEffects::DupeColor, EnemyEffects::DupeGlowSeconds);
    // Attached to the tween that `Flash` has just stored. A hit during the glow starts another
    // flash, which sets the damage tint itself.
    _tintTween.OnComplete(*this, [this] { RestoreTint(); });
}

void EnemyVfxHandler::RestoreTint() {
    _skinHandler.Body().SetColor(TintColor, _damageTint);
}

void EnemyVfxHandler::ShowDamageEffect() {
    // With no health left there is neither flash nor flinch; the splat answers the death.
    if (_healthHandler.Health() <= 0)
        return;
    _enemyView.EmitDamageParticles();
    Flash(_damageTint, EnemyEffects::FlashSeconds);
    if (!_preset->preventShrinkingOnDamage)
        EnemyEffects::Flinch(_enemyView.Object(), ScaleForHealth());
}

void EnemyVfxHandler::ShowSplat() {
    _splatEffectManager.CreateSplatEffect({_preset->splatColor, _preset->damageFxSheetIndex},
                                          _enemyView.Object().Position());
}

// Sets the tint at once and fades the white from 1 to 0. Only one fade is kept, so a second hit
// starts again at full white instead of competing with the first.
void EnemyVfxHandler::Flash(Color tint, float seconds) {
    Model& body = _skinHandler.Body();
    body.SetColor(TintColor, tint);
    _tintTween.Stop();
    // The fade holds the body itself, so that its steps do not go through the handlers to reach it.
    _tintTween = Tween::Value(
        *this, 1, 0.0f, seconds, [body = Ref(body)](float value) { body->SetFloat(WhiteTintIntensity, value); },
        Ease::InSine);
}

void EnemyVfxHandler::SetTintIntensity(float intensity) {
    _skinHandler.Body().SetFloat(WhiteTintIntensity, intensity);
}

// With a preset health of 10 and a scale of 1, 5 health left is a share of 0.5 and gives 0.85.
float EnemyVfxHandler::ScaleForHealth() const {
    return EnemyEffects::HurtScale(_preset->scale, InverseLerp(0, _preset->health, _healthHandler.Health()));
}

} // namespace Velkor

#pragma once

#include "Engine/Tween/Tween.h"

namespace Velkor {

class EnemyHealthHandler;
class EnemySkinHandler;
class EnemyView;
class SplatEffectManager;
struct EnemyPreset;

/// The timing of the effects that enemies and elites share.
namespace EnemyEffects {

inline constexpr float FlashSeconds = 0.4f;
inline constexpr float DupeGlowSeconds = 1.5f;
inline constexpr Color DupeColor{0, 1, 0, 1};

/// From nothing.
void GrowIn(SceneObject& enemy, float scale);
/// The scale of one that has this share of its health left.
float HurtScale(float fullScale, float healthShare);
void Flinch(SceneObject& enemy, float scale);

} // namespace EnemyEffects

/// Shows what happens to one enemy: it grows in, flashes and shrinks when hit, and leaves a splat.
class EnemyVfxHandler final : public Service {
public:
    void SetPreset(const EnemyPreset& preset);
    void ShowScaleEffect(float scale);
    /// Gives it at once the size that its health calls for.
    void SettleScale();
    void ShowDupeEffect();

private:
    void Initialize() override;
    void ShowDamageEffect();
    void ShowSplat();
    void Flash(Color tint, float seconds);
    /// Back to the tint of damage, after a glow of another colour.
    void RestoreTint();
    void SetTintIntensity(float intensity);
    float ScaleForHealth() const;

    EnemyView& _enemyView = Inject();
    EnemyHealthHandler& _healthHandler = Inject();
    SplatEffectManager& _splatEffectManager = Inject();
    EnemySkinHandler& _skinHandler = Inject();
    const EnemyPreset* _preset = nullptr;
    Color _damageTint;
    Tween _tintTween;
};

} // namespace Velkor

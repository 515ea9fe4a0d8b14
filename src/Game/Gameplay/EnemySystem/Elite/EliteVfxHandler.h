#pragma once

#include "Engine/Tween/Tween.h"

namespace Velkor {

class EnemyHealthHandler;
class EnemyView;
struct Material;

/// Shows what happens to one elite: it grows in, and glows and shrinks when hit.
class EliteVfxHandler final : public Service {
public:
    void ShowScaleEffect();
    void ShowDupeEffect();
    void SetMaterial(const Asset<Material>& material);

private:
    /// The material colour that glows.
    static constexpr const char* EmissionColor = "_Emission";

    void Initialize() override;
    void ShowDamageEffect();
    /// Dies down from that colour.
    void Glow(Color color, float seconds);

    EnemyView& _enemyView = Inject();
    EnemyHealthHandler& _healthHandler = Inject();
};

} // namespace Velkor

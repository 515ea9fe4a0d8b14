#pragma once

#include "Engine/Scene/Pool.h"

namespace Velkor {

class Model;
class ParticleSystem;
struct Material;

struct SplatEffectConfig {
    Velkor::Color Color;
    int KillParticleIndex = 0;
};

/// A burst of goo, and the stain that it leaves for a few seconds. Its life begins whenever it is activated.
class SplatEffect : public Component {
public:
    using Pool = Velkor::Pool<SplatEffect>;

    /// Those below it take the colour too.
    Ref<ParticleSystem> particleSystem;
    /// A quad, in its xy plane.
    Ref<Model> splatRenderer;
    float decalSizeMultiplier = 1;
    FIELDS(particleSystem, splatRenderer, decalSizeMultiplier)

    /// Called once, when it has faded.
    Callback<> OnClear;

    /// Lays the stain on a surface, turned at random.
    void PlaceSplat(Vec3 position, Vec3 normal);
    void SetColor(Color color, const Asset<Material>& material, int startFrame);

private:
    void HandleCreated() override;
    void HandleEnabled() override;
    void Clear();
    void SetAlpha(float alpha);

    std::vector<ParticleSystem*> _bursts;
    Scope _life{*this};
};

class SplatEffectManager : public Service {
public:
    /// On the ground under that position, or right there if there is none.
    SplatEffect& CreateSplatEffect(const SplatEffectConfig& config, Vec3 position);

private:
    SplatEffect::Pool& _splatPool = Inject();
    /// A model keeps its colour to itself, so these serve for all colours.
    std::array<Asset<Material>, 2> _materials{Asset<Material>("Materials/SplashQuad_1"),
                                              Asset<Material>("Materials/SplashQuad_2")};
    LayerMask _groundMask = LayerMask::Of("Ground");
};

} // namespace Velkor

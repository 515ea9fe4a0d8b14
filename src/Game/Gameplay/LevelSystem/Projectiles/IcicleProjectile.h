#pragma once

#include "Game/Gameplay/LevelSystem/Projectiles/ProjectilePool.h"

namespace Velkor {

class Model;
class PlayerStats;
class RigidBody;

/// Falls, with its shadow shrinking and darkening on the ground below, and shatters on the ground, hurting every
/// enemy around it.
class IcicleProjectile : public Component {
public:
    /// Taken at rest, whatever its last fall left.
    class Pool : public ProjectileMemoryPool<IcicleProjectile> {
    protected:
        void OnSpawned(IcicleProjectile& item) override;
    };

    static constexpr float ShadowBaseSize = 2, ShadowMaxGrowth = 8;
    /// How dark its shadow is.
    static constexpr std::string_view OpacityId = "_Opacity";

    Ref<RigidBody> rb;
    /// Its shapes, of which each icicle shows one.
    std::vector<Ref<SceneObject>> icicleMeshes;
    Template explosionTemplate;
    Ref<SceneObject> explosionPoint;
    Ref<Model> shadowRenderer;
    LayerMask groundMask = LayerMask::Of("Ground");
    float shadowYOffset = 0.02f, shadowRayDistance = 50;
    FIELDS(rb, icicleMeshes, explosionTemplate, explosionPoint, shadowRenderer, groundMask, shadowYOffset,
           shadowRayDistance)

    /// Runs once, when it has shattered.
    Callback<> OnReturn;

private:
    void HandleCreated() override;
    void HandleEnabled() override;
    void HandleDisabled() override;
    void LateTick() override;
    void HandleTriggerEnter(Collider& other) override;
    void Shatter();

    Injected<PlayerStats> _playerStats{this};
    std::vector<Collider*> _caught;
    Tween _shadowTween;
    Quat _heading;
    float _shadowWorldY = 0, _shadowWorldSize = 0;
    bool _shadowResolved = false, _hasShadowGround = false, _shattered = false;
};

} // namespace Velkor

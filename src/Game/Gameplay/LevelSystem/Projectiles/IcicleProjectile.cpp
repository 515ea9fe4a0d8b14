#include "Game/Gameplay/LevelSystem/Projectiles/IcicleProjectile.h"

#include "Engine/Physics/Physics.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Render/Model.h"
#include "Game/Gameplay/EntitySystem/Entities.h"
#include "Game/Gameplay/StatSystem/PlayerStats.h"

namespace Velkor {

namespace {

constexpr float BlastRadius = 1;

} // namespace

class IcicleProjectileInstaller : public ProjectilePoolInstaller<IcicleProjectile> {};

REGISTER_COMPONENT(IcicleProjectile)
REGISTER_COMPONENT(IcicleProjectileInstaller)

void IcicleProjectile::Pool::OnSpawned(IcicleProjectile& item) {
    item.rb->SetVelocity({});
    ProjectileMemoryPool<IcicleProjectile>::OnSpawned(item);
}

void IcicleProjectile::HandleCreated() {
    const size_t shown = Random::Range(0, static_cast<int>(icicleMeshes.size()));
    for (size_t i = 0; i < icicleMeshes.size(); ++i)
        icicleMeshes[i]->SetActive(i == shown);
    _heading = Euler({0, static_cast<float>(Random::Range(0, 359)), 0});
    Object().SetRotation(_heading);
    Object().SetLocalScale(Vec3(Random::Range(0.75f, 1.0f)));
}

void IcicleProjectile::HandleEnabled() {
    // Its pool places it unturned each time that it is taken, and it keeps the heading that it was made with.
    Object().SetRotation(_heading);
    _shadowResolved = _hasShadowGround = _shattered = false;
    _shadowWorldSize = 16;
    shadowRenderer->SetEnabled(false);
    // From 16 units and clear to 2 units and dark, as the icicle nears the ground.
    _shadowTween = Tween::Value(
        *this, 0.0f, 0.6f, 0.6f,
        [this](float value) {
            _shadowWorldSize = ShadowBaseSize * std::min(0.6f / std::max(value, 0.0001f), ShadowMaxGrowth);
            shadowRenderer->SetFloat(OpacityId, value);
        },
        Ease::InSine);
}

void IcicleProjectile::HandleDisabled() {
    _shadowTween.Stop();
}

void IcicleProjectile::LateTick() {
    const Vec3 position = Object().Position();
    if (!std::exchange(_shadowResolved, true)) {
        const auto ground = Physics::Raycast({position, -Axis::Up}, shadowRayDistance, groundMask);
        _hasShadowGround = ground.has_value();
        shadowRenderer->SetEnabled(_hasShadowGround);
        if (ground)
            _shadowWorldY = ground->point.y + shadowYOffset;
    }
    if (!_hasShadowGround)
        return;
    SceneObject& shadow = shadowRenderer->Object();
    // The disc lies in the shadow's own x and y, turned down onto the ground, so that the size keeps it round there.
    shadow.SetPositionAndRotation({position.x, _shadowWorldY, position.z}, AngleAxis(90, Axis::Right));
    const float scale = Object().WorldScale().x;
    const float size = scale > 0.0001f ? _shadowWorldSize / scale : 0;
    shadow.SetLocalScale({size, size, 1});
}

void IcicleProjectile::HandleTriggerEnter(Collider& other) {
    // The ground may be two volumes deep where it is met in one step: the icicle bursts once for each fall.
    if (other.Tag() == "Ground" && !std::exchange(_shattered, true))
        Shatter();
}

void IcicleProjectile::Shatter() {
    if (explosionTemplate)
        Instantiate(explosionTemplate, {.position = explosionPoint->Position(), .active = true});
    const auto damage = static_cast<float>(_playerStats->Damage().Value());
    for (Collider* caught :
         Physics::OverlapSphereAll(Object().Position(), BlastRadius, LayerMask::Of("Enemy"), _caught))
        if (auto* enemy = caught->GetComponent<IEnemyEntity>())
            enemy->TakeDamage(damage);
    OnReturn.CallOnce();
}

} // namespace Velkor

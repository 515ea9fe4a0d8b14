#include "Game/Gameplay/LevelSystem/Projectiles/LightningProjectile.h"

#include "Engine/Core/Waits.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/LineRenderer.h"

namespace Velkor {

namespace {

constexpr float LifeSeconds = 1;
constexpr float StrikeSeconds = 0.1f;
/// Red, and clear: what the bolt flashes from and fades to.
constexpr Color Unlit{1, 0, 0, 0};

} // namespace

class LightningProjectileInstaller : public ProjectilePoolInstaller<LightningProjectile> {};

REGISTER_COMPONENT(LightningProjectile)
REGISTER_COMPONENT(LightningProjectileInstaller)

void LightningProjectile::HandleEnabled() {
    _return = ReturnLater();
    settings.sphereCollider->SetEnabled(true);
}

Task LightningProjectile::ReturnLater() {
    co_await Delay(LifeSeconds);
    OnReturn.CallOnce();
}

void LightningProjectile::Show(Vec3 start, Vec3 end) {
    const auto apply = [this](Color color) { SetLineColor(color); };
    SetLineColor(Unlit);
    Tween::Value(*this, Unlit, settings.color, 0.1f, apply);
    Tween::Value(*this, settings.color, Unlit, 0.25f, apply).Delay(0.25f);

    settings.lineRenderer->SetPosition(0, start);
    settings.lineRenderer->SetPosition(1, end);
    settings.sphereCollider->Object().SetPosition(end);
    StrikeBriefly();
    settings.explodeFx->SetPosition(end);
    settings.explodeFx->SetActive(true);
}

/// Belongs to the bolt, so that it never reaches a collider that has gone with it.
Task LightningProjectile::StrikeBriefly() {
    co_await RealDelay(StrikeSeconds);
    settings.sphereCollider->SetEnabled(false);
}

void LightningProjectile::SetLineColor(Color color) {
    settings.lineRenderer->SetColors(color, color);
}

} // namespace Velkor

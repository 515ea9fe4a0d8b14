/*
 * Runs one drop of a pooled egg. Enabling it clears the last drop's state and pushes it down; the
 * first touch of ground, or a direct call to Explode, swaps the egg for its burst, hurts the
 * enemies in range and starts the splash. OnReturn runs at the end of the splash, not at the
 * impact.
 */
#include "Game/Gameplay/LevelSystem/Projectiles/EggProjectile.h"

#include "Engine/Physics/Physics.h"
#include "Engine/Render/Model.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Game/Core/Audio/IAudioPlayer.h"
#include "Game/Gameplay/EntitySystem/Entities.h"
#include "Game/Gameplay/StatSystem/PlayerStats.h"

namespace Velkor {

namespace {

constexpr float BlastRadius = 0.9f;

} // namespace

class EggProjectileInstaller : public ProjectilePoolInstaller<EggProjectile> {};

REGISTER_COMPONENT(EggProjectile)
REGISTER_COMPONENT(EggProjectileInstaller)

void EggProjectile::HandleEnabled() {
    _exploded = false;
    explosionObj->SetActive(false);
    eggRenderer->SetEnabled(true);
    rb->SetEnabled(true);
    // Applied a quarter unit forward of the object's position, the downward push also turns the
    // egg.
    rb->AddImpulseAt(-3.0f * Axis::Up, Object().Position() + 0.25f * Axis::Forward);
}

void EggProjectile::HandleTriggerEnter(Collider& other) {
    if (other.Tag() != "Ground" || _exploded)
        return;
    // A step may end above or below the surface, and the splash must lie on it.
    if (const auto surface = Physics::Raycast({Object().Position() + Axis::Up, -Axis::Up}, 2, other))
        Object().SetPosition(surface->point);
    // Comes after the move, because the damage sphere is centred on the object's position.
    Explode();
}

void EggProjectile::Explode() {
    if (std::exchange(_exploded, true))
        return;
    _audioPlayer->PlayTrapAudio(hitAudioClip);
    rb->SetEnabled(false);
    eggRenderer->SetEnabled(false);
    // Clears the turn that the tumble left, once the body is off and before the burst shows.
    Object().SetRotation({});
    explosionObj->SetActive(true);
    HurtEnemies();
    ShowSplash();
}

void EggProjectile::HurtEnemies() {
    const auto damage = static_cast<float>(_playerStats->Damage().Value());
    for (Collider* caught :
         Physics::OverlapSphereAll(Object().Position(), BlastRadius, LayerMask::Of("Enemy"), _caught))
        if (auto* enemy = caught->GetComponent<IEnemyEntity>())
            enemy->TakeDamage(damage);
}

Task EggProjectile::ShowSplash() {
    SpriteRenderer& splash = *eggSplashSpriteRenderer;
    splash.SetSprite(Random::Pick(eggSplashSprites));
    splash.SetColor({});
    const float size = Random::Range(0.2f, 0.3f);
    Tween::Scale(splash.Object(), Vec3(size, size, 0.4f), 0.2f, Ease::OutFlash).From(Vec3(0, 0, 0.4f));

    const auto fade = [&splash](float alpha) { splash.SetColor(Color().WithAlpha(alpha)); };
    // The growth above is not awaited, so both count from the same moment: full size at 0.2 s,
    // fading from 1.5 s, clear at 2 s.
    co_await Tween::Value(*this, 1.0f, 0.0f, 0.5f, fade, Ease::InCirc).Delay(1.5f);
    OnReturn.CallOnce();
}

} // namespace Velkor

/*
 * Puts a burst and a stain where something died, then hands them back to the pool. The manager
 * spawns a splat, looks for ground below, and sets its place, colour and way back to the pool.
 * Being enabled starts the splat's own clock: the stain spreads, stays, fades, and then calls
 * `OnClear`.
 */
#include "Game/Gameplay/EnemySystem/Effects/SplatEffect.h"

#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/Model.h"

namespace Velkor {

namespace {

// The ray starts 1.5 above the position and is 6 long, so it finds ground down to 4.5 below it.
constexpr float RaycastStartHeight = 1.5f;
constexpr float RaycastDistance = 6;
// Lifts the stain off the surface, as two coplanar faces would flicker.
constexpr float SurfaceOffset = 0.02f;

} // namespace

void SplatEffect::PlaceSplat(Vec3 position, Vec3 normal) {
    // The reference must not be parallel to the normal, or the rotation is undefined. Flat ground
    // uses `Forward`; a surface that faces along it uses `Up`.
    const Vec3 reference = std::abs(glm::dot(normal, Axis::Forward)) > 0.99f ? Axis::Up : Axis::Forward;
    // Applied before the look rotation, so it turns the quad about its own normal.
    const Quat spin = AngleAxis(Random::Range(0.0f, 360.0f), Axis::Forward);
    splatRenderer->Object().SetPositionAndRotation(position, LookRotation(normal, reference) * spin);
}

void SplatEffect::SetColor(Color color, const Asset<Material>& material, int startFrame) {
    for (ParticleSystem* burst : _bursts) {
        burst->SetStartFrame(startFrame);
        burst->SetStartColor(color);
    }
    splatRenderer->SetMaterial(material);
    splatRenderer->SetColor(color);
}

void SplatEffect::HandleCreated() {
    _bursts = particleSystem->Object().GetComponentsInChildren<ParticleSystem>();
}

void SplatEffect::HandleEnabled() {
    // A pooled splat is enabled again and again; this ends what its former life had scheduled, and
    // the alpha that the last fade took to 0 is restored next.
    _life.Reset();
    SetAlpha(1);
    SceneObject& decal = splatRenderer->Object();
    decal.SetLocalScale(0.0f);
    // The stain spreads when the drops come down.
    const float size = Random::Range(0.8f, 1.1f) * decalSizeMultiplier;
    Tween::Value(
        splatRenderer, 0, size, 0.2f, [&decal](float spread) { decal.SetLocalScale({spread, spread, 1}); },
        Ease::OutFlash)
        .Delay(0.3f);
    After(_life, 3, [this] { Clear(); });
}

// The fade waits 0.2 and lasts 0.5, so `OnClear` comes about 3.7 seconds after the splat was
// enabled.
void SplatEffect::Clear() {
    Tween::Value(
        _life, 1, 0.0f, 0.5f, [this](float alpha) { SetAlpha(alpha); }, Ease::InCirc)
        .Delay(0.2f)
        .OnComplete(*this, [this] { OnClear.CallOnce(); });
}

void SplatEffect::SetAlpha(float alpha) {
    splatRenderer->SetFloat("_Alpha", alpha);
}

SplatEffect& SplatEffectManager::CreateSplatEffect(const SplatEffectConfig& config, Vec3 position) {
    SplatEffect& splat = _splatPool.Spawn(position);
    const Ray down{position + Axis::Up * RaycastStartHeight, -Axis::Up};
    if (const auto hit = Physics::Raycast(down, RaycastDistance, _groundMask, Triggers::Ignore))
        splat.PlaceSplat(hit->point + hit->normal * SurfaceOffset, hit->normal);
    else
        splat.PlaceSplat(position, Axis::Up);
    splat.SetColor(config.Color, Random::Pick(_materials), config.KillParticleIndex);
    // Set at each spawn, since `CallOnce` uses it up. After the despawn the pool may hand out the
    // same splat again, so the returned reference should not be kept beyond that.
    splat.OnClear = {*this, [this, &splat] { _splatPool.Despawn(splat); }};
    return splat;
}

REGISTER_COMPONENT(SplatEffect)

} // namespace Velkor

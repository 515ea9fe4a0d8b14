#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/LineRenderer.h"
#include "Game/Gameplay/LevelSystem/Projectiles/IcicleProjectile.h"
#include "Game/Gameplay/LevelSystem/Traps/CrystalTrap.h"
#include "Game/Gameplay/LevelSystem/Traps/IceThrowerTrap.h"
#include "Game/Toolkit/Extensions/CapsuleColliderExtensions.h"

namespace Velkor {

// The ice kinds.

class IceSpinnerTrap : public AnimatedTrapView {};

/// Drops an icicle at its clip's event "DropIcicle". Icicles fall near the world's x = 0, wherever the trap stands,
/// from the height of its drop point.
class IcicleTrap : public AnimatedTrapView {
public:
    /// Without one, icicles start at the trap's own height.
    OptionalRef<SceneObject> dropPoint;
    /// For when one shatters.
    Asset<AudioClip> audioClip;
    FIELDS_WITH_BASE(AnimatedTrapView, dropPoint, audioClip)

    void DropIcicle() {
        const Vec3 from = (dropPoint ? *dropPoint : Object()).Position();
        IcicleProjectile& icicle = _iciclePool->Spawn(
            {Random::Range(-0.2f, 0.25f), from.y, Object().Position().z + Random::Range(-0.1f, 0.1f)});
        Tween::Scale(icicle.Object(), 1.0f, 0.33f, Ease::OutBack).From(0.0f);
        icicle.OnReturn = {*this, [this, &icicle] {
                               _iciclePool->Despawn(icicle);
                               PlayAudio(audioClip);
                           }};
    }

private:
    void HandleCreated() override { components.animator->On("DropIcicle").Subscribe(*this, &IcicleTrap::DropIcicle); }

    Injected<IcicleProjectile::Pool> _iciclePool{this};
};

REGISTER_COMPONENT(IceSpinnerTrap)
REGISTER_COMPONENT(IceThrowerTrap)
REGISTER_COMPONENT(IcicleTrap)
REGISTER_COMPONENT(CrystalTrap)
REGISTER_COMPONENT(CrystalBeamLine)

void IceThrowerTrap::Fire() {
    ToggleFlame(true);
    // A burst that comes before the last has died away keeps it going.
    _inactivationTween = SwitchOffLater();
}

void IceThrowerTrap::ToggleFlame(bool value) {
    _isActive = value;
    if (value) {
        PlayAudio(audioClip);
        burstParticle->Play();
    } else {
        burstParticle->Stop();
    }
    hitCollider->SetEnabled(value);
}

Task IceThrowerTrap::SwitchOffLater() {
    // On the real clock, so that a paused game does not leave the frost blowing.
    co_await RealDelay(1);
    ToggleFlame(false);
}

void IceThrowerTrap::HandleCreated() {
    components.animator->On("Fire").Subscribe(*this, &IceThrowerTrap::Fire);
}

void IceThrowerTrap::HandleDisabled() {
    // A trap switched off strikes nothing, and must not come back on still blowing.
    _inactivationTween.Cancel();
    if (_isActive)
        ToggleFlame(false);
}

void CrystalBeamLine::SetPositions(std::span<const Vec3> positions) {
    for (size_t i = 0; i < positions.size(); ++i)
        lineRenderer->SetPosition(i, positions[i]);
}

void CrystalBeamLine::ToggleVisibility(bool value, bool immediate) {
    _fade.Stop();
    if (immediate)
        Show(value ? 1.0f : 0.0f);
    else
        // A handler of one pointer is kept without memory of its own, and the beam flashes all the time. Each beam
        // flashes up from nothing, also where the last has not yet gone out.
        _fade = Tween::Value(
            *this, value ? 0.0f : _shown, value ? 1.0f : 0.0f, 0.33f, [this](float shown) { Show(shown); },
            Ease::InOutSine);
}

void CrystalBeamLine::Show(float shown) {
    const Color clear{0, 0, 0, 0};
    // The first two keys colour the line's start and end.
    const Color start = activeColor.empty() ? clear : activeColor[0];
    const Color end = activeColor.size() < 2 ? start : activeColor[1];
    _shown = shown;
    lineRenderer->SetColors(Lerp(clear, start, shown), Lerp(clear, end, shown));
}

void CrystalTrap::SetSpeed(int level) {
    AnimatedTrapView::SetSpeed(level);
    _beamActiveDuration = 0.75f + 0.1f * static_cast<float>(level);
}

void CrystalTrap::SyncWithPrevious(const TrapView& trap) {
    AnimatedTrapView::SyncWithPrevious(trap);
    UpdateBeam();
}

bool CrystalTrap::IsConnected() const {
    return connectedCrystal && connectedCrystal->Object().IsActive() && connectedCrystal->IsEnabled();
}

void CrystalTrap::UpdateBeam() {
    if (!IsConnected())
        return;
    const Vec3 own = Object().Position(), partner = connectedCrystal->Object().Position();
    const std::array points{partner + Axis::Up * 0.5f, own + Axis::Up * 0.5f};
    for (const Ref<CrystalBeamLine>& line : beamLines) {
        line->SetPositions(points);
        line->ToggleVisibility(false, true);
    }
    CapsuleColliderExtensions::FitBetween(*hitCollider, own, partner, 0.5f);
    hitCollider->SetEnabled(false);
}

void CrystalTrap::ShowBeam() {
    if (!IsConnected())
        return;
    hitCollider->SetEnabled(true);
    for (const Ref<CrystalBeamLine>& line : beamLines)
        line->ToggleVisibility(true, false);
    magicParticle->Play();
    After(_hidings, _beamActiveDuration, [this] { HideBeam(); });
    PlayAudio(audioClip);
}

void CrystalTrap::HideBeam() {
    // Also when the partner went off meanwhile: a beam left on would strike for ever.
    hitCollider->SetEnabled(false);
    for (const Ref<CrystalBeamLine>& line : beamLines)
        line->ToggleVisibility(false, false);
    magicParticle->Stop();
}

void CrystalTrap::HandleCreated() {
    components.animator->On("ShowBeam").Subscribe(*this, &CrystalTrap::ShowBeam);
    hitCollider->SetEnabled(false);
    for (const Ref<CrystalBeamLine>& line : beamLines)
        line->ToggleVisibility(false, true);
}

void CrystalTrap::HandleDisabled() {
    // Switched off in the middle of a beam, it ends the beam now rather than later.
    _hidings.Reset();
    if (hitCollider->IsEnabled())
        HideBeam();
}

} // namespace Velkor

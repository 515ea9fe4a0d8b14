#pragma once

#include "Engine/Tween/Tween.h"
#include "Game/Gameplay/LevelSystem/Traps/AnimatedTrapView.h"

namespace Velkor {

class CapsuleCollider;
class LineRenderer;
class ParticleSystem;

/// One strand of the beam between two crystals.
class CrystalBeamLine : public Component {
public:
    Ref<LineRenderer> lineRenderer;
    /// Its start and end colours while shown, the first two.
    std::vector<Color> activeColor;
    FIELDS(lineRenderer, activeColor)

    void SetPositions(std::span<const Vec3> positions);
    /// Fades in or out, or at once.
    void ToggleVisibility(bool value, bool immediate);
    bool IsShown() const { return _shown > 0; }

private:
    void Show(float shown);

    Tween _fade;
    float _shown = 0;
};

/// Casts a beam to its partner at its clip's event "ShowBeam", which strikes all along it for a while. Without a
/// partner that is switched on it does nothing, and the beam's place is measured only at a sync: so the first crystal
/// of a chain, which is never synced, is the partner of the next and has none itself.
class CrystalTrap : public AnimatedTrapView {
public:
    Asset<AudioClip> audioClip;
    OptionalRef<CrystalTrap> connectedCrystal;
    std::vector<Ref<CrystalBeamLine>> beamLines;
    /// On an object of its own, which is moved to lie along the beam.
    Ref<CapsuleCollider> hitCollider;
    Ref<ParticleSystem> magicParticle;
    FIELDS_WITH_BASE(AnimatedTrapView, audioClip, connectedCrystal, beamLines, hitCollider, magicParticle)

    void SetSpeed(int level) override;
    void SyncWithPrevious(const TrapView& trap) override;

    bool IsConnected() const;
    void UpdateBeam();
    void ShowBeam();
    void HideBeam();

    float BeamActiveDuration() const { return _beamActiveDuration; }

private:
    void HandleCreated() override;
    void HandleDisabled() override;

    /// Each beam's own hide, so that a beam that comes while one is on does not put off the end of the first.
    Scope _hidings{*this};
    float _beamActiveDuration = 0;
};

} // namespace Velkor

/*
 * Declares two pipe views that add scene references of their own to what TubeView bulges. One
 * carries a gem and a speed change effect and does its own work in LateTick, the other particle
 * effects and a collider behind ToggleColdBlow.
 */
#pragma once

#include "Game/Gameplay/TubeSystem/TubeView.h"

namespace Velkor {

class ParticleSystem;

/// Its gem is tossed up by every bulge.
class ChaoticTubeView final : public TubeView {
public:
    Ref<SceneObject> speedChangeEffect;
    Ref<SceneObject> gemTransform;
    Vec3 gemBasePos;
    FIELDS_WITH_BASE(TubeView, speedChangeEffect, gemTransform, gemBasePos)

    void ShowSpeedChangeEffect();

private:
    void LateTick() override;
};

class GlacierTubeView final : public TubeView {
public:
    std::vector<Ref<ParticleSystem>> coldBlowEffects;
    Ref<Collider> slowDownCollider;
    FIELDS_WITH_BASE(TubeView, coldBlowEffects, slowDownCollider)

    void ToggleColdBlow(bool isOn);

private:
    void HandleCreated() override;

    Vec3 _colliderPos;
};

} // namespace Velkor

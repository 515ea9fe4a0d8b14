/*
 * Drives the effects of two tubes: one moves a gem along with the tube's blend shape, the other
 * blows cold air that slows what is inside its collider.
 */
#include "Game/Gameplay/TubeSystem/SpecialTubeViews.h"

#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/Model.h"
#include "Game/Core/Extensions/SceneObjectExtensions.h"

namespace Velkor {

namespace {

constexpr float GemTopHeight = 1.68f;
const Vec3 OutOfTheWay{0, 1000, 0};

} // namespace

void ChaoticTubeView::ShowSpeedChangeEffect() {
    SceneObjectExtensions::Reactivate(speedChangeEffect);
}

void ChaoticTubeView::LateTick() {
    // The weight runs to 100 and is scaled to 1: from a base height of 1, a weight of 50 puts the
    // gem at 1.34.
    const float height = Lerp(gemBasePos.y, GemTopHeight, CurrentBlendShapeWeight() / 100);
    gemTransform->SetLocalPosition({gemBasePos.x, height, gemBasePos.z});
}

void GlacierTubeView::HandleCreated() {
    // Remembered before the first toggle moves the collider away, or its place would be lost.
    _colliderPos = slowDownCollider->Object().LocalPosition();
    ToggleColdBlow(false);
}

void GlacierTubeView::ToggleColdBlow(bool isOn) {
    // Moved and not switched off, because only then do those inside leave it and get their speed back.
    slowDownCollider->Object().SetLocalPosition(isOn ? _colliderPos : OutOfTheWay);
    for (const Ref<ParticleSystem>& effect : coldBlowEffects)
        effect->SetEmissionEnabled(isOn);
}

REGISTER_COMPONENT(ChaoticTubeView)
REGISTER_COMPONENT(GlacierTubeView)

} // namespace Velkor

/*
 * Runs a box from its fall to its breaking. `Initialize` sets the hits and starts the drop, `Tick`
 * looks for taps on this box, and `Hit` counts them down, with a jolt for each. The last one goes
 * through `Break`, which frees the burst of particles and destroys the object.
 */
#include "Game/Gameplay/MysteryBox/MysteryBoxView.h"

#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Model.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/UI/Input.h"
#include "Engine/UI/Label.h"

namespace Velkor {

REGISTER_COMPONENT(MysteryBoxView)

constexpr float TapReach = 100;

void MysteryBoxView::Initialize(int hitsRequired) {
    _isBroken = false;
    _hitsLeft = std::max(hitsRequired, 1);
    // Kept so that jolts turn from this pose and not from where the last one ended, or the angles
    // would add up over many taps.
    _restRotation = boxTransform->LocalRotation();
    hitsLabel->SetText(std::to_string(_hitsLeft));

    const auto darken = [this](float alpha) { boxShadow->color.a = alpha; };
    Tween::Value(*this, 0.0f, shadowAlpha, dropSeconds, darken, Ease::InCubic);
    Tween::LocalPositionY(boxTransform, 0, dropSeconds, Ease::InCubic).From(dropHeight);
    const auto stretch = [this](float z) { boxTransform->SetLocalScale({Vec2(boxTransform->LocalScale()), z}); };
    // Waits out the fall, then brings z from 0.5, twice its resting size, back to 0.25. The other
    // two axes keep their scale.
    Tween::Value(*this, 0.5f, 0.25f, settleSeconds, stretch, Ease::OutBack).Delay(dropSeconds);
}

void MysteryBoxView::Tick() {
    const Input& input = Input::Current();
    if (_isBroken || !input.WentDown())
        return;
    const auto hit =
        Physics::Raycast(Camera::Main()->ScreenToRay(input.Position()), TapReach, LayerMask::Of("MysteryBox"));
    // The ray can meet another box on the same layer, and each box casts its own, so only the one
    // that was struck may count the tap.
    if (hit && &hit->collider->Object() == &Object())
        Hit();
}

// With 2 hits left, the first tap shows "1". The second reaches 0 and calls `Break`, after which
// the label, the jolt and `OnHit` still run, so `Destroy` must leave the object usable until this
// call ends.
void MysteryBoxView::Hit() {
    --_hitsLeft;
    hitParticle->Play();
    if (_hitsLeft <= 0)
        Break();
    hitsLabel->SetText(std::to_string(_hitsLeft));
    Jolt();
    OnHit.Raise();
}

void MysteryBoxView::Jolt() {
    // A quick second tap would otherwise leave two sequences moving the same height.
    _bump.Stop();
    _bump = Sequence(*this)
                .Then(Tween::LocalPositionY(boxTransform, joltHeight, joltSeconds, Ease::OutCirc))
                .Then(Tween::LocalPositionY(boxTransform, 0, joltSeconds, Ease::InCirc));
    // On the left, the yaw turns the box about its parent's y axis; its own y axis is not the
    // upright one. With `joltDegrees` at 20 the angle lies between -20 and 20.
    const Quat yaw = Euler({0, Random::Range(-joltDegrees, joltDegrees), 0});
    Tween::LocalRotation(boxTransform, yaw * _restRotation, turnSeconds, Ease::OutExpo);

    const auto flash = [this](float intensity) {
        boxRenderer->SetFloat("_WhiteTintIntensity", intensity);
        lidRenderer->SetFloat("_WhiteTintIntensity", intensity);
    };
    Tween::Value(*this, 1.0f, 0.0f, flashSeconds, flash, Ease::OutExpo);
}

void MysteryBoxView::Break() {
    _isBroken = true;
    // As a child, the particle would be destroyed along with the box, so it is detached first.
    unboxParticle->Object().SetParent(nullptr);
    unboxParticle->Object().SetActive(true);
    OnBreak.Raise();
    Object().Destroy();
}

} // namespace Velkor

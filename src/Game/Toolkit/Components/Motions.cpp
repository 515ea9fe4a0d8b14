/*
 * Moves objects without a caller: tweens start from lifecycle hooks and run on by themselves,
 * while rotations advance on each tick by a step scaled with the elapsed time.
 */
#include "Game/Toolkit/Components/Motions.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/UI/Label.h"

namespace Velkor {

REGISTER_COMPONENT(AnimationTween)
REGISTER_COMPONENT(BounceAnimationTween)
REGISTER_COMPONENT(ScaleTween)
REGISTER_COMPONENT(TextBounceEffect)
REGISTER_COMPONENT(AutoRotate)
REGISTER_COMPONENT(AutoRotateRigidbody)
REGISTER_COMPONENT(AnimatorDelay)
REGISTER_COMPONENT(AutoDestroy)

void AnimationTween::Pulse(float delay) {
    constexpr float PauseSeconds = 4;
    // Four cycles of 0.3 seconds go out and back twice, which makes two pulses in 1.2 seconds. The
    // next round then starts after a pause of 4.
    Tween::Scale(*this, targetSize, 0.3f, ease).Delay(delay).Cycles(4, CycleMode::Yoyo).OnComplete(*this, [this] {
        Pulse(PauseSeconds);
    });
}

void BounceAnimationTween::HandleStarted() {
    Tween::Scale(*this, targetSize, duration, ease).Cycles(Tween::Endless, CycleMode::Yoyo);
}

void TextBounceEffect::HandleEnabled() {
    Bounce();
    // Tied to the scope that HandleDisabled resets, so the waves stop on disabling and start
    // afresh on enabling.
    Every(_whileEnabled, interval, [this] { Bounce(); });
}

void TextBounceEffect::Bounce() {
    constexpr float LetterDelay = 0.05f;
    // From rest rather than from where a letter is, or a wave that overtakes another would leave it hanging.
    for (int index = 0; index < text->CharacterCount(); ++index) {
        if (!text->IsCharacterVisible(index))
            continue;
        const auto lift = [this, index](float height) { text->SetCharacterOffset(index, {0, height}); };
        // The letter at index 4 waits 0.2 seconds, rises for 0.25 and falls for 0.5. Skipped
        // characters still count in the index, so they leave a gap in the wave.
        Sequence(text)
            .Wait(static_cast<float>(index) * LetterDelay)
            .Then(Tween::Value(text, 0.0f, verticalOffset, 0.25f, lift, startEase))
            .Then(Tween::Value(text, verticalOffset, 0.0f, 0.5f, lift, endEase));
    }
}

void AutoRotate::Tick() {
    constexpr float DegreesPerSecond = 50;
    // A speed of 2 turns 100 degrees a second at any frame rate.
    Object().Rotate(axis * speed * Time::Delta() * DegreesPerSecond);
}

void AutoRotateRigidbody::FixedTick() {
    rb->MoveRotation(rb->Rotation() * Euler(rotationAxis * rotationSpeed * Time::Delta()));
}

void AnimatorDelay::HandleStarted() {
    animator->Seek(delay);
}

void AutoDestroy::HandleStarted() {
    After(*this, destroyTime, [this] { Object().Destroy(); });
}

} // namespace Velkor

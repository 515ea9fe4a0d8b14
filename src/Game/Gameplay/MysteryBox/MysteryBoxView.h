#pragma once

#include "Engine/Engine.h"

namespace Velkor {

class Label;
class Model;
class ParticleSystem;
class SpriteRenderer;

/// A box on the field, which takes its taps itself. Its collider is on its own object, on the layer "MysteryBox".
class MysteryBoxView : public Component {
public:
    Ref<ParticleSystem> hitParticle;
    /// Inactive until the box breaks.
    Ref<ParticleSystem> unboxParticle;
    Ref<Label> hitsLabel;
    /// At a quarter of its size, with its z axis upward: that is the one along which it stretches as it falls.
    Ref<SceneObject> boxTransform;
    Ref<SpriteRenderer> boxShadow;
    Ref<Model> boxRenderer, lidRenderer;
    /// It drops from `dropHeight` as its shadow darkens, then settles from its stretch.
    float dropHeight = 0, dropSeconds = 0, shadowAlpha = 0, settleSeconds = 0;
    /// Each tap hops it up and down, turns it by up to `joltDegrees` and flashes it white.
    float joltHeight = 0, joltSeconds = 0, joltDegrees = 0, turnSeconds = 0, flashSeconds = 0;
    FIELDS(hitParticle, unboxParticle, hitsLabel, boxTransform, boxShadow, boxRenderer, lidRenderer, dropHeight,
           dropSeconds, shadowAlpha, settleSeconds, joltHeight, joltSeconds, joltDegrees, turnSeconds, flashSeconds)

    /// Also for the breaking tap, after `OnBreak`.
    Event<> OnHit;
    Event<> OnBreak;

    /// Drops it from the sky.
    void Initialize(int hitsRequired);

private:
    void Tick() override;
    void Hit();
    void Jolt();
    void Break();

    Quat _restRotation{};
    Tween _bump;
    int _hitsLeft = 0;
    bool _isBroken = false;
};

} // namespace Velkor

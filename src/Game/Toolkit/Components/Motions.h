#pragma once

#include "Engine/Engine.h"

namespace Velkor {

// Small components that content drops on an object to make it move by itself.

class Animator;
class Label;
class RigidBody;

/// Two quick pulses every few seconds, to draw the eye.
class AnimationTween : public Component {
public:
    float targetSize = 1.1f;
    Ease ease = Ease::InOutQuart;
    FIELDS(targetSize, ease)

private:
    void HandleStarted() override { Pulse(0); }
    void Pulse(float delay);
};

/// Swells and shrinks without end.
class BounceAnimationTween : public Component {
public:
    float targetSize = 1.2f;
    float duration = 0.5f;
    Ease ease = Ease::InOutSine;
    FIELDS(targetSize, duration, ease)

private:
    void HandleStarted() override;
};

class ScaleTween : public Component {
public:
    TweenSettings<Vec3> tweenSettings;
    FIELDS(tweenSettings)

private:
    void HandleCreated() override { Tween::Scale(*this, tweenSettings); }
};

/// A wave that runs through a label's letters, again after each `interval`.
class TextBounceEffect : public Component {
public:
    Ref<Label> text;
    Ease startEase = Ease::OutSine;
    Ease endEase = Ease::OutBounce;
    float interval = 5;
    float verticalOffset = 30;
    FIELDS(text, startEase, endEase, interval, verticalOffset)

private:
    void HandleEnabled() override;
    void HandleDisabled() override { _whileEnabled.Reset(); }
    void Bounce();

    Scope _whileEnabled{*this};
};

class AutoRotate : public Component {
public:
    Vec3 axis = Axis::Up;
    /// 1 is 50 degrees a second.
    float speed = 1;
    FIELDS(axis, speed)

    void ChangeAxis(Vec3 value) { axis = value; }

private:
    void Tick() override;
};

class AutoRotateRigidbody : public Component {
public:
    Vec3 rotationAxis = Axis::Up;
    /// Degrees a second.
    float rotationSpeed = 90;
    Ref<RigidBody> rb;
    FIELDS(rotationAxis, rotationSpeed, rb)

private:
    void FixedTick() override;
};

/// Starts a clip part of the way in, so that copies of it run out of step.
class AnimatorDelay : public Component {
public:
    Ref<Animator> animator;
    /// A share of the clip's length.
    float delay = 0;
    FIELDS(animator, delay)

private:
    void HandleStarted() override;
};

class AutoDestroy : public Component {
public:
    float destroyTime = 1;
    FIELDS(destroyTime)

private:
    void HandleStarted() override;
};

} // namespace Velkor

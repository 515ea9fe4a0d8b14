/*
 * Runs a scythe that sounds at its clip's event, a ghost steered in the physics step, and a
 * pumpkin that bursts after a delay. The ghost turns gradually toward headings picked on a timer,
 * and is put back at one of two points when it leaves its range. The pumpkin's event starts the
 * build-up and a countdown, which ends in Explode; that sets off the separate blast component,
 * whose own physics step closes the blast.
 */
#include "Game/Gameplay/LevelSystem/Traps/HauntedTraps.h"
#include "Engine/Core/Waits.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/RigidBody.h"
#include "Game/Gameplay/LevelSystem/Traps/TrapGlow.h"

namespace Velkor {

// The kinds of the haunted grounds.

class ScytheTrap : public AnimatedTrapView {
public:
    Asset<AudioClip> audioClip;
    FIELDS_WITH_BASE(AnimatedTrapView, audioClip)

    void PlaySwingAudio() { PlayAudio(audioClip); }

private:
    void HandleCreated() override {
        components.animator->On("PlaySwingAudio").Subscribe(*this, &ScytheTrap::PlaySwingAudio);
    }
};

/// Wanders across the world's x axis within `moveRange`, and comes back in from the other side. It keeps no time
/// with its neighbours.
class GhostTrap : public TrapView {
public:
    Ref<RigidBody> rb;
    /// Where it comes back in, facing the way that it will wander.
    Ref<SceneObject> startPoint, endPoint;
    float moveRange = 1.5f;
    float speedMult = 10, rotationMult = 3;
    /// The lowest and highest heading that it picks, in degrees; mirrored on the way back.
    Vec2 rotationRange{60, 120};
    FIELDS_WITH_BASE(TrapView, rb, startPoint, endPoint, moveRange, speedMult, rotationMult, rotationRange)

    void SetSpeed(int level) override {
        TrapView::SetSpeed(level);
        // At level 4 this gives 1.2, so 12 units a second with the default speedMult, and a new
        // heading every second.
        _moveSpeed = 0.6f + 0.15f * level;
        _rotationChangeInterval = 1.5f - 0.125f * level;
    }

    void SyncWithPrevious(const TrapView&) override {}
    float GetTransformValue() const override { return 0; }

private:
    // Gives the turn in FixedTick a target to hold until the first heading is picked.
    void HandleStarted() override { _currentRotationAxis = rb->Rotation(); }

    void FixedTick() override {
        if (Time::Now() - _lastRotationChangeTime > _rotationChangeInterval) {
            _lastRotationChangeTime = Time::Now();
            _currentRotationAxis = Euler({0, Random::Range(rotationRange.x, rotationRange.y) * _currentDir, 0});
        }
        // It flies where it faces now, not toward the picked heading, so its path bends as it
        // turns.
        rb->SetVelocity(rb->Object().Forward() * speedMult * _moveSpeed);
        // Covers a share of the turn that is left: a step of 0.02 s with rotationMult 3 covers 6%
        // of it.
        rb->MoveRotation(glm::slerp(rb->Rotation(), _currentRotationAxis, Time::Delta() * rotationMult));
        // Both points must lie within moveRange of x = 0, or the next step could move the ghost
        // again and flip its direction once more.
        if (std::abs(rb->Position().x) > moveRange)
            Reappear(_currentDir == 1 ? *endPoint : *startPoint);
    }

    void Reappear(const SceneObject& point) {
        rb->Object().SetPosition(point.Position());
        rb->Object().SetRotation(point.Rotation());
        // Without this it would turn back toward the heading that took it out of range.
        _currentRotationAxis = point.Rotation();
        _currentDir = -_currentDir;
    }

    int _currentDir = 1;
    float _moveSpeed = 0.6f, _rotationChangeInterval = 1.5f;
    Quat _currentRotationAxis;
    double _lastRotationChangeTime = 0;
};

REGISTER_COMPONENT(GhostTrap)
REGISTER_COMPONENT(PumpkinExplosion)
REGISTER_COMPONENT(PumpkinTrap)
REGISTER_COMPONENT(ScytheTrap)

void PumpkinExplosion::Explode() {
    Instantiate(explosionEffect, {.position = Object().Position(), .active = true});
    col->SetEnabled(true);
    _explodeTime = Time::Now();
}

void PumpkinExplosion::FixedTick() {
    // Tested at every physics step, so nothing else can hold the collider on for longer. A second
    // blast within the time starts the count over.
    if (Time::Now() - _explodeTime > 0.25f)
        col->SetEnabled(false);
}

void PumpkinTrap::StartPumpkinBlast() {
    explosionBuildUp->SetActive(true);
    TrapGlow::To(pumpkinMeshRenderer, 2, 1.5f, Ease::InExpo);
    ExplodeLater();
    Tween::Shake(pumpkinMeshRenderer->Object(), Vec3(0.3f), 2, 7.5f, Ease::OutBack);
}

void PumpkinTrap::Explode() {
    SceneObject& pumpkin = pumpkinMeshRenderer->Object();
    // Ends what is left of the shake, so that it does not work against the swell that follows.
    Tween::StopAll(pumpkin);
    Sequence(pumpkin)
        .Then(Tween::Scale(pumpkin, 1.25f, 0.1f, Ease::OutSine))
        .Then(Tween::Scale(pumpkin, 1.0f, 0.7f, Ease::InSine));
    TrapGlow::To(pumpkinMeshRenderer, 0, 1, Ease::OutExpo);
    pumpkinExplosion->Explode();
    PlayAudio(audioClip);
}

void PumpkinTrap::HandleCreated() {
    components.animator->On("StartPumpkinBlast").Subscribe(*this, &PumpkinTrap::StartPumpkinBlast);
}

Task PumpkinTrap::ExplodeLater() {
    co_await RealDelay(1.75f);
    Explode();
}

} // namespace Velkor

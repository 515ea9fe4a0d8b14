#pragma once

#include "Game/Gameplay/LevelSystem/Traps/MovingObject.h"
#include "Game/Gameplay/LevelSystem/Traps/TrapView.h"

namespace Velkor {

class Collider;
class ParticleSystem;

/// A trap that rides a `MovingObject`, a quarter of a second ahead of the sliding trap before it.
class SlidingTrapView : public TrapView {
public:
    /// A trap that does not slide has no sweep to follow, and is ignored.
    void SyncWithPrevious(const TrapView& trap) override;
    float GetTransformValue() const override { return Mover().CurrentTime(); }

    virtual MovingObject& Mover() const = 0;

protected:
    /// Falls from `maxTime` at level 0 through `seconds` at `atLevel`, by less with every level.
    float SweepTime(float seconds, int atLevel) const;
};

class SawBladeTrap : public SlidingTrapView {
public:
    Ref<MovingObject> sawBlade;
    FIELDS_WITH_BASE(SlidingTrapView, sawBlade)

    void SetSpeed(int level) override;
    MovingObject& Mover() const override { return *sawBlade; }
};

/// A saw with a second volume of fire, which burns for a while and rests.
class FierySawTrap : public SawBladeTrap {
public:
    std::vector<Ref<ParticleSystem>> fieryEffects;
    Ref<Collider> fieryCollider;
    FIELDS_WITH_BASE(SawBladeTrap, fieryEffects, fieryCollider)

    void SetSpeed(int level) override;

private:
    void Tick() override;
    void ToggleFire(bool value);

    double _nextToggleTime = 0;
    float _fireActiveDuration = 0;
    bool _isFireOn = false;
};

class LaserTrap : public SlidingTrapView {
public:
    Ref<MovingObject> laser;
    FIELDS_WITH_BASE(SlidingTrapView, laser)

    void SetSpeed(int level) override;
    MovingObject& Mover() const override { return *laser; }
};

/// A saw that changes its tempo every few seconds.
class WoodenSawbladeTrap : public SlidingTrapView {
public:
    Ref<MovingObject> sawBlade;
    Ref<ParticleSystem> speedChangeVfx;
    Asset<AudioClip> audioClip;
    FIELDS_WITH_BASE(SlidingTrapView, sawBlade, speedChangeVfx, audioClip)

    void SetSpeed(int level) override;
    MovingObject& Mover() const override { return *sawBlade; }

private:
    void HandleCreated() override { ChangeSpeed(); }
    void Tick() override;
    void ChangeSpeed();
    float GenerateSpeedValue() const;

    double _nextSpeedChangeTime = 0;
    float _lastValue = 4;
};

} // namespace Velkor

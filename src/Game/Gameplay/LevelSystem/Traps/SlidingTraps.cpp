/*
 * Turns speed levels into sweep times for the movers that carry the sliding traps, and hands a
 * sweep's time and direction on from one trap to the next. The fiery saw and the wooden saw also
 * keep deadlines of their own, which their ticks compare with the game time.
 */
#include "Game/Gameplay/LevelSystem/Traps/SlidingTraps.h"

#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Physics/Collider.h"

namespace Velkor {

namespace {

constexpr float LeadSeconds = 0.25f;
constexpr float FireRestSeconds = 3;

} // namespace

REGISTER_COMPONENT(SawBladeTrap)
REGISTER_COMPONENT(FierySawTrap)
REGISTER_COMPONENT(LaserTrap)
REGISTER_COMPONENT(WoodenSawbladeTrap)

void SlidingTrapView::SyncWithPrevious(const TrapView& trap) {
    if (const auto* previous = dynamic_cast<const SlidingTrapView*>(&trap)) {
        Mover().SetCurrentTime(previous->GetTransformValue() + LeadSeconds);
        // Time alone is not enough: the same time means opposite places on the way out and on the
        // way back.
        Mover().SetMovingToEnd(previous->Mover().MovingToEnd());
    }
}

float SlidingTrapView::SweepTime(float seconds, int atLevel) const {
    // The logarithm is 0 at level 0. With a `maxTime` of 3, 0.5 seconds at level 10 and a speed
    // level of 3, the share is log 4 / log 11, about 0.58, which gives about 1.55 seconds.
    return LerpUnclamped(maxTime, seconds, std::log(std::max(SpeedLevel(), 0) + 1.0f) / std::log(atLevel + 1.0f));
}

void SawBladeTrap::SetSpeed(int level) {
    // The base must store the level first, since SweepTime reads it back through SpeedLevel().
    TrapView::SetSpeed(level);
    sawBlade->SetMoveTime(SweepTime(0.5f, 10));
}

void FierySawTrap::SetSpeed(int level) {
    SawBladeTrap::SetSpeed(level);
    _fireActiveDuration = 3 + 0.25f * level;
}

void FierySawTrap::Tick() {
    if (Time::Now() > _nextToggleTime)
        ToggleFire(!_isFireOn);
}

void FierySawTrap::ToggleFire(bool value) {
    _isFireOn = value;
    for (const Ref<ParticleSystem>& effect : fieryEffects)
        effect->SetEmissionEnabled(value);
    fieryCollider->SetEnabled(value);
    // The duration is read here, so a new speed level counts from the next lighting and leaves a
    // burning fire's deadline alone.
    _nextToggleTime = Time::Now() + (value ? _fireActiveDuration : FireRestSeconds);
}

void LaserTrap::SetSpeed(int level) {
    TrapView::SetSpeed(level);
    laser->SetMoveTime(SweepTime(1.5f, 5));
}

void WoodenSawbladeTrap::SetSpeed(int level) {
    TrapView::SetSpeed(level);
    ChangeSpeed();
}

void WoodenSawbladeTrap::Tick() {
    if (Time::Now() > _nextSpeedChangeTime)
        ChangeSpeed();
}

void WoodenSawbladeTrap::ChangeSpeed() {
    _nextSpeedChangeTime = Time::Now() + Random::Range(1.5f, 6.0f);
    // `_lastValue` follows the tween, so a change that comes partway starts from the pace reached.
    Tween::Value(*this, _lastValue, GenerateSpeedValue(), 0.33f, [this](float seconds) {
        _lastValue = seconds;
        sawBlade->SetMoveTime(seconds);
    });
    speedChangeVfx->Play();
    PlayAudio(audioClip);
}

float WoodenSawbladeTrap::GenerateSpeedValue() const {
    const float share = InverseLerp(0, MaxSpeedLevel(), SpeedLevel());
    // Draws from 3.5 to 6 seconds at level 0, and from 0.66 to 2 at the highest level.
    return Random::Range(3.5f - 2.84f * share, 6 - 4 * share);
}

} // namespace Velkor

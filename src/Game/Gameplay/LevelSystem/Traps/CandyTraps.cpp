/*
 * Registers the candy traps and runs the gate, which moves by a tween sequence instead of an
 * animated clip. HandleCreated builds the sequence from the settings; SetSpeed, Toggle and
 * SyncWithPrevious then change its rate, pause and position. Calls within the sequence switch the
 * hit volumes and play the sound in step with the halves.
 */
#include "Engine/Physics/Collider.h"
#include "Game/Gameplay/LevelSystem/Traps/AnimatedTrapView.h"
#include "Game/Gameplay/LevelSystem/Traps/CandyGateTrap.h"

namespace Velkor {

// The candy kinds. The hammer and the spikes may come without a sound, which is then silence.

class CandyHammerTrap : public HitSoundTrapView {};
class CandySpikeTrap : public HitSoundTrapView {};
class DispenserTrap : public HitSoundTrapView {};

REGISTER_COMPONENT(CandyHammerTrap)
REGISTER_COMPONENT(CandySpikeTrap)
REGISTER_COMPONENT(DispenserTrap)
REGISTER_COMPONENT(CandyGateTrap)

void CandyGateTrap::SetSpeed(int level) {
    TrapView::SetSpeed(level);
    // Kept in a field as well, because HandleCreated applies it to the sequence it builds.
    _timeScale = settings.baseSpeed + settings.speedPerLevel * static_cast<float>(level - 1);
    _sequence.SetTimeScale(_timeScale);
}

void CandyGateTrap::Toggle(bool value) {
    TrapView::Toggle(value);
    _sequence.SetPaused(!value);
}

void CandyGateTrap::SyncWithPrevious(const TrapView& trap) {
    // Replaying the way there must neither clap nor leave the halves out of step with the volumes.
    _isSeeking = true;
    _sequence.Seek(trap.GetTransformValue() + settings.timeOffsetBetweenTraps);
    _isSeeking = false;
    // A sync sets the gate going even without autoPlay.
    _sequence.SetPaused(false);
}

float CandyGateTrap::GetTransformValue() const {
    return _sequence.CycleTime();
}

void CandyGateTrap::PlayHitAudio() {
    // Only the sound is held back during a seek. ToggleColliders has no such check, so that the
    // volumes end up matching the halves.
    if (!_isSeeking)
        PlayAudio(audioClip);
}

void CandyGateTrap::HandleCreated() {
    // The open places are read before anything moves, since the closed ones are reckoned from
    // them.
    _leftOpenPos = leftPart->LocalPosition();
    _rightOpenPos = rightPart->LocalPosition();
    ToggleColliders(false);

    // At the default times the colliders are on from 0 to 0.5 seconds, the sound comes at 0.2, the
    // halves are open again at 0.85 and the cycle ends at 1.45. The time scale shortens all of
    // this alike: level 3 runs at 1.2.
    _sequence = Sequence(Object())
                    .Call(*this, [this] { ToggleColliders(true); })
                    .Then(Tween::LocalPosition(*leftPart, _leftOpenPos + leftClosedOffset, settings.closeDuration,
                                               settings.closeEase)
                              .Overshoot(settings.closeEaseAmplitude, settings.closeEasePeriod))
                    .With(Tween::LocalPosition(*rightPart, _rightOpenPos + rightClosedOffset, settings.closeDuration,
                                               settings.closeEase)
                              .Overshoot(settings.closeEaseAmplitude, settings.closeEasePeriod))
                    .Call(*this, &CandyGateTrap::PlayHitAudio)
                    .Wait(settings.closedHoldDuration)
                    .Call(*this, [this] { ToggleColliders(false); })
                    .Then(Tween::LocalPosition(*leftPart, _leftOpenPos, settings.openDuration, settings.openEase))
                    .With(Tween::LocalPosition(*rightPart, _rightOpenPos, settings.openDuration, settings.openEase))
                    .Wait(settings.openHoldDuration);
    _sequence.Cycles(Tween::Endless);
    _sequence.SetTimeScale(_timeScale);
    _sequence.SetPaused(!autoPlay);
}

void CandyGateTrap::ToggleColliders(bool value) {
    for (const Ref<Collider>& collider : hitColliders)
        collider->SetEnabled(value);
}

} // namespace Velkor

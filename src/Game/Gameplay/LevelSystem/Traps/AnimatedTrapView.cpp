/*
 * Runs a trap's clock and feeds it to the animator as a parameter: SetSpeed sets its rate,
 * SyncWithPrevious its start, and either Tick or FixedTick moves it on, as updateMode chooses.
 */
#include "Game/Gameplay/LevelSystem/Traps/AnimatedTrapView.h"

namespace Velkor {

void AnimatedTrapView::SetSpeed(int level) {
    TrapView::SetSpeed(level);
    // Level 3 at the defaults gives 0.25 + 0.1 * 2 = 0.45 loops a second.
    _speedValue = settings.baseSpeed + settings.speedPerLevel * (level - 1.0f);
}

void AnimatedTrapView::SyncWithPrevious(const TrapView& trap) {
    _motionTime = trap.GetTransformValue() + settings.timeOffsetBetweenTraps;
    // What the clock skips must not be struck or fired.
    if (settings.updateMode != Animator::Update::Posed)
        components.animator->Seek(_motionTime + settings.timeOffset);
}

void AnimatedTrapView::FixedTick() {
    if (settings.updateMode == Animator::Update::Fixed)
        Advance();
}

void AnimatedTrapView::Tick() {
    if (settings.updateMode == Animator::Update::Frame)
        Advance();
}

void AnimatedTrapView::Advance() {
    _motionTime += Time::Delta() * _speedValue;
    components.animator->SetFloat(TimeProperty, _motionTime + settings.timeOffset);
    // The pose is already set by now, so starting over shows only from the next step.
    if (_motionTime > settings.maxMotionTime)
        _motionTime = 0;
}

void HitSoundTrapView::HandleCreated() {
    components.animator->On("PlayHitAudio").Subscribe(*this, &HitSoundTrapView::PlayHitAudio);
}

} // namespace Velkor

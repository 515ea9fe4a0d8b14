#pragma once

#include "Engine/Animation/Animator.h"
#include "Game/Gameplay/LevelSystem/Traps/TrapView.h"

namespace Velkor {

/// A trap that poses its looping clip by a clock of its own, on which 1 is one loop.
class AnimatedTrapView : public TrapView {
public:
    struct Components {
        Ref<Animator> animator;
        FIELDS(animator)
    };

    struct Settings {
        /// Loops a second at speed level 1, and more for each further level.
        float baseSpeed = 0.25f, speedPerLevel = 0.1f;
        /// Its lead over the trap before it.
        float timeOffsetBetweenTraps = 0.1f;
        /// The clock starts over once it has passed this; best a whole number.
        float maxMotionTime = 4;
        /// Shifts the pose, but not the clock.
        float timeOffset = 0;
        /// With `Posed` the clock stands still.
        Animator::Update updateMode = Animator::Update::Frame;
        FIELDS(baseSpeed, speedPerLevel, timeOffsetBetweenTraps, maxMotionTime, timeOffset, updateMode)
    };

    Components components;
    Settings settings;
    FIELDS_WITH_BASE(TrapView, components, settings)

    /// The animator's parameter that the clock poses the clip by.
    static constexpr std::string_view TimeProperty = "Time";

    void SetSpeed(int level) override;
    void SyncWithPrevious(const TrapView& trap) override;
    float GetTransformValue() const override { return _motionTime; }

    void FixedTick() override;
    void Tick() override;

private:
    void Advance();

    float _speedValue = 0;
    float _motionTime = 0;
};

/// An animated trap whose clip does everything, and asks for a sound with the event "PlayHitAudio".
class HitSoundTrapView : public AnimatedTrapView {
public:
    Asset<AudioClip> audioClip;
    FIELDS_WITH_BASE(AnimatedTrapView, audioClip)

    void PlayHitAudio() { PlayAudio(audioClip); }

    void HandleCreated() override;
};

} // namespace Velkor

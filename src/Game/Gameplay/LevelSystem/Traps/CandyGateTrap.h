#pragma once

#include "Engine/Tween/Tween.h"
#include "Game/Gameplay/LevelSystem/Traps/TrapView.h"

namespace Velkor {

class Collider;

/// Two halves that slam together across the lane on a looping sequence, and strike only while closing and closed.
class CandyGateTrap : public TrapView {
public:
    struct Settings {
        float closeDuration = 0.2f;
        Ease closeEase = Ease::InBack;
        float closeEaseAmplitude = 0.3f, closeEasePeriod = 0;
        float closedHoldDuration = 0.3f;
        float openDuration = 0.35f;
        Ease openEase = Ease::OutSine;
        float openHoldDuration = 0.6f;
        /// The time scale at speed level 1, and what each further level adds.
        float baseSpeed = 1, speedPerLevel = 0.1f;
        /// Seconds of the cycle by which it leads the gate before it.
        float timeOffsetBetweenTraps = 0.1f;
        FIELDS(closeDuration, closeEase, closeEaseAmplitude, closeEasePeriod, closedHoldDuration, openDuration,
               openEase, openHoldDuration, baseSpeed, speedPerLevel, timeOffsetBetweenTraps)
    };

    Ref<SceneObject> leftPart, rightPart;
    /// Where each half goes to close, from where it stands open, in its parent's space.
    Vec3 leftClosedOffset, rightClosedOffset;
    std::vector<Ref<Collider>> hitColliders;
    Settings settings;
    Asset<AudioClip> audioClip;
    /// Plays from the start, before any switch or sync.
    bool autoPlay = false;
    FIELDS_WITH_BASE(TrapView, leftPart, rightPart, leftClosedOffset, rightClosedOffset, hitColliders, settings,
                     audioClip, autoPlay)

    void Toggle(bool value) override;
    void SetSpeed(int level) override;
    void SyncWithPrevious(const TrapView& trap) override;
    /// Seconds into the current cycle.
    float GetTransformValue() const override;

    void PlayHitAudio();

private:
    void HandleCreated() override;
    void ToggleColliders(bool value);

    Vec3 _leftOpenPos, _rightOpenPos;
    Tween _sequence;
    float _timeScale = 1;
    bool _isSeeking = false;
};

} // namespace Velkor

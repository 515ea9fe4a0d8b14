#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Scene/SceneObject.h"

namespace Velkor {

class IAudioPlayer;

class ITrap {
public:
    virtual ~ITrap() = default;

    virtual void Toggle(bool value) = 0;
    virtual void SetSpeed(int level) = 0;
};

/// The base of every kind of trap. A trap only moves; the tagged volumes that it carries do the hurting.
class TrapView : public Component, public ITrap {
public:
    /// The cap of the speed upgrade. An ability may hand out higher levels.
    int maxSpeedLevel = 10;
    /// Seconds for a sliding kind's slowest sweep.
    float maxTime = 3;
    FIELDS(maxSpeedLevel, maxTime)

    int MaxSpeedLevel() const { return maxSpeedLevel; }
    int SpeedLevel() const { return _speedLevel; }

    void Toggle(bool value) override { Object().SetActive(value); }
    /// Comes whether the trap is on or off.
    void SetSpeed(int level) override { _speedLevel = level; }
    /// Aligns its timing to the trap before it, which may be off, or of another kind.
    virtual void SyncWithPrevious(const TrapView& trap) = 0;
    /// The timing that the next trap aligns itself to.
    virtual float GetTransformValue() const = 0;

    /// On the channel of trap sounds. No clip is silence.
    void PlayAudio(const Asset<AudioClip>& audioClip);

private:
    Injected<IAudioPlayer> _audioPlayer{this};
    int _speedLevel = 0;
};

} // namespace Velkor

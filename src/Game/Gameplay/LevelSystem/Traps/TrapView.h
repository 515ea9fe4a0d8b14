#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Velkor {

struct AudioClip;
class IAudioPlayer;

class ITrap {
public:
    virtual ~ITrap() = default;

    virtual void Toggle(bool value) = 0;
    virtual void SetSpeed(int level) = 0;
};

/// The base of every kind of trap.
class TrapView : public Component, public ITrap {
public:
    /// The slowest sweep of the sliding kinds.
    float maxTime = 0;
    FIELDS(maxTime)

    int MaxSpeedLevel() const { return 10; }
    int SpeedLevel() const { return _speedLevel; }

    void Toggle(bool value) override { Object().SetActive(value); }
    void SetSpeed(int level) override { _speedLevel = level; }
    /// Aligns its timing to that of the trap before it in the chain.
    virtual void SyncWithPrevious(TrapView& trap) = 0;
    /// The timing that the next trap of the chain aligns to.
    virtual float GetTransformValue() const = 0;

protected:
    void PlayAudio(const Asset<AudioClip>& audioClip);

private:
    Injected<IAudioPlayer> _audioPlayer{this};
    int _speedLevel = 0;
};

} // namespace Velkor

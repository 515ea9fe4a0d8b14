#pragma once

#include "Engine/Audio/AudioClip.h"

namespace Velkor {

/// Plays clips that content names, unless the player has switched their kind of sound off.
class IAudioPlayer {
public:
    virtual ~IAudioPlayer() = default;

    virtual void PlayAudio(const Asset<AudioClip>& clip) = 0;
    /// Silent when either trap sounds or all effects are off.
    virtual void PlayTrapAudio(const Asset<AudioClip>& clip) = 0;
};

} // namespace Velkor

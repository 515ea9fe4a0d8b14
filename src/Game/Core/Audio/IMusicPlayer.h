#pragma once

#include "Engine/Audio/AudioClip.h"

namespace Velkor {

class IMusicPlayer {
public:
    virtual ~IMusicPlayer() = default;

    /// The clip that is playing, or would be if music were switched on.
    virtual const Asset<AudioClip>& ActiveMusicClip() const = 0;
    /// Does nothing for no clip, nor for the one that is already playing.
    virtual void PlayMusic(const Asset<AudioClip>& clip) = 0;
    virtual void StopMusic() = 0;
};

} // namespace Velkor

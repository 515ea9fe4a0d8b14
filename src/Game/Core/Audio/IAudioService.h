#pragma once

#include "Game/Core/Audio/GameAudio.h"

#include <string_view>

namespace Velkor {

class IAudioService {
public:
    virtual ~IAudioService() = default;

    /// Plays the sound effect of that key; see `GameAudio`.
    virtual void Play(std::string_view audioKey) = 0;
};

} // namespace Velkor

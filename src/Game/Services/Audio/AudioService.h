#pragma once

#include "Game/Core/Audio/IAudioPlayer.h"
#include "Game/Core/Audio/IAudioService.h"

namespace Velkor {

/// Finds the clip of a key, once a scene. A recipe is read at once; it is the engine that renders in the background.
class AudioService : public Service, public IAudioService {
public:
    void Initialize() override;
    void Play(std::string_view audioKey) override;

private:
    void ReleaseClips();

    IAudioPlayer& _player = Inject();
    SignalBus& _signalBus = Inject();
    std::map<std::string, Asset<AudioClip>, std::less<>> _cache;
};

} // namespace Velkor

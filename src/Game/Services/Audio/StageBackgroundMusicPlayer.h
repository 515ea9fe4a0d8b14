#pragma once

#include "Game/Core/Audio/IMusicPlayer.h"

namespace Velkor {

/// Starts the stage music on the home screen, unless it is playing on from a level.
class StageBackgroundMusicPlayer : public Service {
public:
    struct Settings {
        Asset<AudioClip> backgroundMusicClip;
        FIELDS(backgroundMusicClip)
    };

    void Initialize() override {
        if (_musicPlayer.ActiveMusicClip() != _settings.backgroundMusicClip)
            _musicPlayer.PlayMusic(_settings.backgroundMusicClip);
    }

private:
    IMusicPlayer& _musicPlayer = Inject();
    const Settings& _settings = Inject();
};

} // namespace Velkor

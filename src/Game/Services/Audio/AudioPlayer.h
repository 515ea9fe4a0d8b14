#pragma once

#include "Engine/Audio/AudioSource.h"
#include "Game/Core/Audio/IAudioPlayer.h"
#include "Game/Core/Audio/IMusicPlayer.h"

namespace Velkor {

class IAudioPreferences;

/// Keeps the three channels as the player's switches say.
class AudioPlayer : public Service, public IAudioPlayer, public IMusicPlayer {
public:
    void Initialize() override;

    void PlayAudio(const Asset<AudioClip>& clip) override;
    void PlayTrapAudio(const Asset<AudioClip>& clip) override;

    const Asset<AudioClip>& ActiveMusicClip() const override { return _musicSource->Clip(); }
    void PlayMusic(const Asset<AudioClip>& clip) override;
    void StopMusic() override;

private:
    void MuteEffects();
    void SwitchMusic(bool on);

    // The installer gives the sources in this order.
    Ref<AudioSource> _sfxSource = Inject();
    Ref<AudioSource> _musicSource = Inject();
    Ref<AudioSource> _trapSfxSource = Inject();
    IAudioPreferences& _audioPreferences = Inject();
};

} // namespace Velkor

/*
 * Plays effects, trap effects and music on separate sources. Changes in the preferences mute the
 * effect sources or switch the music source.
 */
#include "Game/Services/Audio/AudioPlayer.h"

#include "Game/Core/Preferences/IAudioPreferences.h"

namespace Velkor {

void AudioPlayer::Initialize() {
    // Both switches lead to `MuteEffects`, because the trap channel depends on both: with effects
    // off it is silent even when its own switch is on.
    _audioPreferences.SfxEnabled().Subscribe(*this, [this] { MuteEffects(); });
    _audioPreferences.TrapSfxEnabled().Subscribe(*this, [this] { MuteEffects(); });
    _audioPreferences.MusicEnabled().Subscribe(*this, &AudioPlayer::SwitchMusic);
}

void AudioPlayer::PlayAudio(const Asset<AudioClip>& clip) {
    _sfxSource->PlayOneShot(clip);
}

void AudioPlayer::PlayTrapAudio(const Asset<AudioClip>& clip) {
    _trapSfxSource->PlayOneShot(clip);
}

void AudioPlayer::PlayMusic(const Asset<AudioClip>& clip) {
    // Asking for the clip that is already playing does not restart it.
    if (!clip || (_musicSource->IsPlaying() && _musicSource->Clip() == clip))
        return;
    _musicSource->SetClip(clip);
    _musicSource->Play();
}

void AudioPlayer::StopMusic() {
    // With the clip gone, `ActiveMusicClip()` no longer matches the stage music, so
    // `StageBackgroundMusicPlayer` can start it again.
    _musicSource->SetClip({});
}

void AudioPlayer::MuteEffects() {
    const bool effectsOn = _audioPreferences.SfxEnabled().Value();
    _sfxSource->SetMuted(!effectsOn);
    _trapSfxSource->SetMuted(!effectsOn || !_audioPreferences.TrapSfxEnabled().Value());
}

// A disabled source stops but keeps its clip, so the right music is there when it is switched on again.
void AudioPlayer::SwitchMusic(bool on) {
    _musicSource->SetMuted(!on);
    _musicSource->SetEnabled(on);
    if (on)
        _musicSource->Play();
}

} // namespace Velkor

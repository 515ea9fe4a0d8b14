/*
 * Passes the sounds of a component to the shared `Audio` on one channel, taken at construction, so
 * that volume, muting and stopping reach all that it started.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Audio/Audio.h"
#include "Engine/Scene/ComponentType.h"

namespace Velkor {

REGISTER_OBJECT(AudioSource)

AudioSource::AudioSource() : _channel(Runtime::Get<Audio>().NewChannel()) {}

void AudioSource::PlayOneShot(const Asset<AudioClip>& clip) {
    // A muted one-shot is dropped, while `Play` starts a muted loop at volume 0, so that unmuting
    // brings it in midway.
    if (IsRunning() && !_isMuted)
        Runtime::Get<Audio>().Play(clip, _channel, _volume, false);
}

void AudioSource::SetClip(Asset<AudioClip> clip) {
    Stop();
    _clip = std::move(clip);
}

void AudioSource::Play() {
    Stop();
    _isPlaying = IsRunning() && _clip;
    if (_isPlaying)
        Runtime::Get<Audio>().Play(_clip, _channel, HeardVolume(), true);
}

void AudioSource::Stop() {
    _isPlaying = false;
    Runtime::Get<Audio>().Stop(_channel);
}

void AudioSource::SetMuted(bool muted) {
    _isMuted = muted;
    Runtime::Get<Audio>().SetVolume(_channel, HeardVolume());
}

void AudioSource::SetVolume(float volume) {
    _volume = volume;
    Runtime::Get<Audio>().SetVolume(_channel, HeardVolume());
}

} // namespace Velkor

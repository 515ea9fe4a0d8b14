#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Scene/Component.h"

namespace Velkor {

/// A channel of sound: any number of one-shots and one looped clip. It plays only while it is running.
class AudioSource : public Component {
public:
    AudioSource();

    void PlayOneShot(const Asset<AudioClip>& clip);

    const Asset<AudioClip>& Clip() const { return _clip; }
    /// Stops what was playing.
    void SetClip(Asset<AudioClip> clip);
    /// Loops the clip, from its start.
    void Play();
    /// Fades out the clip and the one-shots.
    void Stop();
    /// Whether the clip is looping, heard or not.
    bool IsPlaying() const { return _isPlaying; }

    bool IsMuted() const { return _isMuted; }
    void SetMuted(bool muted);
    void SetVolume(float volume);

    void Describe(auto& fields) {
        fields.Add("clip", _clip);
        fields.Add("volume", _volume);
    }

private:
    void HandleDisabled() override { Stop(); }
    float HeardVolume() const { return _isMuted ? 0 : _volume; }

    const uint32_t _channel;
    Asset<AudioClip> _clip;
    float _volume = 1;
    bool _isMuted = false;
    bool _isPlaying = false;
};

} // namespace Velkor

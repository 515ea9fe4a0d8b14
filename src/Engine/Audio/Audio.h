#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioDevice.h"
#include "Engine/Audio/Mixer.h"

namespace Velkor {

/// Joins clips, the mixer and the device. Until the host hands it a device, nothing is loaded, rendered or heard.
/// Game code plays through an `AudioSource`.
class Audio : public System {
public:
    Audio();

    /// Before anything plays. Null is silence.
    void SetDevice(std::unique_ptr<AudioDevice> device);

    /// Each clip that plays, and whether it loops, is also logged: the driver's ear, as nothing is heard there.
    bool logsPlays = false;

    Mixer::Channel NewChannel() { return ++_channels; }
    /// The first play of a clip renders it on a worker thread; the sound begins when that is done.
    void Play(const Asset<AudioClip>& clip, Mixer::Channel channel, float volume, bool loop);
    void SetVolume(Mixer::Channel channel, float volume) { _mixer.SetVolume(channel, volume); }
    void Stop(Mixer::Channel channel) { _mixer.Stop(channel); }

private:
    struct Rendering {
        /// Not valid when the recipe is faulty.
        PendingWaveform waveform;
        float vary = 0;
    };

    const Rendering& Render(const Asset<AudioClip>& clip);

    // In this order: the device reads the mixer, which reads the renderings, so they must end the other way round.
    std::map<std::string, Rendering> _renderings;
    /// The piece of music that was asked for last, which the next waits for.
    PendingWaveform _lastMusic;
    Mixer _mixer;
    std::unique_ptr<AudioDevice> _device;
    Mixer::Channel _channels = 0;
};

} // namespace Velkor

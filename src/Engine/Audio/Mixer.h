#pragma once

#include "Engine/Audio/Dsp.h"

#include <future>
#include <mutex>

namespace Velkor {

/// A waveform that may still be on its way from the synthesiser.
using PendingWaveform = std::shared_future<Waveform>;

/// Sums whatever is playing. The game's thread starts and stops sounds while the device's thread calls `Mix`.
class Mixer {
public:
    /// Sounds are muted, turned down and stopped by the channel that they were started on.
    using Channel = uint32_t;

    struct Sound {
        /// Must outlive the mixer. The sound begins as soon as it is rendered.
        const PendingWaveform* waveform = nullptr;
        Channel channel = 0;
        float volume = 1;
        /// The most semitones by which the pitch of this one play may differ, either way.
        float vary = 0;
        bool loop = false;
    };

    /// A crowd of one sound is thinned out: a repeat within a moment is dropped, and the oldest make room for the new.
    void Play(const Sound& sound);
    void SetVolume(Channel channel, float volume);
    void Stop(Channel channel);
    /// Silence, while everything keeps its place.
    void SetPaused(bool paused);

    /// Fills `output`, never beyond full scale.
    void Mix(std::span<AudioFrame> output);

private:
    struct Voice {
        Sound sound;
        double position = 0;
        float speed = 1;
        /// Follows the volume gradually, as a jump would click.
        float gain = 0;
        bool stopping = false;

        bool IsFree() const { return !sound.waveform; }
        bool IsOneShot() const { return !IsFree() && !stopping && !sound.loop; }
    };

    bool MakeRoomFor(const Sound& sound);
    static void MixVoice(Voice& voice, std::span<AudioFrame> output);
    void Limit(std::span<AudioFrame> output);

    std::mutex _mutex;
    std::array<Voice, 48> _voices;
    Dsp::Noise _noise{1};
    float _limiterGain = 1;
    bool _paused = false;
};

} // namespace Velkor

#include "Engine/Audio/Audio.h"

#include "Engine/Audio/Synthesiser.h"

namespace Velkor {

Audio::Audio() {
    Runtime::Current().OnPaused.Subscribe(*this, [this](bool paused) { _mixer.SetPaused(paused); });
}

void Audio::SetDevice(std::unique_ptr<AudioDevice> device) {
    _device = std::move(device);
    if (_device)
        _device->Start(_mixer);
}

void Audio::Play(const Asset<AudioClip>& clip, Mixer::Channel channel, float volume, bool loop) {
    if (logsPlays && clip)
        Log::Info("{} {}", loop ? "Music" : "Sound", clip.Path());
    if (!_device || !clip)
        return;
    const Rendering& rendering = Render(clip);
    if (rendering.waveform.valid())
        _mixer.Play({&rendering.waveform, channel, volume, rendering.vary, loop});
}

const Audio::Rendering& Audio::Render(const Asset<AudioClip>& clip) {
    const auto [entry, isNew] = _renderings.try_emplace(clip.Path());
    if (!isNew)
        return entry->second;
    try {
        Score score = clip->ToScore();
        if (score.loopLength > 0) {
            // A piece of music needs as much memory again as it will keep while it is made: pieces are made one after
            // another, so that a scene's music that comes soon after the last does not double that.
            entry->second = {std::async(std::launch::async,
                                        [previous = _lastMusic, score = std::move(score)] {
                                            if (previous.valid())
                                                previous.wait();
                                            return Synthesise(score);
                                        }),
                             clip->vary};
            _lastMusic = entry->second.waveform;
        } else {
            entry->second = {std::async(std::launch::async, Synthesise, std::move(score)), clip->vary};
        }
    } catch (const std::exception& error) {
        Log::Error("Cannot play {}: {}", clip.Path(), error.what());
    }
    return entry->second;
}

} // namespace Velkor

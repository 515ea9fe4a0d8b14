#include "Engine/Audio/Synthesiser.h"

#include "Engine/Audio/Dsp.h"

namespace Velkor {
namespace {

constexpr float CommonLoudness = 0.14f;
constexpr float HighestPeak = 0.89f;
constexpr float Inaudible = 0.0005f;

struct Buses {
    std::vector<AudioFrame> mix;
    /// What goes to the echo and the room.
    std::vector<float> send;

    void GrowTo(size_t frames) {
        mix.resize(std::max(mix.size(), frames));
        send.resize(mix.size());
    }
};

void AddTone(Buses& buses, const Score::Track& track, const Tone& tone, uint32_t seed) {
    const float pan = std::clamp(track.pan + tone.pan, -1.0f, 1.0f);
    const AudioFrame sides{std::sqrt(1 - pan), std::sqrt(1 + pan)};

    // A tune plays the same few notes over and over.
    std::map<std::pair<float, float>, std::vector<float>> rendered;
    for (const Score::Stroke& stroke : track.strokes) {
        const float hold = tone.sustain > 0 && stroke.hold > 0 ? stroke.hold : tone.hold;
        std::vector<float>& samples = rendered[{stroke.semitones, hold}];
        if (samples.empty())
            samples = RenderTone(tone, stroke.semitones, hold, seed + static_cast<uint32_t>(rendered.size()));

        const size_t start = FramesIn(stroke.time + tone.at);
        buses.GrowTo(start + samples.size());
        for (size_t i = 0; i < samples.size(); ++i) {
            const float sample = samples[i] * tone.gain * stroke.gain;
            buses.mix[start + i] += sides * sample;
            buses.send[start + i] += sample * track.wet;
        }
    }
}

/// What still rings at the end of a loop is laid over its start, where it would be heard: there is no seam to hide.
void FoldTail(std::vector<AudioFrame>& mix, size_t length) {
    for (size_t i = length; i < mix.size(); ++i)
        mix[i % length] += mix[i];
    mix.resize(length);
}

void SetLevel(std::span<AudioFrame> mix, float decibels) {
    const float loudness = Dsp::Loudness(mix);
    if (loudness <= 0)
        return;
    const float gain =
        std::min(CommonLoudness * std::pow(10.0f, decibels / 20) / loudness, HighestPeak / Dsp::Peak(mix));
    for (AudioFrame& frame : mix)
        frame *= gain;
}

} // namespace

Waveform Synthesise(const Score& score) {
    Buses buses;
    // Room for what rings on: to grow later would hold a whole piece of music twice.
    buses.mix.reserve(FramesIn(score.loopLength * 1.5));
    buses.send.reserve(buses.mix.capacity());
    buses.GrowTo(FramesIn(score.loopLength));
    uint32_t seed = 0;
    for (const Score::Track& track : score.tracks)
        for (const Tone& tone : track.tones)
            AddTone(buses, track, tone, seed += 1000);

    const float echoTail = score.echo > 0 ? score.echoTime * 8 : 0;
    const float roomTail = score.room > 0 ? score.roomTime : 0;
    buses.GrowTo(buses.mix.size() + FramesIn(std::max({echoTail, roomTail, 0.1f})));
    if (score.echo > 0)
        Dsp::AddEcho(buses.mix, buses.send, score.echo, score.echoTime);
    if (score.room > 0)
        Dsp::AddRoom(buses.mix, buses.send, score.room, score.roomTime);

    buses.send = std::vector<float>();

    std::vector<AudioFrame>& mix = buses.mix;
    Dsp::RemoveSubsonics(mix);
    const size_t loopFrames = FramesIn(score.loopLength);
    if (loopFrames > 0)
        FoldTail(mix, loopFrames);
    SetLevel(mix, score.level);
    while (loopFrames == 0 && !mix.empty() && glm::length(mix.back()) < Inaudible)
        mix.pop_back();
    return Waveform(mix);
}

} // namespace Velkor

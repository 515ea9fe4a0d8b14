#include "Engine/Audio/Synthesiser.h"

#include "Engine/Audio/Dsp.h"

namespace Velkor {
namespace {

constexpr float CommonLoudness = 0.14f;
constexpr float HighestPeak = 0.89f;
constexpr float Inaudible = 0.0005f;

void GrowTo(AudioBus& bus, size_t frames) {
    bus.resize(std::max(bus.size(), frames));
}

void AddTone(AudioBus& bus, const Score::Track& track, const Tone& tone, AudioFrame sides, uint32_t seed) {
    // A tune plays the same few notes over and over.
    std::map<std::pair<float, float>, std::vector<float>> rendered;
    for (const Score::Stroke& stroke : track.strokes) {
        const float hold = tone.sustain > 0 && stroke.hold > 0 ? stroke.hold : tone.hold;
        std::vector<float>& samples = rendered[{stroke.semitones, hold}];
        if (samples.empty())
            samples = RenderTone(tone, stroke.semitones, hold, seed + static_cast<uint32_t>(rendered.size()));

        const size_t start = FramesIn(stroke.time + tone.at);
        GrowTo(bus, start + samples.size());
        auto frame = bus.begin() + static_cast<ptrdiff_t>(start);
        for (float sample : samples)
            *frame++ += sides * (sample * tone.gain * stroke.gain);
    }
}

/// `sidesOf(track, tone)` says how much of a tone goes to each side of the bus.
void AddTones(AudioBus& bus, const Score& score, auto sidesOf) {
    uint32_t seed = 0;
    for (const Score::Track& track : score.tracks) {
        for (const Tone& tone : track.tones) {
            seed += 1000;
            AddTone(bus, track, tone, sidesOf(track, tone), seed);
        }
    }
}

AudioFrame Panned(const Score::Track& track, const Tone& tone) {
    const float pan = std::clamp(track.pan + tone.pan, -1.0f, 1.0f);
    return {std::sqrt(1 - pan), std::sqrt(1 + pan)};
}

/// What the echo and the room make of the score, without the tones themselves, and with time to die away.
/// The tones are rendered for it a second time, in place: a bus of their own would take half as much memory again.
AudioBus Reflections(const Score& score) {
    AudioBus bus(FramesIn(score.loopLength));
    AddTones(bus, score, [](const Score::Track& track, const Tone&) { return AudioFrame(track.wet); });

    const float echoTail = score.echo > 0 ? score.echoTime * 8 : 0;
    const float roomTail = score.room > 0 ? score.roomTime : 0;
    GrowTo(bus, bus.size() + FramesIn(std::max({echoTail, roomTail, 0.1f})));
    Dsp::Echo echo(score.echo, score.echoTime);
    Dsp::Room room(score.room, score.roomTime);
    for (BusFrame& frame : bus) {
        const float sent = AudioFrame(frame).x;
        AudioFrame reflected{};
        if (score.echo > 0)
            reflected += echo.Process(sent);
        if (score.room > 0)
            reflected += room.Process(sent);
        frame = reflected;
    }
    return bus;
}

/// What still rings at the end of a loop is laid over its start, where it would be heard: there is no seam to hide.
void FoldTail(AudioBus& mix, size_t length) {
    for (size_t i = length; i < mix.size(); ++i)
        mix[i % length] += mix[i];
    mix.resize(length);
}

void SetLevel(AudioBus& mix, float decibels) {
    const float loudness = Dsp::Loudness(mix);
    if (loudness <= 0)
        return;
    const float gain =
        std::min(CommonLoudness * std::pow(10.0f, decibels / 20) / loudness, HighestPeak / Dsp::Peak(mix));
    for (BusFrame& frame : mix)
        frame *= gain;
}

} // namespace

Waveform Synthesise(const Score& score) {
    AudioBus mix = Reflections(score);
    AddTones(mix, score, Panned);
    Dsp::RemoveSubsonics(mix);
    const size_t loopFrames = FramesIn(score.loopLength);
    if (loopFrames > 0)
        FoldTail(mix, loopFrames);
    SetLevel(mix, score.level);
    while (loopFrames == 0 && !mix.empty() && glm::length(AudioFrame(mix.back())) < Inaudible)
        mix.pop_back();
    return Waveform(std::move(mix));
}

} // namespace Velkor

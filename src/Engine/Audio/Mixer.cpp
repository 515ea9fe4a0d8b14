/*
 * Sums the playing voices into the device's buffer and limits the result. `Play` claims a free
 * voice, and the other calls only leave flags and volumes that `Mix` follows frame by frame, so
 * fades happen and voices are freed there. One mutex guards this state, as the calls come from
 * different threads.
 */
#include "Engine/Audio/Mixer.h"

namespace Velkor {
namespace {

/// Well under the number of voices, which leaves some for music and for sounds that are fading out.
constexpr int MostOneShots = 28;
constexpr int MostOfOneSound = 4;
constexpr double ShortestRepeat = 0.035 * SampleRate;

// Change of gain per frame: from 1 to 0 takes a one-shot 15 ms and a loop 0.3 s.
constexpr float OneShotFadeStep = 1 / (0.015f * SampleRate);
constexpr float LoopFadeStep = 1 / (0.3f * SampleRate);

constexpr float Knee = 0.7f, Ceiling = 0.98f;
constexpr float LimiterAttack = 1 / (0.001f * SampleRate);
constexpr float LimiterRelease = 1 / (0.2f * SampleRate);

float SoftClip(float sample) {
    const float over = std::abs(sample) - Knee;
    // The curve leaves the knee at the slope of the straight part, so there is no kink, and
    // flattens towards `Ceiling`: 1.0 becomes about 0.92.
    return over <= 0 ? sample : std::copysign(Knee + (Ceiling - Knee) * std::tanh(over / (Ceiling - Knee)), sample);
}

} // namespace

void Mixer::Play(const Sound& sound) {
    const std::scoped_lock lock(_mutex);
    // One-shots asked for during a pause are lost; a loop takes its voice and waits.
    if (!sound.loop && (_paused || !MakeRoomFor(sound)))
        return;
    const auto voice = std::ranges::find_if(_voices, &Voice::IsFree);
    // A loop fades in from 0, a one-shot starts at full volume. With no voice free, the sound is
    // dropped.
    if (voice != _voices.end())
        *voice = {
            .sound = sound, .speed = PitchRatio(sound.vary * _noise.Next()), .gain = sound.loop ? 0 : sound.volume};
}

bool Mixer::MakeRoomFor(const Sound& sound) {
    struct Crowd {
        int count = 0;
        Voice* oldest = nullptr;

        void Add(Voice& voice) {
            ++count;
            if (!oldest || voice.position > oldest->position)
                oldest = &voice;
        }
    } all, alike;

    for (Voice& voice : _voices) {
        if (!voice.IsOneShot())
            continue;
        all.Add(voice);
        if (voice.sound.waveform == sound.waveform) {
            // A voice whose waveform is still being rendered stays at 0, so repeats are dropped
            // until it is heard.
            if (voice.position < ShortestRepeat)
                return false;
            alike.Add(voice);
        }
    }
    // The oldest is only marked: it holds its voice until it has faded, but no longer counts as a
    // one-shot.
    if (alike.count >= MostOfOneSound)
        alike.oldest->stopping = true;
    else if (all.count >= MostOneShots)
        all.oldest->stopping = true;
    return true;
}

void Mixer::SetVolume(Channel channel, float volume) {
    const std::scoped_lock lock(_mutex);
    for (Voice& voice : _voices)
        if (voice.sound.channel == channel)
            voice.sound.volume = volume;
}

void Mixer::Stop(Channel channel) {
    const std::scoped_lock lock(_mutex);
    for (Voice& voice : _voices)
        if (voice.sound.channel == channel)
            voice.stopping = true;
}

void Mixer::SetPaused(bool paused) {
    const std::scoped_lock lock(_mutex);
    _paused = paused;
}

void Mixer::Mix(std::span<AudioFrame> output) {
    std::ranges::fill(output, AudioFrame{});
    const std::scoped_lock lock(_mutex);
    if (_paused)
        return;
    for (Voice& voice : _voices) {
        if (voice.IsFree())
            continue;
        // Waiting for 0 seconds only asks, so rendering never holds up the device's thread.
        if (voice.sound.waveform->wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            MixVoice(voice, output);
        else if (voice.stopping)
            voice = {};
    }
    Limit(output);
}

void Mixer::MixVoice(Voice& voice, std::span<AudioFrame> output) {
    const Waveform& waveform = voice.sound.waveform->get();
    const size_t size = waveform.Size();
    const float target = voice.stopping ? 0 : voice.sound.volume;
    const float fadeStep = voice.sound.loop ? LoopFadeStep : OneShotFadeStep;

    for (AudioFrame& frame : output) {
        const auto index = static_cast<size_t>(voice.position);
        voice.gain = std::clamp(target, voice.gain - fadeStep, voice.gain + fadeStep);
        // A loop wraps below, so it normally ends only by fading out.
        if (index >= size || (voice.stopping && voice.gain == 0)) {
            voice = {};
            return;
        }
        const AudioFrame next = index + 1 < size ? waveform[index + 1] : voice.sound.loop ? waveform[0] : AudioFrame{};
        frame += LerpUnclamped(waveform[index], next, static_cast<float>(glm::fract(voice.position))) * voice.gain;

        voice.position += voice.speed;
        if (voice.sound.loop && voice.position >= static_cast<double>(size))
            voice.position -= static_cast<double>(size);
    }
}

// The gain ducks under a loud passage; the curve rounds off the first peak, which comes before the gain has moved.
void Mixer::Limit(std::span<AudioFrame> output) {
    for (AudioFrame& frame : output) {
        // Up to `Knee` this is 1; a peak of 1.4 asks for 0.5. The gain falls quickly and recovers
        // slowly.
        const float wanted = Knee / std::max({std::abs(frame.x), std::abs(frame.y), Knee});
        _limiterGain += (wanted - _limiterGain) * (wanted < _limiterGain ? LimiterAttack : LimiterRelease);
        frame = {SoftClip(frame.x * _limiterGain), SoftClip(frame.y * _limiterGain)};
    }
}

} // namespace Velkor

#pragma once

#include "Engine/Audio/Waveform.h"

// The small parts that the synthesiser and the mixer are wired from.
namespace Velkor::Dsp {

/// Sound has random numbers of its own, so that a game plays out alike with and without a loudspeaker.
class Noise {
public:
    explicit Noise(uint32_t seed) : _state(seed) {}

    /// From -1 to 1.
    float Next() {
        uint32_t bits = _state += 0x9e3779b9u;
        bits = (bits ^ bits >> 16) * 0x85ebca6bu;
        bits = (bits ^ bits >> 13) * 0xc2b2ae35u;
        return static_cast<float>(static_cast<int32_t>(bits ^ bits >> 16)) / 2147483648.0f;
    }

private:
    uint32_t _state;
};

/// A state-variable filter, in the form that stays stable while its cutoff sweeps.
class Filter {
public:
    struct Output {
        float low, band, high;
    };

    void Tune(float cutoff, float resonance) {
        _slope = std::tan(Pi * std::clamp(cutoff, 10.0f, SampleRate * 0.45f) / SampleRate);
        _damping = 1 / std::max(resonance, 0.1f);
        _scale = 1 / (1 + _slope * (_slope + _damping));
    }

    Output Process(float input) {
        const float high = (input - (_slope + _damping) * _band - _low) * _scale;
        const float band = _slope * high + _band;
        const float low = _slope * band + _low;
        _band = 2 * band - _band;
        _low = 2 * low - _low;
        return {low, band, high};
    }

private:
    float _slope = 0, _damping = 0, _scale = 0;
    float _band = 0, _low = 0;
};

class DelayLine {
public:
    explicit DelayLine(size_t frames) : _samples(std::max<size_t>(frames, 1)) {}

    size_t Size() const { return _samples.size(); }
    float Oldest() const { return _samples[_cursor]; }
    void Push(float sample) {
        _samples[_cursor] = sample;
        if (++_cursor == _samples.size())
            _cursor = 0;
    }

private:
    std::vector<float> _samples;
    size_t _cursor = 0;
};

/// Repeats a sound on alternate sides, each time `amount` times as loud as the time before.
class Echo {
public:
    Echo(float amount, float seconds);

    /// Gives the repeats alone.
    AudioFrame Process(float input);

private:
    float _amount;
    DelayLine _left, _right;
    Filter _dull;
};

/// Reverberation that takes `seconds` to die away.
class Room {
public:
    Room(float amount, float seconds);

    /// Gives the reflections alone.
    AudioFrame Process(float input);

private:
    struct Wall {
        DelayLine delay;
        float keep;
        float damped = 0;
    };

    float _amount;
    std::vector<Wall> _walls;
    Filter _thin;
};

/// Removes any offset, and the lows that no loudspeaker plays.
void RemoveSubsonics(AudioBus& mix);

/// The level of the loudest moment, weighted roughly as the ear weighs it.
float Loudness(const AudioBus& mix);

float Peak(const std::ranges::range auto& frames) {
    float peak = 0;
    for (const AudioFrame frame : frames)
        peak = std::max({peak, std::abs(frame.x), std::abs(frame.y)});
    return peak;
}

} // namespace Velkor::Dsp

#pragma once

#include "Engine/Core/Math.h"

#include <deque>

namespace Velkor {

inline constexpr int SampleRate = 44100;

/// One instant of stereo sound: x is the left side and y the right, each from -1 to 1.
using AudioFrame = Vec2;

inline size_t FramesIn(double seconds) {
    return ClampTo<size_t>(std::round(seconds * SampleRate));
}

/// The factor by which a frequency changes over that many semitones.
inline float PitchRatio(float semitones) {
    return std::exp2(semitones / 12);
}

/// Sound in the making. It lies in small blocks, so that it can grow and be given up without being held twice.
using AudioBus = std::deque<AudioFrame>;

/// Rendered sound, in 16 bits: a piece of music would take twice the memory as floats.
class Waveform {
public:
    Waveform() = default;
    explicit Waveform(AudioBus bus) {
        for (; !bus.empty(); bus.pop_front())
            _frames.emplace_back(glm::clamp(bus.front(), -1.0f, 1.0f) * FullScale);
    }

    size_t Size() const { return _frames.size(); }
    float Seconds() const { return static_cast<float>(Size()) / SampleRate; }
    AudioFrame operator[](size_t index) const { return AudioFrame(_frames[index]) / FullScale; }

private:
    static constexpr float FullScale = 32767;

    std::deque<glm::vec<2, int16_t>> _frames;
};

} // namespace Velkor

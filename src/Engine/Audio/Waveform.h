#pragma once

#include "Engine/Core/Math.h"

#include <bit>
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

/// An instant of sound in the making, in six bytes rather than eight: each side is a float without the last eight of
/// its bits, rounded. The 16 bits that it ends in come out the same but for one step in about one sample of fifty, and
/// two minutes of music in the making take 11 MB less.
class BusFrame {
public:
    BusFrame() = default;
    BusFrame(AudioFrame frame) { *this = frame; }

    BusFrame& operator=(AudioFrame frame) {
        Pack(frame.x, 0);
        Pack(frame.y, 3);
        return *this;
    }
    operator AudioFrame() const { return {Unpack(0), Unpack(3)}; }
    BusFrame& operator+=(AudioFrame added) { return *this = AudioFrame(*this) + added; }
    BusFrame& operator*=(float factor) { return *this = AudioFrame(*this) * factor; }

private:
    void Pack(float value, size_t at) {
        auto bits = std::bit_cast<uint32_t>(value);
        // To the nearest, and to the even one between two.
        bits = (bits + 0x7f + (bits >> 8 & 1)) >> 8;
        for (size_t i = 0; i < 3; ++i)
            _bytes[at + i] = static_cast<uint8_t>(bits >> (8 * i));
    }
    float Unpack(size_t at) const {
        uint32_t bits = 0;
        for (size_t i = 0; i < 3; ++i)
            bits |= uint32_t{_bytes[at + i]} << (8 * (i + 1));
        return std::bit_cast<float>(bits);
    }

    std::array<uint8_t, 6> _bytes{};
};

/// Sound in the making. It lies in small blocks, so that it can grow and be given up without being held twice.
using AudioBus = std::deque<BusFrame>;

/// Rendered sound, in 16 bits: a piece of music would take twice the memory as floats.
class Waveform {
public:
    Waveform() = default;
    explicit Waveform(AudioBus bus) {
        for (; !bus.empty(); bus.pop_front())
            _frames.emplace_back(glm::clamp(AudioFrame(bus.front()), -1.0f, 1.0f) * FullScale);
    }

    size_t Size() const { return _frames.size(); }
    float Seconds() const { return static_cast<float>(Size()) / SampleRate; }
    AudioFrame operator[](size_t index) const { return AudioFrame(_frames[index]) / FullScale; }

private:
    static constexpr float FullScale = 32767;

    std::deque<glm::vec<2, int16_t>> _frames;
};

} // namespace Velkor

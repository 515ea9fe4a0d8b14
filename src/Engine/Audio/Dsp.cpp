#include "Engine/Audio/Dsp.h"

namespace Velkor::Dsp {

void AddEcho(std::span<AudioFrame> mix, std::span<const float> send, float amount, float seconds) {
    DelayLine left(FramesIn(seconds)), right(FramesIn(seconds));
    Filter dull;
    dull.Tune(4500, 0.6f);
    for (size_t i = 0; i < mix.size(); ++i) {
        const AudioFrame echo = AudioFrame(left.Oldest(), right.Oldest()) * amount;
        mix[i] += echo;
        left.Push(dull.Process(send[i] + echo.y).low);
        right.Push(echo.x);
    }
}

// Eight delays feed each other through a reflection that loses no energy, so only `keep` and the damping set the decay.
// Their lengths are primes: echoes that never coincide do not ring.
void AddRoom(std::span<AudioFrame> mix, std::span<const float> send, float amount, float seconds) {
    struct Wall {
        DelayLine delay;
        float keep;
        float damped = 0;
    };
    std::vector<Wall> walls;
    for (size_t frames : {541, 733, 947, 1201, 1459, 1753, 2087, 2459})
        walls.push_back({DelayLine(frames),
                         std::pow(0.001f, static_cast<float>(frames) / (std::max(seconds, 0.05f) * SampleRate))});

    Filter thin;
    thin.Tune(220, 0.7f);
    for (size_t i = 0; i < mix.size(); ++i) {
        float sum = 0;
        for (Wall& wall : walls) {
            wall.damped += 0.6f * (wall.delay.Oldest() * wall.keep - wall.damped);
            sum += wall.damped;
        }
        const float input = thin.Process(send[i]).high;
        AudioFrame reflected;
        for (size_t w = 0; w < walls.size(); ++w) {
            reflected[static_cast<int>(w % 2)] += walls[w].damped;
            walls[w].delay.Push((w & 2 ? -input : input) + walls[w].damped - sum / 4);
        }
        mix[i] += reflected * (amount * 0.4f);
    }
}

void RemoveSubsonics(std::span<AudioFrame> mix) {
    Filter left, right;
    left.Tune(32, 0.7f);
    right.Tune(32, 0.7f);
    for (AudioFrame& frame : mix)
        frame = {left.Process(frame.x).high, right.Process(frame.y).high};
}

float Loudness(std::span<const AudioFrame> mix) {
    // The ear gathers sound over about a tenth of a second, hears little of the lows and much of the highs.
    constexpr float Gathering = 1 / (0.1f * SampleRate);
    Filter lows, highs;
    lows.Tune(110, 0.6f);
    highs.Tune(1800, 0.6f);
    float power = 0, loudest = 0;
    for (const AudioFrame& frame : mix) {
        const float body = lows.Process((frame.x + frame.y) / 2).high;
        const float heard = body + 0.6f * highs.Process(body).high;
        power += (heard * heard - power) * Gathering;
        loudest = std::max(loudest, power);
    }
    return std::sqrt(loudest);
}

float Peak(std::span<const AudioFrame> mix) {
    float peak = 0;
    for (const AudioFrame& frame : mix)
        peak = std::max({peak, std::abs(frame.x), std::abs(frame.y)});
    return peak;
}

} // namespace Velkor::Dsp

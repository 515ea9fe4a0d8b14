#include "Engine/Audio/Dsp.h"

namespace Velkor::Dsp {

Echo::Echo(float amount, float seconds) : _amount(amount), _left(FramesIn(seconds)), _right(FramesIn(seconds)) {
    _dull.Tune(4500, 0.6f);
}

AudioFrame Echo::Process(float input) {
    const AudioFrame echo = AudioFrame(_left.Oldest(), _right.Oldest()) * _amount;
    _left.Push(_dull.Process(input + echo.y).low);
    _right.Push(echo.x);
    return echo;
}

// Eight delays feed each other through a reflection that loses no energy, so only `keep` and the damping set the decay.
// Their lengths are primes: echoes that never coincide do not ring.
Room::Room(float amount, float seconds) : _amount(amount) {
    for (size_t frames : {541, 733, 947, 1201, 1459, 1753, 2087, 2459})
        _walls.push_back({DelayLine(frames),
                          std::pow(0.001f, static_cast<float>(frames) / (std::max(seconds, 0.05f) * SampleRate))});
    _thin.Tune(220, 0.7f);
}

AudioFrame Room::Process(float input) {
    float sum = 0;
    for (Wall& wall : _walls) {
        wall.damped += 0.6f * (wall.delay.Oldest() * wall.keep - wall.damped);
        sum += wall.damped;
    }
    const float thinned = _thin.Process(input).high;
    AudioFrame reflected;
    for (size_t w = 0; w < _walls.size(); ++w) {
        reflected[static_cast<int>(w % 2)] += _walls[w].damped;
        _walls[w].delay.Push((w & 2 ? -thinned : thinned) + _walls[w].damped - sum / 4);
    }
    return reflected * (_amount * 0.4f);
}

void RemoveSubsonics(AudioBus& mix) {
    Filter left, right;
    left.Tune(32, 0.7f);
    right.Tune(32, 0.7f);
    for (BusFrame& frame : mix) {
        const AudioFrame sides = frame;
        frame = AudioFrame(left.Process(sides.x).high, right.Process(sides.y).high);
    }
}

float Loudness(const AudioBus& mix) {
    // The ear gathers sound over about a tenth of a second, hears little of the lows and much of the highs.
    constexpr float Gathering = 1 / (0.1f * SampleRate);
    Filter lows, highs;
    lows.Tune(110, 0.6f);
    highs.Tune(1800, 0.6f);
    float power = 0, loudest = 0;
    for (const AudioFrame frame : mix) {
        const float body = lows.Process((frame.x + frame.y) / 2).high;
        const float heard = body + 0.6f * highs.Process(body).high;
        power += (heard * heard - power) * Gathering;
        loudest = std::max(loudest, power);
    }
    return std::sqrt(loudest);
}

} // namespace Velkor::Dsp

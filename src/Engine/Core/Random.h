#pragma once

#include "Engine/Core/Math.h"

namespace Velkor {

/// The same numbers from the same seed, on every machine.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 1) : _state(seed) {}

    uint64_t NextBits();
    /// From 0 up to, but not including, 1.
    float Value() { return static_cast<float>(NextBits() >> 40) * 0x1p-24f; }
    float Range(float from, float to) { return from + (to - from) * Value(); }
    /// From `from` up to, but not including, `end`; `from` when there is nothing between.
    int Range(int from, int end);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

    uint64_t State() const { return _state; }

private:
    uint64_t _state;
};

/// The running game's stream.
namespace Random {

RandomStream& Stream();

inline float Value() {
    return Stream().Value();
}
inline float Range(float from, float to) {
    return Stream().Range(from, to);
}
inline int Range(int from, int end) {
    return Stream().Range(from, end);
}

/// Throws when there is nothing to pick from.
auto& Pick(auto& items) {
    return items.at(Range(0, static_cast<int>(items.size())));
}

void Shuffle(auto& items) {
    const int count = static_cast<int>(items.size());
    for (int i = 0; i < count; ++i)
        std::swap(items[i], items[Range(i, count)]);
}

} // namespace Random
} // namespace Velkor

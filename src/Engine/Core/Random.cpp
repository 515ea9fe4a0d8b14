/*
 * Draws each random value by stepping one 64-bit state, so the number and order of draws decide
 * what follows.
 */
#include "Engine/Core/Random.h"

#include "Engine/Core/Runtime.h"

namespace Velkor {

// SplitMix64: any seed is a good one, and the state is one number.
uint64_t RandomStream::NextBits() {
    uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int RandomStream::Range(int from, int end) {
    if (end <= from)
        return from;
    // Widened first, as the full range of an int overflows an int. From 3 to 7 the count is 4,
    // which gives 3 to 6.
    const auto count = static_cast<uint64_t>(int64_t{end} - from);
    return static_cast<int>(from + static_cast<int64_t>(NextBits() % count));
}

Vec2 RandomStream::InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * Pi);
    // The root spreads the points evenly by area; without it they would crowd the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 RandomStream::InsideUnitSphere() {
    // Draws points in the cube until one falls inside the sphere.
    while (true) {
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1)
            return point;
    }
}

RandomStream& Random::Stream() {
    return Runtime::Current().random;
}

} // namespace Velkor

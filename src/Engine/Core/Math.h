#pragma once

#include "Engine/Core/Standard.h"

// Space is left-handed: x right, y up, z forward. Angles are degrees unless a name says otherwise.
namespace Velkor {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace Axis {
inline const Vec3 Right{1, 0, 0};
inline const Vec3 Up{0, 1, 0};
inline const Vec3 Forward{0, 0, 1};
} // namespace Axis

inline constexpr float Pi = 3.14159265358979f;

/// In the sRGB space, as designers write it; the renderer makes it linear.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Vec4 ToVec4() const { return {r, g, b, a}; }
    Vec4 ToLinear() const;
    Vec4 Premultiplied() const { return {r * a, g * a, b * a, a}; }
    Color operator*(Color tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    bool operator==(const Color&) const = default;
};

struct Rect {
    Vec2 min, max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin, direction;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

inline float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.0f) : 0;
}

/// Goes past the ends when `t` does, as overshooting eases need.
template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
Color LerpUnclamped(const Color& from, const Color& to, float t);
Quat LerpUnclamped(const Quat& from, const Quat& to, float t);

template <class T>
T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// The value `t` of the way along evenly spaced keys; `otherwise` when there are none.
template <class T>
T SampleKeys(const std::vector<T>& keys, float t, const T& otherwise) {
    if (keys.size() < 2)
        return keys.empty() ? otherwise : keys.front();
    const float place = Clamp01(t) * static_cast<float>(keys.size() - 1);
    const size_t index = std::min(static_cast<size_t>(place), keys.size() - 2);
    return LerpUnclamped(keys[index], keys[index + 1], place - static_cast<float>(index));
}

/// Where `value` lies between the two, from 0 to 1; 0 when they are equal.
float InverseLerp(float from, float to, float value);

/// Scales, then turns, then moves, in the space of `parent`.
inline Mat4 PlacedIn(const Mat4& parent, Vec3 position, Quat rotation, Vec3 scale) {
    return glm::scale(glm::translate(parent, position) * glm::mat4_cast(rotation), scale);
}

/// Truncates. Out of range gives the nearest limit and NaN gives 0, where a cast would be undefined.
template <std::integral T>
T ClampTo(double value) {
    using Limits = std::numeric_limits<T>;
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    if (value <= static_cast<double>(Limits::min()))
        return Limits::min();
    return std::isnan(value) ? T{} : static_cast<T>(value);
}

/// Halves go to the even neighbour.
inline int RoundToInt(double value) {
    return ClampTo<int>(std::nearbyint(value));
}
inline int FloorToInt(double value) {
    return ClampTo<int>(std::floor(value));
}
inline int CeilToInt(double value) {
    return ClampTo<int>(std::ceil(value));
}

/// Shorter than this, a vector has no direction.
inline constexpr float ShortestDirection = 1e-6f;
inline bool HasDirection(Vec3 vector) {
    return glm::length(vector) > ShortestDirection;
}
/// A vector without direction comes out as zero.
Vec3 Normalized(Vec3 vector);
float AngleBetween(Vec3 a, Vec3 b);

/// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);
/// Each angle from 0 to 360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);

} // namespace Velkor

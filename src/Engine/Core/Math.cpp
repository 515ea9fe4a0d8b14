/*
 * Implements the colour, interpolation and rotation helpers on top of glm. AngleAxis and
 * LookRotation pass their vectors through Normalized, so one too short to have a direction becomes
 * zero.
 */
#include "Engine/Core/Math.h"

namespace Velkor {

Vec4 Color::ToLinear() const {
    const auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    return {linear(r), linear(g), linear(b), a};
}

Color LerpUnclamped(const Color& from, const Color& to, float t) {
    const Vec4 mixed = LerpUnclamped(from.ToVec4(), to.ToVec4(), t);
    return {mixed.r, mixed.g, mixed.b, mixed.a};
}

Quat LerpUnclamped(const Quat& from, const Quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, t));
}

float InverseLerp(float from, float to, float value) {
    // The ends may be in falling order: from 10 to 0, the value 4 gives 0.6.
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > ShortestDirection ? vector / length : Vec3();
}

float AngleBetween(Vec3 a, Vec3 b) {
    const float lengths = glm::length(a) * glm::length(b);
    // Rounding can push the quotient just past 1, where std::acos gives NaN.
    return lengths > 1e-12f ? glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f))) : 0;
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(glm::radians(degrees), Normalized(axis));
}

Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, Axis::Up) * AngleAxis(degrees.x, Axis::Right) * AngleAxis(degrees.z, Axis::Forward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // m[2] is the turned forward axis, and its y alone gives the pitch.
    Vec3 angles{std::atan2(-m[2].y, std::hypot(m[2].x, m[2].z)), 0, 0};
    if (std::abs(m[2].y) < 0.999999f) {
        angles.y = std::atan2(m[2].x, m[2].z);
        angles.z = std::atan2(m[0].y, m[1].y);
    } else {
        // Looking straight up or down, y and z turn about the same axis: y takes all of it.
        angles.y = std::atan2(-m[0].z, m[0].x);
    }
    const auto wrap = [](float radians) {
        const float degrees = glm::degrees(radians);
        // A tiny negative angle from rounding becomes 0 and not almost 360, while -90 becomes 270.
        return degrees < -1e-3f ? degrees + 360 : std::max(degrees, 0.0f);
    };
    return {wrap(angles.x), wrap(angles.y), wrap(angles.z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3())
        return {};
    Vec3 x = Normalized(glm::cross(up, z));
    // Here up is parallel to z or has no direction, so another is chosen. Looking straight up it
    // is (0, 1, -1), whose cross product with z is (1, 0, 0); straight down gives the same x.
    if (x == Vec3())
        x = Normalized(glm::cross(std::abs(z.z) < 0.9f ? Axis::Forward * -z.y + Axis::Up : Axis::Up, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

} // namespace Velkor

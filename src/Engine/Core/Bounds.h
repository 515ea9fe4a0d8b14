/*
 * Keeps a box by its two corners, inside out at the float limits while empty, so that the first
 * point included sets both and joining an empty box changes nothing.
 */
#pragma once

#include "Engine/Core/Math.h"

namespace Velkor {

/// A box along the axes. It starts out empty.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return min.x > max.x || min.y > max.y || min.z > max.z; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    Bounds Joined(const Bounds& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    Bounds Grown(float margin) const { return {min - margin, max + margin}; }
    bool operator==(const Bounds&) const = default;

    void Include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    void Include(const Bounds& other) { *this = Joined(other); }

    Bounds Transformed(const Mat4& matrix) const {
        // The size of an empty box overflows to minus infinity, which can turn the sums below into
        // NaN.
        if (IsEmpty())
            return {};
        const Vec3 center = matrix * Vec4(Center(), 1);
        const Vec3 half = Size() * 0.5f;
        // Turned 45 degrees about z, a box of half size 1 reaches 0.707 + 0.707 = 1.414 along x
        // and y.
        const Vec3 reach = glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
        return {center - reach, center + reach};
    }
};

} // namespace Velkor

#pragma once

#include "Engine/Core/Math.h"

namespace Velkor {

/// A transform of the plane: where the two axes and the origin go.
struct Affine {
    Vec2 x{1, 0}, y{0, 1}, origin;

    /// As seen from the front, without perspective.
    static Affine Of(const Mat4& matrix) { return {Vec2(matrix[0]), Vec2(matrix[1]), Vec2(matrix[3])}; }

    Vec2 operator()(Vec2 point) const { return origin + x * point.x + y * point.y; }
    float Area() const { return x.x * y.y - x.y * y.x; }
    float Scale() const { return std::max(glm::length(x), glm::length(y)); }
    bool IsFlat() const { return !(std::abs(Area()) > 1e-8f); }

    /// Not for a flat one.
    Vec2 Inverse(Vec2 point) const {
        const Vec2 p = point - origin;
        return Vec2(p.x * y.y - p.y * y.x, p.y * x.x - p.x * x.y) / Area();
    }

    Rect Bounds(const Rect& rect) const {
        const Vec2 half = rect.Size() * 0.5f, center = (*this)(rect.Center());
        const Vec2 reach = glm::abs(x * half.x) + glm::abs(y * half.y);
        return {center - reach, center + reach};
    }
};

inline Rect Intersection(const Rect& a, const Rect& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

/// Anticlockwise from the bottom left.
inline std::array<Vec2, 4> CornersOf(const Rect& rect) {
    return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
}

inline bool IsEmpty(const Rect& rect) {
    return !(rect.min.x < rect.max.x && rect.min.y < rect.max.y);
}

inline Rect Grown(const Rect& rect, float by) {
    return {rect.min - by, rect.max + by};
}

} // namespace Velkor

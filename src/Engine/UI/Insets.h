#pragma once

#include "Engine/Data/Codecs.h"

namespace Velkor {

/// Written as `all`, `horizontal vertical` or `left top right bottom`.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    Vec2 Low() const { return {left, bottom}; }
    Vec2 High() const { return {right, top}; }
    Vec2 Total() const { return Low() + High(); }
    Rect Inside(const Rect& rect) const { return {rect.min + Low(), rect.max - High()}; }
    bool operator==(const Insets&) const = default;
};

template <>
struct FieldCodec<Insets> {
    static void Read(Insets& insets, const Json& json, Reader& reader);
};

/// The nine points of a rectangle, then the ways to stretch along it.
enum class Anchor {
    BottomLeft,
    Bottom,
    BottomRight,
    Left,
    Center,
    Right,
    TopLeft,
    Top,
    TopRight,
    BottomStretch,
    MiddleStretch,
    TopStretch,
    LeftStretch,
    CenterStretch,
    RightStretch,
    Fill
};

/// The shares of a rectangle that the anchor spans.
inline Rect SpanOf(Anchor anchor) {
    const int index = static_cast<int>(anchor), row = index / 3;
    const float step = index % 3 * 0.5f;
    if (anchor <= Anchor::TopRight)
        return {{step, row * 0.5f}, {step, row * 0.5f}};
    if (anchor <= Anchor::TopStretch)
        return {{0, step}, {1, step}};
    return anchor == Anchor::Fill ? Rect{{0, 0}, {1, 1}} : Rect{{step, 0}, {step, 1}};
}

inline Vec2 PointOf(Anchor anchor) {
    return SpanOf(anchor).Center();
}

} // namespace Velkor

#pragma once

#include "Engine/Render/Drawable.h"
#include "Engine/Render/Material.h"

namespace Velkor {

enum class LineAlignment { View, TransformZ };

/// A ribbon through points. Its texture runs from left to right along it.
class LineRenderer : public Drawable {
public:
    std::vector<Vec3> points;
    bool worldSpace = true;
    float width = 0.1f;
    /// Spread evenly from the start to the end; the widths multiply `width`.
    std::vector<Color> colors;
    std::vector<float> widths;
    /// Unlit and transparent when empty.
    Asset<Material> material;
    /// What it faces.
    LineAlignment alignment = LineAlignment::View;
    int order = 0;
    bool castShadow = false, receiveShadows = false;
    FIELDS(points, worldSpace, width, colors, widths, material, alignment, order, castShadow, receiveShadows)

    /// Adds points as needed.
    void SetPosition(size_t index, Vec3 point);
    void SetColors(Color start, Color end) { colors = {start, end}; }

    void Submit(DrawList& list) const override;
};

} // namespace Velkor

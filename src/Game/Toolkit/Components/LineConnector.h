#pragma once

#include "Engine/Engine.h"
#include "Engine/Render/LineRenderer.h"

namespace Velkor {

/// Keeps a line between two objects, with a wider one behind it if it has an outline.
class LineConnector : public Component {
public:
    using Companion = LineRenderer;
    static constexpr char OutlineChildName[] = "Outline (Generated)";

    /// The line is hidden while either is missing.
    OptionalRef<SceneObject> objectA, objectB;
    /// Spread evenly along the line; the widths multiply `lineWidth`.
    std::vector<Color> colorOverLine{Color()};
    std::vector<float> widthOverLine{1};
    float lineWidth = 0.1f;
    /// Unlit and transparent when empty.
    Asset<Material> customMaterial;
    LineAlignment alignment = LineAlignment::View;
    bool castShadow = false;
    bool receiveShadows = false;
    bool useOutline = false;
    Color outlineColor{0, 0, 0, 1};
    float outlineWidthMultiplier = 1.5f;
    FIELDS(objectA, objectB, colorOverLine, widthOverLine, lineWidth, customMaterial, alignment, castShadow,
           receiveShadows, useOutline, outlineColor, outlineWidthMultiplier)

    /// After changing a field.
    void ForceRefresh();

private:
    void HandleEnabled() override { ForceRefresh(); }
    void LateTick() override { UpdatePositions(); }
    void ApplyShape(LineRenderer& line, float width) const;
    void UpdatePositions();

    Ref<LineRenderer> _lineRenderer, _outlineRenderer;
};

} // namespace Velkor

#pragma once

#include "Engine/Path/PathSceneTool.h"

namespace Velkor {

class PathGizmos;

/// Spaces its object's children evenly along a path.
class SplineChildArranger : public PathSceneTool {
public:
    /// The share of the path's length around which the children stand.
    float center = 0.5f;
    float spacing = 3;
    EndOfPath wrapMode = EndOfPath::Stop;
    bool alignRotation = true;
    bool useNormalAsUp = false;
    Vec3 rotationOffset;
    float lateralOffset = 0, heightOffset = 0;
    bool showArrangedGizmos = true, showCenterGizmo = true;
    FIELDS_WITH_BASE(PathSceneTool, center, spacing, wrapMode, alignRotation, useNormalAsUp, rotationOffset,
                     lateralOffset, heightOffset, showArrangedGizmos, showCenterGizmo)

    void ArrangeChildren();
    void PathUpdated(bool) override { ArrangeChildren(); }
    void DrawGizmos(PathGizmos& gizmos);

private:
    void HandleChildrenChanged() override { ArrangeChildren(); }
};

} // namespace Velkor

/*
 * Places children at fixed distances along a path, in a row centred on a chosen share of its
 * length, and draws the result for the author. ArrangeChildren runs again whenever the path or the
 * set of children changes, and does nothing without a path of some length.
 */
#include "Game/Gameplay/LevelSystem/PathTools/SplineChildArranger.h"

#include "Game/Gameplay/LevelSystem/PathTools/PathGizmos.h"

namespace Velkor {

REGISTER_COMPONENT(SplineChildArranger)

void SplineChildArranger::ArrangeChildren() {
    if (!pathComponent || pathComponent->Path().Length() <= 0)
        return;
    const VertexPath& path = pathComponent->Path();
    const auto children = Object().Children();
    for (size_t i = 0; i < children.size(); ++i) {
        // With 3 children, a spacing of 3, a path 20 long and a center of 0.5, the distances are
        // 7, 10 and 13. A long row may run past either end of the path, where wrapMode decides the
        // place.
        const float distance = center * path.Length() + (i - (children.size() - 1) / 2.0f) * spacing;
        const VertexPath::Vertex here = path.At(distance, wrapMode);
        SceneObject& child = *children[i];
        child.SetPosition(here.point + here.normal * lateralOffset + Axis::Up * heightOffset);
        if (alignRotation)
            child.SetRotation((useNormalAsUp ? path.RotationAt(distance, wrapMode) : LookRotation(here.direction)) *
                              Euler(rotationOffset));
    }
}

void SplineChildArranger::DrawGizmos(PathGizmos& gizmos) {
    constexpr float CenterRadius = 0.4f;
    for (size_t i = 0; showArrangedGizmos && i < Object().Children().size(); ++i) {
        const SceneObject& child = *Object().Children()[i];
        gizmos.AddWireSphere(child.Position(), PathGizmos::SphereRadius, PathGizmos::Green);
        gizmos.AddLine(child.Position(), child.Position() + child.Forward() * PathGizmos::ArrowLength,
                       PathGizmos::Green);
    }
    if (showCenterGizmo && pathComponent)
        gizmos.AddWireSphere(pathComponent->Path().PointAtTime(center, wrapMode), CenterRadius, PathGizmos::Magenta);
}

} // namespace Velkor

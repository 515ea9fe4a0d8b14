/*
 * Turns the authored points into a curve when first asked, and samples it in world space again
 * whenever the object's matrix has changed. Once made, the curve is replaced only through
 * SetBezier.
 */
#include "Engine/Path/PathComponent.h"

#include "Engine/Core/Log.h"

namespace Velkor {

REGISTER_COMPONENT(PathComponent)

const BezierPath& PathComponent::Bezier() {
    if (!_bezier)
        _bezier = Authored();
    return *_bezier;
}

void PathComponent::SetBezier(BezierPath path, bool isPreview) {
    _bezier = std::move(path);
    // Dropped before the event, so that a listener asking for Path gets the new curve.
    _path.reset();
    OnPathChanged.Raise(isPreview);
}

const VertexPath& PathComponent::Path() {
    if (!_path || _sampledAt != Object().WorldMatrix()) {
        _sampledAt = Object().WorldMatrix();
        _path = VertexPath(Bezier(), _sampledAt);
    }
    return *_path;
}

BezierPath PathComponent::Authored() const {
    if (style == PathStyle::Smooth)
        return BezierPath(points, isClosed, space);
    if (style == PathStyle::Rounded)
        return BezierPath::Rounded(points, cornerRadius, isClosed, space);

    std::vector<Vec3> anchors;
    for (size_t i = 0; i < points.size(); i += 3)
        anchors.push_back(points[i]);
    BezierPath path(anchors, isClosed, space);
    // When open, 7 points hold 3 anchors and fit, while 6 hold 2 anchors, which make only 4.
    if (path.Points().size() != points.size()) {
        Log::Error("The path of {} needs two control points between each two anchors", Object().Name());
        return path;
    }
    // In automatic mode each SetPoint would overwrite the authored controls.
    path.SetMode(ControlMode::Free);
    for (size_t i = 0; i < points.size(); ++i)
        path.SetPoint(static_cast<int>(i), points[i]);
    return path;
}

} // namespace Velkor

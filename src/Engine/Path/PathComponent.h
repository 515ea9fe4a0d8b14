#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Path/VertexPath.h"
#include "Engine/Scene/SceneObject.h"

namespace Velkor {

/// How the authored points of a path are joined.
enum class PathStyle {
    Smooth,  ///< One curve through all of them.
    Rounded, ///< Straights between them, with an arc in each corner.
    Bezier,  ///< They are the path's own points: anchor, control, control, anchor, ...
};

/// A path in its object's space.
class PathComponent : public Component {
public:
    std::vector<Vec3> points;
    PathStyle style = PathStyle::Smooth;
    float cornerRadius = 1.2f;
    bool isClosed = false;
    PathSpace space = PathSpace::Xyz;
    FIELDS(points, style, cornerRadius, isClosed, space)

    /// The flag is set while a point is being dragged, when listeners should be quick rather than exact.
    Event<bool> OnPathChanged;

    const BezierPath& Bezier();
    void SetBezier(BezierPath path, bool isPreview = false);
    /// In world space, as the object stands now.
    const VertexPath& Path();

private:
    BezierPath Authored() const;

    std::optional<BezierPath> _bezier;
    std::optional<VertexPath> _path;
    Mat4 _sampledAt;
};

} // namespace Velkor

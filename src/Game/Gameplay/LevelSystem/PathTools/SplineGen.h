#pragma once

#include "Engine/Path/PathSceneTool.h"
#include "Engine/Physics/TriangleMesh.h"
#include "Engine/Scene/Blueprint.h"

namespace Velkor {

class PathGizmos;

/// The text of a curve file, as exported.
struct CurveFile {
    std::string text;

    static std::shared_ptr<CurveFile> Load(const std::string& path);
};

/// Turns a path into what keeps enemies on it: a chain of direction markers under "Directions" and two unseen walls
/// under "Boundaries". Both groups go beside this object, and are built when it is first enabled.
class SplineGen : public PathSceneTool {
public:
    /// Protects a path that has been edited since its import.
    bool headlessMode = false;
    Asset<CurveFile> curveJson;
    bool mirrorX = false, mirrorZ = false;
    Vec3 rotationOverride;
    float scaleOverride = 1;
    Vec3 positionOffset;
    bool forceOpenPath = true;

    Template directionTemplate;
    float directionSpacing = 3;
    /// How much bends tighten the spacing.
    float curvatureDensity = 0.1f;
    bool reverseDirection = false;

    /// Wall samples per unit of length.
    float boundarySampleRate = 0.1f;
    /// From the middle of the path to the middle of the wall.
    float leftSpacing = 1.5f, rightSpacing = 1.5f;
    float thickness = 1, height = 2;
    LayerMask wallLayer = LayerMask::Of("Wall");

    bool showDirectionGizmos = true, showBoundaryGizmos = true;

    FIELDS_WITH_BASE(PathSceneTool, headlessMode, curveJson, mirrorX, mirrorZ, rotationOverride, scaleOverride,
                     positionOffset, forceOpenPath, directionTemplate, directionSpacing, curvatureDensity,
                     reverseDirection, boundarySampleRate, leftSpacing, rightSpacing, thickness, height, wallLayer,
                     showDirectionGizmos, showBoundaryGizmos)

    void ImportCurveFromJson();
    void RebuildDirections();
    void RebuildBoundaries();
    /// Builds once more and removes this component, leaving the markers and walls.
    void Bake();
    void PathUpdated(bool isPreview) override;
    void DrawGizmos(PathGizmos& gizmos) const;

private:
    /// Kept between rebuilds, so that dragging a point allocates no new mesh.
    struct WallBuffer {
        std::shared_ptr<TriangleMesh> mesh = std::make_shared<TriangleMesh>();
    };

    bool CanBuild() const { return IsRunning() && pathComponent; }
    SceneObject& GroupRoot() const { return Object().Parent() ? *Object().Parent() : Object(); }

    void BuildMarkers(const VertexPath& path, bool isPreview);
    float SpacingAt(const VertexPath& path, float distance, bool isPreview) const;
    void BuildWalls(const VertexPath& path, bool isPreview);
    void BuildWall(SceneObject& wall, WallBuffer& buffer, const VertexPath& path, float side, bool isPreview);

    Template _lastDirectionTemplate;
    WallBuffer _leftWall, _rightWall;
};

} // namespace Velkor

#pragma once

#include "Engine/Path/BezierPath.h"

namespace Velkor {

class PathComponent;

struct CurveImportOptions {
    bool mirrorX = false;
    /// The modelling tools are right-handed, so z is negated unless this is set.
    bool mirrorZ = false;
    Vec3 rotationOverride;
    float scaleOverride = 1;
    Vec3 positionOffset;
    bool forceOpenPath = true;
};

/// Reads the curve files that artists export from Blender and Maya, with their hand-set handles. `json` is the file's
/// text, or nothing when no file is assigned. Every refusal is logged.
namespace CurvePathImporter {

std::optional<BezierPath> Import(std::optional<std::string_view> json, PathSpace space,
                                 const CurveImportOptions& options = {});
/// Leaves the component as it is when the import fails.
void ApplyToPath(PathComponent* pathComponent, std::optional<std::string_view> json,
                 const CurveImportOptions& options = {});

/// -1 where the anchor has no such control.
int OutgoingControlIndex(int anchorIndex, int numAnchors, bool isClosed);
int IncomingControlIndex(int anchorIndex, int numAnchors, bool isClosed);

} // namespace CurvePathImporter

} // namespace Velkor

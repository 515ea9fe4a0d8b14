/*
 * Turns the text of a curve file into a BezierPath in three steps: ReadCurve picks the format by
 * its root key, ReadMaya or ReadBlender reduces the data to a common ImportedCurve, and BuildPath
 * places the points and handles in the scene. A refusal at any step is thrown as a DataError,
 * which Import catches, logs and turns into an empty result, so ApplyToPath touches its component
 * only after a full success. The two index functions describe how anchors and controls are laid
 * out in the path's point list, and BuildPath depends on them.
 */
#include "Game/Gameplay/LevelSystem/PathTools/CurvePathImporter.h"

#include "Engine/Path/PathComponent.h"

namespace Velkor::CurvePathImporter {

namespace {

constexpr std::string_view Source = "Curve JSON";
/// Far beyond any level. Walking a path of any length in small steps would never end.
constexpr float FarthestPoint = 1e4f;

// The coordinates are optional so that ToVector can refuse a missing one instead of taking it for
// zero.
struct Vector3Dto {
    std::optional<float> x, y, z;
    FIELDS(x, y, z)
};

struct MayaAnchor {
    int anchorId = 0;
    std::optional<Vector3Dto> position, leftHandle, rightHandle;
    FIELDS_SNAKE_CASE(anchorId, position, leftHandle, rightHandle)
};

struct BlenderCurvePoint {
    std::optional<std::vector<float>> position, leftHandle, rightHandle;
    FIELDS_SNAKE_CASE(position, leftHandle, rightHandle)
};

struct BlenderCurve {
    bool cyclicU = false;
    std::vector<BlenderCurvePoint> points;
    FIELDS_SNAKE_CASE(cyclicU, points)
};

struct ImportedPoint {
    Vec3 position;
    std::optional<Vec3> leftHandle, rightHandle;
};

struct ImportedCurve {
    std::vector<ImportedPoint> points;
    bool isClosed = false;
};

[[noreturn]] void RefuseShortPoint() {
    throw DataError("Curve JSON has a point without three coordinates.");
}

Vec3 ToVector(const Vector3Dto& dto) {
    if (!dto.x || !dto.y || !dto.z)
        RefuseShortPoint();
    return {*dto.x, *dto.y, *dto.z};
}

Vec3 ToVector(const std::vector<float>& numbers) {
    // Numbers after the third are ignored: [1, 2, 3, 4] gives (1, 2, 3).
    if (numbers.size() < 3)
        RefuseShortPoint();
    return {numbers[0], numbers[1], numbers[2]};
}

// A point must have a position but may lack either handle; BuildPath then keeps the control that
// the path already has there. A handle that is present must have all three coordinates.
ImportedPoint ToPoint(const auto& source) {
    if (!source.position)
        RefuseShortPoint();
    const auto handle = [](const auto& given) { return given ? std::optional(ToVector(*given)) : std::nullopt; };
    return {ToVector(*source.position), handle(source.leftHandle), handle(source.rightHandle)};
}

ImportedCurve ReadMaya(const Json& json) {
    std::vector<MayaAnchor> anchors;
    ReadJson(anchors, json, Source);
    if (anchors.empty())
        throw DataError("Curve JSON has no anchors.");
    // The order along the path comes from anchorId, not from the file: ids 5, 2, 9 are joined as
    // 2, 5, 9. Gaps do no harm, and equal ids keep their order in the file.
    std::ranges::stable_sort(anchors, {}, &MayaAnchor::anchorId);

    // isClosed keeps its default, so a path from this format is open whatever the options say.
    ImportedCurve curve;
    for (const MayaAnchor& anchor : anchors)
        curve.points.push_back(ToPoint(anchor));
    return curve;
}

ImportedCurve ReadBlender(const Json& json, bool forceOpenPath) {
    std::vector<std::vector<BlenderCurve>> curves;
    ReadJson(curves, json, Source);
    if (curves.empty() || curves[0].empty())
        throw DataError("Curve JSON has no curves.");
    if (curves.size() > 1 || curves[0].size() > 1)
        Log::Warning("[CurvePathImporter] Curve JSON has more than one curve; only the first is imported.");

    // forceOpenPath is on by default, so a cyclic curve comes in closed only when the caller turns
    // that option off.
    ImportedCurve curve{.isClosed = curves[0][0].cyclicU && !forceOpenPath};
    for (const BlenderCurvePoint& point : curves[0][0].points)
        curve.points.push_back(ToPoint(point));
    return curve;
}

ImportedCurve ReadCurve(std::string_view text, bool forceOpenPath) {
    Json root;
    try {
        root = Json::Parse(text);
    } catch (const DataError& error) {
        throw DataError(fmt::format("Curve JSON is not valid JSON: {}", error.what()));
    }
    // When a file has both roots, "anchors" wins and "curves" is not read.
    if (const Json* anchors = root.Find("anchors"))
        return ReadMaya(*anchors);
    if (const Json* curves = root.Find("curves"))
        return ReadBlender(*curves, forceOpenPath);
    throw DataError(R"(Curve JSON format not recognized - expected a Blender "curves" or Maya "anchors" root.)");
}

BezierPath BuildPath(const ImportedCurve& curve, PathSpace space, const CurveImportOptions& options) {
    if (curve.points.size() < 2)
        throw DataError("Curve needs at least 2 points.");
    float scale = options.scaleOverride;
    if (scale <= 0) {
        Log::Warning("[CurvePathImporter] Scale Override must be positive; using 1.");
        scale = 1;
    }
    // With no mirroring and a scale of 2, the point (1, 2, 3) is stretched to (2, 4, -6), then
    // rotated, then offset. The offset is therefore neither scaled nor turned.
    const Vec3 stretch = Vec3(options.mirrorX ? -1 : 1, 1, options.mirrorZ ? 1 : -1) * scale;
    const Quat rotation = Euler(options.rotationOverride);
    const auto convert = [&](Vec3 point) {
        point = rotation * (point * stretch) + options.positionOffset;
        // The comparison is negated so that a NaN coordinate is refused as well; a plain "greater
        // than" test would let it through.
        if (!(glm::length(point) <= FarthestPoint))
            throw DataError("Curve has a point too far from the origin.");
        return point;
    };

    std::vector<Vec3> anchors;
    anchors.reserve(curve.points.size());
    for (const ImportedPoint& point : curve.points)
        anchors.push_back(convert(point.position));
    BezierPath path(anchors, curve.isClosed, space);
    // The mode is set before the handles are written, because the two handles of an imported
    // anchor need not line up with each other.
    path.SetMode(ControlMode::Free);

    const auto setControl = [&](int index, const std::optional<Vec3>& handle) {
        // An index of -1 marks the outer side of an open path's first or last anchor. The file may
        // still give a handle there, and it is dropped.
        if (handle && index >= 0)
            path.SetPoint(index, convert(*handle));
    };
    for (int i = 0; i < path.AnchorCount(); ++i) {
        setControl(OutgoingControlIndex(i, path.AnchorCount(), curve.isClosed), curve.points[i].rightHandle);
        setControl(IncomingControlIndex(i, path.AnchorCount(), curve.isClosed), curve.points[i].leftHandle);
    }
    return path;
}

} // namespace

std::optional<BezierPath> Import(std::optional<std::string_view> json, PathSpace space,
                                 const CurveImportOptions& options) {
    try {
        if (!json)
            throw DataError("No curve JSON assigned.");
        return BuildPath(ReadCurve(*json, options.forceOpenPath), space, options);
    } catch (const DataError& refusal) {
        Log::Error("[CurvePathImporter] {}", refusal.what());
        return {};
    }
}

void ApplyToPath(PathComponent* pathComponent, std::optional<std::string_view> json,
                 const CurveImportOptions& options) {
    if (!pathComponent)
        Log::Error("[CurvePathImporter] No path component assigned.");
    else if (std::optional<BezierPath> path = Import(json, pathComponent->Bezier().Space(), options))
        pathComponent->SetBezier(std::move(*path));
}

// Each anchor i sits at index 3 * i, with its outgoing control right after it. With 3 anchors, the
// last one's outgoing control is 7 on a closed path; an open path ends at index 6, so the answer
// is -1.
int OutgoingControlIndex(int anchorIndex, int numAnchors, bool isClosed) {
    return anchorIndex < numAnchors - 1 || isClosed ? 3 * anchorIndex + 1 : -1;
}

// The incoming control sits just before its anchor, so anchor 1 has index 2. The first anchor has
// nothing before it, and on a closed path it takes the very last point: index 8 with 3 anchors.
int IncomingControlIndex(int anchorIndex, int numAnchors, bool isClosed) {
    if (anchorIndex > 0)
        return 3 * anchorIndex - 1;
    return isClosed ? 3 * numAnchors - 1 : -1;
}

} // namespace Velkor::CurvePathImporter

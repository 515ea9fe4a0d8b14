/*
 * Builds direction markers and two wall meshes from a path, either in full or as a coarser preview
 * while the path is being edited. PathUpdated is the main entry: it picks the path's quality and
 * hands it to BuildMarkers and BuildWalls, which the two Rebuild methods also call singly.
 * Existing groups, markers and wall objects are found and reused, so repeated builds update the
 * scene instead of adding to it. Each wall keeps its own buffer, which is refilled on every build,
 * while its collider gets a new mesh only on a full one.
 */
#include "Game/Gameplay/LevelSystem/PathTools/SplineGen.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/MeshHolder.h"
#include "Game/Gameplay/LevelSystem/PathTools/CurvePathImporter.h"
#include "Game/Gameplay/LevelSystem/PathTools/PathGizmos.h"

namespace Velkor {

REGISTER_COMPONENT(SplineGen)
REGISTER_ASSET(CurveFile, "Paths/Curves/")

namespace {

constexpr std::string_view Directions = "Directions", Boundaries = "Boundaries";
constexpr std::string_view LeftWall = "Left Collider", RightWall = "Right Collider";
constexpr float MinMarkerSpacing = 0.1f, MinBoundarySampleRate = 0.01f;
constexpr float PreviewQualityDivisor = 1.5f, PreviewMaxAngleError = 8, PreviewMinVertexSpacing = 1;

SceneObject* FindChild(const SceneObject& parent, std::string_view name) {
    const auto child = std::ranges::find(parent.Children(), name, &SceneObject::Name);
    return child != parent.Children().end() ? *child : nullptr;
}

SceneObject& EnsureChild(SceneObject& parent, std::string_view name) {
    SceneObject* child = FindChild(parent, name);
    return child ? *child : SceneObject::Create(std::string(name), &parent);
}

template <class T>
T& EnsureComponent(SceneObject& object) {
    T* component = object.GetComponent<T>();
    return component ? *component : object.AddComponent<T>();
}

/// They leave the parent now, so that a rebuild in the same frame does not find them.
void DeleteChildrenFrom(SceneObject& parent, size_t first) {
    // Removal goes from the back, so the children that stay keep their indices, which BuildMarkers
    // uses to match markers to places.
    while (parent.Children().size() > first) {
        SceneObject& child = *parent.Children().back();
        child.SetActive(false);
        child.SetParent(nullptr);
        child.Destroy();
    }
}

// Draws the marker's mesh if it has one, else its sphere collider, else a small default sphere if
// it has no collider at all. A marker with another kind of collider and no mesh shows only its
// arrow.
void DrawMarker(const SceneObject& marker, PathGizmos& gizmos) {
    const auto* holder = marker.GetComponentInChildren<MeshHolder>();
    if (holder && holder->mesh)
        gizmos.AddWireMesh(*holder->mesh, holder->Object().WorldMatrix(), PathGizmos::Green);
    else if (auto* sphere = marker.GetComponent<SphereCollider>())
        gizmos.AddWireSphere(sphere->WorldVolume().center, sphere->WorldVolume().radius, PathGizmos::Green);
    else if (!marker.GetComponent<Collider>())
        gizmos.AddWireSphere(marker.Position(), PathGizmos::SphereRadius, PathGizmos::Green);
    gizmos.AddLine(marker.Position(), marker.Position() + marker.Forward() * PathGizmos::ArrowLength,
                   PathGizmos::Green);
}

} // namespace

std::shared_ptr<CurveFile> CurveFile::Load(const std::string& path) {
    return std::make_shared<CurveFile>(Runtime::Get<Resources>().ReadText(path, ".json"));
}

void SplineGen::ImportCurveFromJson() {
    if (headlessMode) {
        Log::Warning("[SplineGen] Headless Mode is on - not importing from Curve Json. Turn it off to re-enable JSON "
                     "import.");
        return;
    }
    CurvePathImporter::ApplyToPath(pathComponent.Get(),
                                   curveJson ? std::optional<std::string_view>(curveJson->text) : std::nullopt,
                                   {mirrorX, mirrorZ, rotationOverride, scaleOverride, positionOffset, forceOpenPath});
    // This runs after a refused import too, and then rebuilds from the path as it was.
    PathUpdated(false);
}

void SplineGen::RebuildDirections() {
    if (CanBuild())
        BuildMarkers(pathComponent->Path(), false);
}

void SplineGen::RebuildBoundaries() {
    if (CanBuild())
        BuildWalls(pathComponent->Path(), false);
}

void SplineGen::Bake() {
    // A full build must come first: after a preview, the markers would be too sparse and the
    // colliders out of date.
    PathUpdated(false);
    DestroyComponent();
}

void SplineGen::PathUpdated(bool isPreview) {
    if (!CanBuild())
        return;
    // A preview samples the curve afresh with looser limits, leaving the component's own vertex
    // path out of it.
    const VertexPath path = isPreview ? VertexPath(pathComponent->Bezier(), pathComponent->Object().WorldMatrix(),
                                                   PreviewMaxAngleError, PreviewMinVertexSpacing)
                                      : pathComponent->Path();
    BuildMarkers(path, isPreview);
    BuildWalls(path, isPreview);
}

void SplineGen::BuildMarkers(const VertexPath& path, bool isPreview) {
    SceneObject& group = EnsureChild(GroupRoot(), Directions);
    // Markers made from the previous template cannot be reused, so a change of template clears
    // them all before the loop fills the group again.
    if (std::exchange(_lastDirectionTemplate, directionTemplate) != directionTemplate)
        DeleteChildrenFrom(group, 0);

    size_t count = 0;
    // Without a template the loop never runs and count stays 0, so the call after it removes every
    // marker.
    for (float distance = 0; directionTemplate && distance < path.Length(); ++count) {
        if (count == group.Children().size())
            Instantiate(directionTemplate, {.parent = group}).SetName(fmt::format("Direction_{}", count));
        const VertexPath::Vertex here = path.At(distance);
        group.Children()[count]->SetPositionAndRotation(
            here.point, LookRotation(reverseDirection ? -here.direction : here.direction));
        distance += SpacingAt(path, distance, isPreview);
    }
    DeleteChildrenFrom(group, count);
}

float SplineGen::SpacingAt(const VertexPath& path, float distance, bool isPreview) const {
    // The lower limit keeps BuildMarkers moving forward; a spacing of 0 would leave its loop at
    // the same distance for ever.
    const float spacing = std::max(directionSpacing, MinMarkerSpacing) * (isPreview ? PreviewQualityDivisor : 1);
    if (curvatureDensity <= 0)
        return spacing;
    const float bend = AngleBetween(path.DirectionAt(distance - 0.5f), path.DirectionAt(distance + 0.5f));
    // With a spacing of 3, a density of 0.1 and a bend of 20, the next marker follows after 3 / (1
    // + 2) = 1 unit.
    return std::max(spacing / (1 + bend * curvatureDensity), MinMarkerSpacing);
}

void SplineGen::BuildWalls(const VertexPath& path, bool isPreview) {
    SceneObject& group = EnsureChild(GroupRoot(), Boundaries);
    BuildWall(EnsureChild(group, LeftWall), _leftWall, path, -1, isPreview);
    BuildWall(EnsureChild(group, RightWall), _rightWall, path, 1, isPreview);
}

void SplineGen::BuildWall(SceneObject& wall, WallBuffer& buffer, const VertexPath& path, float side, bool isPreview) {
    DeleteChildrenFrom(wall, 0);
    wall.SetLayer(wallLayer);

    // A rate of 0.1 gives a step of 10 in a full build and 15 in a preview. The lower limit on the
    // rate also prevents a division by zero.
    const float step =
        1 / std::max(boundarySampleRate / (isPreview ? PreviewQualityDivisor : 1), MinBoundarySampleRate);
    const float segments = std::ceil(path.Length() / step);
    // A path 25 long with a step of 10 has 3 segments and so 4 samples, at 0, 10, 20 and 30. At
    // least 2 are taken, also when the length is not finite, so that there is a segment to build.
    const int samples = std::isfinite(segments) ? std::max(ClampTo<int>(segments + 1), 2) : 2;
    const float spacing = side < 0 ? leftSpacing : rightSpacing;

    auto& [verts, tris] = *buffer.mesh;
    verts.clear();
    for (int j = 0; j < samples; ++j) {
        const VertexPath::Vertex here = path.At(j * step);
        // Each sample adds four corners in a fixed order that the triangles below rely on: 0 near
        // bottom, 1 far bottom, 2 near top, 3 far top. With a spacing of 1.5 and a thickness of 1,
        // near and far lie 1 and 2 units from the path.
        for (const float up : {0.0f, height})
            for (const float out : {spacing - thickness / 2, spacing + thickness / 2})
                verts.push_back(wall.InverseTransformPoint(here.point + here.normal * (side * out) + Axis::Up * up));
    }

    tris.clear();
    // Joins the edge p-q of one sample to the same edge of the next, four vertices on. Corners 0
    // and 2 give the triangles (0, 2, 4) and (2, 6, 4); isFlipped reverses the winding, so that
    // opposite faces of the wall look opposite ways.
    const auto addQuad = [&](int p, int q, bool isFlipped) {
        const int nextP = p + 4, nextQ = q + 4;
        tris.insert(tris.end(), {p, isFlipped ? nextP : q, isFlipped ? q : nextP});
        tris.insert(tris.end(), {q, isFlipped ? nextP : nextQ, isFlipped ? nextQ : nextP});
    };
    for (int base = 0; base < (samples - 1) * 4; base += 4) {
        addQuad(base, base + 2, false);
        addQuad(base + 1, base + 3, true);
        addQuad(base + 2, base + 3, false);
        addQuad(base, base + 1, true);
    }

    EnsureComponent<MeshHolder>(wall).mesh = buffer.mesh;
    auto& collider = EnsureComponent<MeshCollider>(wall);
    // An enemy that is pressed against a wall must slide along it at full pace.
    collider.friction = 0;
    // The collider gets a copy, because the buffer's mesh is rewritten in place by the next build.
    // During a preview it keeps the mesh of the last full build.
    if (!isPreview)
        collider.SetMesh(std::make_shared<TriangleMesh>(*buffer.mesh));
}

void SplineGen::DrawGizmos(PathGizmos& gizmos) const {
    if (const SceneObject* markers = FindChild(GroupRoot(), Directions); markers && showDirectionGizmos)
        for (const SceneObject* marker : markers->Children())
            DrawMarker(*marker, gizmos);
    if (const SceneObject* walls = FindChild(GroupRoot(), Boundaries); walls && showBoundaryGizmos)
        for (const MeshHolder* wall : walls->GetComponentsInChildren<MeshHolder>())
            gizmos.AddWireMesh(*wall->mesh, wall->Object().WorldMatrix(), PathGizmos::Yellow);
}

} // namespace Velkor

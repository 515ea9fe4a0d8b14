/*
 * Keeps a collider's world volume up to date and tells the physics world of its coming and going.
 * Setters only mark the shape resized; the next WorldVolume call takes the subclass's Shape,
 * places it by the object's transform and marks the solid stale, which PhysicsWorld reads when it
 * refits. Reuse reads back the fields that were saved at loading.
 */
#include "Engine/Physics/Collider.h"

#include "Engine/Physics/PhysicsWorld.h"

namespace Velkor {

REGISTER_COMPONENT(BoxCollider)
REGISTER_COMPONENT(SphereCollider)
REGISTER_COMPONENT(CapsuleCollider)
REGISTER_COMPONENT(PlaneCollider)
REGISTER_COMPONENT(MeshCollider)

TagId TagIdOf(std::string_view name) {
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };
    // Numbers follow the order of first asking, 0 and then 1, and none is ever taken back.
    static std::unordered_map<std::string, TagId, Hash, std::equal_to<>> known;
    const auto found = known.find(name);
    return found != known.end() ? found->second : known.emplace(name, static_cast<TagId>(known.size())).first->second;
}

Collider::Collider() = default;
Collider::~Collider() = default;

RigidBody* Collider::Body() const {
    return Object().GetComponentInParents<RigidBody>();
}

void Collider::SetCenter(Vec3 value) {
    center = value;
    MarkResized();
}

const Volume& Collider::WorldVolume() {
    const SceneObject& object = Object();
    if (!_isResized && _measuredVersion == object.TransformVersion())
        return _volume;

    const Vec3 scale = object.WorldScale();
    const Quat rotation = object.Rotation();
    // Sizes take the scale without its sign while the centre keeps it, so a mirrored object has
    // its collider on the other side: at scale -2 a centre of 1 lands at -2, and a box of size 1
    // still gets a half size of 1.
    _volume = Shape(glm::abs(scale));
    _volume.center = object.Position() + rotation * ((center + _volume.center) * scale);
    _volume.rotation = rotation * _volume.rotation;
    _measuredVersion = object.TransformVersion();
    _isResized = false;
    _isSolidStale = true;
    return _volume;
}

int Collider::CountInside(TagId tag) const {
    if (_counted < 0 || _countedTag != tag) {
        _countedTag = tag;
        _counted = static_cast<int>(std::ranges::count(_inside, tag, &Company::tag));
    }
    return _counted;
}

void Collider::HandleLoaded() {
    _authored = WriteFields();
}

void Collider::HandleReused() {
    ReadFields(_authored);
    MarkResized();
}

void Collider::HandleTagChanged() {
    _tag = TagIdOf(Tag());
    for (const auto& [told, company] : _heardBy)
        if (told) {
            told->_inside[company].tag = _tag;
            // The kept count may be of the old tag or the new one, so it is dropped and taken
            // again when next asked.
            told->_counted = -1;
        }
}

void Collider::HandleLayerChanged() {
    if (_world)
        _world->Relayer(*this);
}

void Collider::HandleEnabled() {
    _tag = TagIdOf(Tag());
    _world = &Runtime::Get<PhysicsWorld>();
    _world->Add(*this);
}

void Collider::HandleDisabled() {
    _world->Remove(*this);
}

void BoxCollider::SetSize(Vec3 value) {
    size = value;
    MarkResized();
}

Volume BoxCollider::Shape(Vec3 scale) const {
    return {.core = Volume::Core::Box, .halfSize = glm::abs(size) * scale * 0.5f};
}

void SphereCollider::SetRadius(float value) {
    radius = value;
    MarkResized();
}

Volume SphereCollider::Shape(Vec3 scale) const {
    return {.radius = std::abs(radius) * std::max({scale.x, scale.y, scale.z})};
}

void CapsuleCollider::SetRadius(float value) {
    radius = value;
    MarkResized();
}

void CapsuleCollider::SetHeight(float value) {
    height = value;
    MarkResized();
}

void CapsuleCollider::SetAxis(CapsuleAxis value) {
    axis = value;
    MarkResized();
}

Volume CapsuleCollider::Shape(Vec3 scale) const {
    // The core leaves out the round ends: along y, height 2 and radius 0.5 at scale (1, 3, 1) give
    // a padding of 0.5 and a half length of 3 - 0.5 = 2.5. A height below twice the padding leaves
    // 0, a sphere.
    const int along = static_cast<int>(axis);
    const float padding = std::abs(radius) * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    return {.rotation =
                axis == CapsuleAxis::Y ? Quat() : AngleAxis(90, axis == CapsuleAxis::X ? Axis::Forward : Axis::Right),
            .halfSize = {0, std::max(height * scale[along] / 2 - padding, 0.0f), 0},
            .radius = padding};
}

Volume PlaneCollider::Shape(Vec3) const {
    return {.core = Volume::Core::HalfSpace};
}

void MeshCollider::SetMesh(std::shared_ptr<const TriangleMesh> mesh) {
    _mesh = std::move(mesh);
    MarkResized();
}

Volume MeshCollider::Shape(Vec3 scale) const {
    const std::vector<Vec3>& vertices = Triangles()->vertices;
    Bounds bounds = vertices.empty() ? Bounds() : Bounds{vertices[0], vertices[0]};
    for (const Vec3& vertex : vertices)
        bounds = bounds.Joined({vertex, vertex});
    // The centre stays unscaled because WorldVolume scales it; the half size must be scaled here.
    return {.core = Volume::Core::Box,
            .center = (bounds.min + bounds.max) * 0.5f,
            .halfSize = (bounds.max - bounds.min) * scale * 0.5f};
}

const TriangleMesh* MeshCollider::Triangles() const {
    // PhysicsWorld takes null to mean that a collider is no mesh, so one without its mesh yet
    // answers with an empty one.
    static const TriangleMesh Empty;
    return _mesh ? _mesh.get() : &Empty;
}

} // namespace Velkor

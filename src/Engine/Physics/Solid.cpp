#include "Engine/Physics/Solid.h"

namespace Velkor {

namespace {

/// Bullet divides by sizes, so a body scaled to nothing is kept as a grain.
constexpr float Grain = 0.005f;
/// Far beyond any field. Bullet's broadphase turns places into integers, which is undefined for NaN.
constexpr float Reach = 1e6f;

Vec3 WithinReach(Vec3 point) {
    for (int axis = 0; axis < 3; ++axis)
        point[axis] = std::isnan(point[axis]) ? 0 : std::clamp(point[axis], -Reach, Reach);
    return point;
}

Quat Upright(const Quat& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w) ? q : Quat(1, 0, 0, 0);
}

} // namespace

Solid::Solid() : _body(0, nullptr, nullptr) {
    _body.setCollisionShape(&std::get<btEmptyShape>(_shape));
    _body.setUserPointer(this);
    _body.setFlags(BT_DISABLE_WORLD_GRAVITY);
}

void Solid::Fit(const Volume& volume) {
    if (std::holds_alternative<btEmptyShape>(_shape) || volume.halfSize != _volume.halfSize ||
        volume.radius != _volume.radius)
        Reshape(volume);
    const Quat q = Upright(volume.rotation);
    _body.setWorldTransform(btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(WithinReach(volume.center))));
    _volume = volume;
    _hasMoved = true;
    _wasLaunched = false;
}

void Solid::Reshape(const Volume& volume) {
    const float radius = std::max(Grain, volume.radius);
    if (volume.core == Volume::Core::HalfSpace)
        _body.setCollisionShape(&_shape.emplace<btStaticPlaneShape>(btVector3(0, 1, 0), 0));
    else if (volume.core == Volume::Core::Box)
        _body.setCollisionShape(&_shape.emplace<btBoxShape>(ToBullet(glm::max(volume.halfSize, Grain))));
    else // A sphere is a capsule too: Bullet's cached pairs would not survive a change of kind.
        _body.setCollisionShape(&_shape.emplace<btCapsuleShape>(radius, 2 * volume.halfSize.y));
    _isMesh = false;
    _wasReshaped = true;
}

void Solid::Fit(const TriangleMesh& mesh, const Mat4& transform) {
    _body.setCollisionShape(&_shape.emplace<btEmptyShape>());
    _triangles = mesh;
    for (Vec3& vertex : _triangles.vertices)
        vertex = transform * Vec4(vertex, 1);
    if (mesh.indices.size() >= 3) {
        _triangleView.emplace(_triangles.indices.size() / 3, _triangles.indices.data(), 3 * sizeof(int),
                              _triangles.vertices.size(), &_triangles.vertices[0].x, sizeof(Vec3));
        _body.setCollisionShape(&_shape.emplace<btBvhTriangleMeshShape>(&*_triangleView, true));
    }
    _isMesh = std::holds_alternative<btBvhTriangleMeshShape>(_shape);
    _hasMoved = _wasReshaped = true;
}

void Solid::Launch(const Motion& motion) {
    // A body's mass and free axes seldom change, and Bullet divides to take them.
    if (const Heft heft{motion.mass, motion.inertia, motion.moves, motion.turns}; heft != _heft) {
        _body.setMassProps(motion.mass, ToBullet(Vec3(motion.mass * motion.inertia)));
        _body.setLinearFactor(ToBullet(motion.moves));
        _body.setAngularFactor(ToBullet(motion.turns));
        _heft = heft;
    }
    _body.updateInertiaTensor();
    _body.setLinearVelocity(ToBullet(motion.velocity));
    _body.setAngularVelocity(ToBullet(motion.spin));

    const Vec3& half = _volume.halfSize;
    const float thinnest = std::max(Grain, _volume.radius + std::min({half.x, half.y, half.z}));
    _body.setCcdMotionThreshold(motion.isContinuous ? thinnest : 0);
    _isContinuous = motion.isContinuous;
    _wasLaunched = true;
    _body.setCcdSweptSphereRadius(thinnest / 2);
    _solverIterations = motion.solverIterations;
}

} // namespace Velkor

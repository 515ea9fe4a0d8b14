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

/// A mesh's grid on the ground: cells of an eighth of a unit, repeating every 16, so that a far-off triangle costs a
/// wasted look at the tree at worst.
constexpr int GridSide = 128;
constexpr float CellsPerUnit = 8;

/// The cells from `min` to `max` along one axis of the ground, at most a whole repeat of them.
std::pair<int64_t, int64_t> CellSpan(float min, float max) {
    const int64_t first = FloorToInt(min * CellsPerUnit);
    return {first, std::min<int64_t>(FloorToInt(max * CellsPerUnit), first + GridSide - 1)};
}

/// Calls `visit(cell)` for the cells under the bounds, until it returns true.
template <class Visit>
void ForCells(const Bounds& bounds, Visit visit) {
    const auto [firstX, lastX] = CellSpan(bounds.min.x, bounds.max.x);
    const auto [firstZ, lastZ] = CellSpan(bounds.min.z, bounds.max.z);
    for (int64_t x = firstX; x <= lastX; ++x)
        for (int64_t z = firstZ; z <= lastZ; ++z)
            if (visit(static_cast<size_t>((x & (GridSide - 1)) * GridSide + (z & (GridSide - 1)))))
                return;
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
    _tree = nullptr;
    _wasReshaped = true;
}

void Solid::Fit(const TriangleMesh& mesh, const Mat4& transform) {
    _body.setCollisionShape(&_shape.emplace<btEmptyShape>());
    _triangles = mesh;
    for (Vec3& vertex : _triangles.vertices)
        vertex = transform * Vec4(vertex, 1);
    _nearCells.clear();
    _meshBounds = {};
    for (const Vec3& vertex : _triangles.vertices)
        _meshBounds.Include(vertex);
    if (!_meshBounds.IsEmpty()) {
        // As the cells are: wider than where a contact or a crossing is found.
        const Vec3 far = glm::max(glm::abs(_meshBounds.min), glm::abs(_meshBounds.max));
        _meshBounds = _meshBounds.Grown(0.01f + 1e-5f * std::max({far.x, far.y, far.z}));
    }
    if (mesh.indices.size() >= 3) {
        _triangleView.emplace(_triangles.indices.size() / 3, _triangles.indices.data(), 3 * sizeof(int),
                              _triangles.vertices.size(), &_triangles.vertices[0].x, sizeof(Vec3));
        _body.setCollisionShape(&_shape.emplace<btBvhTriangleMeshShape>(&*_triangleView, true));
        _nearCells.assign(GridSide * GridSide / 64, 0);
        const auto& [vertices, indices] = _triangles;
        for (size_t i = 0; i + 3 <= indices.size(); i += 3) {
            const Vec3 &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
            const Bounds bounds{glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
            // Far more than the reach of a crossing, 1e-4, and the rounding of where a crossing or a contact lies.
            const Vec3 far = glm::max(glm::abs(bounds.min), glm::abs(bounds.max));
            const float margin = 0.01f + 1e-5f * std::max({far.x, far.y, far.z});
            ForCells(bounds.Grown(margin), [&](size_t cell) {
                _nearCells[cell / 64] |= 1ull << cell % 64;
                return false;
            });
        }
    }
    _isMesh = std::holds_alternative<btBvhTriangleMeshShape>(_shape);
    static uint64_t meshesFitted = 0;
    _meshGeneration = ++meshesFitted;
    _treeBoxes.clear();
    _tree = nullptr;
    if (auto* shape = std::get_if<btBvhTriangleMeshShape>(&_shape); shape && shape->getOptimizedBvh()->isQuantized()) {
        _tree = shape->getOptimizedBvh();
        _treeBoxes.resize(_triangles.indices.size() / 3);
        // A tree of n leaves has 2n - 1 nodes; its array has room for more.
        const auto& nodes = _tree->getQuantizedNodeArray();
        for (int i = 0; i < std::min<int>(nodes.size(), 2 * static_cast<int>(_treeBoxes.size()) - 1); ++i)
            if (const btQuantizedBvhNode& node = nodes[i];
                node.isLeafNode() && node.getPartId() == 0 &&
                static_cast<size_t>(node.getTriangleIndex()) < _treeBoxes.size())
                _treeBoxes[node.getTriangleIndex()] = {
                    {node.m_quantizedAabbMin[0], node.m_quantizedAabbMin[1], node.m_quantizedAabbMin[2]},
                    {node.m_quantizedAabbMax[0], node.m_quantizedAabbMax[1], node.m_quantizedAabbMax[2]}};
    }
    _hasMoved = _wasReshaped = true;
}

Solid::TreeBox Solid::Quantized(const Bounds& bounds) const {
    TreeBox box;
    _tree->quantizeWithClamp(box.min.data(), ToBullet(bounds.min), 0);
    _tree->quantizeWithClamp(box.max.data(), ToBullet(bounds.max), 1);
    return box;
}

Solid::NearWall& Solid::NearWallFor(const Solid& wall) {
    for (NearWall& near : _nearWalls)
        if (near.wall == &wall)
            return near;
    NearWall& taken = _nearWalls[_nextNearWall];
    _nextNearWall = static_cast<uint8_t>((_nextNearWall + 1) % _nearWalls.size());
    taken.wall = nullptr;
    return taken;
}

bool Solid::MayReach(const Bounds& bounds) const {
    if (_nearCells.empty())
        return false;
    // The cells of one row across z lie side by side in the bits, so that a word answers for as many as it holds.
    const auto [firstX, lastX] = CellSpan(bounds.min.x, bounds.max.x);
    const auto [firstZ, lastZ] = CellSpan(bounds.min.z, bounds.max.z);
    for (int64_t x = firstX; x <= lastX; ++x)
        for (int64_t z = firstZ; z <= lastZ;) {
            const size_t cell = static_cast<size_t>((x & (GridSide - 1)) * GridSide + (z & (GridSide - 1)));
            const int64_t run = std::min<int64_t>(lastZ - z + 1, 64 - static_cast<int64_t>(cell % 64));
            const uint64_t cells = run == 64 ? ~0ull : (1ull << run) - 1;
            if ((_nearCells[cell / 64] & cells << cell % 64) != 0)
                return true;
            z += run;
        }
    return false;
}

void Solid::Launch(const Motion& motion) {
    // A body's mass and free axes seldom change, and Bullet divides to take them.
    if (const Heft heft{motion.mass, motion.inertia, motion.moves, motion.turns}; heft != _heft) {
        _body.setMassProps(motion.mass, ToBullet(Vec3(motion.mass * motion.inertia)));
        _body.setLinearFactor(ToBullet(motion.moves));
        _body.setAngularFactor(ToBullet(motion.turns));
        _heft = heft;
    }
    // Bullet turns the inertia to the world only to meet it with the free axes; with none it comes to nothing.
    if (motion.turns != Vec3(0))
        _body.updateInertiaTensor();
    _body.setLinearVelocity(ToBullet(motion.velocity));
    _launchVelocity = motion.velocity;
    _lightness = 1 / motion.mass;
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

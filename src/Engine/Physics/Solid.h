#pragma once

// Private to the physics module.

#include "Engine/Core/Prefetch.h"
#include "Engine/Physics/TriangleMesh.h"
#include "Engine/Physics/TriggerTracker.h"

#include <btBulletDynamicsCommon.h>

#include <cstddef>

namespace Velkor {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

/// What the solver needs to know of a body for one step.
struct Motion {
    Vec3 velocity, spin;
    float mass = 1;
    /// Per unit of mass; alike about every axis, which is close enough for balls, eggs and arrows.
    float inertia = 1;
    /// 1 along each axis that the body may move along or turn about, 0 where it is frozen.
    Vec3 moves{1}, turns{1};
    int solverIterations = 1;
    bool isContinuous = false;
};

/// A collider that blocks, as Bullet sees it.
class Solid {
public:
    enum class Role { Absent, Static, Kinematic, Dynamic };

    Solid();
    static Solid& Of(const btCollisionObject* object) { return *static_cast<Solid*>(object->getUserPointer()); }

    /// Takes the volume's shape and place.
    void Fit(const Volume& volume);
    /// The triangles are kept in world space, so that any scale is as good as another.
    void Fit(const TriangleMesh& mesh, const Mat4& transform);
    /// As it stood when the step began.
    const Volume& FittedVolume() const { return _volume; }
    /// Each step sets it again, and Bullet keeps it far into its body.
    void SetFriction(float friction) {
        if (friction != _friction)
            _body.setFriction(_friction = friction);
    }

    void Launch(const Motion& motion);
    /// Since it was last fitted: the solver has moved it, even where rounding leaves its object as it was.
    bool WasLaunched() const { return _wasLaunched; }
    Vec3 Center() const { return FromBullet(_body.getWorldTransform().getOrigin()); }
    /// Asks for what the walls' passes read first of the triangles kept near it.
    void PrefetchNearWalls() const {
        for (const NearWall& near : _nearWalls)
            Prefetch(&near, offsetof(NearWall, triangles));
    }
    /// Asks for the triangles themselves, once the lines that `PrefetchNearWalls` asked for have come.
    void PrefetchNearTriangles() const {
        for (const NearWall& near : _nearWalls)
            if (near.wall)
                Prefetch(near.triangles.data(),
                         std::min(near.count, near.triangles.size()) * sizeof(NearWall::Triangle));
    }
    /// Asks ahead for its own fields and for where Bullet has put it.
    void PrefetchPlace() const {
        const auto* end = reinterpret_cast<const std::byte*>(&_body.getWorldTransform() + 1);
        Prefetch(this, static_cast<size_t>(end - reinterpret_cast<const std::byte*>(this)));
    }
    Vec3 Velocity() const { return FromBullet(_body.getLinearVelocity()); }
    Vec3 Spin() const { return FromBullet(_body.getAngularVelocity()); }

    /// False when no triangle comes near the bounds: a sure answer, and far cheaper than the tree's. Only across the
    /// ground, as a crowd walks a field whose walls stand along lanes.
    bool MayReach(const Bounds& bounds) const;
    /// Whether a mesh's triangles may reach into the bounds, by the box around them all first.
    bool MeshMayReach(const Bounds& bounds) const {
        return bounds.min.x <= _meshBounds.max.x && _meshBounds.min.x <= bounds.max.x &&
               bounds.min.z <= _meshBounds.max.z && _meshBounds.min.z <= bounds.max.z &&
               bounds.min.y <= _meshBounds.max.y && _meshBounds.min.y <= bounds.max.y && MayReach(bounds);
    }
    /// Calls `visit(a, b, c)` for the triangles that may reach into the bounds.
    template <class Visit>
    void ForTriangles(const Bounds& bounds, Visit visit) const {
        struct Adapter final : btTriangleCallback {
            Visit& visit;
            explicit Adapter(Visit& visit) : visit(visit) {}
            void processTriangle(btVector3* corners, int, int) override {
                visit(FromBullet(corners[0]), FromBullet(corners[1]), FromBullet(corners[2]));
            }
        } adapter(visit);
        if (const auto* mesh = std::get_if<btBvhTriangleMeshShape>(&_shape))
            mesh->processAllTriangles(&adapter, ToBullet(bounds.min), ToBullet(bounds.max));
    }

private:
    friend class SolidWorld;

    /// A box as Bullet's tree of a mesh quantizes it, in which a triangle is found exactly when its own box meets it.
    struct TreeBox {
        std::array<uint16_t, 3> min, max;

        bool Meets(const TreeBox& other) const {
            for (int axis = 0; axis < 3; ++axis)
                if (min[axis] > other.max[axis] || other.min[axis] > max[axis])
                    return false;
            return true;
        }
        bool Holds(const TreeBox& other) const {
            for (int axis = 0; axis < 3; ++axis)
                if (min[axis] > other.min[axis] || other.max[axis] > max[axis])
                    return false;
            return true;
        }
    };
    /// Of a walker: the triangles of a wall that came near it, found in a box wider than it needed, so that while it
    /// stays within that box the wall's tree need not be asked again.
    struct NearWall {
        /// With its box, so that the walker's look at them reads nothing of the wall's.
        struct Triangle {
            TreeBox box;
            uint32_t index;
        };
        /// More than a walker ever has near it. Kept in place, so that walking takes no memory; where there are more,
        /// the tree is asked each time.
        static constexpr size_t MostTriangles = 64;

        // What a walker reads first of it lies together, ahead of the triangles.
        const Solid* wall = nullptr;
        uint64_t generation = 0;
        TreeBox box{};
        size_t count = 0;
        std::array<Triangle, MostTriangles> triangles;
    };

    /// Just as `ForTriangles` would, in the same order.
    template <class Visit>
    void ForTrianglesNear(const Bounds& bounds, NearWall& near, Visit visit) const;
    /// The same where the triangles near the bounds are known already, and true; otherwise false, having visited
    /// none. Those visited may then lie further off than `MayReach` would have let through, never nearer.
    template <class Visit>
    bool ForKnownTrianglesNear(const Bounds& bounds, const Solid& walker, Visit visit) const;
    NearWall& NearWallFor(const Solid& wall);
    bool Knows(const NearWall& near, const TreeBox& box) const {
        return near.wall == this && near.generation == _meshGeneration && near.box.Holds(box);
    }
    template <class Visit>
    void VisitKept(const NearWall& near, const TreeBox& box, Visit& visit) const;
    TreeBox Quantized(const Bounds& bounds) const;

    /// What a launch gave Bullet of the body's mass and of its free axes.
    struct Heft {
        float mass, inertia;
        Vec3 moves, turns;

        bool operator==(const Heft&) const = default;
    };

    void Reshape(const Volume& volume);
    /// A wall that walkers are kept out of by the world's own pass over the crowd rather than by Bullet.
    bool IsCrowdWall() const { return _isMesh && _role == Role::Static && !_reportsContacts; }

    // The world's passes over all solids read these alone, so they come first, together, ahead of Bullet's body.
    ColliderId _id = 0;
    Role _role = Role::Absent;
    LayerFilter _layers;
    int _solverIterations = 1;
    bool _hasMoved = false, _wasReshaped = false, _reportsContacts = false;
    /// Kept apart from the others of the crowd by the world itself, not by Bullet.
    bool _isCrowd = false;
    /// What the last launch gave, for the crowd's pass, which would otherwise read it out of Bullet's body.
    float _lightness = 1;
    Vec3 _launchVelocity;
    /// As Bullet's body has it, which begins at half.
    float _friction = 0.5f;
    /// Whether the shape is a triangle mesh, and whether the last launch asked for continuous detection.
    bool _isMesh = false, _isContinuous = false, _wasLaunched = false;
    Volume _volume;
    /// None since the solid was last put in the world, which sets a mass of its own.
    std::optional<Heft> _heft;

    btRigidBody _body;
    /// Rebuilt in place, as a tweened scale changes it at every step.
    std::variant<btEmptyShape, btCapsuleShape, btBoxShape, btStaticPlaneShape, btBvhTriangleMeshShape> _shape;
    TriangleMesh _triangles;
    std::optional<btTriangleIndexVertexArray> _triangleView;
    /// For a mesh, a bit for each cell of a grid on the ground that its triangles come near.
    std::vector<uint64_t> _nearCells;
    /// Of a mesh, all its triangles.
    Bounds _meshBounds;
    /// Of a mesh, each triangle's box in its tree, and a number that no other mesh fitted in any solid has had.
    std::vector<TreeBox> _treeBoxes;
    btQuantizedBvh* _tree = nullptr;
    uint64_t _meshGeneration = 0;
    std::array<NearWall, 2> _nearWalls;
    uint8_t _nextNearWall = 0;
};

template <class Visit>
void Solid::ForTrianglesNear(const Bounds& bounds, NearWall& near, Visit visit) const {
    // A step's walk is a small share of this.
    constexpr float Slack = 0.1f;
    const auto* mesh = std::get_if<btBvhTriangleMeshShape>(&_shape);
    if (!mesh || !_tree) {
        ForTriangles(bounds, visit);
        return;
    }
    const TreeBox box = Quantized(bounds);
    if (!Knows(near, box)) {
        struct Finder final : btTriangleCallback {
            const Solid& wall;
            NearWall& near;
            Finder(const Solid& wall, NearWall& near) : wall(wall), near(near) {}
            void processTriangle(btVector3*, int, int triangle) override {
                if (near.count < near.triangles.size())
                    near.triangles[near.count] = {wall._treeBoxes[triangle], static_cast<uint32_t>(triangle)};
                ++near.count;
            }
        } finder(*this, near);
        const Bounds wide = bounds.Grown(Slack);
        near.wall = this;
        near.generation = _meshGeneration;
        near.box = Quantized(wide);
        near.count = 0;
        mesh->processAllTriangles(&finder, ToBullet(wide.min), ToBullet(wide.max));
    }
    if (near.count > near.triangles.size()) {
        near.wall = nullptr;
        ForTriangles(bounds, visit);
        return;
    }
    VisitKept(near, box, visit);
}

template <class Visit>
bool Solid::ForKnownTrianglesNear(const Bounds& bounds, const Solid& walker, Visit visit) const {
    if (!_tree)
        return false;
    const auto kept = std::ranges::find(walker._nearWalls, this, &NearWall::wall);
    if (kept == walker._nearWalls.end())
        return false;
    const TreeBox box = Quantized(bounds);
    if (!Knows(*kept, box) || kept->count > kept->triangles.size())
        return false;
    VisitKept(*kept, box, visit);
    return true;
}

template <class Visit>
void Solid::VisitKept(const NearWall& near, const TreeBox& box, Visit& visit) const {
    const auto& [vertices, indices] = _triangles;
    for (const auto& [triangleBox, triangle] : std::span(near.triangles).first(near.count))
        if (triangleBox.Meets(box))
            visit(vertices[indices[3 * triangle]], vertices[indices[3 * triangle + 1]],
                  vertices[indices[3 * triangle + 2]]);
}

} // namespace Velkor

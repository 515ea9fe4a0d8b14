#pragma once

#include "Engine/Physics/TriangleMesh.h"
#include "Engine/Physics/TriggerTracker.h"
#include "Engine/Scene/SceneObject.h"

namespace Velkor {

class PhysicsWorld;
class RigidBody;
class Solid;

/// A tag's name as a number, the same for one name all through the program, so that telling tags apart reads no text.
enum class TagId : uint32_t {};
TagId TagIdOf(std::string_view name);

/// A shape that blocks bodies or, as a trigger, notices them. It moves, turns and scales with its object, and has that
/// object's tag and layer. The components on the same object hear of what it touches.
class Collider : public Component {
public:
    /// Like the other fields, read when the collider is switched on.
    bool isTrigger = false;
    Vec3 center;
    /// Multiplied by that of the other side, so 0 on either makes a contact slide freely.
    float friction = 0.7f;
    FIELDS(isTrigger, center, friction)

    Collider();
    ~Collider() override;

    const std::string& Tag() const { return Object().Tag(); }
    /// The body on this object or the nearest above it, if any.
    RigidBody* Body() const;
    void SetCenter(Vec3 value);
    /// Where the collider is now. A mesh gives the box around it.
    const Volume& WorldVolume();
    /// How many trigger volumes of that tag it is inside, or bodies of that tag are inside it, as the last step found.
    int CountInside(TagId tag) const;
    int CountInside(std::string_view tag) const { return CountInside(TagIdOf(tag)); }
    /// Asks ahead for what a physics step reads of it first; of its object too, once the collider itself has arrived.
    void PrefetchOwn() const { PrefetchWhole(*this); }
    void PrefetchObject() const { Object().PrefetchPlacement(); }

protected:
    void HandleLoaded() override;
    void HandleEnabled() override;
    void HandleDisabled() override;
    /// What code changed in its last life, such as its size, is undone.
    void HandleReused() override;
    void HandleTagChanged() override;
    void HandleLayerChanged() override;

    /// The shape at a scale that is never negative. Centre and rotation are relative to the collider's own.
    virtual Volume Shape(Vec3 scale) const = 0;
    virtual const TriangleMesh* Triangles() const { return nullptr; }
    void MarkResized() { _isResized = true; }

private:
    friend class PhysicsWorld;

    PhysicsWorld* _world = nullptr;
    RigidBody* _body = nullptr;
    /// The next of the colliders that its body carries.
    Collider* _nextRider = nullptr;
    Volume _volume;
    uint32_t _measuredVersion = 0;
    bool _isResized = true, _isSolidStale = true, _isNew = true, _reportsContacts = false;
    /// Its sweep begins where the last one ended.
    bool _isSweepWhole = false;
    ColliderId _id = 0;
    /// Its object's, kept here so that counting what another is inside goes no further than the colliders.
    TagId _tag{};
    /// The last count asked of it, kept up as its company comes and goes, so that one asked at every step is not
    /// taken again.
    mutable TagId _countedTag{};
    mutable int _counted = -1;
    /// Its object's layer, and those that meet it, as the step found them when it began.
    LayerFilter _layers;
    Json _authored;
    /// One whose enter it has been told of, and not yet its exit, with that one's tag, so that counting by tag reads
    /// nothing of the others, and its place in that one's `_heardBy`, so that an exit finds it at once.
    struct Company {
        Collider* collider;
        TagId tag;
        uint32_t heard;
    };
    /// In no order that means anything: one that leaves gives its place to the last.
    std::vector<Company> _inside;
    /// One that has been told of its own enter, with the place that it keeps this one at in its `_inside`.
    struct Hearer {
        /// Null where one has heard of the exit since; such gaps are closed once they are many and half the list.
        Collider* collider;
        uint32_t company;
    };
    /// In the order in which they were told, which is the reverse of the one in which they hear of its going.
    std::vector<Hearer> _heardBy;
    uint32_t _heardByGaps = 0;
    Sweep _sweep;
    std::unique_ptr<Solid> _solid;
};

/// The first touch of two solid colliders, as one of them is told of it.
struct Collision {
    Collider& other;
    Vec3 point;
    /// Away from the other.
    Vec3 normal;
};

class BoxCollider : public Collider {
public:
    Vec3 size{1};
    FIELDS_WITH_BASE(Collider, size)

    void SetSize(Vec3 value);

private:
    Volume Shape(Vec3 scale) const override;
};

/// Grows with the largest of the three scales.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;
    FIELDS_WITH_BASE(Collider, radius)

    void SetRadius(float value);

private:
    Volume Shape(Vec3 scale) const override;
};

enum class CapsuleAxis { X, Y, Z };

class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    /// From tip to tip.
    float height = 2;
    CapsuleAxis axis = CapsuleAxis::Y;
    FIELDS_WITH_BASE(Collider, radius, height, axis)

    void SetRadius(float value);
    void SetHeight(float value);
    void SetAxis(CapsuleAxis value);

private:
    Volume Shape(Vec3 scale) const override;
};

/// Endless ground: everything below the object's own xz plane. The cheapest thing to stand on.
class PlaneCollider : public Collider {
private:
    Volume Shape(Vec3 scale) const override;
};

/// Standing walls, which no body ever gets through. Triggers take no notice of a mesh, and it cannot be one.
class MeshCollider : public Collider {
public:
    const std::shared_ptr<const TriangleMesh>& SharedMesh() const { return _mesh; }
    /// Call it again after changing the mesh.
    void SetMesh(std::shared_ptr<const TriangleMesh> mesh);

private:
    Volume Shape(Vec3 scale) const override;
    const TriangleMesh* Triangles() const override;

    std::shared_ptr<const TriangleMesh> _mesh;
};

} // namespace Velkor

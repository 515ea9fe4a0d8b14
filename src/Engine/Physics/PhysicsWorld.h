#pragma once

// Private to the physics module.

#include "Engine/Core/Runtime.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/SolidWorld.h"

namespace Velkor {

/// Knows every collider and body that is switched on, steps them, and tells them what they met.
class PhysicsWorld : public System {
public:
    struct Entry {
        ColliderId id;
        /// Null from being switched off to the next step.
        Collider* collider;
        /// Its object's, kept here so that a query passes over the colliders of other layers without reading them.
        LayerMask layer;
    };

    PhysicsWorld();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Relayer(const Collider& collider);
    void Add(RigidBody& body);
    void Remove(RigidBody& body);

    /// By rising id.
    std::span<const Entry> Colliders() const { return _colliders; }
    /// A mesh collider's triangles as they stand now; null for any other collider.
    const Solid* MeshOf(Collider& collider);
    Vec3 Gravity() const { return _gravity; }
    void MeasureBullet(bool on) { _solids.MeasureBullet(on); }
    double BulletMilliseconds() const { return _solids.BulletMilliseconds(); }

private:
    void Step();
    void BeginStep(Collider& collider);
    void Admit(Collider& collider);
    /// Upright, sliding on the ground and never turning, as each of a crowd does.
    static bool IsWalker(const RigidBody& body, const Volume& volume);
    /// The colliders on and under the object look for their body again.
    void Readmit(const SceneObject& object);
    /// Ties the collider to the body that moves it, or to none.
    static void Mount(Collider& collider, RigidBody* body);
    /// Those after a gap move down, in the same order.
    void CloseGaps();
    void Refit(Collider& collider);
    /// Gives the solid that the body's shape sets moving, if any.
    Solid* Launch(RigidBody& body);
    /// Moves the body's object as its launched solid has moved, or by its own speed.
    void Land(RigidBody& body, Solid* solid);
    void TrackTriggers();
    /// Over every collider, by rising id, asking for their memory ahead.
    template <class Visit>
    void WalkColliders(Visit visit);
    /// Calls `visit(i)` for each body's place in `_bodies`, asking for their memory ahead.
    template <class Visit>
    void WalkBodies(Visit visit);
    void Dispatch();
    void Interpolate();

    /// Calls `tell(component, other, isFirst)` on each component of both sides that hears of collisions, for as long
    /// as both are still there.
    template <class Tell>
    void TellBoth(ColliderId first, ColliderId second, Tell tell);
    void Enter(ColliderId visitor, ColliderId trigger);
    void Exit(ColliderId visitor, ColliderId trigger);
    /// `told` has heard of the enter of `other`.
    static void Befriend(Collider& told, Collider& other);
    /// Where `told` keeps `other` among those it is inside, if it does; by whichever of the two lists is shorter.
    static std::optional<uint32_t> PlaceOf(const Collider& told, const Collider& other);
    /// Takes the one at that place out of those that `told` is inside, and out of the other's list of those who heard.
    static void Forget(Collider& told, uint32_t company);
    /// Takes it out of `told`'s company alone, and gives whom it was.
    static Collider::Company Drop(Collider& told, uint32_t company);
    /// Leaves a gap in the list of those who heard of its enter.
    static void Unhear(Collider& collider, uint32_t heard);
    /// Whoever has heard of its enter hears of its exit.
    void Depart(Collider& collider);
    /// The components of `told` hear, for as long as it is on and, unless it is leaving, so is `other`.
    void Tell(Collider& told, Collider& other, bool isEnter);
    Collider* Find(ColliderId id) const;
    LayerFilter FilterOf(const Collider& collider) const;

    Vec3 _gravity;
    /// For each layer, those that it meets.
    std::array<uint32_t, 32> _meets;
    SolidWorld _solids;
    TriggerTracker _triggers;
    ColliderId _lastId = 0;
    std::vector<Entry> _colliders;
    /// Has gaps where bodies left since the last step.
    std::vector<RigidBody*> _bodies;
    bool _hasGaps = false;
    /// For each body, what `Launch` gave in this step, so that landing goes to the solid without its collider.
    std::vector<Solid*> _launched;
    std::vector<TriggerTracker::Participant> _participants;
};

} // namespace Velkor

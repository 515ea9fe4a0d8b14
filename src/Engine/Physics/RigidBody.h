#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Velkor {

class Collider;
class PhysicsWorld;
struct Motion;

/// Lets physics move an object, and lets the colliders on and under it set off triggers. The first solid one of them
/// is the body's shape and centre of mass; with none, the body flies through everything. The object may be moved,
/// turned and scaled by code at any time.
class RigidBody : public Component {
public:
    float mass = 1;
    bool useGravity = true;
    /// A kinematic body goes only where it is put, and pushes others aside.
    bool isKinematic = false;
    /// World axes, such as "y" or "xyz"; read when the body is switched on.
    std::string freezePosition, freezeRotation;
    /// The share of the speed that is lost in a second, roughly.
    float linearDamping = 0, angularDamping = 0.05f;
    /// The solver serves all bodies alike, with the most that any asks for.
    int solverIterations = 3;
    /// Keeps a small, fast body from skipping through boxes and other bodies. Too costly for a crowd.
    bool continuousDetection = false;
    /// Draws the object between its last two steps.
    bool interpolate = true;
    FIELDS(mass, useGravity, isKinematic, freezePosition, freezeRotation, linearDamping, angularDamping,
           solverIterations, continuousDetection, interpolate)

    /// Both are zero again when the body has been switched off or kinematic.
    Vec3 Velocity() const { return _velocity; }
    void SetVelocity(Vec3 velocity) { _velocity = velocity; }
    /// In radians a second about the world's axes.
    Vec3 AngularVelocity() const { return _spin; }
    void SetAngularVelocity(Vec3 spin) { _spin = spin; }

    /// Acts for the next step alone.
    void AddForce(Vec3 force) { _force += force; }
    void AddImpulse(Vec3 impulse) { _velocity += impulse / Mass(); }
    /// Also sets the body tumbling.
    void AddImpulseAt(Vec3 impulse, Vec3 worldPoint);

    Vec3 Position() const;
    Quat Rotation() const;
    /// Moves the object at once. Unlike setting its position, a kinematic body is then drawn gliding there.
    void MovePosition(Vec3 position);
    void MoveRotation(Quat rotation);

private:
    friend class PhysicsWorld;

    void HandleLoaded() override;
    void HandleEnabled() override;
    void HandleDisabled() override;
    /// What code changed in its last life, such as being kinematic, is undone.
    void HandleReused() override;

    float Mass() const { return std::max(mass, 1e-4f); }
    /// Applies this step's gravity, forces and damping.
    Motion Accelerate(Vec3 gravity, float seconds);
    /// Moves the object by `travel` and turns it about `pivot`.
    void Displace(Vec3 travel, Quat turn, Vec3 pivot);
    void Halt();

    PhysicsWorld* _world = nullptr;
    /// Its place in the world's list of bodies when it was added; the gaps closed since have only moved it down.
    size_t _index = 0;
    Json _authored;
    Collider* _shape = nullptr;
    /// The first of the colliders that move with it, so that it can let go of them when it leaves. Each leads to the
    /// next, so that a body out of a pool takes no memory to carry its colliders again.
    Collider* _riders = nullptr;
    Vec3 _velocity, _spin, _force;
    /// Of impulses off the centre, kept until the step, when the body's size is known.
    Vec3 _angularImpulse;
    Vec3 _moves{1}, _turns{1};
    /// The radius of a ball that would tumble as the body does.
    float _girth = 0;
    Vec3 _travel, _pendingTravel;
};

} // namespace Velkor

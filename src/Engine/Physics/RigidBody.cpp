/*
 * Gathers forces and impulses between steps, turns them into a velocity and spin for the solver,
 * and moves the object by a given travel and turn. Forces and angular impulses wait until
 * `Accelerate` spends them, while plain impulses change the velocity at once. Switching off leaves
 * the world and clears this motion, so that none carries over to the next life.
 */
#include "Engine/Physics/RigidBody.h"

#include "Engine/Physics/PhysicsWorld.h"

namespace Velkor {

REGISTER_COMPONENT(RigidBody)

namespace {

/// In radians a second. A small thing struck off its centre would otherwise spin into a blur.
constexpr float FastestSpin = 10;
// Keeps the inertia that impulses are divided by above zero.
constexpr float SlimmestGirth = 0.02f;

// A factor for each axis, 0 where frozen: "xz" gives (0, 1, 0).
Vec3 FreeAxes(std::string_view frozen) {
    return {frozen.find('x') == frozen.npos, frozen.find('y') == frozen.npos, frozen.find('z') == frozen.npos};
}

} // namespace

void RigidBody::AddImpulseAt(Vec3 impulse, Vec3 worldPoint) {
    AddImpulse(impulse);
    _angularImpulse += glm::cross(worldPoint - (_shape ? _shape->WorldVolume().center : Position()), impulse);
}

Vec3 RigidBody::Position() const {
    return Object().Position();
}

Quat RigidBody::Rotation() const {
    return Object().Rotation();
}

void RigidBody::MovePosition(Vec3 position) {
    // Measured before the object moves, while its old position can still be read.
    if (isKinematic)
        _pendingTravel += position - Position();
    Object().SetPosition(position);
}

void RigidBody::MoveRotation(Quat rotation) {
    Object().SetRotation(glm::normalize(rotation));
}

void RigidBody::HandleLoaded() {
    _authored = WriteFields();
}

void RigidBody::HandleReused() {
    ReadFields(_authored);
}

void RigidBody::HandleEnabled() {
    _moves = FreeAxes(freezePosition);
    _turns = FreeAxes(freezeRotation);
    _world = &Runtime::Get<PhysicsWorld>();
    _world->Add(*this);
}

void RigidBody::HandleDisabled() {
    _world->Remove(*this);
    Halt();
    _travel = _pendingTravel = {};
    Object().SetRenderOffset({});
}

Motion RigidBody::Accelerate(Vec3 gravity, float seconds) {
    const float girth = std::max(_girth, SlimmestGirth);
    const float inertia = 0.4f * girth * girth;

    _velocity += ((useGravity ? gravity : Vec3()) + std::exchange(_force, {}) / Mass()) * seconds;
    // A damping of 0.5 over 0.02 seconds keeps 0.99 of the speed; the clamp stops heavy damping
    // from reversing it.
    _velocity *= _moves * Clamp01(1 - linearDamping * seconds);
    _spin += std::exchange(_angularImpulse, {}) / (Mass() * inertia);
    _spin *= _turns * Clamp01(1 - angularDamping * seconds);
    if (const float rate = glm::length(_spin); rate > FastestSpin)
        _spin *= FastestSpin / rate;
    // One bad number from outside would spread to everything that the body touches.
    if (!std::isfinite(glm::dot(_velocity, _velocity) + glm::dot(_spin, _spin)))
        Halt();
    return {_velocity, _spin, Mass(), inertia, _moves, _turns, solverIterations, continuousDetection};
}

void RigidBody::Displace(Vec3 travel, Quat turn, Vec3 pivot) {
    SceneObject& object = Object();
    const Vec3 from = object.Position();
    if (turn != Quat()) {
        // Turning about a pivot also shifts the object: from the origin, a half turn about y with
        // the pivot at (1, 0, 0) adds (2, 0, 0).
        travel += pivot + turn * (from - pivot) - from;
        object.SetRotation(glm::normalize(turn * object.Rotation()));
    }
    object.SetPosition(from + travel);
    _travel = travel;
}

void RigidBody::Halt() {
    _velocity = _spin = _force = _angularImpulse = {};
}

} // namespace Velkor

/*
 * Moves one enemy by setting its body's velocity along its facing at each fixed step, while the
 * facing eases towards `_forward`. The speed is the dash's until its end time, and afterwards the
 * enemy's own speed times the global factor. Spawning sets the heading, and direction triggers
 * change it later.
 */
#include "Game/Gameplay/EnemySystem/EnemyMovementHandler.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/RigidBody.h"
#include "Game/Core/EnemySystem/EnemyConfig.h"
#include "Game/Gameplay/EnemySystem/EnemyGlobalSpeedController.h"
#include "Game/Gameplay/EnemySystem/EnemyView.h"

namespace Velkor {

namespace {

constexpr float DashSpeed = 5;
constexpr float DashSeconds = 0.25f;
constexpr float StepsPerSecond = 50;
constexpr float WhirlwindSlowdown = 3;
const TagId Whirlwind = TagIdOf("Whirlwind");

} // namespace

EnemyMovementHandler::EnemyMovementHandler(EnemyView& view)
    : _object(view.Object()), _body(*view.rigidBody), _hitCollider(*view.hitCollider) {}

float EnemyMovementHandler::Speed() const {
    // Nearly every enemy is out of every whirlwind, and a power is dear to take every step.
    const int whirlwinds = _hitCollider.CountInside(Whirlwind);
    // A speed of 9 inside two whirlwinds becomes 9 / 3² = 1.
    return whirlwinds == 0 ? _speed : _speed / std::pow(WhirlwindSlowdown, static_cast<float>(whirlwinds));
}

void EnemyMovementHandler::SetPreset(const EnemyConfig& config) {
    _speed = config.speed;
}

void EnemyMovementHandler::SetPositionAndRotation(Vec3 position, Quat rotation) {
    _object.SetPositionAndRotation(position, rotation);
    // Without this, a reused enemy would turn towards the heading of its last life.
    _forward = rotation * Axis::Forward;
}

void EnemyMovementHandler::ResetSpawnTime() {
    _dashEndTime = Time::Now() + DashSeconds;
}

void EnemyMovementHandler::StopMovement() {
    _speed = 0;
    _body.SetVelocity(Vec3(0));
    // `FixedTick` sets no velocity on a kinematic body.
    _body.isKinematic = true;
}

void EnemyMovementHandler::PrefetchReach(Hook /*hook*/) const {
    // Its body lies apart from its object, and every step reads and sets its speed.
    _body.PrefetchOwn();
}

void EnemyMovementHandler::FixedTick() {
    // The dash ignores whirlwinds and the global factor.
    const float speed = Time::Now() < _dashEndTime ? DashSpeed : Speed() * _enemyGlobalSpeed.Speed();
    // At a step of 0.02 seconds, a speed of 2 gives a stride of 0.04, and times 50 that is a
    // velocity of 2 again.
    const float stride = speed * Time::Delta();
    const Vec3 forward = _object.Forward();
    if (!_body.isKinematic)
        _body.SetVelocity(forward * (stride * StepsPerSecond));
    // The stride is also the share of the turn made in this step, so a faster enemy turns sooner
    // and one with no speed does not turn.
    _object.SetForward(Lerp(forward, _forward, stride));
}

} // namespace Velkor

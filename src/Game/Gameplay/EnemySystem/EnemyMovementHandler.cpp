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

} // namespace

float EnemyMovementHandler::Speed() const {
    return _speed / std::pow(WhirlwindSlowdown, static_cast<float>(_enemyView.hitCollider->CountInside("Whirlwind")));
}

void EnemyMovementHandler::SetPreset(const EnemyConfig& config) {
    _speed = config.speed;
}

void EnemyMovementHandler::SetPositionAndRotation(Vec3 position, Quat rotation) {
    _enemyView.Object().SetPositionAndRotation(position, rotation);
    _forward = rotation * Axis::Forward;
}

void EnemyMovementHandler::ResetSpawnTime() {
    _dashEndTime = Time::Now() + DashSeconds;
}

void EnemyMovementHandler::StopMovement() {
    _speed = 0;
    _enemyView.rigidBody->SetVelocity(Vec3(0));
    _enemyView.rigidBody->isKinematic = true;
}

void EnemyMovementHandler::FixedTick() {
    const float speed = Time::Now() < _dashEndTime ? DashSpeed : Speed() * _enemyGlobalSpeed.Speed();
    const float stride = speed * Time::Delta();
    SceneObject& object = _enemyView.Object();
    const Vec3 forward = object.Forward();
    if (RigidBody& body = *_enemyView.rigidBody; !body.isKinematic)
        body.SetVelocity(forward * (stride * StepsPerSecond));
    object.SetForward(Lerp(forward, _forward, stride));
}

} // namespace Velkor

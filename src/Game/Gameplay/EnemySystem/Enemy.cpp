#include "Game/Gameplay/EnemySystem/Enemy.h"

#include "Engine/Physics/Physics.h"
#include "Game/Gameplay/EnemySystem/Effects/EnemyVfxHandler.h"
#include "Game/Gameplay/EnemySystem/EnemyView.h"

namespace Velkor {

namespace {

constexpr float HitRadius = 0.12f;
constexpr int SolverIterations = 3;

} // namespace

void Enemy::HandleEnabled() {
    EnemyBase::HandleEnabled();
    // An ability may have thinned it in its last life.
    _enemyView->hitCollider->SetRadius(HitRadius);
    _enemyView->rigidBody->solverIterations = SolverIterations;
}

void Enemy::HandleDisabled() {
    EnemyBase::HandleDisabled();
    _isDuped = false;
}

void Enemy::BecomeDupe() {
    _isDuped = true;
    _effectHandler->ShowDupeEffect();
}

void Enemy::Duplicate() {
    if (IsRunning() && !std::exchange(_isDuped, true))
        _enemyDuplicator->DuplicateEnemy(Object(), Preset());
}

void EnemyDuplicator::DuplicateEnemy(const Transform& source, const EnemyPreset& preset) {
    const Vec3 position = source.Position() + source.Right() * SideStep;
    _enemyFactory.Create({.Position = position, .Rotation = source.Rotation(), .Preset = &preset, .IsDupe = true})
        .BecomeDupe();
}

REGISTER_COMPONENT(Enemy)

} // namespace Velkor

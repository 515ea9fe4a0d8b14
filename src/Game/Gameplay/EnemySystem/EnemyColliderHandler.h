#pragma once

#include "Engine/Inject/Inject.h"

namespace Velkor {

class Collider;
class EnemyHealthHandler;
class EnemyMovementHandler;
class EnemyView;
class IDamageStat;

/// What the tags of trigger volumes mean to an enemy as it enters them.
class EnemyColliderHandler {
public:
    void HandleCollisionEnter(const Collider& other);

private:
    EnemyHealthHandler& _healthHandler = Inject();
    EnemyMovementHandler& _movementHandler = Inject();
    IDamageStat& _damageStat = Inject();
    EnemyView& _enemyView = Inject();
};

} // namespace Velkor

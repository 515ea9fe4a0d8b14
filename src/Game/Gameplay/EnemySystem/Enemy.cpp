/*
 * Copies a regular enemy beside itself, marking both the source and the copy so that neither can
 * be copied again in the same life.
 */
#include "Game/Gameplay/EnemySystem/Enemy.h"

#include "Engine/Physics/Physics.h"
#include "Game/Gameplay/EnemySystem/Effects/EnemyVfxHandler.h"
#include "Game/Gameplay/EnemySystem/EnemyView.h"

namespace Velkor {

void Enemy::BecomeDupe() {
    _isDuped.Set(*this);
    _effectHandler->ShowDupeEffect();
}

void Enemy::Duplicate() {
    if (IsDuped())
        return;
    // The copy gets its own mark from `BecomeDupe`, which also makes it glow.
    _isDuped.Set(*this);
    _enemyDuplicator->DuplicateEnemy(Object(), Preset());
}

void EnemyDuplicator::DuplicateEnemy(const Transform& source, const EnemyPreset& preset) {
    const Vec3 position = source.Position() + source.Right() * SideStep;
    _enemyFactory.Create({.Position = position, .Rotation = source.Rotation(), .Preset = &preset, .IsDupe = true})
        .BecomeDupe();
}

REGISTER_COMPONENT(Enemy)

} // namespace Velkor

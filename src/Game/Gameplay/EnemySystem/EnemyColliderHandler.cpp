/*
 * Translates the tag of a trigger that an enemy enters into damage, removal or a new heading;
 * other tags do nothing.
 */
#include "Game/Gameplay/EnemySystem/EnemyColliderHandler.h"

#include "Engine/Physics/Collider.h"
#include "Game/Gameplay/EnemySystem/EnemyHealthHandler.h"
#include "Game/Gameplay/EnemySystem/EnemyMovementHandler.h"
#include "Game/Gameplay/EnemySystem/EnemyView.h"
#include "Game/Gameplay/StatSystem/PlayerStats.h"

namespace Velkor {

void EnemyColliderHandler::HandleCollisionEnter(const Collider& other) {
    // "Kill" deals exactly the health that is left, so the death is paid as usual. "Finish"
    // deactivates the enemy without a death, so nothing is paid.
    const std::string_view tag = other.Tag();
    if (tag == "Axe")
        _healthHandler.TakeDamage(static_cast<float>(_damageStat.Damage().Value()));
    else if (tag == "Kill")
        _healthHandler.TakeDamage(_healthHandler.Health());
    else if (tag == "Finish")
        _enemyView.Object().SetActive(false);
    else if (tag == "EnemyDirection")
        _movementHandler.SetDirection(other.Object().Forward());
}

} // namespace Velkor

/*
 * Looks up the spawn rate for each new stage level and publishes it to subscribers, falling back
 * to a formula for levels beyond the configured list.
 */
#include "Game/Gameplay/EnemySystem/EnemyRateHandler.h"

#include "Game/Core/RemoteConfig/IRemoteConfig.h"
#include "Game/Gameplay/Upgrades/IStageProperties.h"

namespace Velkor {

void EnemyRateHandler::Initialize() {
    // Loaded before subscribing, because `UpdateRate` reads it.
    _enemyRateList = _remoteConfig.GetAmounts(RemoteConfigKeys::EnemyRateList);
    _stageProperties.EnemyLevel().Subscribe(*this, &EnemyRateHandler::UpdateRate);
}

void EnemyRateHandler::UpdateRate(int enemyLevel) {
    const auto level = static_cast<float>(enemyLevel);
    if (enemyLevel <= 0) {
        _spawnRate.Set(0);
    } else if (enemyLevel < std::ssize(_enemyRateList)) {
        _baseEnemyRate = _enemyRateList[enemyLevel - 1];
        // Set before the rate is published, since `EliteSpawner` reads the ticks when it hears of
        // a new rate.
        _baseEliteTicks = level * 0.5f;
        _spawnRate.Set(_baseEnemyRate + _tubeEnemyRate);
    } else {
        _spawnRate.Set(1 + 0.1f * level);
    }
}

} // namespace Velkor

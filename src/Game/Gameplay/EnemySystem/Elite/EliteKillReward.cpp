/*
 * Turns an elite's death into one payout, adding each currency to the session and showing its
 * amount where the elite died. Blobs and gold are paid for every death, bricks only after the
 * stronghold check.
 */
#include "Game/Gameplay/EnemySystem/Elite/EliteKillReward.h"

#include "Game/Core/EnemySystem/EnemyConfig.h"
#include "Game/Core/Stronghold/StrongholdAccessHandler.h"
#include "Game/Gameplay/EnemySystem/EnemyHealthHandler.h"
#include "Game/Gameplay/EnemySystem/EnemyView.h"
#include "Game/Gameplay/EnemySystem/StrongholdLuckyLootReward.h"
#include "Game/Gameplay/SessionDatabase.h"
#include "Game/Gameplay/StatSystem/PlayerStats.h"
#include "Game/Gameplay/VFX/KillRewardTextHandler.h"

namespace Velkor {

void EliteKillReward::AddKillReward(const EliteConfig& config, Vec3 position) {
    // One roll covers all three currencies, so they double together or not at all.
    const bool isLucky = _luckyLootReward && _luckyLootReward->Roll();
    const int luck = isLucky ? 2 : 1;
    const LargeNumber blobs = LargeNumber(config.reward) * luck;
    const LargeNumber gold = LargeNumber(config.goldReward) * luck;
    _sessionDatabase.AddBlobs(blobs);
    _sessionDatabase.AddGold(gold);
    _killRewardTextHandler.ShowBlobText(blobs, position, 0, isLucky);
    _killRewardTextHandler.ShowGoldText(gold, position, 0.25f, isLucky);
    if (!_strongholdAccessHandler.CanAccess().Value())
        return;

    const float boosted = _brickBoostStat.BrickBoostMultiplier().Value() * static_cast<float>(config.bricksReward);
    // Rounding comes before doubling: 3 bricks at a boost of 1.5 make 4.5, which rounds to the
    // even 4, and luck then makes 8, not 9.
    const int bricks = ClampTo<int>(std::nearbyint(boosted) * luck);
    _sessionDatabase.AddBricks(bricks);
    _killRewardTextHandler.ShowBrickText(bricks, position, 0.5f, isLucky);
}

void EliteDeathHandler::Initialize() {
    // The preset is read at the moment of death, so `SetPreset` must have run by then.
    _enemyHealthHandler.OnDeath.Subscribe(
        *this, [this] { _eliteKillReward.AddKillReward(*_preset, _enemyView.Object().Position()); });
}

} // namespace Velkor

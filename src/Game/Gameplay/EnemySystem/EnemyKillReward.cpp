/*
 * Works out what a regular enemy's hits and kills pay, adds it to the session and shows it as
 * text. A whole kill takes the same path as a final one, with the full reward as its amount. That
 * path rolls for luck once, then pays either gold or blobs.
 */
#include "Game/Gameplay/EnemySystem/EnemyKillReward.h"

#include "Game/Core/EnemySystem/EnemyConfig.h"
#include "Game/Gameplay/BonusSystem/GameBonuses.h"
#include "Game/Gameplay/EnemySystem/StrongholdLuckyLootReward.h"
#include "Game/Gameplay/SessionDatabase.h"
#include "Game/Gameplay/StatSystem/PlayerStats.h"
#include "Game/Gameplay/VFX/KillRewardTextHandler.h"

namespace Velkor {

void EnemyKillReward::AddKillReward(const EnemyPreset& preset, Vec3 position) {
    AddFinalKillReward(preset, preset.reward, position);
}

void EnemyKillReward::AddDamageReward(const EnemyPreset&, LargeNumber amount, Vec3 position) {
    const LargeNumber total = WithIncome(amount);
    _sessionDatabase.AddBlobs(total);
    _textHandler.ShowDamageBlobText(total, position);
}

void EnemyKillReward::AddFinalKillReward(const EnemyPreset& preset, LargeNumber amount, Vec3 position) {
    const bool isLucky = _luckyLootReward && _luckyLootReward->Roll();
    // A golden enemy pays its preset's whole reward and ignores `amount`.
    if (preset.isGolden)
        AddGoldReward(preset.reward, position, isLucky);
    else
        AddBlobReward(amount, position, isLucky);
}

void EnemyKillReward::AddBlobReward(LargeNumber amount, Vec3 position, bool isLucky) {
    // A reward of 10 with an income of 1.5, double earnings and luck pays 10 * 1.5 * 2 * 2 = 60.
    const LargeNumber total = WithIncome(amount) * (isLucky ? 2 : 1);
    _sessionDatabase.AddBlobs(total);
    _textHandler.ShowBlobText(total, position, 0, isLucky);
}

void EnemyKillReward::AddGoldReward(LargeNumber amount, Vec3 position, bool isLucky) {
    const LargeNumber total = amount * (isLucky ? 2 : 1);
    _sessionDatabase.AddGold(total);
    _textHandler.ShowGoldText(total, position, 0, isLucky);
}

LargeNumber EnemyKillReward::WithIncome(LargeNumber blobs) const {
    // An income multiplier below 1 counts as 1, so it can never cut a reward.
    const float income = std::max(_playerStats.IncomeMultiplier().Value(), 1.0f);
    return blobs * income * (_doubleEarningsBonus.IsActive().Value() ? 2 : 1);
}

} // namespace Velkor

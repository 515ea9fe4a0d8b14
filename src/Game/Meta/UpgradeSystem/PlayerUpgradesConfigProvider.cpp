/*
 * Lays remote gold costs over the authored skill settings. The constructor does it all, so a
 * remote config that changes later has no effect on an existing provider.
 */
#include "Game/Meta/UpgradeSystem/PlayerUpgradesConfigProvider.h"

#include "Game/Core/RemoteConfig/IRemoteConfig.h"

namespace Velkor {

void PlayerUpgradesRemoteConfig::Check() const {
    // A list that is absent is fine and is not checked.
    for (const PlayerUpgradeConfig* upgrade : {&income, &damage, &clickPower, &luck, &toughEnemies, &brickBoost})
        if (upgrade->goldCosts)
            RequireAmounts(*upgrade->goldCosts, "gold_costs");
}
namespace {

/// An empty list puts the skill on the cost curve.
void TakeCosts(SkillSettings& skill, const PlayerUpgradeConfig& remote) {
    // Absent and empty differ: an absent list keeps the authored costs, while an empty one clears
    // them.
    if (remote.goldCosts)
        skill.fixedCosts = *remote.goldCosts;
}

/// For a skill that has no cost curve to fall back on.
void TakeCostsUnlessEmpty(SkillSettings& skill, const PlayerUpgradeConfig& remote) {
    if (remote.goldCosts && !remote.goldCosts->empty())
        TakeCosts(skill, remote);
}

} // namespace

PlayerUpgradesConfigProvider::PlayerUpgradesConfigProvider(const IRemoteConfig& remoteConfig, UpgradeSettings authored)
    : _settings(std::move(authored)) {
    const auto remote = remoteConfig.GetClass<PlayerUpgradesRemoteConfig>(RemoteConfigKeys::PlayerUpgrades);
    // Income and brick boost ignore an empty remote list and keep their authored costs; the other
    // four accept it.
    TakeCostsUnlessEmpty(_settings.incomeSkill, remote.income);
    TakeCosts(_settings.damageSkill, remote.damage);
    TakeCosts(_settings.clickPowerSkill, remote.clickPower);
    TakeCosts(_settings.luckSkill, remote.luck);
    TakeCosts(_settings.tougherEnemiesSkill, remote.toughEnemies);
    TakeCostsUnlessEmpty(_settings.brickBoostSkill, remote.brickBoost);
}

} // namespace Velkor

#include "Game/Meta/UpgradeSystem/PlayerUpgradesConfigProvider.h"

#include "Game/Core/RemoteConfig/IRemoteConfig.h"

namespace Velkor {
namespace {

/// Only the costs are used.
struct PlayerUpgradeConfig {
    float startingValue = 0;
    float incrementPerLevel = 0;
    std::optional<std::vector<int>> goldCosts;
    FIELDS_SNAKE_CASE(startingValue, incrementPerLevel, goldCosts)
};

struct PlayerUpgradesRemoteConfig {
    PlayerUpgradeConfig income, damage, clickPower, luck, toughEnemies, brickBoost;
    FIELDS_SNAKE_CASE(income, damage, clickPower, luck, toughEnemies, brickBoost)
};

/// An empty list puts the skill on the cost curve.
void TakeCosts(SkillSettings& skill, const PlayerUpgradeConfig& remote) {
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
    TakeCostsUnlessEmpty(_settings.incomeSkill, remote.income);
    TakeCosts(_settings.damageSkill, remote.damage);
    TakeCosts(_settings.clickPowerSkill, remote.clickPower);
    TakeCosts(_settings.luckSkill, remote.luck);
    TakeCosts(_settings.tougherEnemiesSkill, remote.toughEnemies);
    TakeCostsUnlessEmpty(_settings.brickBoostSkill, remote.brickBoost);
}

} // namespace Velkor

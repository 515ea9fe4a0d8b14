/*
 * Lays remote values over the authored enemies. The constructor settles the spawn lists and the
 * presets once, while elites are patched on each request; both go through Patch, which looks an
 * enemy up by its asset name.
 */
#include "Game/Core/EnemySystem/EnemyConfigProvider.h"

#include "Game/Core/RemoteConfig/IRemoteConfig.h"

namespace Velkor {

void EnemiesRemoteConfig::Check() const {
    if (SpawnSettings.EnemyRates)
        RequireAmounts(*SpawnSettings.EnemyRates, "enemy_rates");
    for (const auto& [name, enemy] : Enemies)
        RequireAmounts(std::array{enemy.Health, enemy.Reward, enemy.GoldReward, enemy.BricksReward}, name);
}

EnemyConfigProvider::EnemyConfigProvider(const IRemoteConfig& remoteConfig, EnemySpawnSettings authored)
    : _remote(remoteConfig.GetClass<EnemiesRemoteConfig>(RemoteConfigKeys::EnemySettings)),
      _spawnSettings(std::move(authored)) {
    // A remote list replaces the authored one whole; entries are not merged.
    if (_remote.SpawnSettings.LevelBrackets)
        _spawnSettings.EnemyLevelBrackets = *_remote.SpawnSettings.LevelBrackets;
    if (_remote.SpawnSettings.EnemyRates)
        _spawnSettings.EnemyRates = *_remote.SpawnSettings.EnemyRates;

    for (Asset<EnemyPreset>& preset : _spawnSettings.EnemyPresets) {
        if (!preset)
            continue;
        // The values go into a copy, since the authored asset may be shared. The copy takes over
        // the original's path, and an empty slot is skipped but kept, so later tiers do not move.
        auto copy = std::make_shared<EnemyPreset>(*preset);
        Patch(*copy);
        preset = Asset<EnemyPreset>(std::move(copy), preset.Path());
    }
}

EliteConfig EnemyConfigProvider::GetEliteConfig(EliteConfig authored) const {
    // The parameter is a copy, so the caller's config is untouched. Without a remote entry it
    // comes back as authored.
    if (const EnemyRemoteData* entry = Patch(authored)) {
        authored.goldReward = entry->GoldReward;
        authored.bricksReward = entry->BricksReward;
    }
    return authored;
}

const EnemyRemoteData* EnemyConfigProvider::Patch(EnemyConfig& config) const {
    const auto found = _remote.Enemies.find(config.assetName);
    if (found == _remote.Enemies.end())
        return nullptr;
    config.health = static_cast<float>(found->second.Health);
    config.reward = found->second.Reward;
    // Points into _remote, so it is valid only as long as this provider.
    return &found->second;
}

} // namespace Velkor

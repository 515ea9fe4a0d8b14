#pragma once

#include "Game/Core/EnemySystem/EnemyConfig.h"

namespace Velkor {

class IRemoteConfig;

struct EnemySpawnSettings {
    /// The enemy level at which each tough tier opens, ascending.
    std::vector<int> EnemyLevelBrackets{5, 20, 40, 50, 60, 70, 100, 120, 150, 300, 500, 1000};
    /// For each bracket: its enemies a second, for every level from the bracket on.
    std::vector<float> EnemyRates{0.4f, 0.4f, 0.1f, 0.01f, 0.05f, 0.05f, 0.05f, 0.05f, 0.05f, 0.05f, 0.05f, 0.05f};
    /// By tier, named Enemy_1, Enemy_2 and so on.
    std::vector<Asset<EnemyPreset>> EnemyPresets;
    FIELDS(EnemyLevelBrackets, EnemyRates, EnemyPresets)
};

struct SpawnSettingsRemoteData {
    std::optional<std::vector<int>> LevelBrackets;
    std::optional<std::vector<float>> EnemyRates;

    void Describe(auto& fields) { fields.AddAll("level_brackets, enemy_rates", LevelBrackets, EnemyRates); }
};

struct EnemyRemoteData {
    int Health = 0;
    int Reward = 0;
    int GoldReward = 0;
    int BricksReward = 0;

    void Describe(auto& fields) {
        fields.AddAll("health, reward, gold_reward, brick_reward", Health, Reward, GoldReward, BricksReward);
    }
};

/// The remote record "enemy_settings".
struct EnemiesRemoteConfig {
    SpawnSettingsRemoteData SpawnSettings;
    /// By the name of a preset or an elite.
    std::map<std::string, EnemyRemoteData> Enemies;

    void Describe(auto& fields) { fields.AddAll("spawn_settings, enemies", SpawnSettings, Enemies); }
    void Check() const;
};

/// The authored enemies with the remote values laid over them, as those stood when the game began.
class EnemyConfigProvider {
public:
    EnemyConfigProvider(const IRemoteConfig& remoteConfig, EnemySpawnSettings authored);

    const EnemySpawnSettings& SpawnSettings() const { return _spawnSettings; }
    EliteConfig GetEliteConfig(EliteConfig authored) const;

private:
    /// Returns the entry that it applied, if there is one.
    const EnemyRemoteData* Patch(EnemyConfig& config) const;

    EnemiesRemoteConfig _remote;
    EnemySpawnSettings _spawnSettings;
};

} // namespace Velkor

/*
 * Overlays remote entries on card configs, family by family. The registry template finds the
 * card's id in a map read under the record's Key, lets the record's ApplyTo write the plain
 * fields, then replaces the attributes that the entry carries. Each record type must therefore
 * offer Key, ApplyTo, baseStats and statPerLevel.
 */
#pragma once

#include "Game/Core/CardSystem/CardConfigRegistry.h"
#include "Game/Core/RemoteConfig/IRemoteConfig.h"

// The three families' registries, and the remote records that patch their cards. Stats that an entry leaves out keep
// their authored values.
namespace Velkor {

struct AbilityCardRemoteData {
    static constexpr const char* Key = RemoteConfigKeys::AbilityCardsConfig;

    // These two are plain values, not optionals: ApplyTo writes both whenever the card has an
    // entry, so an entry has to carry them.
    int unlockStage = 0;
    float cooldown = 0;
    std::optional<AbilityAttributes> baseStats;
    std::optional<AbilityAttributes> statPerLevel;
    FIELDS_SNAKE_CASE(unlockStage, cooldown, baseStats, statPerLevel)

    void ApplyTo(AbilityConfig& config) const {
        config.unlockStage = unlockStage;
        config.cooldown = cooldown;
    }
};

// Adds no data of its own. It only gives the inherited attributes their remote names, so it can be
// assigned where TrapAttributes are expected.
struct TrapStatsRemoteData : TrapAttributes {
    FIELDS_SNAKE_CASE(blobsPerHour, defensePoints)
};

struct TrapCardRemoteData {
    static constexpr const char* Key = RemoteConfigKeys::TrapCardsConfig;

    int unlockStage = 0;
    std::optional<TrapStatsRemoteData> baseStats;
    std::optional<TrapStatsRemoteData> statPerLevel;
    FIELDS_SNAKE_CASE(unlockStage, baseStats, statPerLevel)

    void ApplyTo(TrapConfig& config) const { config.unlockStage = unlockStage; }
};

struct TubeStatsRemoteData : TubeAttributes {
    // The names are spelled out because the remote key is elite_rate, while the snake case of
    // eliteEnemyRate would be elite_enemy_rate.
    void Describe(auto& fields) { fields.AddAll("enemy_rate, elite_rate", enemyRate, eliteEnemyRate); }
};

struct TubeCardRemoteData {
    static constexpr const char* Key = RemoteConfigKeys::TubeCardsConfig;

    // Optional here, unlike in the other two records: an entry without it leaves the config's
    // stage as it is.
    std::optional<int> unlockStage;
    std::optional<TubeStatsRemoteData> baseStats;
    std::optional<TubeStatsRemoteData> statPerLevel;
    FIELDS_SNAKE_CASE(unlockStage, baseStats, statPerLevel)

    void ApplyTo(TubeConfig& config) const { config.unlockStage = unlockStage.value_or(config.unlockStage); }
};

/// Reads its key once, at the first card that it patches.
template <class TCard, class RemoteData, int Total>
class RemoteCardConfigRegistry : public CardConfigRegistry<TCard> {
public:
    int MaxCards() const override { return Total; }

private:
    using Entries = std::map<std::string, RemoteData>;

    void ApplyRemoteData(TCard& config, const std::string& cardId) override {
        // A successful read is kept for the life of the registry. While the key yields nothing,
        // the next card asks again.
        if (!_remoteData)
            _remoteData = _remoteConfig.FindClass<Entries>(RemoteData::Key);
        if (!_remoteData || !_remoteData->contains(cardId))
            return;

        const RemoteData& entry = _remoteData->at(cardId);
        entry.ApplyTo(config);
        // Each attribute block is replaced whole, not merged field by field, and the two blocks
        // are independent: an entry may change the growth per level and leave the base alone.
        if (entry.baseStats)
            config.baseAttributes = *entry.baseStats;
        if (entry.statPerLevel)
            config.attributePerLevel = *entry.statPerLevel;
    }

    IRemoteConfig& _remoteConfig = Inject();
    std::optional<Entries> _remoteData;
};

using AbilityCardConfigRegistry = RemoteCardConfigRegistry<AbilityConfig, AbilityCardRemoteData, 9>;
using TrapCardConfigRegistry = RemoteCardConfigRegistry<TrapConfig, TrapCardRemoteData, 4>;
/// The VIP tube is not counted.
using TubeCardConfigRegistry = RemoteCardConfigRegistry<TubeConfig, TubeCardRemoteData, 6>;

} // namespace Velkor

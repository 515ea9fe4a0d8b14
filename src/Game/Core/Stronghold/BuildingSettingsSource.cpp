/*
 * Supplies a building's settings, from the remote record if they are valid for that building and
 * from the bundled record otherwise. Fetch and FetchTownHall both go through Choose, which judges
 * a record by the one building asked for, so two buildings may draw on different sources. The
 * holders answer lookups by level through AtLevel, which needs a table with at least one entry;
 * HasValidSettings tests for that.
 */
#include "Game/Core/Stronghold/BuildingSettingsSource.h"

#include "Engine/Engine.h"
#include "Game/Core/RemoteConfig/IRemoteConfig.h"
#include "Game/Core/RemoteConfig/RemoteConfigKeys.h"
#include "Game/Core/Stronghold/BuildingActionConfig.h"
#include "Game/Core/Stronghold/BuildingType.h"

namespace Velkor {

// ReadBundled uses the same path constant, so the two cannot drift apart.
REGISTER_ASSET(BuildingConfig, BuildingConfigSource::BundledPath)
REGISTER_ASSET(BuildingActionConfig, BuildingActionConfig::BundledPath)

void BuildingConfig::Check() const {
    // Serves the town hall as well, whose settings derive from BuildingSettings.
    const auto checkBuilding = [](const BuildingSettings& settings) {
        for (const BuildingUpgradeRequirements& requirements : settings.upgradeRequirements)
            RequireAmount(requirements.goldCost, "an upgrade's gold_cost");
        RequireAmounts(settings.skillPointsGainedPerLevel, "a level's skill points");
    };
    // The list holds pointers, since a list of the optionals themselves would copy their tables.
    // The town hall has another type and is handled apart.
    for (const std::optional<BuildingSettings>* settings : {&centralBank, &abilityLab, &tradeWagon})
        if (*settings)
            checkBuilding(**settings);
    if (townHall) {
        checkBuilding(*townHall);
        for (const TownHallBenefits& benefits : townHall->upgradeBenefits)
            RequireAmount(benefits.blobsCap, "a town hall's blobs_cap");
    }
}

const BuildingUpgradeRequirements& BuildingSettingsHolder::GetUpgradeRequirements(int level) const {
    // The reference points into _settings and is good for as long as the holder lives.
    return AtLevel(_settings.upgradeRequirements, level);
}

int BuildingSettingsHolder::GetSkillPointsReward(int level) const {
    // A building without skills may have an empty table, which AtLevel cannot index, so the reward
    // is 0. With the table {1, 2}, level 5 gives 2.
    return _settings.skillPointsGainedPerLevel.empty() ? 0 : AtLevel(_settings.skillPointsGainedPerLevel, level);
}

const TownHallBenefits& TownHallSettingsHolder::GetBenefits(int level) const {
    // The base holder keeps just the BuildingSettings part, so the benefits have a table of their
    // own.
    return AtLevel(_benefits, level);
}

namespace BuildingConfigSource {
namespace {

// Names the buildings whose settings are valid only with a table of skill points.
bool HasSkills(const std::string& buildingId) {
    return buildingId == BuildingIdentifiers::BankBuilding || buildingId == BuildingIdentifiers::AbilityLabBuilding;
}

/// The building's own member of the record.
const BuildingSettings* FetchBuildingSettings(const std::optional<BuildingConfig>& config,
                                              const std::string& buildingId) {
    if (!config)
        return nullptr;
    // The pointer leads into config, so the record must outlive it.
    const auto get = [](const auto& member) -> const BuildingSettings* { return member ? &*member : nullptr; };
    if (buildingId == BuildingIdentifiers::TownHallBuilding)
        return get(config->townHall);
    if (buildingId == BuildingIdentifiers::BankBuilding)
        return get(config->centralBank);
    if (buildingId == BuildingIdentifiers::AbilityLabBuilding)
        return get(config->abilityLab);
    if (buildingId == BuildingIdentifiers::TradeWagonBuilding)
        return get(config->tradeWagon);
    // An unknown id ends up as null, which HasValidSettings rejects.
    return nullptr;
}

// The town hall goes to its own overload, because the pointer from FetchBuildingSettings has lost
// the type that carries upgradeBenefits.
bool IsValid(const std::optional<BuildingConfig>& config, const std::string& buildingId) {
    if (buildingId == BuildingIdentifiers::TownHallBuilding)
        return HasValidSettings(config && config->townHall ? &*config->townHall : nullptr);
    return HasValidSettings(FetchBuildingSettings(config, buildingId), buildingId);
}

std::optional<BuildingConfig> ReadBundled() {
    Resources& resources = Runtime::Get<Resources>();
    // Asked first, so that the log tells an absent asset from one that does not parse. Both give
    // an empty result.
    if (!resources.Contains(BundledPath, ".json")) {
        Log::Error("Bundled building config asset could not be loaded.");
        return std::nullopt;
    }
    try {
        return ParseJson<BuildingConfig>(resources.ReadText(BundledPath, ".json"), BundledPath);
    } catch (const std::exception& error) {
        Log::Error("Failed to parse bundled building config. {}", error.what());
        return std::nullopt;
    }
}

/// The record that holds the building's valid settings, the bundled one when the remote one has none.
std::optional<BuildingConfig> Choose(const IRemoteConfig& remoteConfig, const std::string& buildingId) {
    std::optional<BuildingConfig> remote;
    // A parse error leaves remote empty, which then fails IsValid and leads to the bundled record.
    try {
        remote = remoteConfig.ParseClass<BuildingConfig>(RemoteConfigKeys::BuildingConfig);
    } catch (const std::exception& error) {
        Log::Warning("Failed to parse remote building config. Falling back to bundled default config. {}",
                     error.what());
    }
    // Judged for this building alone: a parsed record without a trade wagon can still serve the
    // bank.
    if (IsValid(remote, buildingId))
        return remote;

    Log::Warning("Invalid remote building config for {}. Falling back to bundled default config.", buildingId);
    std::optional<BuildingConfig> bundled = ReadBundled();
    if (!IsValid(bundled, buildingId))
        Log::Error("Bundled building config is invalid for {}.", buildingId);
    return bundled;
}

} // namespace

bool HasValidSettings(const BuildingSettings* settings, const std::string& buildingId) {
    if (!settings || settings->upgradeRequirements.empty())
        return false;
    // Stage 0 means that a building builds itself, which is accepted for the town hall alone. It
    // is also the default, so a record that omits the stage is rejected for the others.
    if (buildingId != BuildingIdentifiers::TownHallBuilding && settings->unlockStage < 1)
        return false;
    return !HasSkills(buildingId) || !settings->skillPointsGainedPerLevel.empty();
}

bool HasValidSettings(const TownHallBuildingSettings* settings) {
    // The common rules run first and reject null, so upgradeBenefits is not reached through a null
    // pointer. GetBenefits indexes that table, hence the extra test.
    return HasValidSettings(static_cast<const BuildingSettings*>(settings), BuildingIdentifiers::TownHallBuilding) &&
           !settings->upgradeBenefits.empty();
}

std::optional<BuildingSettings> Fetch(const IRemoteConfig& remoteConfig, const std::string& buildingId) {
    const std::optional<BuildingConfig> config = Choose(remoteConfig, buildingId);
    const BuildingSettings* settings = FetchBuildingSettings(config, buildingId);
    // The settings are copied out, because the pointer leads into the local config.
    return settings ? std::optional(*settings) : std::nullopt;
}

std::optional<TownHallBuildingSettings> FetchTownHall(const IRemoteConfig& remoteConfig) {
    const std::optional<BuildingConfig> config = Choose(remoteConfig, BuildingIdentifiers::TownHallBuilding);
    // Keeps the full town hall type, which Fetch would cut down to BuildingSettings.
    return config ? config->townHall : std::nullopt;
}

} // namespace BuildingConfigSource
} // namespace Velkor

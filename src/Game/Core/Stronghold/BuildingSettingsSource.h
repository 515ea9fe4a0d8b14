#pragma once

#include "Game/Core/Stronghold/BuildingConfig.h"

namespace Velkor {

class IRemoteConfig;

/// What a building reads of its tables. Each lookup by level repeats the first entry below level 1 and the last one
/// past the table.
class IBuildingSettings {
public:
    virtual ~IBuildingSettings() = default;

    virtual int UnlockStage() const = 0;
    virtual int MaxLevel() const = 0;
    virtual const BuildingUpgradeRequirements& GetUpgradeRequirements(int level) const = 0;
    virtual int GetSkillPointsReward(int level) const = 0;
};

class BuildingSettingsHolder : public IBuildingSettings {
public:
    explicit BuildingSettingsHolder(BuildingSettings settings) : _settings(std::move(settings)) {}

    int UnlockStage() const override { return _settings.unlockStage; }
    int MaxLevel() const override { return static_cast<int>(_settings.upgradeRequirements.size()); }
    const BuildingUpgradeRequirements& GetUpgradeRequirements(int level) const override;
    int GetSkillPointsReward(int level) const override;

private:
    BuildingSettings _settings;
};

class TownHallSettingsHolder : public BuildingSettingsHolder {
public:
    explicit TownHallSettingsHolder(TownHallBuildingSettings settings)
        : BuildingSettingsHolder(settings), _benefits(std::move(settings.upgradeBenefits)) {}

    const TownHallBenefits& GetBenefits(int level) const;

private:
    std::vector<TownHallBenefits> _benefits;
};

/// The entry of a table for a level counted from 1. A saved level may be any int.
template <class T>
const T& AtLevel(const std::vector<T>& table, int level) {
    const int64_t last = static_cast<int64_t>(table.size()) - 1;
    return table[static_cast<size_t>(std::clamp(int64_t{level} - 1, int64_t{0}, last))];
}

namespace BuildingConfigSource {

inline constexpr const char* BundledPath = "Stronghold/BuildingConfig";

/// A building's settings from the remote record, or from the bundled copy when the remote ones are unusable. Every
/// table that the building indexes must have an entry, so that no lookup falls outside it.
std::optional<BuildingSettings> Fetch(const IRemoteConfig& remoteConfig, const std::string& buildingId);
std::optional<TownHallBuildingSettings> FetchTownHall(const IRemoteConfig& remoteConfig);

bool HasValidSettings(const BuildingSettings* settings, const std::string& buildingId);
bool HasValidSettings(const TownHallBuildingSettings* settings);

} // namespace BuildingConfigSource

} // namespace Velkor

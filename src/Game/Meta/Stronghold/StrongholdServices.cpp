/*
 * Tells the other scenes the stronghold's settings, whether a building is open at the current
 * stage, and whether something there is waiting for the player. Settings are fetched when the
 * remote config is ready, or on first demand if that comes sooner. The alert is worked out from
 * the saved record at the start and then every few seconds.
 */
#include "Game/Meta/Stronghold/StrongholdServices.h"
#include "Engine/Core/Clock.h"
#include "Game/Core/Database/StrongholdDataProcessor.h"
#include "Game/Core/LevelSystem/ICurrentLevel.h"
#include "Game/Core/RemoteConfig/IRemoteConfig.h"
#include "Game/Core/Signals/AppSignals.h"
#include "Game/Core/Stronghold/BuildingSettingsSource.h"
#include "Game/Core/TimeTools/TimeUtils.h"

namespace Velkor {

namespace {

constexpr float AlertRefreshSeconds = 5;

} // namespace

const StrongholdSettings& StrongholdSettingsHandler::Settings() {
    if (!_settings)
        Fetch();
    // The reference is to the stored settings, whose content a later fetch replaces.
    return *_settings;
}

void StrongholdSettingsHandler::Initialize() {
    _signalBus.Subscribe<RemoteConfigReadySignal>(*this, &StrongholdSettingsHandler::Fetch);
    // The config may have become ready before the subscription, and then the signal would not be
    // heard.
    if (_remoteConfig.Initialized())
        Fetch();
}

void StrongholdSettingsHandler::Fetch() {
    _settings = _remoteConfig.GetClass<StrongholdSettings>(RemoteConfigKeys::StrongholdSettings);
}

bool BuildingAccessChecker::CanAccessBuilding(BuildingType type) {
    const char* id = nullptr;
    switch (type) {
    case BuildingType::TownHall: return true;
    case BuildingType::CentralBank: id = BuildingIdentifiers::BankBuilding; break;
    case BuildingType::AbilityLab: id = BuildingIdentifiers::AbilityLabBuilding; break;
    case BuildingType::TradeWagon: id = BuildingIdentifiers::TradeWagonBuilding; break;
    default: return false;
    }
    // `id` is set by now: the cases that leave it null have returned.
    auto known = _unlockStages.find(id);
    if (known == _unlockStages.end()) {
        const std::optional<BuildingSettings> settings = BuildingConfigSource::Fetch(_remoteConfig, id);
        // A failure is not remembered, so the next call tries again.
        if (!settings)
            return false;
        known = _unlockStages.emplace(id, settings->unlockStage).first;
    }
    return _currentLevel.Stage() >= known->second;
}

void StrongholdAlertService::Initialize() {
    _hasAlert.Set(ComputeHasAlert());
}

void StrongholdAlertService::Tick() {
    if (Time::Now() < _nextRefreshTime)
        return;
    _nextRefreshTime = Time::Now() + AlertRefreshSeconds;
    _hasAlert.Set(ComputeHasAlert());
}

bool StrongholdAlertService::ComputeHasAlert() const {
    const StrongholdData& data = _stronghold.Data();
    const uint64_t now = TimeUtils::GetCurrentTime();

    // An action started at 1000 with a duration of 60 raises the alert from 1060 on.
    for (const auto& [id, action] : data.buildingActionDataMap)
        if (action.isOngoing && now >= action.startTime + action.duration)
            return true;
    // A start time of 0 means that no upgrade is running; without that test, `0 + upgradeDuration`
    // would look long past.
    for (const auto& [id, building] : data.BuildingDataMap)
        if (building.upgradeStartTime != 0 && now >= building.upgradeStartTime + building.upgradeDuration)
            return true;

    // Without the test of the cap, an empty record would count as full, since 0 >= 0.
    const BlobsLootData& loot = data.blobsLootData;
    return loot.blobsCap > 0 && loot.blobsAccumulated >= loot.blobsCap;
}

} // namespace Velkor

#include "Game/Meta/Stronghold/StrongholdServices.h"
#include "Engine/Core/Waits.h"
#include "Game/Core/Database/StrongholdDataProcessor.h"
#include "Game/Core/LevelSystem/ICurrentLevel.h"
#include "Game/Core/RemoteConfig/IRemoteConfig.h"
#include "Game/Core/Signals/AppSignals.h"
#include "Game/Core/TimeTools/TimeUtils.h"

namespace Velkor {

namespace {

constexpr float AlertRefreshSeconds = 5;

} // namespace

const StrongholdSettings& StrongholdSettingsHandler::Settings() {
    if (!_settings)
        Fetch();
    return *_settings;
}

void StrongholdSettingsHandler::Initialize() {
    _signalBus.Subscribe<RemoteConfigReadySignal>(*this, &StrongholdSettingsHandler::Fetch);
}

void StrongholdSettingsHandler::Fetch() {
    _settings = _remoteConfig.GetClass<StrongholdSettings>(RemoteConfigKeys::StrongholdSettings);
}

bool BuildingAccessChecker::CanAccessBuilding(BuildingType type) {
    if (!_config)
        _config = _remoteConfig.GetClass<BuildingConfig>(RemoteConfigKeys::BuildingConfig);

    const auto isOpen = [this](const std::optional<BuildingSettings>& building) {
        return building && _currentLevel.Stage() >= building->unlockStage;
    };
    switch (type) {
    case BuildingType::TownHall: return true;
    case BuildingType::CentralBank: return isOpen(_config->centralBank);
    case BuildingType::AbilityLab: return isOpen(_config->abilityLab);
    case BuildingType::TradeWagon: return isOpen(_config->tradeWagon);
    }
    return false;
}

void StrongholdAlertService::Initialize() {
    const auto refresh = [this] { _hasAlert.Set(ComputeHasAlert()); };
    refresh();
    Every(*this, AlertRefreshSeconds, refresh);
}

bool StrongholdAlertService::ComputeHasAlert() const {
    const StrongholdData& data = _stronghold.Data();
    const uint64_t now = TimeUtils::GetCurrentTime();

    for (const auto& [id, action] : data.buildingActionDataMap)
        if (action.isOngoing && now >= action.startTime + action.duration)
            return true;
    for (const auto& [id, building] : data.BuildingDataMap)
        if (building.upgradeStartTime != 0 && now >= building.upgradeStartTime + building.upgradeDuration)
            return true;

    const BlobsLootData& loot = data.blobsLootData;
    return loot.blobsCap > 0 && loot.blobsAccumulated >= loot.blobsCap;
}

} // namespace Velkor

/*
 * Plans the local notifications that call a player back: one for inactivity, and one for each
 * stronghold action or upgrade in progress. The stronghold handler compares nothing with its
 * previous sync. It walks the saved data on two signals and on a timer, and schedules or cancels
 * by a fixed id, so repeated syncs replace notifications and do not pile up.
 */
#include "Game/Services/Notifications/NotificationHandlers.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Waits.h"
#include "Engine/Inject/SignalBus.h"
#include "Game/Core/Database/StrongholdDataProcessor.h"
#include "Game/Core/Signals/StrongholdSignals.h"
#include "Game/Core/Stronghold/BuildingType.h"
#include "Game/Core/TimeTools/TimeUtils.h"
#include "Game/Services/Notifications/NotificationScheduler.h"

namespace Velkor {

namespace {

// The defaults serve a building that has no entry in the table, or an entry that leaves texts out.
struct BuildingTexts {
    std::string_view id;
    const char* name = "Building";
    const char* actionTitle = "Stronghold Action Ready!";
    const char* actionText = "An action in your Stronghold is ready to collect.";
};

using Handler = StrongholdNotificationHandler;
// The ids are spelled out again in the header. If one drifted from `BuildingIdentifiers`, the
// lookup would silently fall back to the general texts.
static_assert(Handler::IdBank == BuildingIdentifiers::BankBuilding &&
              Handler::IdAbilityLab == BuildingIdentifiers::AbilityLabBuilding &&
              Handler::IdTradeWagon == BuildingIdentifiers::TradeWagonBuilding &&
              Handler::IdTownHall == BuildingIdentifiers::TownHallBuilding);

constexpr BuildingTexts Buildings[] = {
    {Handler::IdBank, "Central Bank", "Gold Ready!", "Collect your gold tax income at the Central Bank."},
    {Handler::IdAbilityLab, "Ability Lab", "Transmutation Complete!",
     "Your ability cards have been transmuted. Head to the Ability Lab to collect them."},
    {Handler::IdTradeWagon, "Trade Wagon", "Trade Complete!", "Your cards are ready at the Trade Wagon."},
    {Handler::IdTownHall, "Town Hall"},
};

// For an unknown id the result has an empty `id` and the default texts, so an upgrade reads
// "Building has finished upgrading."
BuildingTexts TextsOf(std::string_view buildingId) {
    const auto* found = std::ranges::find(Buildings, buildingId, &BuildingTexts::id);
    return found != std::end(Buildings) ? *found : BuildingTexts{};
}

} // namespace

void InactivityNotificationHandler::Initialize() {
    // The id is the same in each run, so this removes the reminder that the previous launch left
    // pending.
    _scheduler.Cancel(NotifId);
    _scheduler.Schedule(NotifId, "Too Many Enemies!", "Get back in and clear them!",
                        TimeUtils::GetCurrentTime() + TimeUtils::Hours(24 * InactivityDays));
}

void StrongholdNotificationHandler::Initialize() {
    _signalBus.Subscribe<BuildingActionCompleteSignal>(*this, &StrongholdNotificationHandler::Sync);
    _signalBus.Subscribe<BuildingUpgradeSignal>(*this, &StrongholdNotificationHandler::Sync);
    _nextSyncTime = Time::Now() + SyncInterval;
    EveryFrame(*this, [this] { SyncWhenDue(); });
    Sync();
}

void StrongholdNotificationHandler::SyncWhenDue() {
    // Counted from the sync itself, so that a long frame puts the next one off.
    if (Time::Now() < _nextSyncTime)
        return;
    // If a sync is due at 10 and the frame comes at 12, the next is due at 17, not 15.
    _nextSyncTime = Time::Now() + SyncInterval;
    Sync();
}

void StrongholdNotificationHandler::Sync() {
    const StrongholdData& stronghold = _strongholdDataProcessor.Data();
    for (const auto& [buildingId, action] : stronghold.buildingActionDataMap) {
        // The prefix keeps the two kinds apart: `sh_action_Building_Bank` and
        // `sh_upgrade_Building_Bank` can be pending together.
        const std::string id = fmt::format("{}{}", ActionNotifPrefix, buildingId);
        const BuildingTexts texts = TextsOf(buildingId);
        // An action started at 1000 that lasts 600 fires at 1600. From 1600 on, if it is still
        // marked as ongoing, `Schedule` returns without touching anything.
        if (action.isOngoing)
            _scheduler.Schedule(id, texts.actionTitle, texts.actionText, action.startTime + action.duration);
        else
            _scheduler.Cancel(id);
    }
    for (const auto& [buildingId, building] : stronghold.BuildingDataMap) {
        const std::string id = fmt::format("{}{}", UpgradeNotifPrefix, buildingId);
        // A start time of 0 means that no upgrade is under way.
        if (building.upgradeStartTime != 0)
            _scheduler.Schedule(
                id, "Upgrade Complete!",
                fmt::format("{} has finished upgrading. Head back to your Stronghold!", TextsOf(buildingId).name),
                building.upgradeStartTime + building.upgradeDuration);
        else
            _scheduler.Cancel(id);
    }
}

} // namespace Velkor

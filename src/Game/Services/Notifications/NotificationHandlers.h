#pragma once

#include "Engine/Inject/Inject.h"

namespace Velkor {

class NotificationScheduler;
class SignalBus;
class StrongholdDataProcessor;

/// Moves the reminder to one day after each launch.
class InactivityNotificationHandler : public Service {
public:
    static constexpr std::string_view NotifId = "inactivity";
    static constexpr uint64_t InactivityDays = 1;

private:
    void Initialize() override;

    NotificationScheduler& _scheduler = Inject();
};

/// Keeps a notification pending for each action and upgrade that is under way in the stronghold.
class StrongholdNotificationHandler : public Service {
public:
    /// Seconds of game time between two syncs.
    static constexpr float SyncInterval = 5;
    static constexpr std::string_view ActionNotifPrefix = "sh_action_", UpgradeNotifPrefix = "sh_upgrade_";
    static constexpr std::string_view IdBank = "Building_Bank", IdAbilityLab = "Building_AbilityLab",
                                      IdTradeWagon = "Building_TradeWagon", IdTownHall = "Building_TownHall";

private:
    void Initialize() override;
    void SyncWhenDue();
    void Sync();

    /// Game time of the next sync.
    double _nextSyncTime = 0;

    NotificationScheduler& _scheduler = Inject();
    StrongholdDataProcessor& _strongholdDataProcessor = Inject();
    SignalBus& _signalBus = Inject();
};

} // namespace Velkor

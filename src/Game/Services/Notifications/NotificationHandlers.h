#pragma once

#include "Engine/Inject/Inject.h"

namespace Velkor {

class NotificationScheduler;
class SignalBus;
class StrongholdDataProcessor;

/// Moves the reminder to one day after each launch.
class InactivityNotificationHandler : public Service {
    void Initialize() override;

    NotificationScheduler& _scheduler = Inject();
};

/// Keeps a notification pending for each action and upgrade that is under way in the stronghold.
class StrongholdNotificationHandler : public Service {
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

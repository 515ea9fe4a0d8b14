#pragma once

#include "Engine/Inject/Container.h"
#include "Game/Store/FortuneWheel/FortuneWheelConfig.h"

namespace Velkor {
class FortuneWheelDataProcessor;
class IRemoteConfig;
class LevelDataProcessor;
class NotificationScheduler;
class SignalBus;
} // namespace Velkor

namespace Velkor::FortuneWheel {

/// Five spins a day: the first free, the others for an ad.
inline constexpr int SpinsPerDay = 5;
/// The spins after which the wheel turns golden for the last one.
inline constexpr int SpinsBeforeGolden = 4;

/// Whether the wheel may be spun, for those outside its scene. Reads the settings afresh each time.
class FortuneWheelManager : public Service {
public:
    int SpinsLeft() const;
    bool CanSpinWheel() const;
    bool CanSpinWheelForFree() const;

private:
    void Initialize() override;
    /// The only place where a day's spins start again: the first launch after the free spin came due.
    void ResetFreeSpinsIfAvailable();
    bool IsUnlocked() const;

    IRemoteConfig& _remoteConfig = Inject();
    LevelDataProcessor& _levelDataProcessor = Inject();
    FortuneWheelDataProcessor& _wheelData = Inject();
    SignalBus& _signalBus = Inject();
};

/// Reminds the player when the next free spin is due.
class FortuneWheelNotificationHandler : public Service {
    void Initialize() override;
    void SyncNotification();

    NotificationScheduler& _scheduler = Inject();
    FortuneWheelDataProcessor& _wheelData = Inject();
    SignalBus& _signalBus = Inject();
};

/// The wheel's services that live for the whole run.
struct FortuneWheelSystemInstaller {
    static void Install(Container& container);
};

/// The settings for the player's stage, with its pool; nothing, logged, when they give the stage no pool.
const FortuneWheelRewardPool* FindPoolOrWarn(const FortuneWheelConfig& config, int stage);

} // namespace Velkor::FortuneWheel

/*
 * Answers whether the wheel is unlocked and can be spun, starts the day's count again once the
 * free time has come, and keeps the reminder for the next free spin scheduled. It shares the saved
 * count and time with FortuneWheelController, whose first spin of the day sends the signal that
 * the notification handler waits for.
 */
#include "Game/Store/FortuneWheel/FortuneWheelManager.h"

#include "Engine/Inject/SignalBus.h"
#include "Game/Core/Database/FortuneWheelDataProcessor.h"
#include "Game/Core/Database/LevelDataProcessor.h"
#include "Game/Core/RemoteConfig/IRemoteConfig.h"
#include "Game/Core/Signals/AppSignals.h"
#include "Game/Core/Signals/StoreSignals.h"
#include "Game/Core/TimeTools/TimeUtils.h"
#include "Game/Services/Notifications/NotificationScheduler.h"

namespace Velkor::FortuneWheel {

namespace {

constexpr std::string_view NotificationId = "fortune_wheel";
constexpr const char* NotificationTitle = "Fortune Wheel Ready!";
constexpr const char* NotificationBody = "Your Fortune Wheel is ready to spin. Claim your free reward!";

} // namespace

const FortuneWheelRewardPool* FindPoolOrWarn(const FortuneWheelConfig& config, int stage) {
    const FortuneWheelRewardPool* pool = config.FindPool(stage);
    if (!pool)
        Log::Warning("The fortune wheel has no reward pool for stage {}.", stage);
    return pool;
}

int FortuneWheelManager::SpinsLeft() const {
    return SpinsPerDay - _wheelData.Data().totalSpins;
}

bool FortuneWheelManager::IsUnlocked() const {
    const auto config = _remoteConfig.GetClass<FortuneWheelConfig>(RemoteConfigKeys::FortuneWheelSettings);
    const int stage = _levelDataProcessor.Data().currentLevel;
    // A stage that the settings give no rewards could only show an empty wheel.
    return stage >= config.MinStage && config.FindPool(stage);
}

bool FortuneWheelManager::CanSpinWheel() const {
    return IsUnlocked() && _wheelData.Data().totalSpins < SpinsPerDay;
}

bool FortuneWheelManager::CanSpinWheelForFree() const {
    return IsUnlocked() && _wheelData.Data().nextSpinTime < TimeUtils::GetCurrentTime();
}

void FortuneWheelManager::Initialize() {
    _signalBus.Subscribe<RemoteConfigReadySignal>(*this, &FortuneWheelManager::ResetFreeSpinsIfAvailable);
    // The settings may have been ready before this subscription, and waiting for the signal alone
    // would then miss the reset.
    if (_remoteConfig.Initialized())
        ResetFreeSpinsIfAvailable();
}

void FortuneWheelManager::ResetFreeSpinsIfAvailable() {
    if (!CanSpinWheelForFree())
        return;
    // nextSpinTime stays as it is, so this may run again before the free spin is taken; it then
    // sets 0 to 0.
    _wheelData.Data().totalSpins = 0;
    _wheelData.Process();
}

void FortuneWheelNotificationHandler::Initialize() {
    _signalBus.Subscribe<FortuneWheelSpinSignal>(*this, [this](const FortuneWheelSpinSignal& spin) {
        if (spin.SpinCount != 1)
            return;
        // Worked out afresh, since the controller fires this signal before it saves the new
        // nextSpinTime; the stored one is still the old time here.
        const uint64_t next = TimeUtils::GetNextDayMorning();
        if (TimeUtils::GetCurrentTime() < next)
            _scheduler.Schedule(NotificationId, NotificationTitle, NotificationBody, next);
    });
    SyncNotification();
}

void FortuneWheelNotificationHandler::SyncNotification() {
    // At start the saved time settles it: a passed one clears the reminder, a future one schedules
    // it under the same id.
    const uint64_t next = _wheelData.Data().nextSpinTime;
    if (TimeUtils::GetCurrentTime() >= next)
        _scheduler.Cancel(NotificationId);
    else
        _scheduler.Schedule(NotificationId, NotificationTitle, NotificationBody, next);
}

void FortuneWheelSystemInstaller::Install(Container& container) {
    // Both do their work from Initialize on, so they are created without waiting to be asked for.
    container.Bind<FortuneWheelManager>().Eager();
    container.Bind<FortuneWheelNotificationHandler>().Eager();
}

} // namespace Velkor::FortuneWheel

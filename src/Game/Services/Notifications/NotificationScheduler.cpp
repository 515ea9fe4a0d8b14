/*
 * Sends and cancels device notifications under numeric ids hashed from text ids, so a later run
 * can find what an earlier one left pending. The installer also binds the two handlers that use
 * it.
 */
#include "Game/Services/Notifications/NotificationScheduler.h"

#include "Engine/Inject/Container.h"
#include "Game/Core/TimeTools/TimeUtils.h"
#include "Game/Services/Notifications/NotificationHandlers.h"
#include "Platform/Notifications.h"

namespace Velkor {

int NotificationScheduler::ToAndroidId(std::string_view id) {
    // FNV-1a. Another hash would orphan the notifications that are pending on players' devices.
    uint32_t hash = 2166136261u;
    for (const char letter : id)
        hash = (hash ^ static_cast<uint8_t>(letter)) * 16777619u;
    // Clearing the top bit keeps the number from turning negative. For "a" the hash 3826002220
    // becomes 1678518572, and the id 18572.
    return static_cast<int>(hash & 0x7fffffff) % 100000;
}

void NotificationScheduler::Schedule(std::string_view id, std::string title, std::string body, uint64_t fireTime) {
    // Comes before `Cancel`, so a time that has passed leaves an earlier notification of that id
    // alone.
    if (fireTime <= TimeUtils::GetCurrentTime())
        return;
    Cancel(id);
    _notifications.Send({ToAndroidId(id), ChannelId, std::move(title), std::move(body), fireTime});
}

void NotificationScheduler::Cancel(std::string_view id) {
    _notifications.Cancel(ToAndroidId(id));
}

void NotificationScheduler::Initialize() {
    // The same `ChannelId` goes into every notification that `Schedule` sends.
    _notifications.RegisterChannel({ChannelId, "Game Notifications", "General game notifications"});
    _notifications.CancelAllDisplayed();
}

void NotificationInstaller::Install(Container& container) {
    container.Bind<NotificationScheduler>();
    container.Bind<InactivityNotificationHandler>();
    container.Bind<StrongholdNotificationHandler>();
}

} // namespace Velkor

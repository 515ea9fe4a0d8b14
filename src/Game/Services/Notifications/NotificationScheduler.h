#pragma once

#include "Engine/Inject/Inject.h"

namespace Velkor {

class INotifications;

/// The device's local notifications, by ids that stay the same from run to run.
class NotificationScheduler : public Service {
public:
    static constexpr const char* ChannelId = "game_channel";

    /// From 0 to 99999, and the same on every device.
    static int ToAndroidId(std::string_view id);

    /// Replaces the notification of that id. A `fireTime`, in Unix seconds, that is not in the future changes nothing.
    void Schedule(std::string_view id, std::string title, std::string body, uint64_t fireTime);
    void Cancel(std::string_view id);

private:
    void Initialize() override;

    INotifications& _notifications = Inject();
};

struct NotificationInstaller {
    static void Install(Container& container);
};

} // namespace Velkor

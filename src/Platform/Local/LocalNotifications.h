#pragma once

#include "Engine/Inject/Inject.h"
#include "Platform/Notifications.h"

namespace Velkor {

class LocalServiceLog;

/// Shows nothing: it keeps what is pending in a JSON file. One whose time has come counts as displayed.
class LocalNotifications : public Service, public INotifications {
public:
    static constexpr std::string_view FileName = "PendingNotifications.json";

    LocalNotifications();

    void RegisterChannel(const NotificationChannel& channel) override;
    void Send(const Notification& notification) override { _pending[notification.id] = notification; }
    void Cancel(int id) override { _pending.erase(id); }
    void CancelAllDisplayed() override;

private:
    void LateTick() override { SaveChanges(); }
    void Dispose() override { SaveChanges(); }
    /// Once a frame, since the game keeps cancelling notifications only to send them again unchanged.
    void SaveChanges();

    LocalServiceLog& _log = Inject();
    std::map<int, Notification> _pending;
    std::map<int, Notification> _saved;
};

} // namespace Velkor

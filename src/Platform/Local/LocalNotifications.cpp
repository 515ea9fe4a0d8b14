/*
 * Works with two maps: `_pending` takes sends and cancels, and `_saved` mirrors what was last
 * handed to the file. Both start from the file's content, and the whole list is written only when
 * they differ, so a cancel and an equal send within a frame cost no write.
 */
#include "Platform/Local/LocalNotifications.h"

#include "Engine/Data/Codecs.h"
#include "Engine/Data/Files.h"
#include "Platform/Local/LocalServiceLog.h"

namespace Velkor {
namespace {

struct SavedNotification : Notification {
    FIELDS(id, channel, title, text, fireTime)
};

} // namespace

LocalNotifications::LocalNotifications() {
    try {
        const std::string text = Runtime::Get<Files>().Read(FileName).value_or("[]");
        for (const SavedNotification& notification : ParseJson<std::vector<SavedNotification>>(text, FileName))
            _saved[notification.id] = notification;
    } catch (const std::runtime_error& error) {
        Log::Warning("The pending notifications are forgotten: {}", error.what());
    }
    _pending = _saved;
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    _log.Write("notifications", "channel {} \"{}\"", channel.id, channel.name);
}

void LocalNotifications::CancelAllDisplayed() {
    const double now = Time::UnixNow();
    // The bound is inclusive: at 1000, fire times 999 and 1000 go and 1001 stays.
    std::erase_if(_pending, [now](const auto& entry) { return static_cast<double>(entry.second.fireTime) <= now; });
}

void LocalNotifications::SaveChanges() {
    if (_pending == _saved)
        return;
    // Set before the write, so that a failed one is not repeated every frame. The next change
    // tries again.
    _saved = _pending;
    std::vector<SavedNotification> notifications;
    notifications.reserve(_pending.size());
    for (const auto& [id, notification] : _pending)
        notifications.push_back({notification});
    try {
        Runtime::Get<Files>().Replace(FileName, ToJson(notifications).ToText());
    } catch (const FileError& error) {
        Log::Warning("The pending notifications were not saved: {}", error.what());
    }
}

} // namespace Velkor

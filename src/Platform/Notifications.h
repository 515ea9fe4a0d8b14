#pragma once

#include <cstdint>
#include <string>

namespace Velkor {

struct NotificationChannel {
    static constexpr int DefaultImportance = 3;

    std::string id;
    std::string name;
    std::string description;
    int importance = DefaultImportance;
};

struct Notification {
    int id = 0;
    std::string channel;
    std::string title;
    std::string text;
    /// In Unix seconds.
    uint64_t fireTime = 0;

    bool operator==(const Notification&) const = default;
};

/// The device's local notifications, which outlive the run that sent them.
class INotifications {
public:
    virtual ~INotifications() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Send(const Notification& notification) = 0;
    /// Whether it is still to come or already shown.
    virtual void Cancel(int id) = 0;
    virtual void CancelAllDisplayed() = 0;
};

} // namespace Velkor

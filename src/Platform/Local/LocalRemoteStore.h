#pragma once

#include "Engine/Inject/Inject.h"
#include "Platform/LaunchOptions.h"
#include "Platform/Local/LocalEventCalendar.h"
#include "Platform/RemoteStore.h"
#include "Platform/RemoteValues.h"

namespace Velkor {

/// Fetches the file or address that the game was launched with. Without one it has no values, cached or new, but
/// those that the calendar of live events schedules.
class LocalRemoteStore : public Service, public IRemoteStore {
public:
    LocalRemoteStore();

    bool IsInternetReachable() const override { return _switches.online; }
    TaskOf<std::optional<std::string>> FetchAndActivate(RemoteStoreSettings settings) override;
    std::optional<std::string> GetValue(std::string_view key) const override;

private:
    void Activate(RemoteValues values);

    const LaunchOptions& _options = Inject();
    const StandInSwitches& _switches = Inject();
    RemoteValues _active;
    /// Only without a file or address.
    std::optional<LocalEventCalendar> _calendar;
    std::optional<double> _lastFetchTime;
};

} // namespace Velkor

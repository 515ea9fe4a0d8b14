#pragma once

#include "Engine/Core/Task.h"

namespace Velkor {

struct RemoteStoreSettings {
    int fetchTimeoutMilliseconds = 0;
    /// A fetch sooner than this after the last good one asks nobody.
    int minimumFetchIntervalMilliseconds = 0;
};

/// The service that serves remote configuration. It remembers its last good fetch from run to run.
class IRemoteStore {
public:
    virtual ~IRemoteStore() = default;

    virtual bool IsInternetReachable() const = 0;
    /// Always completes, in a later frame: with why it failed, or with nothing once the new values are active.
    virtual TaskOf<std::optional<std::string>> FetchAndActivate(RemoteStoreSettings settings) = 0;
    /// The active value as text: a string as it stands, anything else as JSON.
    virtual std::optional<std::string> GetValue(std::string_view key) const = 0;
};

} // namespace Velkor

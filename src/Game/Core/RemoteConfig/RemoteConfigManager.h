#pragma once

#include "Engine/Inject/Container.h"
#include "Game/Core/RemoteConfig/IRemoteConfig.h"
#include "Platform/RemoteValues.h"

#include <set>

namespace Velkor {

class IRemoteStore;

struct RemoteConfigDefaultParameters {
    RemoteValues builtIn;
    /// Those of the launch flag, laid over the built-in ones.
    RemoteValues overrides;
    /// A key that one of the two files has twice. The store takes no such defaults, so nothing is fetched.
    std::string repeatedKey;

    static RemoteConfigDefaultParameters Load(const std::string& overridesFile);
};

/// Start-up waits for it without a limit, so every path through it ends initialised.
class RemoteConfigManager : public Service, public IRemoteConfig {
public:
    bool Initialized() const override { return _initialized; }
    std::string GetJSON(std::string_view key) const override;

    /// From here on reads go to the store first, which begins with its last good fetch.
    Task FetchRemoteConfig();
    /// In place of the fetch, when the service is not available.
    void UseDefaults();

private:
    void ReadFirst(std::string_view key, const std::function<bool(std::string_view)>& read) const override;
    /// The best first; never empty.
    std::vector<std::string> TextsOf(std::string_view key) const;
    void SetInitialized();

    SignalBus& _signalBus = Inject();
    IRemoteStore& _store = Inject();
    const RemoteConfigDefaultParameters& _configDefaultParameters = Inject();
    /// Each names its key. Some keys are read many times a second.
    mutable std::set<std::string> _reportedErrors;
    bool _readsStore = false;
    bool _initialized = false;
};

/// Binds the manager and its store. Whoever starts the analytics service starts the fetch.
struct RemoteConfigInstaller {
    static void Install(Container& container);
};

} // namespace Velkor

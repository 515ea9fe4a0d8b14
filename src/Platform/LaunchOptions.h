#pragma once

#include <functional>
#include <string>

// What the host binds above the project, for the outside services to read.
namespace Velkor {

struct LaunchOptions {
    /// A file or a URL for the remote store to fetch; empty when there is nothing to fetch.
    std::string remoteConfig;
    /// A file of the same form, laid over the built-in defaults.
    std::string configDefaults;
    /// Empty where no page is to be shown, as in the driver.
    std::function<void(const std::string& url)> openBrowser;
};

/// How the local stand-ins answer. A player is always asked; the driver changes these while the game runs.
struct StandInSwitches {
    enum class Ads { Ask, Watch, Close, None };

    bool online = true;
    Ads ads = Ads::Ask;
    /// "ask", "ok", or the name or number of a purchase error code.
    std::string purchase = "ask";
};

} // namespace Velkor

#pragma once

namespace Velkor {

class Container;

/// The listeners behind the events with parameters and the user properties.
struct AdvancedAnalyticsInstaller {
    static void Install(Container& container);
};

} // namespace Velkor

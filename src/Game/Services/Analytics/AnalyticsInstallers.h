#pragma once

namespace Velkor {

class Container;

/// The app-analytics service, its loggers and the local event log.
struct AnalyticsServiceInstaller {
    static void Install(Container& container);
};

struct ProgressionAnalyticsInstaller {
    static void Install(Container& container);
};

struct AttributionInstaller {
    static void Install(Container& container);
};

struct SocialSdkInstaller {
    static void Install(Container& container);
};

} // namespace Velkor

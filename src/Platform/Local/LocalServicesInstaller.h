#pragma once

namespace Velkor {

class Container;

/// The stand-ins that have no face: analytics, attribution, social, notifications and haptics, and their shared log.
struct LocalServicesInstaller {
    static void Install(Container& container);
};

} // namespace Velkor

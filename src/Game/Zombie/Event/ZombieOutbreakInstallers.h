#pragma once

namespace Velkor {

class Container;

/// The live events' signals, which the analytics and the events' pages hear in every scene.
struct LiveOpsInstaller {
    static void Install(Container& container);
};

/// The zombie outbreak's schedule and rewards, for the whole run.
struct ZombieOutbreakInstaller {
    static void Install(Container& container);
};

} // namespace Velkor

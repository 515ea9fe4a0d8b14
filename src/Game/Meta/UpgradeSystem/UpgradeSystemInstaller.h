/*
 * Declares the entry point that binds the player upgrades to a container.
 */
#pragma once

namespace Velkor {

class Container;

struct UpgradeSystemInstaller {
    static void Install(Container& container);
};

} // namespace Velkor

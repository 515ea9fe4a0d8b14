#pragma once

namespace Velkor {

class Container;

namespace Gameplay {

/// The stage's levels, their prices and their sale, and the permanent skills.
struct UpgradesInstaller {
    static void Install(Container& container);
};

} // namespace Gameplay
} // namespace Velkor

#pragma once

namespace Velkor {

class Container;

struct CardSystemInstaller {
    static void Install(Container& container);
};

/// What must be known of abilities outside a level.
struct AbilitySystemInstaller {
    static void Install(Container& container);
};

} // namespace Velkor

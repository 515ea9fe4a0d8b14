#pragma once

namespace Velkor {

class Container;

/// What every scene knows of the stronghold.
struct StrongholdSystemInstaller {
    static void Install(Container& container);
};

} // namespace Velkor

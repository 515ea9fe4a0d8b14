/*
 * Declares the entry point that binds the season services to a container.
 */
#pragma once

namespace Velkor {

class Container;

struct SeasonSystemInstaller {
    static void Install(Container& container);
};

} // namespace Velkor

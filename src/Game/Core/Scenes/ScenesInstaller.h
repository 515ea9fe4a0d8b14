/*
 * Declares the static entry point that adds the scene loaders to a container.
 */
#pragma once

namespace Velkor {

class Container;

struct ScenesInstaller {
    static void Install(Container& container);
};

} // namespace Velkor

/*
 * Declares the entry point that binds remove-ads access and its signal.
 */
#pragma once

namespace Velkor {

class Container;

struct RemoveAdsInstaller {
    static void Install(Container& container);
};

} // namespace Velkor

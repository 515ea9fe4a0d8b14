#pragma once

namespace Velkor {

class Container;

/// Declares the signals that belong to no one feature. The rest are declared by their feature or scene.
struct AppSignalsInstaller {
    static void Install(Container& container);
};

} // namespace Velkor

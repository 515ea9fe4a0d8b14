#pragma once

#include <string>

namespace Velkor {

class IInstallSource {
public:
    virtual ~IInstallSource() = default;

    /// The package that installed the game; empty when there is none.
    virtual std::string InstallerPackageName() const = 0;
};

} // namespace Velkor

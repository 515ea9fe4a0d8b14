#pragma once

#include "Platform/InstallSource.h"

namespace Velkor {

/// Copies that did not come from the store are kept out of the figures. Nothing that the player sees depends on it.
class InstallSourceValidator {
public:
    static constexpr const char* StoreInstallerPackage = "com.android.vending";

    explicit InstallSourceValidator(const IInstallSource& source)
        : _isLegitInstall(source.InstallerPackageName() == StoreInstallerPackage) {}

    bool IsLegitInstall() const { return _isLegitInstall; }

private:
    bool _isLegitInstall;
};

} // namespace Velkor

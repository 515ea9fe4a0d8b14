#pragma once

#include "Engine/Scene/Instantiate.h"

namespace Velkor {

/// The installer of a feature that is one service with its `Settings`:
/// `using TrapTutorialInstaller = InstallerOf<TrapTutorial, ITutorial>;`
template <class T, class... Interfaces>
class InstallerOf final : public Installer {
public:
    T::Settings settings;
    FIELDS(settings)

private:
    void InstallBindings(Container& container) override {
        container.Bind<T>().template As<Interfaces...>().With(settings);
    }
};

} // namespace Velkor

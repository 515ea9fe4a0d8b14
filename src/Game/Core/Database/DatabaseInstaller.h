#pragma once

#include "Engine/Scene/Component.h"

namespace Velkor {

/// The record store, the migration and every processor. It must come before the installers of their users.
class DatabaseInstaller : public Installer {
public:
    static void Install(Container& container);

    void InstallBindings(Container& container) override { Install(container); }
};

} // namespace Velkor

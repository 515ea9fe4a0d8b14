#include "Engine/Engine.h"

// Places for tools that only the developers have. In the game as it ships they add nothing.
namespace Velkor {

/// Marks a developers' menu, which may then be left in a scene: it is gone before a player sees it.
class DebugMenuView : public Component {
    void HandleStarted() override { Object().Destroy(); }
};

class DebugModeInstaller : public Installer {
    void InstallBindings(Container&) override {}
};

class BaseSystemInstaller : public Installer {
    void InstallBindings(Container&) override {}
};

/// For the tools with which trailers and adverts are staged.
class CreativeSystemInstaller {};

REGISTER_COMPONENT(DebugMenuView)
REGISTER_COMPONENT(DebugModeInstaller)
REGISTER_COMPONENT(BaseSystemInstaller)

} // namespace Velkor

#pragma once

#include "Game/Core/Scenes/ISceneLoader.h"

namespace Velkor {

/// Also announces every scene that is loaded, whoever loaded it.
class SceneLoader : public Service, public ISceneLoader {
public:
    /// The templates of the scenes that have an index, in its order.
    static std::vector<std::string> IndexedScenePaths();

    Task LoadSceneAsync(GameScene scene, Bindings bindings) override;

private:
    void Initialize() override;

    SignalBus& _signalBus = Inject();
};

} // namespace Velkor

/*
 * Binds the two scene loaders to their interfaces, so that users need not name the classes.
 */
#include "Game/Core/Scenes/ScenesInstaller.h"

#include "Game/Core/Scenes/AssetSceneLoader.h"
#include "Game/Core/Scenes/SceneLoader.h"

namespace Velkor {

void ScenesInstaller::Install(Container& container) {
    container.Bind<SceneLoader>().As<ISceneLoader>();
    container.Bind<AssetSceneLoader>().As<IAssetSceneLoader>();
}

} // namespace Velkor

/*
 * Decides whether the player gets the offer to start over, and carries out the answer. Both
 * answers set the seen flag before they load the home scene.
 */
#include "Game/Store/FreshStart/FreshStartHandler.h"

#include "Engine/Inject/Container.h"
#include "Game/Core/Database/LevelDataProcessor.h"
#include "Game/Core/Database/MiscDataProcessor.h"
#include "Game/Core/LevelSystem/ICurrentLevel.h"
#include "Game/Core/Scenes/ISceneLoader.h"

namespace Velkor {

bool FreshStartHandler::CanSeeFreshStart() {
    if (_miscDataProcessor.Data().isFreshStartSeen)
        return false;
    if (_levelDataProcessor.Data().currentLevel > FreshStartLevel)
        return true;
    MarkFreshStartAsSeen();
    return false;
}

void FreshStartHandler::MarkFreshStartAsSeen() {
    // Only the call that first sets the flag goes on to process the data.
    if (std::exchange(_miscDataProcessor.Data().isFreshStartSeen, true))
        return;
    _miscDataProcessor.Process();
}

void FreshStartHandler::AcceptFreshStart() {
    MarkFreshStartAsSeen();
    auto& level = _levelDataProcessor.Data();
    // Must come before the level changes: a player at stage 37 keeps 37 as the highest and goes on
    // from 10.
    level.highestLevel = level.currentLevel;
    _levelChanger.ChangeLevel(FreshStartLevel);
    _sceneLoader.LoadScene(GameScene::Home);
}

void FreshStartHandler::DeclineFreshStart() {
    MarkFreshStartAsSeen();
    _sceneLoader.LoadScene(GameScene::Home);
}

void FreshStartInstaller::Install(Container& container) {
    container.Bind<FreshStartHandler>();
}

} // namespace Velkor

/*
 * Listens for scene changes and, at most once in its lifetime, sends a player from the game scene
 * to the home scene while the upgrade tutorial is still to be done.
 */
#include "Game/Widgets/TutorialSystem/UpgradeTutorialNavigator.h"

#include "Game/Core/Database/LevelDataProcessor.h"
#include "Game/Core/Database/TutorialDataProcessor.h"
#include "Game/Core/Scenes/ISceneLoader.h"
#include "Game/Core/Signals/AppSignals.h"

namespace Velkor {

constexpr int UpgradeTutorialStage = 2;

void UpgradeTutorialNavigator::Initialize() {
    _signalBus.Subscribe<SceneChangeSignal>(*this, &UpgradeTutorialNavigator::OnSceneChange);
}

void UpgradeTutorialNavigator::OnSceneChange(const SceneChangeSignal& signal) {
    // Coming home by any route uses up the attempt.
    if (signal.Scene == GameScene::Home)
        _hasAttempted = true;
    if (signal.Scene != GameScene::Game || _hasAttempted || _tutorialDataProcessor.Data().upgradeTutorialComplete ||
        _levelDataProcessor.Data().currentLevel != UpgradeTutorialStage)
        return;
    // Set before the load, so that a scene change it causes finds the attempt already spent.
    _hasAttempted = true;
    _sceneLoader.LoadScene(GameScene::Home);
}

} // namespace Velkor

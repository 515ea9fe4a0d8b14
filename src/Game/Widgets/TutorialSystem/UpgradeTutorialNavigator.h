#pragma once

#include "Engine/Engine.h"

namespace Velkor {

class ISceneLoader;
class LevelDataProcessor;
class TutorialDataProcessor;
struct SceneChangeSignal;

/// Sends a player who starts the game on stage 2 to the home screen once, where the upgrades are taught.
class UpgradeTutorialNavigator final : public Service {
    void Initialize() override;
    void OnSceneChange(const SceneChangeSignal& signal);

    SignalBus& _signalBus = Inject();
    LevelDataProcessor& _levelDataProcessor = Inject();
    TutorialDataProcessor& _tutorialDataProcessor = Inject();
    ISceneLoader& _sceneLoader = Inject();
    bool _hasAttempted = false;
};

} // namespace Velkor

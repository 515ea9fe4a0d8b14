#pragma once

#include "Engine/Inject/Container.h"
#include "Game/Core/LevelSystem/ICurrentLevel.h"
#include "Game/Core/LevelSystem/LevelPicker.h"

namespace Velkor {

class IRemoteConfig;
class LevelDataProcessor;
class SessionDataProcessor;
struct LevelParameters;

/// Decides which level and which numbers a stage has, and moves the player from stage to stage.
class LevelManager : public Service,
                     public ICurrentLevel,
                     public ILevelRegistry,
                     public ILevelController,
                     public ILevelChanger {
public:
    static constexpr int MaxLevel = LevelPicker::LevelCount;

    int LevelIndex() const override { return _levelIndex; }
    const LevelData& LevelSettings() override;
    LevelData GetLevelData(int levelIndex) override;
    void NextStage() override;
    void ChangeLevel(int level) override;

private:
    void Initialize() override;
    void SyncLevel();
    void Apply(const LevelParameters& parameters, LevelData& level);
    /// Saves the stage that the record now holds, drops the session of the old one, and takes the new one up.
    void EnterSavedStage();

    LevelDataProcessor& _levelDataProcessor = Inject();
    IRemoteConfig& _remoteConfig = Inject();
    SessionDataProcessor& _sessionDataProcessor = Inject();
    SignalBus& _signalBus = Inject();
    int _levelIndex = 0;
    std::optional<LevelData> _levelSettings;
};

struct LevelSystemInstaller {
    static void Install(Container& container);
};

} // namespace Velkor

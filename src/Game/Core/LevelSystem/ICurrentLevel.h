#pragma once

#include "Game/Core/LevelSystem/LevelData.h"

namespace Velkor {

/// The stage being played. A level index is the stage less one.
class ICurrentLevel {
public:
    virtual ~ICurrentLevel() = default;

    virtual int LevelIndex() const = 0;
    /// With the remote overrides. It changes in place when the stage does: copy what must outlast that.
    virtual const LevelData& LevelSettings() = 0;

    const std::vector<StageGoalConfig>& Goals() { return LevelSettings().goals; }
    int Stage() const { return LevelIndex() + 1; }
};

class ILevelRegistry {
public:
    virtual ~ILevelRegistry() = default;

    /// Built afresh at every call.
    virtual LevelData GetLevelData(int levelIndex) = 0;
};

class ILevelController {
public:
    virtual ~ILevelController() = default;

    virtual int LevelIndex() const = 0;
    /// Does nothing until the stage's target is reached.
    virtual void NextStage() = 0;
};

class ILevelChanger {
public:
    virtual ~ILevelChanger() = default;

    /// Jumps to the start of that stage, counted from 1, without any signal.
    virtual void ChangeLevel(int level) = 0;
};

} // namespace Velkor

#pragma once

#include "Game/Core/Database/LevelDataProcessor.h"

namespace Velkor {

class ICurrentLevel;

/// Keeps the goals' progress in the level record.
class StageGoalsController final : public Service {
public:
    /// One entry for each goal of the stage. A saved list of any other length is replaced by a fresh one.
    std::vector<StageGoalProgress>& GetProgressData();
    /// Before this frame ends: a blast that kills a hundred enemies writes the file once.
    void SaveProgress() { _hasUnsavedProgress = true; }

private:
    void LateTick() override { Flush(); }
    void Dispose() override { Flush(); }
    void Flush();

    LevelDataProcessor& _levelDataProcessor = Inject();
    ICurrentLevel& _currentLevel = Inject();
    bool _hasUnsavedProgress = false;
};

} // namespace Velkor

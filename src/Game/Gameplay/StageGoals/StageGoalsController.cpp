/*
 * Gives the goals their saved entries and gathers their save requests into one write at the end of
 * the frame.
 */
#include "Game/Gameplay/StageGoals/StageGoalsController.h"

#include "Game/Core/LevelSystem/ICurrentLevel.h"

namespace Velkor {

std::vector<StageGoalProgress>& StageGoalsController::GetProgressData() {
    std::vector<StageGoalProgress>& saved = _levelDataProcessor.Data().goalProgressList;
    const auto goalCount = std::ssize(_currentLevel.Goals());
    // A reset drops the claims along with the counters.
    if (std::ssize(saved) != goalCount) {
        saved.clear();
        for (int index = 0; index < goalCount; ++index)
            saved.push_back({.goalIndex = index});
        _levelDataProcessor.Process();
    }
    return saved;
}

void StageGoalsController::Flush() {
    // Clears the flag as it reads it, so a frame without new progress writes nothing.
    if (std::exchange(_hasUnsavedProgress, false))
        _levelDataProcessor.Process();
}

} // namespace Velkor

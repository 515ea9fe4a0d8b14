/*
 * Holds what all goals share: their wording, their rewards and their tie to the level record.
 * `Initialize` restores the share from the saved counter, then starts the listeners, whose reports
 * go through `SetProgress`. The next stage's signal ends the listening and cuts the goal off from
 * the record.
 */
#include "Game/Gameplay/StageGoals/StageGoal.h"

#include "Game/Core/LevelSystem/ICurrentLevel.h"
#include "Game/Core/Signals/GameplaySignals.h"
#include "Game/Gameplay/StageGoals/StageGoalsController.h"

namespace Velkor {

REGISTER_ASSET(StageGoalTexts, StageGoalTexts::Path)

std::string StageGoal::GetGoalText() const {
    const auto wording = _texts.goalTexts.find(GoalType());
    if (wording == _texts.goalTexts.end())
        return {};
    const bool isOne = WordedCount() == 1 && !wording->second.textForOne.empty();
    return FormatText(isOne ? wording->second.textForOne : wording->second.text, _goalConfig.target,
                      _goalConfig.param1);
}

LargeNumber StageGoal::BlobsReward() const {
    return LargeNumber::Round(_currentLevel.LevelSettings().targetMoney * _goalConfig.blobRewardPercentage);
}

// The counter is written before `_progress` is set, because watchers of `_progress` read the
// counter for their text.
void StageGoal::SetProgress(int count, float progress) {
    GoalProgress().goalProgress = count;
    _goalsController.SaveProgress();
    _progress.Set(progress);
}

float StageGoal::Share(int done, int needed) {
    return needed > 0 ? static_cast<float>(done) / static_cast<float>(needed) : 1;
}

void StageGoal::Initialize() {
    _progress.Set(Share(_goalsController.GetProgressData().at(_goalIndex).goalProgress, _goalConfig.target));
    // Must come before `StartListeners`, where goals already read and write their counter; an
    // inactive goal would get the blank record.
    _isActive = true;
    StartListeners(_listening);
    _goalRegistry.Register(*this);
    _signalBus.Subscribe<NextStageSignal>(*this, &StageGoal::StopListeners);
}

void StageGoal::StopListeners() {
    _isActive = false;
    _listening.Reset();
}

StageGoalProgress& StageGoal::GoalProgress() const {
    std::vector<StageGoalProgress>& saved = _levelDataProcessor.Data().goalProgressList;
    return _isActive && _goalIndex < std::ssize(saved) ? saved[_goalIndex] : _unsaved = {};
}

} // namespace Velkor

#pragma once

#include "Engine/Engine.h"
#include "Game/Core/Database/LevelDataProcessor.h"
#include "Game/Core/LevelSystem/StageGoalConfig.h"

namespace Velkor {

class ICurrentLevel;
class StageGoal;
class StageGoalsController;

/// How the page words one kind of goal.
struct StageGoalWording {
    /// {0} is the target, {1} the seconds of a quick kill.
    std::string text;
    /// In place of `text` when the number that it counts is 1.
    std::string textForOne;
    FIELDS(text, textForOne)
};

/// The words of every kind, from Settings/StageGoals.json.
struct StageGoalTexts {
    static constexpr const char* Path = "Settings/StageGoals";

    std::map<StageGoals, StageGoalWording> goalTexts;
    FIELDS(goalTexts)
};

/// The goals that have started, in that order.
class StageGoalRegistry {
public:
    void Register(const StageGoal& goal) { _goals.push_back(&goal); }
    const std::vector<const StageGoal*>& Goals() const { return _goals; }

private:
    std::vector<const StageGoal*> _goals;
};

/// One challenge of the stage, counted in the level record. Bind it `.With` its configuration and its index.
class StageGoal : public Service {
public:
    /// Done from 1 on; it is not clamped.
    const Reactive<float>& Progress() const { return _progress; }
    std::string GetGoalText() const;
    virtual std::string GetProgressText() const { return FormatProgress(Count(), _goalConfig.target); }
    StageGoals GoalType() const { return _goalConfig.goalType; }
    int GoldReward() const { return _goalConfig.goldReward; }
    LargeNumber BlobsReward() const;

    int GoalIndex() const { return _goalIndex; }
    bool IsDone() const { return _progress.Value() >= 1; }
    bool IsRewardClaimed() const { return GoalProgress().isRewardClaimed; }
    /// Never once the player has moved on, when the claims of this stage are forgotten.
    bool IsReadyToClaim() const { return _isActive && IsDone() && !IsRewardClaimed(); }
    void MarkRewardClaimed() { GoalProgress().isRewardClaimed = true; }

protected:
    /// What is subscribed under `listening` ends when the player moves on to the next stage.
    virtual void StartListeners(Scope& listening) = 0;

    /// The number whose being 1 picks the singular wording.
    virtual int WordedCount() const { return _goalConfig.target; }
    /// The saved counter, whose meaning depends on the kind.
    int Count() const { return GoalProgress().goalProgress; }
    void SetProgress(int count, float progress);

    /// Having nothing to do is being done.
    static float Share(int done, int needed);
    static std::string FormatProgress(int done, int needed) { return fmt::format("{} / {}", done, needed); }

    StageGoalConfig _goalConfig = Inject();
    StageGoalRegistry& _goalRegistry = Inject();
    const StageGoalTexts& _texts = Inject();
    SignalBus& _signalBus = Inject();

private:
    void Initialize() override;
    void StopListeners();
    /// A stopped goal gets a record that is not saved, so that it never writes into the list of a later stage.
    StageGoalProgress& GoalProgress() const;

    StageGoalsController& _goalsController = Inject();
    ICurrentLevel& _currentLevel = Inject();
    LevelDataProcessor& _levelDataProcessor = Inject();
    int _goalIndex = Inject();

    Reactive<float> _progress;
    Scope _listening{*this};
    mutable StageGoalProgress _unsaved;
    bool _isActive = false;
};

} // namespace Velkor

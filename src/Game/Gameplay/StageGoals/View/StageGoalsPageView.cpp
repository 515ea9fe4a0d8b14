/*
 * Shows the goals in a fixed set of rows, with the sum of the claimable rewards below.
 * `Initialize` hands over the goals once, and `UpdateView` then reads their current state each
 * time it is called on an open page.
 */
#include "Game/Gameplay/StageGoals/View/StageGoalsPageView.h"

#include "Game/Gameplay/StageGoals/StageGoal.h"

namespace Velkor {

REGISTER_COMPONENT(StageGoalsPageView)
REGISTER_COMPONENT(StageGoalsButton)

void StageGoalsPageView::Initialize(std::vector<StageGoal*> goals) {
    _goals = std::move(goals);
    const size_t rows = settings.entryViews.size();
    if (_goals.size() > rows)
        Log::Warning("[Stage Goals] The page has room for {} of the stage's {} goals", rows, _goals.size());
    // Sets the unused rows as well: with 5 rows and 3 goals, the last two are switched off.
    for (size_t i = 0; i < rows; ++i)
        settings.entryViews[i]->Object().SetActive(i < _goals.size());
}

void StageGoalsPageView::UpdateView() {
    // Skips the work on each kill while the page is closed; `HandleEnabled` makes up for it.
    if (!IsOpen())
        return;
    for (size_t i = 0; i < std::min(_goals.size(), settings.entryViews.size()); ++i) {
        const StageGoal& goal = *_goals[i];
        settings.entryViews[i]->SetView({.goalType = goal.GoalType(),
                                         .progress = goal.Progress().Value(),
                                         .goalText = goal.GetGoalText(),
                                         .progressText = goal.GetProgressText(),
                                         .blobsReward = goal.BlobsReward(),
                                         .goldReward = goal.GoldReward(),
                                         .isClaimed = goal.IsRewardClaimed()});
    }
    UpdateRewardView();
}

void StageGoalsPageView::UpdateRewardView() {
    LargeNumber blobs, gold;
    // Goes through all the goals and not just the rows, so the sum matches what a claim pays.
    for (const StageGoal* goal : _goals) {
        if (goal->IsReadyToClaim()) {
            blobs += goal->BlobsReward();
            gold += goal->GoldReward();
        }
    }
    settings.blobsReward.SetAmount(blobs);
    settings.goldReward.SetAmount(gold.ToInt());
    // Either currency is enough to bring up the claim view.
    settings.claimView->SetActive(blobs + gold > 0);
}

void StageGoalsButton::SetProgress(int current, int max) {
    currentLabel->SetText(std::to_string(current));
    maxLabel->SetText(std::to_string(max));
}

} // namespace Velkor

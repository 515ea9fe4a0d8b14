/*
 * Fills one goal's row from a plain data struct, so the row knows nothing of the goal itself. A
 * reward of 0 hides its icon, and the state views follow from the progress and the claim.
 */
#include "Game/Gameplay/StageGoals/View/StageGoalEntryView.h"

#include "Game/Core/Extensions/NumberExtensions.h"

namespace Velkor {

REGISTER_COMPONENT(StageGoalEntryView)

void GoalRewardView::SetAmount(LargeNumber amount) const {
    rewardView->SetActive(amount > 0);
    rewardLabel->SetText(LargeNumberExtensions::ToFormattedNumberString(amount));
}

void GoalRewardView::SetAmount(int amount) const {
    rewardView->SetActive(amount > 0);
    rewardLabel->SetText(IntegerExtensions::ToFormattedNumberString(amount));
}

void StageGoalEntryView::SetView(const StageGoalEntryViewData& data) {
    // The kind's number is the index of its icon, so a new kind needs an icon at the same place;
    // `at` throws if there is none.
    settings.goalIcon->SetSprite(settings.goalIcons.at(static_cast<size_t>(data.goalType)));
    settings.fillImage->SetFillAmount(data.progress);
    settings.goalLabel->SetText(data.goalText);
    settings.progressLabel->SetText(data.progressText);
    settings.blobsRewardView.SetAmount(data.blobsReward);
    settings.goldRewardView.SetAmount(data.goldReward);

    // Just one of the three views is on: in progress, done but unclaimed, or claimed.
    const bool isDone = data.progress >= 1;
    settings.defaultView->SetActive(!isDone);
    settings.readyToClaimView->SetActive(isDone && !data.isClaimed);
    settings.completedView->SetActive(isDone && data.isClaimed);
}

} // namespace Velkor

#pragma once

#include "Game/Gameplay/StageGoals/View/StageGoalEntryView.h"
#include "Game/Toolkit/Buttons/CommonButton.h"
#include "Game/Toolkit/Views/HomeScreenView.h"

namespace Velkor {

class StageGoal;

/// The stage's goals, and under them all that can be claimed.
class StageGoalsPageView : public HomeScreenView {
public:
    struct Settings {
        std::vector<Ref<StageGoalEntryView>> entryViews;
        Ref<SceneObject> claimView;
        Ref<CommonButton> claimButton, multiplyButton;
        GoalRewardView blobsReward, goldReward;
        FIELDS(entryViews, claimView, claimButton, multiplyButton, blobsReward, goldReward)
    };

    Settings settings;
    FIELDS_WITH_BASE(HomeScreenView, settings)

    const Event<>& OnClaimClick() const { return settings.claimButton->OnClickEvent; }
    const Event<>& OnMultiplyClick() const { return settings.multiplyButton->OnClickEvent; }

    bool IsOpen() const { return Object().IsActive(); }

    /// Goals beyond the rows are not listed, but are claimed with the others.
    void Initialize(std::vector<StageGoal*> goals);
    /// A closed page catches up when it opens.
    void UpdateView();

private:
    void HandleEnabled() override { UpdateView(); }
    void UpdateRewardView();

    std::vector<StageGoal*> _goals;
};

/// On the display: how many goals are done, and whether one waits to be claimed.
class StageGoalsButton : public Component {
public:
    Ref<CommonButton> button;
    Ref<Label> currentLabel, maxLabel;
    Ref<SceneObject> warningIcon;
    FIELDS(button, currentLabel, maxLabel, warningIcon)

    void SetProgress(int current, int max);
};

} // namespace Velkor

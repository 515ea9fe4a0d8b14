#pragma once

#include "Engine/Engine.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Game/Core/LevelSystem/StageGoalConfig.h"

namespace Velkor {

struct StageGoalEntryViewData {
    StageGoals goalType{};
    float progress = 0;
    std::string goalText;
    std::string progressText;
    LargeNumber blobsReward;
    int goldReward = 0;
    bool isClaimed = false;
};

/// An amount with its icon, which is there only while the amount is above 0.
struct GoalRewardView {
    Ref<SceneObject> rewardView;
    Ref<Label> rewardLabel;
    FIELDS(rewardView, rewardLabel)

    void SetAmount(LargeNumber amount) const;
    void SetAmount(int amount) const;
};

/// One goal's row on the page.
class StageGoalEntryView : public Component {
public:
    struct Settings {
        Ref<Image> fillImage;
        Ref<Label> goalLabel, progressLabel;
        GoalRewardView blobsRewardView, goldRewardView;
        Ref<SceneObject> defaultView, readyToClaimView, completedView;
        Ref<Image> goalIcon;
        /// In the order of `StageGoals`.
        std::vector<Sprite> goalIcons;
        FIELDS(fillImage, goalLabel, progressLabel, blobsRewardView, goldRewardView, defaultView, readyToClaimView,
               completedView, goalIcon, goalIcons)
    };

    Settings settings;
    FIELDS(settings)

    void SetView(const StageGoalEntryViewData& data);
};

} // namespace Velkor

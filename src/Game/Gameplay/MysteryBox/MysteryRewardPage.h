#pragma once

#include "Game/Toolkit/Buttons/CommonButton.h"
#include "Game/Toolkit/Views/HomeScreenView.h"

namespace Velkor {

class IMysteryBoxReward;
class Label;
class MysteryBoxListener;
class MysteryRewardHandler;
class RewardedAdsController;

/// The picture of one kind of reward.
class MysteryRewardView : public Component {
public:
    Ref<Label> quantityLabel;
    FIELDS(quantityLabel)
};

class MysteryRewardPageView : public HomeScreenView {
public:
    Ref<SceneObject> rewardViewRoot;
    Ref<CommonButton> claimButton, multiplyButton;
    FIELDS_WITH_BASE(HomeScreenView, rewardViewRoot, claimButton, multiplyButton)

    void Present(const IMysteryBoxReward& reward);

private:
    Ref<MysteryRewardView> _rewardViewInstance;
};

/// Shows what a broken box held, and grants it once: as it is, or doubled for an ad.
class MysteryRewardPagePresenter final : public Service {
public:
    void ClaimReward() { Grant(false); }
    void MultiplyReward();

private:
    void Initialize() override;
    Task PresentSoon();
    void HandleAdResult(bool earned);
    void Grant(bool multiplyByTwo);

    Ref<MysteryRewardPageView> _pageView = Inject();
    MysteryRewardHandler& _rewardHandler = Inject();
    MysteryBoxListener& _mysteryBoxListener = Inject();
    RewardedAdsController& _rewardedAdsController = Inject();
    SignalBus& _signalBus = Inject();
    bool _isRewardClaimed = true;
};

} // namespace Velkor

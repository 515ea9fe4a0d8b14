/*
 * Shows the reward of an opened box and grants it once. The listener's `OnBoxOpened` leads to
 * `PresentSoon`, which reopens the claim and shows the page after a delay. Both the claim button
 * and an earned ad end in `Grant`, which pays, hides the page and fires the signal that starts the
 * spawner's next interval.
 */
#include "Game/Gameplay/MysteryBox/MysteryRewardPage.h"

#include "Engine/UI/Label.h"
#include "Game/Core/Signals/GameplaySignals.h"
#include "Game/Gameplay/MysteryBox/MysteryBoxListener.h"
#include "Game/Gameplay/MysteryBox/MysteryBoxRewards.h"
#include "Game/Gameplay/MysteryBox/MysteryRewardHandler.h"
#include "Game/Services/Advertisement/RewardedAdsController.h"

namespace Velkor {

REGISTER_COMPONENT(MysteryRewardView)
REGISTER_COMPONENT(MysteryRewardPageView)

void MysteryRewardPageView::Present(const IMysteryBoxReward& reward) {
    // The template differs by reward, so the last picture is replaced; otherwise the two would sit
    // under the same root.
    if (_rewardViewInstance)
        _rewardViewInstance->Object().Destroy();
    _rewardViewInstance =
        Instantiate<MysteryRewardView>(reward.RewardConfig().rewardViewTemplate, {.parent = rewardViewRoot});
    _rewardViewInstance->quantityLabel->SetText(reward.GetAmountString());
    Show();
}

void MysteryRewardPagePresenter::MultiplyReward() {
    if (!_isRewardClaimed)
        _rewardedAdsController.ShowRewardedAd(RewardedAdPlacements::MultiplyMysteryBoxReward,
                                              {*this, &MysteryRewardPagePresenter::HandleAdResult});
}

void MysteryRewardPagePresenter::Initialize() {
    _pageView->claimButton->OnClickEvent.Subscribe(*this, &MysteryRewardPagePresenter::ClaimReward);
    _pageView->multiplyButton->OnClickEvent.Subscribe(*this, &MysteryRewardPagePresenter::MultiplyReward);
    _mysteryBoxListener.OnBoxOpened.Subscribe(*this, &MysteryRewardPagePresenter::PresentSoon);
}

Task MysteryRewardPagePresenter::PresentSoon() {
    _isRewardClaimed = false;
    co_await Delay(1);
    // There is a reward to show because a box is spawned only with one, and the next is not drawn
    // until this one is claimed.
    _pageView->Present(*_rewardHandler.ActiveReward());
}

void MysteryRewardPagePresenter::HandleAdResult(bool earned) {
    // Without a reward from the ad the page stays open and unclaimed, so the player can still take
    // the plain amount or try again.
    if (earned)
        Grant(true);
}

// The first call finds the flag false, sets it and pays; a second finds it true and returns before
// paying.
void MysteryRewardPagePresenter::Grant(bool multiplyByTwo) {
    // An ad may report its reward late, after the player has given up on it and taken the plain one.
    if (std::exchange(_isRewardClaimed, true))
        return;
    _rewardHandler.ActiveReward()->ApplyReward(multiplyByTwo);
    _pageView->Hide();
    _signalBus.Fire(MysteryRewardClaimedSignal{});
}

} // namespace Velkor

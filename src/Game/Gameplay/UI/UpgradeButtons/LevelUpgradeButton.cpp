/*
 * Draws an upgrade button from one snapshot of cost, level and balance, and redraws when the level
 * changes, after a click, or when a change of the blobs alters that snapshot. Subclasses supply
 * the level, the cost and the maximum. The variant with an ad adds a second button for a player
 * who is short of blobs, and hides it for a while after an ad has paid.
 */
#include "Game/Gameplay/UI/UpgradeButtons/LevelUpgradeButton.h"

#include "Game/Core/Extensions/NumberExtensions.h"
#include "Game/Core/Signals/AdSignals.h"
#include "Game/Gameplay/SessionDatabase.h"

namespace Velkor {

void LevelUpgradeButton::HandleStarted() {
    _sessionDatabase->Blobs().Subscribe(*this, &LevelUpgradeButton::FollowBlobs);
    UpgradeLevel().Subscribe(*this, &LevelUpgradeButton::Redraw);
}

bool LevelUpgradeButton::CanPurchase() const {
    return _sessionDatabase->Blobs().Value() >= GetUpgradeCost();
}

LevelUpgradeButton::Look LevelUpgradeButton::CurrentLook() const {
    const LargeNumber cost = GetUpgradeCost();
    // Cost is read once, so the price shown and the test against the balance agree.
    return {cost, UpgradeLevel().Value(), _sessionDatabase->Blobs().Value() >= cost, IsMaxLevel()};
}

void LevelUpgradeButton::Redraw() {
    const Look look = CurrentLook();
    // `FollowBlobs` compares against this. While it is still empty it equals no look, so the first
    // change of the blobs draws.
    _drawn = look;
    UpdateView(look.cost, look.level, look.canPurchase, look.isMax);
}

void LevelUpgradeButton::FollowBlobs() {
    // Nearly every hit pays, and nearly every payment leaves the button as it was.
    if (CurrentLook() != _drawn)
        Redraw();
}

void LevelUpgradeButton::UpdateView(LargeNumber cost, int level, bool canPurchase, bool isMax) {
    // With 50 blobs and a cost of 80 the button is short; with 80 it is offered. At the last level
    // it is neither, whatever the balance.
    const bool isOffered = canPurchase && !isMax;
    const bool isShort = !canPurchase && !isMax;
    SetClickable(isOffered);
    components.shadowImage->SetEnabled(isOffered);
    components.statIcon->Object().Require<UIEffect>().SetEnabled(isShort);
    components.currencyIcon->Object().SetActive(!isMax);
    components.levelLabel->SetText(std::to_string(level));
    components.costLabel->SetStyle(isShort ? shortCostStyle : costStyle);
    components.costLabel->SetText(isMax       ? maxText
                                  : cost == 0 ? freeText
                                              : LargeNumberExtensions::ToFormattedNumberString(cost));
}

void LevelUpgradeButtonWithAd::HandleCreated() {
    LevelUpgradeButton::HandleCreated();
    rewardedAdButton->OnClickEvent.Subscribe(*this, &LevelUpgradeButtonWithAd::OnRewardedAdClick);
    // The signal is not matched to a placement, so an ad watched for one upgrade hides the offer
    // on the other buttons of this kind too.
    _signalBus->Subscribe<AdRewardReceivedSignal>(*this, [this] { _hiding = HideRewardButtonBriefly(); });
}

void LevelUpgradeButtonWithAd::UpdateView(LargeNumber cost, int level, bool canPurchase, bool isMax) {
    LevelUpgradeButton::UpdateView(cost, level, canPurchase, isMax);
    ToggleRewardedAdButton(!canPurchase && !isMax);
}

void LevelUpgradeButtonWithAd::ToggleRewardedAdButton(bool value) {
    // The brief hiding outweighs the request, so a redraw during the delay cannot bring the button
    // back.
    rewardedAdButton->Object().SetActive(value && !_isRewardButtonHidden);
}

Task LevelUpgradeButtonWithAd::HideRewardButtonBriefly() {
    _isRewardButtonHidden = true;
    ToggleRewardedAdButton(false);
    co_await Delay(3);
    // Must be cleared before `Redraw`, which reaches `ToggleRewardedAdButton` through `UpdateView`
    // and would otherwise leave the button inactive.
    _isRewardButtonHidden = false;
    Redraw();
}

} // namespace Velkor

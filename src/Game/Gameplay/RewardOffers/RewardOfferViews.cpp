/*
 * Drives the two views of a reward offer. The popup pauses the ad timer while it is up, and ends
 * in a claim or a dismissal. The button gives a limited time to claim and then shrinks away. Both
 * leave the ad and its result to the offer, so they can close without waiting.
 */
#include "Game/Gameplay/RewardOffers/RewardOfferViews.h"

#include "Game/Gameplay/RewardOffers/RewardOffer.h"
#include "Game/Services/Advertisement/IAdTimerManager.h"

namespace Velkor {

REGISTER_COMPONENT(RewardOfferPopupView)
REGISTER_COMPONENT(RewardOfferButton)

constexpr float SecondChanceSeconds = 10;

// Claim, dismissal and withdrawal all close the popup through here, so the timer paused in
// `HandleCreated` runs again after each.
void RewardOfferPopupView::Hide() {
    PopupView::Hide();
    if (_adTimerManager)
        _adTimerManager->ToggleTimer(true);
}

void RewardOfferPopupView::HandleCreated() {
    settings.nameLabel->SetText(_rewardOffer->GetRewardText());
    settings.claimButton->OnClickEvent.Subscribe(*this, &RewardOfferPopupView::Claim);
    settings.dismissButton->OnClickEvent.Subscribe(*this, &RewardOfferPopupView::Dismiss);
    if (_adTimerManager)
        _adTimerManager->ToggleTimer(false);
}

void RewardOfferPopupView::Claim() {
    _rewardOffer->ClaimForAd();
    Hide();
}

void RewardOfferPopupView::Dismiss() {
    OnRewardDismissed.Raise(*_rewardOffer);
    Hide();
}

void RewardOfferButton::HandleCreated() {
    settings.button->OnClickEvent.Subscribe(*this, &RewardOfferButton::Claim);
    settings.nameLabel->SetText(_rewardOffer->GetRewardText());
    Tween::Fill(settings.progressFill, 0, SecondChanceSeconds, Ease::Linear).From(1.0f);
    // Lasts as long as the fill takes to empty: at 5 of the 10 seconds the bar is half full.
    _expiry = After(*this, SecondChanceSeconds, [this] { Hide(); });
}

void RewardOfferButton::Claim() {
    // The button can still be clicked while it shrinks, and a second click would ask for another
    // ad.
    if (_preventClick)
        return;
    _expiry.Cancel();
    Hide();
    _rewardOffer->ClaimForAd();
}

Task RewardOfferButton::Hide() {
    _preventClick = true;
    co_await Tween::Scale(Object(), 0.0f, 0.33f, Ease::InBack);
    Object().Destroy();
}

} // namespace Velkor

/*
 * Declares the popup that first makes an offer and the button that repeats it after a dismissal.
 * Both get their `RewardOffer` by injection, from the binding that `CreateView` adds for that one
 * instance, so a view must be created that way to know its offer.
 */
#pragma once

#include "Engine/UI/Label.h"
#include "Game/Toolkit/Buttons/CommonButton.h"
#include "Game/Toolkit/Popups/PopupView.h"

namespace Velkor {

class IAdTimerManager;
class RewardOffer;

/// Puts an offer to the player, and keeps other ads away meanwhile.
class RewardOfferPopupView : public PopupView {
public:
    struct Settings {
        Ref<Label> nameLabel;
        Ref<CommonButton> dismissButton, claimButton;
        FIELDS(nameLabel, dismissButton, claimButton)
    };

    Settings settings;
    FIELDS_WITH_BASE(PopupView, settings)

    Event<const RewardOffer&> OnRewardDismissed;

    void Hide() override;

private:
    void HandleCreated() override;
    void Claim();
    void Dismiss();

    Injected<RewardOffer> _rewardOffer{this};
    // May be absent, so test it before each use.
    OptionallyInjected<IAdTimerManager> _adTimerManager{this};
};

/// The second chance at a dismissed offer, which runs out.
class RewardOfferButton : public Component {
public:
    struct Settings {
        Ref<CommonButton> button;
        Ref<Image> progressFill;
        Ref<Label> nameLabel;
        FIELDS(button, progressFill, nameLabel)
    };

    Settings settings;
    FIELDS(settings)

private:
    void HandleCreated() override;
    void Claim();
    Task Hide();

    Injected<RewardOffer> _rewardOffer{this};
    // Holds the pending expiry, so that a claim can cancel it before it hides the button a second
    // time.
    TaskSlot _expiry;
    bool _preventClick = false;
};

} // namespace Velkor

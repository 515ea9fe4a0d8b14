/*
 * Lays out the membership pages as plain views that decide nothing themselves. The offer gives out
 * its buttons' clicks as events and takes its costs as finished text, while the others leave their
 * controls open to whoever presents them.
 */
#pragma once

#include "Engine/UI/UI.h"
#include "Game/Toolkit/Views/HomeScreenView.h"

namespace Velkor {

class VipOfferView : public HomeScreenView {
public:
    struct Settings {
        Ref<Button> subscribeButton, lifetimeButton, closeButton, privacyButton, termsButton;
        Ref<Label> subscribeCostLabel, lifetimeCostLabel;
        FIELDS(subscribeButton, lifetimeButton, closeButton, privacyButton, termsButton, subscribeCostLabel,
               lifetimeCostLabel)
    };

    Settings settings;
    FIELDS_WITH_BASE(HomeScreenView, settings)

    const Event<>& OnSubscribeClick() const { return settings.subscribeButton->OnClick; }
    // Returned by reference, so a handler is added to the button's own event and not to a copy.
    const Event<>& OnLifetimeClick() const { return settings.lifetimeButton->OnClick; }
    const Event<>& OnCloseClick() const { return settings.closeButton->OnClick; }
    const Event<>& OnPrivacyClick() const { return settings.privacyButton->OnClick; }
    const Event<>& OnTermsClick() const { return settings.termsButton->OnClick; }

    // Takes the price as text, as the product gives it, so no number or currency is formatted
    // here.
    void SetSubscribeCost(std::string_view cost) { settings.subscribeCostLabel->SetText(cost); }
    void SetLifetimeCost(std::string_view cost) { settings.lifetimeCostLabel->SetText(cost); }
};

class VipBoughtView : public HomeScreenView {
public:
    Ref<Button> continueButton;
    FIELDS_WITH_BASE(HomeScreenView, continueButton)
};

class VipDailySkipsView : public HomeScreenView {
public:
    Ref<Button> claimButton;
    Ref<Label> qtyLabel;
    FIELDS_WITH_BASE(HomeScreenView, claimButton, qtyLabel)
};

} // namespace Velkor

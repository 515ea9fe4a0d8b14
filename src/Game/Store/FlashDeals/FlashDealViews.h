/*
 * Declares components that show an offer and pass clicks on. Data comes in through the setters,
 * while OnClicked and OnPurchaseClick expose the buttons' events, so these classes start no
 * purchase themselves. The popups share the timer, price and buttons of FlashDealView and differ
 * in the contents they show.
 */
#pragma once

#include "Engine/UI/UI.h"
#include "Game/Core/TimeTools/CountdownViews.h"
#include "Game/Toolkit/Buttons/CommonButton.h"
#include "Game/Toolkit/Popups/PopupView.h"

namespace Velkor {
// Names are enough here, since the header uses these types through references and Ref.
struct CardConfig;
struct FlashDealOfferData;
class CardRewardView;
} // namespace Velkor

// The flash deal's button at home and its popups, one for each kind of deal.
namespace Velkor::FlashDeals::Views {

/// Opens the deal, and counts down to its end.
class FlashDealButton : public Component {
public:
    Ref<CommonButton> button;
    Ref<TimerViewObsolete> timerView;
    FIELDS(button, timerView)

    Event<>& OnClicked() { return button->OnClickEvent; }
    void StartTimer(uint64_t endTime) { timerView->StartTimer(endTime); }
};

class CardBoosterFlashDealButton : public FlashDealButton {
public:
    Ref<Image> cardBackgroundImage;
    std::vector<Ref<Image>> cardFrameImages;
    FIELDS_WITH_BASE(FlashDealButton, cardBackgroundImage, cardFrameImages)

    void SetCardView(const Sprite& backgroundSprite, const Sprite& frameSprite);
};

class FlashDealView : public PopupView {
public:
    Ref<TimerViewObsolete> timerView;
    Ref<CommonButton> purchaseButton;
    Ref<CommonButton> dismissButton;
    Ref<Label> priceLabel;
    FIELDS_WITH_BASE(PopupView, timerView, purchaseButton, dismissButton, priceLabel)

    Event<>& OnPurchaseClick() { return purchaseButton->OnClickEvent; }
    // Virtual, so a caller that holds a FlashDealView can fill whichever popup it is. An override
    // must call this one, or the countdown does not start.
    virtual void SetView(const FlashDealOfferData& offer);
    void SetPriceString(std::string text);

private:
    void HandleInjected() override;
};

class GoldFlashDealView : public FlashDealView {
public:
    Ref<Label> goldLabel;
    FIELDS_WITH_BASE(FlashDealView, goldLabel)

    void SetView(const FlashDealOfferData& offer) override;
};

class SkipAdsFlashDealView : public FlashDealView {
public:
    Ref<Label> skipAdsLabel;
    FIELDS_WITH_BASE(FlashDealView, skipAdsLabel)

    void SetView(const FlashDealOfferData& offer) override;
};

class PacksFlashDealView : public FlashDealView {
public:
    // One number, whichever kind of pack the deal holds.
    Ref<Label> packQuantityLabel;
    FIELDS_WITH_BASE(FlashDealView, packQuantityLabel)

    void SetView(const FlashDealOfferData& offer) override;
};

class CardBoosterFlashDealView : public FlashDealView {
public:
    Ref<SceneObject> cardRoot;
    Ref<Label> goldLabel;
    FIELDS_WITH_BASE(FlashDealView, cardRoot, goldLabel)

    void SetCardBoostView(const Template& cardTemplate, const CardConfig& card, int quantity, int gold);

private:
    // Empty until the first SetCardBoostView, then the card that the next call destroys and
    // replaces.
    Ref<CardRewardView> _cardView;
};

} // namespace Velkor::FlashDeals::Views

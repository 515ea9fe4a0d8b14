/*
 * Fills the flash deal popups and the booster's button with what the caller hands over.
 * FlashDealView::SetView starts the countdown; the overrides here call it first and then write
 * their own label from the offer's contents. The card booster takes its card and gold through
 * SetCardBoostView instead, so its popup needs both calls. The price text is set apart from
 * either.
 */
#include "Game/Store/FlashDeals/FlashDealViews.h"

#include "Engine/Scene/Instantiate.h"
#include "Game/Core/Database/FlashDealsDataProcessor.h"
#include "Game/Core/Extensions/NumberExtensions.h"
#include "Game/Widgets/Cards/CardRewardView.h"

namespace Velkor::FlashDeals::Views {

REGISTER_COMPONENT(FlashDealButton)
REGISTER_COMPONENT(CardBoosterFlashDealButton)
REGISTER_COMPONENT(FlashDealView)
REGISTER_COMPONENT(GoldFlashDealView)
REGISTER_COMPONENT(SkipAdsFlashDealView)
REGISTER_COMPONENT(PacksFlashDealView)
REGISTER_COMPONENT(CardBoosterFlashDealView)

void CardBoosterFlashDealButton::SetCardView(const Sprite& backgroundSprite, const Sprite& frameSprite) {
    cardBackgroundImage->SetSprite(backgroundSprite);
    for (const Ref<Image>& frame : cardFrameImages)
        frame->SetSprite(frameSprite);
}

void FlashDealView::HandleInjected() {
    // The base popup has set-up of its own, which this override would otherwise skip.
    PopupView::HandleInjected();
    dismissButton->OnClickEvent.Subscribe(*this, [this] { Hide(); });
}

void FlashDealView::SetView(const FlashDealOfferData& offer) {
    timerView->StartTimer(offer.endTime);
}

void FlashDealView::SetPriceString(std::string text) {
    priceLabel->SetText(std::move(text));
}

void GoldFlashDealView::SetView(const FlashDealOfferData& offer) {
    FlashDealView::SetView(offer);
    goldLabel->SetText(IntegerExtensions::ToFormattedNumberString(offer.productData->Golds));
}

void SkipAdsFlashDealView::SetView(const FlashDealOfferData& offer) {
    FlashDealView::SetView(offer);
    skipAdsLabel->SetText(std::to_string(offer.productData->SkipAds));
}

// Shows the first positive count in the order common, epic, legendary: 0, 3 and 5 give "3", and
// three zeros give "0". A deal that mixes kinds therefore shows one of them.
void PacksFlashDealView::SetView(const FlashDealOfferData& offer) {
    FlashDealView::SetView(offer);
    const ProductData& contents = *offer.productData;
    int quantity = 0;
    for (const int packs : {contents.CommonPacks, contents.EpicPacks, contents.LegendaryPacks})
        if (packs > 0) {
            quantity = packs;
            break;
        }
    packQuantityLabel->SetText(std::to_string(quantity));
}

void CardBoosterFlashDealView::SetCardBoostView(const Template& cardTemplate, const CardConfig& card, int quantity,
                                                int gold) {
    // A popup filled twice would otherwise keep the old card under cardRoot beside the new one.
    if (_cardView)
        _cardView->Object().Destroy();
    _cardView = Instantiate<CardRewardView>(cardTemplate, {.parent = cardRoot});
    _cardView->SetView(card, quantity);
    goldLabel->SetText(IntegerExtensions::ToFormattedNumberString(gold));
}

} // namespace Velkor::FlashDeals::Views

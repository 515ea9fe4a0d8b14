/*
 * Fills the popups and strip buttons through which home offers products, and runs the strip's
 * rotation. Popup views take catalogue or card data and can be filled again, because each call
 * replaces what the last one made. Strip buttons are created hidden, and a button joins the
 * rotation through AddButton. From then on the rotation's Tick decides which one is visible, and
 * ToggleButton animates only those whose state changes.
 */
#include "Game/Home/ProductPopups/ProductPopupViews.h"

#include "Engine/Scene/Instantiate.h"
#include "Game/Core/CardSystem/CardConfig.h"
#include "Game/Core/Extensions/CanvasGroupExtensions.h"
#include "Game/Core/Extensions/NumberExtensions.h"
#include "Game/Core/Purchasing/ProductData.h"
#include "Game/Widgets/Cards/CardRewardView.h"

namespace Velkor::Home::ProductPopups::View {

REGISTER_COMPONENT(ProductPopupView)
REGISTER_COMPONENT(InstantCardPopupView)
REGISTER_COMPONENT(CardBundlePopupView)
REGISTER_COMPONENT(PackProductPopupView)
REGISTER_COMPONENT(ProductPopupButton)
REGISTER_COMPONENT(InstantCardPopupButton)
REGISTER_COMPONENT(MiniCardView)
REGISTER_COMPONENT(CardBundlePopupButton)
REGISTER_COMPONENT(ProductButtonRotationView)

void InstantCardPopupView::SetCardView(const Template& cardTemplate, const CardConfig& card, int quantity) {
    // The format's {0} takes the card's name: with the default format, a card named "Archer" gives
    // "Archer Card".
    titleLabel->SetText(FormatText(titleFormat, card.cardName));
    // The earlier card goes first, or a second call would leave two cards under the same root.
    if (_cardView)
        _cardView->Object().Destroy();
    _cardView = Instantiate<CardRewardView>(cardTemplate, {.parent = cardRoot});
    _cardView->SetView(card, quantity);
}

void CardBundlePopupView::SetCardView(const std::vector<CardProductViewData>& cards) {
    // The first card names the whole bundle. An empty list has no front to read, so the title
    // keeps its text.
    if (!cards.empty())
        titleLabel->SetText(FormatText(titleFormat, cards.front().cardConfig->cardName));
    for (const Ref<CardRewardView>& card : _cardViews)
        if (card)
            card->Object().Destroy();
    _cardViews.clear();
    // Stops at the shorter list: with three roots and two cards the third root gets none, and with
    // two roots and three cards the last card is not shown.
    for (size_t i = 0; i < cardRoots.size() && i < cards.size(); ++i) {
        auto& card = Instantiate<CardRewardView>(cards[i].viewTemplate, {.parent = cardRoots[i]});
        card.SetView(*cards[i].cardConfig, cards[i].quantity);
        _cardViews.emplace_back(card);
    }
}

void PackProductPopupView::SetView(const ProductData& contents) {
    const auto formatted = [](int amount) { return IntegerExtensions::ToFormattedNumberString(amount); };
    ProductItemView::ShowLine(commonPackView, contents.CommonPacks > 0, formatted(contents.CommonPacks));
    ProductItemView::ShowLine(epicPackView, contents.EpicPacks > 0, formatted(contents.EpicPacks));
    ProductItemView::ShowLine(legendaryPackView, contents.LegendaryPacks > 0, formatted(contents.LegendaryPacks));
    ProductItemView::ShowLine(goldView, contents.Golds > 0, formatted(contents.Golds));
    ProductItemView::ShowLine(bricksView, contents.Bricks > 0,
                              IntegerExtensions::ToFormattedNumberString2(contents.Bricks));
    ProductItemView::ShowLine(skipAdsView, contents.SkipAds > 0, formatted(contents.SkipAds));
    TimedProductItemView::ShowLine(doubleGateView, contents.GateX2);
    TimedProductItemView::ShowLine(doubleEarningsView, contents.DoubleEarnings);
    ProductItemView::ShowLine(blobsView, contents.Blobs > 0,
                              LargeNumberExtensions::ToFormattedNumberString(contents.Blobs));
    // The pack's layout may lack this line, and Toggle is called on the view itself, so the
    // reference is tested first.
    if (removeAdsView)
        removeAdsView->Toggle(contents.RemoveAds);
}

void ProductPopupButton::HandleCreated() {
    // Matches the initial _isVisible of false, so that the first ToggleButton(true) is a real
    // change and plays its animation.
    CanvasGroupExtensions::Hide(canvasGroup);
}

void ProductPopupButton::ToggleButton(bool visible) {
    // The rotation calls this on its buttons at every switch. Without the check a lone button
    // would pop in again each time, and hidden ones would replay their fade.
    if (_isVisible == visible)
        return;
    _isVisible = visible;
    if (!visible) {
        CanvasGroupExtensions::HideAnimated(canvasGroup, toggleSeconds);
        return;
    }
    Tween::Scale(button->Object(), 1.0f, toggleSeconds, Ease::OutBack).From(0.0f);
    CanvasGroupExtensions::ShowAnimated(canvasGroup, toggleSeconds);
}

void InstantCardPopupButton::SetCardView(const CardConfig& card, const Sprite& frameSprite) {
    cardImage->SetSprite(card.backgroundSprite);
    for (const Ref<Image>& frame : cardFrameImages)
        frame->SetSprite(frameSprite);
    cardNameLabel->SetText(card.cardName);
}

void CardBundlePopupButton::SetCardView(const std::vector<CardBundleButtonViewData>& cards) {
    for (size_t i = 0; i < cardViews.size(); ++i) {
        // Set both ways, so a little card switched off by a short bundle comes back for a longer
        // one.
        cardViews[i]->Object().SetActive(i < cards.size());
        if (i >= cards.size())
            continue;
        cardViews[i]->backgroundImage->SetSprite(cards[i].backgroundSprite);
        cardViews[i]->frameImage->SetSprite(cards[i].frameSprite);
    }
}

void ProductButtonRotationView::AddButton(ProductPopupButton& button) {
    _buttons.emplace_back(button);
    // Each button added restarts the wait, so a group added together is complete before the first
    // switch.
    _nextSwitchTime = Time::Now() + firstSwitchSeconds;
}

void ProductButtonRotationView::Tick() {
    if (_buttons.empty() || Time::Now() < _nextSwitchTime)
        return;
    // Counts up before choosing. With three buttons the first switch shows index 1, then 2, then 3
    // % 3 = 0. A single button gives index 0 every time.
    ++_current;
    for (size_t i = 0; i < _buttons.size(); ++i)
        if (_buttons[i])
            _buttons[i]->ToggleButton(i == _current % _buttons.size());
    // Counted from now rather than from the time that was due, so a long frame causes one switch
    // and not several in a row.
    _nextSwitchTime = Time::Now() + switchSeconds;
}

} // namespace Velkor::Home::ProductPopups::View

/*
 * Presents won cards in a panel that opens, reveals them one after another and closes by itself.
 * The presenter calls Show first, which throws away the former cards, and then CreateCardView for
 * each new one; the other way round, Show would destroy the cards just made. Waiting is done in
 * coroutines, so the calls return while the animations go on. TradeCardView remembers its card so
 * that its normal look can be restored later.
 */
#include "Game/Stronghold/UI/CardActionReward.h"

#include "Engine/Engine.h"
#include "Game/Core/CardSystem/CardConfig.h"
#include "Game/Core/Extensions/CanvasGroupExtensions.h"
#include "Game/Stronghold/Actions/BuildingActions.h"

namespace Velkor {

REGISTER_COMPONENT(CardRewardAnimatedView)
REGISTER_COMPONENT(CardActionRewardView)
REGISTER_COMPONENT(TradeCardView)

void CardRewardAnimatedView::ShowAnimation(float delay) {
    // The task is not awaited, so the caller goes on to the next card without waiting for this
    // one.
    Animate(delay);
}

// With a delay of 0.5 and the default timings, the fade-in runs from 0.5 to 0.83 seconds and the
// flash from 0.75 to 1.25. InExpo falls slowly at first, so the card appears almost white and
// clears towards the end.
Task CardRewardAnimatedView::Animate(float delay) {
    // Hidden before the wait, or the card would be visible until its turn came.
    CanvasGroupExtensions::Hide(canvasGroup);
    whiteOverlayImage->SetColor(Color(1, 1, 1, 1));
    co_await Delay(delay);
    CanvasGroupExtensions::ShowAnimated(canvasGroup, fadeInSeconds);
    Tween::Alpha(Ref<Graphic>(whiteOverlayImage), 0.0f, flashSeconds, Ease::InExpo).From(1.0f).Delay(flashDelay);
}

void CardActionRewardView::HandleCreated() {
    CanvasGroupExtensions::Hide(canvasGroup);
}

void CardActionRewardView::Show(std::string_view titleText) {
    // A Ref may be empty if its card is already gone, hence the check.
    for (const Ref<CardRewardAnimatedView>& card : _cards)
        if (card)
            card->Object().Destroy();
    _cards.clear();

    Object().SetActive(true);
    titleLabel->SetText(titleText);
    CanvasGroupExtensions::ShowAnimated(canvasGroup, fadeSeconds);
    // The title opens sideways and the container vertically, so each starts flat on its own axis;
    // OutBack overshoots 1 a little and settles.
    titleTransform->Object().SetLocalScale(Vec3(0, 1, 1));
    containerTransform->Object().SetLocalScale(Vec3(1, 0, 1));
    Tween::ScaleX(titleTransform, 1.0f, growSeconds, Ease::OutBack);
    Tween::ScaleY(containerTransform, 1.0f, growSeconds, Ease::OutBack);
    // Each presentation closes on its own clock, even when another came in the meantime.
    Close();
}

// Only fades and folds the panel. The object stays active and the cards stay in _cards until the
// next Show removes them.
Task CardActionRewardView::Close() {
    co_await Delay(shownSeconds);
    CanvasGroupExtensions::HideAnimated(canvasGroup, fadeSeconds);
    Tween::ScaleX(titleTransform, 0.0f, growSeconds, Ease::OutExpo);
    Tween::ScaleY(containerTransform, 0.0f, growSeconds, Ease::OutExpo);
}

void CardActionRewardView::CreateCardView(const Template& cardTemplate, const CardConfig& cardConfig, int cardQuantity,
                                          float animationDelay) {
    auto& card = Instantiate<CardRewardAnimatedView>(cardTemplate, {.parent = cardsRoot});
    card.SetView(cardConfig, cardQuantity);
    card.ShowAnimation(animationDelay);
    // Kept so that the next Show can find and destroy it.
    _cards.emplace_back(card);
}

// Returns a reference into the settings, so no template is copied. A rarity outside the three
// cases throws; having no default lets compilers warn when an enumerator is added but not handled.
const Template& CardActionRewardPresenter::Settings::GetCardTemplate(CardRarity rarity) const {
    switch (rarity) {
    case CardRarity::Common: return commonCardTemplate;
    case CardRarity::Epic: return epicCardTemplate;
    case CardRarity::Legendary: return legendaryCardTemplate;
    }
    throw std::out_of_range("card rarity");
}

void CardActionRewardPresenter::Present(std::string_view titleText, const CardRewardData& cardData) {
    _settings.cardActionRewardView->Show(titleText);
    _settings.cardActionRewardView->CreateCardView(_settings.GetCardTemplate(cardData.Config->rarity), *cardData.Config,
                                                   cardData.Quantity, 0);
}

// Card i waits i times cardDelaySeconds: with 0.5, three cards come at 0, 0.5 and 1 second. The
// panel's closing time counts from Show, not from the last card. An empty list shows the title
// alone. Each Config must be non-null.
void CardActionRewardPresenter::Present(std::string_view titleText, const std::vector<CardRewardData>& cards) {
    _settings.cardActionRewardView->Show(titleText);
    for (size_t i = 0; i < cards.size(); ++i)
        _settings.cardActionRewardView->CreateCardView(_settings.GetCardTemplate(cards[i].Config->rarity),
                                                       *cards[i].Config, cards[i].Quantity,
                                                       static_cast<float>(i) * _settings.cardDelaySeconds);
}

void TradeCardView::SetView(const CardConfig& config, int quantity) {
    CardRewardView::SetView(config, quantity);
    // Only the address is kept, so the config must outlive this view.
    _config = &config;
    _quantity = quantity;
}

const std::string& TradeCardView::CardId() const {
    // Static, because the function returns a reference and needs a string that outlives the call
    // when no card is set.
    static const std::string none;
    return _config ? _config->id : none;
}

// Writes over the quantity text, so 4 of 7 reads "4 / 7"; ResetView puts the plain quantity back.
void TradeCardView::SetAmountLabel(int current, int max) {
    settings.qtyLabel->SetText(FormatText(amountFormat, current, max));
}

} // namespace Velkor

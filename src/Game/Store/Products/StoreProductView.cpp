/*
 * Fills the store's product buttons with what a presenter hands them. The base view turns a tap
 * into an event carrying the product's id, and the subclasses write amounts, durations, cards or a
 * lock state into their own parts. Lines and cards can be filled again at any time, since each
 * call sets visibility afresh or destroys the cards of the call before.
 */
#include "Game/Store/Products/StoreProductView.h"

#include "Game/Core/CardSystem/CardConfig.h"
#include "Game/Core/Extensions/NumberExtensions.h"
#include "Game/Core/RemoveAds/IRemoveAds.h"
#include "Game/Widgets/Cards/CardRewardView.h"

namespace Velkor {

REGISTER_COMPONENT(StoreProductView)
REGISTER_COMPONENT(SingleProductView)
REGISTER_COMPONENT(PackProductView)
REGISTER_COMPONENT(RemoveAdsPackProductView)
REGISTER_COMPONENT(Home::RemoveAdsProductView)
REGISTER_COMPONENT(StrongholdBundleProductView)
REGISTER_COMPONENT(CardProductView)
REGISTER_COMPONENT(CardBundleProductView)
REGISTER_COMPONENT(CardPackProductView)

namespace {

// Forwards to the line's own rule, so an optional line that is not laid out is skipped and callers
// need no check.
void ShowLine(const OptionalRef<ProductItemView>& line, bool hasSome, const std::string& text) {
    ProductItemView::ShowLine(line, hasSome, text);
}

void ShowDuration(const OptionalRef<TimedProductItemView>& line, float hours) {
    TimedProductItemView::ShowLine(line, hours);
}

std::string Formatted(int amount) {
    return IntegerExtensions::ToFormattedNumberString(amount);
}

CardRewardView& MakeCard(const Template& cardTemplate, SceneObject& parent, const CardConfig& config, int quantity) {
    auto& card = Instantiate<CardRewardView>(cardTemplate, {.parent = parent});
    card.SetView(config, quantity);
    return card;
}

} // namespace

// The id is read at the tap, not at subscription, so a definition changed in between is honoured.
void StoreProductView::HandleCreated() {
    button->OnClick.Subscribe(*this, [this] { OnClick.Raise(ProductId()); });
}

void StoreProductView::HandleEnabled() {
    Tween::Punch(Object(), {0, 0.05f, 0}, 0.33f, 4);
}

void SingleProductView::SetQuantity(int quantity) {
    quantityLabel->SetText(fmt::format("{}", quantity));
}

// Amounts need to be above zero to show, while hours need only differ from it. With Golds 500,
// SkipAds 0 and GateX2 -1, the gold line shows, the skip line hides and the gate line shows the
// infinity glyph.
void PackProductView::SetView(const ProductData& data) {
    ShowLine(commonPackView, data.CommonPacks > 0, Formatted(data.CommonPacks));
    ShowLine(epicPackView, data.EpicPacks > 0, Formatted(data.EpicPacks));
    ShowLine(legendaryPackView, data.LegendaryPacks > 0, Formatted(data.LegendaryPacks));
    ShowLine(goldView, data.Golds > 0, Formatted(data.Golds));
    ShowLine(skipAdsView, data.SkipAds > 0, Formatted(data.SkipAds));
    ShowDuration(doubleGateView, data.GateX2);
    ShowDuration(doubleEarningsView, data.DoubleEarnings);
    ShowLine(blobsView, data.Blobs > 0, LargeNumberExtensions::ToFormattedNumberString(data.Blobs));
    if (removeAdsView)
        removeAdsView->Toggle(data.RemoveAds);
}

// Returning before the base call leaves the button unsubscribed, so a view hidden here raises no
// purchase even if something activates it later.
void RemoveAdsPackProductView::HandleCreated() {
    if (_removeAds->IsActive()) {
        Object().SetActive(false);
        return;
    }
    PackProductView::HandleCreated();
}

void StrongholdBundleProductView::SetView(const ProductData& data) {
    ShowLine(commonPackView, data.CommonPacks > 0, Formatted(data.CommonPacks));
    ShowLine(epicPackView, data.EpicPacks > 0, Formatted(data.EpicPacks));
    ShowLine(legendaryPackView, data.LegendaryPacks > 0, Formatted(data.LegendaryPacks));
    ShowLine(goldView, data.Golds > 0, Formatted(data.Golds));
    ShowLine(skipAdsView, data.SkipAds > 0, Formatted(data.SkipAds));
    ShowLine(bricksView, data.Bricks > 0, IntegerExtensions::ToFormattedNumberString2(data.Bricks));
}

// The former card goes first, so that repeated calls leave one card under the root.
void CardProductView::SetView(const Template& cardTemplate, const CardConfig& config, int quantity) {
    if (_cardView)
        _cardView->Object().Destroy();
    _cardView = MakeCard(cardTemplate, *cardRoot, config, quantity);
}

void CardBundleProductView::SetView(const std::vector<CardProductViewData>& cards) {
    for (const Ref<CardRewardView>& card : _cardViews)
        if (card)
            card->Object().Destroy();
    _cardViews.clear();
    // Stops at the shorter list: three roots and two cards leave the last root empty, and with
    // five cards the last two are not shown. Each card used must have its config set.
    for (size_t i = 0; i < cardRoots.size() && i < cards.size(); ++i)
        _cardViews.emplace_back(
            MakeCard(cards[i].viewTemplate, *cardRoots[i], *cards[i].cardConfig, cards[i].quantity));
}

// The two views are always opposites. The stage text is written in either state: 12 gives "Reach
// Stage 12" with the default text.
void CardPackProductView::SetLock(bool locked, int unlockStage) {
    purchaseButton->SetInteractable(!locked);
    defaultView->SetActive(!locked);
    lockedView->SetActive(locked);
    if (cardLockUiEffect)
        cardLockUiEffect->SetEnabled(locked);
    stageUnlockLabel->SetText(FormatText(stageUnlockText, unlockStage));
}

void CardPackProductView::SetQuantity(int quantity) {
    qtyLabel->SetText(FormatText(quantityText, quantity));
}

} // namespace Velkor

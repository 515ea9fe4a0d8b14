/*
 * Fills the store's product views and decides which of them the player gets to see. StorePresenter
 * prepares the catalogue and the prices. Each list presenter then runs the base Initialize, reads
 * its product data by the view's product id, and passes the view to InitializeProduct or, for card
 * packs, subscribes to its click. UpdateView presents the products again or applies what depends
 * on the player, such as membership, removed ads or stronghold access. Views are mostly hidden
 * rather than removed, so positions in the scene's lists stay fixed.
 */
#include "Game/Home/Store/StorePresenters.h"

#include "Game/Core/CardSystem/CardConfig.h"
#include "Game/Core/CardSystem/CardConfigRegistry.h"
#include "Game/Core/LevelSystem/ICurrentLevel.h"
#include "Game/Core/Purchasing/InAppProducts.h"
#include "Game/Core/RemoteConfig/IRemoteConfig.h"
#include "Game/Core/RemoveAds/IRemoveAds.h"
#include "Game/Core/Signals/StoreSignals.h"
#include "Game/Core/Stronghold/StrongholdAccessHandler.h"
#include "Game/Core/Vip/VipMembership.h"
#include "Game/Meta/Purchasing/PurchasableController.h"
#include "Game/Store/VipClub/VipOfferPagePresenter.h"
#include "Game/Widgets/Cards/CardRewardView.h"

namespace Velkor {

namespace {

/// The cards of a product with the look of their rarity, leaving out those that the game does not know.
std::vector<CardProductViewData> CardsOf(const ProductData& data, AllCardConfigRegistry& cards,
                                         const CardViewTemplateSettings& templates) {
    // Keeps the product's order, but a skipped card closes the gap: for a known, an unknown and a
    // known card the result has two entries, and the third card sits at index 1. Callers must not
    // match these indices with those of the product.
    std::vector<CardProductViewData> shown;
    // A product without a card list gives an empty result, the same as one whose cards are all
    // unknown.
    if (!data.Cards)
        return shown;
    for (const ProductCardData& card : *data.Cards) {
        if (const CardConfig* config = cards.FindCardConfig(card.Id))
            shown.push_back({templates.GetCardRewardView(config->rarity), config, card.Quantity});
        else
            Log::Warning("A product holds the unknown card '{}'.", card.Id);
    }
    return shown;
}

} // namespace

void StorePresenter::Initialize() {
    _catalogue.Initialize();
    _products.FetchProducts();
}

void GoldProductsPresenter::Initialize() {
    ProductListPresenter::Initialize();
    for (const Ref<SingleProductView>& view : _views) {
        view->SetQuantity(GetProductData(view->ProductId()).Golds);
        InitializeProduct(*view);
    }
}

void GoldProductsPresenter::UpdateView() {
    for (const Ref<SingleProductView>& view : _views)
        PresentProduct(*view);
}

void SkipAdsProductsPresenter::Initialize() {
    ProductListPresenter::Initialize();
    for (const Ref<SingleProductView>& view : _views) {
        view->SetQuantity(GetProductData(view->ProductId()).SkipAds);
        InitializeProduct(*view);
    }
    UpdateView();
}

void SkipAdsProductsPresenter::UpdateView() {
    for (const Ref<SingleProductView>& view : _views)
        PresentProduct(*view);
}

void PackProductsPresenter::Initialize() {
    ProductListPresenter::Initialize();
    for (const Ref<PackProductView>& view : _views) {
        // A view that has taken itself away, as the remove-ads pack does for a player without ads, is left alone.
        if (!view->Object().IsActive())
            continue;
        view->SetView(GetProductData(view->ProductId()));
        InitializeProduct(*view);
    }
}

// Tests the view again on each update, so a pack hidden after Initialize is skipped as well. A
// pack has to be active by the time Initialize runs, or it gets neither contents nor
// InitializeProduct.
void PackProductsPresenter::UpdateView() {
    for (const Ref<PackProductView>& view : _views)
        if (view->Object().IsActive())
            PresentProduct(*view);
}

void StrongholdBundleProductPresenter::Initialize() {
    ProductListPresenter::Initialize();
    // Access is read here for the whole visit: UpdateView can hide the view but never shows it, so
    // a stronghold opened later does not bring the bundle up.
    _view->Object().SetActive(_strongholdAccess.CanAccess().Value());
    InitializeProduct(*_view);
    UpdateView();
}

void StrongholdBundleProductPresenter::UpdateView() {
    if (!_strongholdAccess.CanAccess().Value())
        return;
    _view->SetView(GetProductData(_view->ProductId()));
    // Checked on each update, so the bundle goes away once it is bought and also stays away on
    // later visits.
    if (WasPurchased(_view->ProductId()))
        _view->Object().SetActive(false);
}

void RemoveAdsProductPresenter::Initialize() {
    ProductListPresenter::Initialize();
    InitializeProduct(*_settings.productView);
    UpdateView();
}

void RemoveAdsProductPresenter::UpdateView() {
    // Hides the parent and not just the product view, so whatever else sits under that parent goes
    // with it. Nothing here turns it on again.
    if (_removeAds.IsActive())
        _settings.removeAdsParent->SetActive(false);
    else
        PresentProduct(*_settings.productView);
}

void CardProductsPresenter::Initialize() {
    ProductListPresenter::Initialize();
    for (const Ref<CardProductView>& view : _settings.productViews) {
        const std::vector<CardProductViewData> cards = CardsOf(GetProductData(view->ProductId()), _cards, _templates);
        // The calls to front() below need at least one card. A product without one is hidden and
        // skips InitializeProduct.
        if (cards.empty()) {
            Log::Warning("The card product '{}' holds no card that can be shown.", view->ProductId());
            view->Object().SetActive(false);
            continue;
        }
        // Only the first card that can be shown is used. A product with an unknown card followed
        // by 5 copies of a known one shows the known card with quantity 5.
        view->SetView(cards.front().viewTemplate, *cards.front().cardConfig, cards.front().quantity);
        InitializeProduct(*view);
    }
    UpdateView();
}

void CardProductsPresenter::UpdateView() {
    constexpr size_t DoubleTubeOffer = 2;
    // The offer sits at index 2, so the list needs at least three views: with two, 2 <= 2 holds
    // and nothing is swapped.
    if (!_membership.IsActive() || _settings.productViews.size() <= DoubleTubeOffer)
        return;
    _settings.productViews[DoubleTubeOffer]->Object().SetActive(false);
    _settings.vipDoubleTubeProductView->SetActive(true);
}

void CardBundleProductsPresenter::Initialize() {
    ProductListPresenter::Initialize();
    for (const Ref<CardBundleProductView>& view : _settings.bundleProductViews) {
        const std::vector<CardProductViewData> cards = CardsOf(GetProductData(view->ProductId()), _cards, _templates);
        // Each place needs a card. With three places, two known cards hide the bundle, while four
        // pass and the whole list goes to SetView.
        if (cards.size() < view->cardRoots.size()) {
            Log::Warning("The card bundle '{}' holds {} cards that can be shown, for {} places.", view->ProductId(),
                         cards.size(), view->cardRoots.size());
            view->Object().SetActive(false);
            continue;
        }
        view->SetView(cards);
        InitializeProduct(*view);
    }
    constexpr size_t TrapBundle = 2;
    // Comes after the loop, so a bundle that was set up without trouble is still hidden when the
    // stronghold is closed. The choice goes by position, so the order of the views in the scene
    // matters.
    if (_settings.bundleProductViews.size() > TrapBundle && !_strongholdAccess.CanAccess().Value())
        _settings.bundleProductViews[TrapBundle]->Object().SetActive(false);
}

void CardPackProductSettings::Check() const {
    // Covers the three quantities only; unlock_stage is not checked here.
    RequireAmounts(std::array{common_pack.quantity, epic_pack.quantity, legendary_pack.quantity}, "quantity");
}

// Any rarity other than Epic and Legendary gets the common pack. The result refers into this
// object and is valid only as long as it lives.
const CardPackProductParameters& CardPackProductSettings::Of(CardRarity rarity) const {
    switch (rarity) {
    case CardRarity::Epic: return epic_pack;
    case CardRarity::Legendary: return legendary_pack;
    default: return common_pack;
    }
}

void CardPackProductPresenter::Initialize() {
    ProductListPresenter::Initialize();
    // Has to come before UpdateView, which would otherwise show the defaults: quantity 0 and a
    // lock that ends at stage 0.
    _parameters = _remoteConfig.GetClass<CardPackProductSettings>(RemoteConfigKeys::CardPackProductSettings);
    for (const Ref<CardPackProductView>& view : _views)
        view->OnClick.Subscribe(*this, &CardPackProductPresenter::StartPurchase);
    UpdateView();
}

void CardPackProductPresenter::UpdateView() {
    for (const Ref<CardPackProductView>& view : _views) {
        const CardPackProductParameters& parameters = _parameters.Of(view->Rarity());
        // The unlock stage itself is open: with unlock_stage 5, stage 4 is locked and stage 5 is
        // not.
        view->SetLock(_currentLevel.Stage() < parameters.unlock_stage, parameters.unlock_stage);
        view->SetQuantity(parameters.quantity);
        PresentProduct(*view);
    }
}

void VipProductPresenter::Initialize() {
    _settings.vipButton->OnClick.Subscribe(*this, [this] { _offerPage.Present(); });
    UpdateView();
    // The signal only says when to look again. UpdateView asks the membership, so that has to be
    // up to date when the signal arrives.
    _signalBus.Subscribe<ProductPurchasedSignal>(*this, [this](const ProductPurchasedSignal& signal) {
        if (signal.ProductId == InAppProducts::VipLifetime || signal.ProductId == InAppProducts::VipWeekly)
            UpdateView();
    });
}

void VipProductPresenter::UpdateView() {
    const bool isMember = _membership.IsActive();
    // Both objects follow one flag, so exactly one of them is switched on.
    _settings.vipButton->Object().SetActive(!isMember);
    _settings.vipPurchasedButton->SetActive(isMember);
}

} // namespace Velkor

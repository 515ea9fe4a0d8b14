/*
 * Draws a flash deal for the player's segment, keeps it in the saved data, and buys it as it was
 * drawn. GetActiveOffer returns the saved offer while it runs and otherwise calls RefreshDeal,
 * which picks an id, lets the matching product make its contents and hands them to SetActiveOffer.
 * Arm then gives those contents to the product and the catalogue; it runs again for a saved offer,
 * since the products hold their contents in memory. CleanOffer marks the offer as bought
 * afterwards.
 */
#include "Game/Store/FlashDeals/FlashDeals.h"

#include "Engine/Core/Random.h"
#include "Engine/Inject/SignalBus.h"
#include "Game/Core/Database/DeckDataProcessor.h"
#include "Game/Core/Purchasing/InAppProducts.h"
#include "Game/Core/RemoteConfig/IRemoteConfig.h"
#include "Game/Core/Signals/AppSignals.h"
#include "Game/Core/TimeTools/TimeUtils.h"
#include "Game/Meta/Currencies/GoldCurrencyScaling.h"
#include "Game/Meta/PlayerSegments/PlayerSegmentsController.h"
#include "Game/Meta/Purchasing/StoreProductsController.h"

namespace Velkor::FlashDeals {

void FlashDealConfig::Check() const {
    // Covers the amounts alone; an id in a set that has no offer or product comes to light in
    // RefreshDeal, when it is drawn.
    for (const auto& [id, offer] : Offers)
        CheckProductAmounts(offer, id);
}

std::shared_ptr<Velkor::ProductData> FlashDealGold::CreateDeal(const Velkor::ProductData& base) {
    auto contents = std::make_shared<Velkor::ProductData>();
    // Gold alone is carried over: the result starts empty, so anything else configured in base is
    // dropped.
    contents->Golds = _goldScaling.ScaleGold(base.Golds);
    return contents;
}

std::shared_ptr<Velkor::ProductData> FlashDealSkips::CreateDeal(const Velkor::ProductData& base) {
    // A copy, so that the deal does not share the config's object, which FetchConfig replaces.
    return std::make_shared<Velkor::ProductData>(base);
}

std::shared_ptr<Velkor::ProductData> FlashDealPacks::CreateDeal(const Velkor::ProductData& base) {
    return std::make_shared<Velkor::ProductData>(base);
}

std::shared_ptr<Velkor::ProductData> FlashDealCardBooster::CreateDeal(const Velkor::ProductData& base) {
    if (!base.Cards || base.Cards->empty()) {
        Log::Warning("The card booster {} has no card in its contents.", ProductId());
        return nullptr;
    }
    // The best card; of equals, the one that has been in the deck longest.
    const CardData* best = nullptr;
    // The strict comparison keeps the first of equals: levels 3, 5, 5 in the deck's order pick the
    // second card.
    for (const auto& [id, card] : _deckData.Data().Cards)
        if (!best || card.level > best->level)
            best = &card;
    if (!best) {
        Log::Warning("The card booster {} has no card to offer.", ProductId());
        return nullptr;
    }
    auto contents = std::make_shared<Velkor::ProductData>();
    contents->Golds = _goldScaling.ScaleGold(base.Golds);
    // The configured card gives its quantity and not its id: an entry for 10 copies grants 10 of
    // the best card.
    contents->Cards = std::vector<ProductCardData>{{best->id, base.Cards->front().Quantity}};
    return contents;
}

IFlashDeal* FlashDealRegistry::Find(std::string_view productId) const {
    for (IFlashDeal* deal : _deals)
        if (deal->Product().ProductId() == productId)
            return deal;
    return nullptr;
}

void FlashDealsController::Initialize() {
    _signalBus.Subscribe<RemoteConfigReadySignal>(*this, &FlashDealsController::FetchConfig);
    FetchConfig();
}

void FlashDealsController::FetchConfig() {
    _config = _remoteConfig.GetClass<FlashDealConfig>(RemoteConfigKeys::FlashDeals);
}

std::shared_ptr<FlashDealOfferData> FlashDealsController::GetActiveOffer() {
    const std::shared_ptr<FlashDealOfferData>& saved = _data.Data().activeOffer;
    // An offer still runs at the very moment of endTime; PurchaseOffer draws the line at the same
    // place.
    if (saved && saved->endTime >= TimeUtils::GetCurrentTime()) {
        // A bought deal only keeps its place until it ends.
        if (saved->isPurchased || (saved->productData && Arm(*saved)))
            return saved;
    }
    RefreshDeal();
    return _data.Data().activeOffer;
}

IFlashDeal* FlashDealsController::Arm(const FlashDealOfferData& offer) {
    IFlashDeal* deal = _registry.Find(offer.productId);
    // A saved id may have no product. Null then makes GetActiveOffer draw anew and PurchaseOffer
    // refuse.
    if (!deal)
        return nullptr;
    // The saved contents stand, so that a deal grants what its popup showed, however long ago it was drawn.
    deal->Arm(offer.productData);
    _catalogue.ReplaceProduct(offer.productId, offer.productData);
    return deal;
}

void FlashDealsController::RefreshDeal() {
    const auto& segment = _playerSegment.CurrentSegment();
    // Both sides are optional, so a player of no segment matches the set that names none.
    const auto set = std::ranges::find(_config.FlashDealSets, segment, &FlashDealSet::Segment);
    if (set == _config.FlashDealSets.end()) {
        Log::Warning("The flash deals have no set for the segment {}.", segment.value_or("none"));
        return;
    }
    if (set->Deals.empty())
        return;

    const std::string& id = set->Deals[Random::Range(0, static_cast<int>(set->Deals.size()))];
    IFlashDeal* deal = _registry.Find(id);
    const auto base = _config.Offers.find(id);
    if (!deal || base == _config.Offers.end()) {
        Log::Warning("The flash deal {} is {}.", id, deal ? "not among the offers" : "no deal product");
        return;
    }
    std::shared_ptr<ProductData> contents = deal->CreateDeal(base->second);
    if (!contents)
        return;

    auto offer = std::make_shared<FlashDealOfferData>();
    offer->productId = id;
    offer->productData = std::move(contents);
    SetActiveOffer(offer);
}

void FlashDealsController::SetActiveOffer(const std::shared_ptr<FlashDealOfferData>& offer) {
    offer->endTime = TimeUtils::GetCurrentTime() + TimeUtils::Hours(static_cast<uint64_t>(_config.RefreshHours));
    _data.Data().activeOffer = offer;
    _data.Process();
    Arm(*offer);
}

bool FlashDealsController::PurchaseOffer(const std::shared_ptr<FlashDealOfferData>& offer) {
    if (!offer || offer->isPurchased || offer->endTime < TimeUtils::GetCurrentTime())
        return false;
    IFlashDeal* deal = Arm(*offer);
    if (!deal)
        return false;
    // Returning true says that the purchase was started; isPurchased is set by CleanOffer, not
    // here.
    deal->Product().Purchase();
    return true;
}

void FlashDealsController::CleanOffer(const std::shared_ptr<FlashDealOfferData>& offer) {
    if (!offer)
        return;
    offer->isPurchased = true;
    // Compared by pointer: an offer that a newer one has replaced is marked in memory, and nothing
    // of it is left to save.
    if (offer == _data.Data().activeOffer)
        _data.Process();
}

void FlashDealsInstaller::Install(Container& container) {
    using namespace InAppProducts;
    // Each id gets a product of its own; 2 + 2 + 2 + 3 make the nine that the registry receives as
    // a list.
    for (const char* id : {FlashDealsGold1, FlashDealsGold2})
        container.Bind<FlashDealGold>().As<IFlashDeal>().With(id);
    for (const char* id : {FlashDealsSkips1, FlashDealsSkips2})
        container.Bind<FlashDealSkips>().As<IFlashDeal>().With(id);
    for (const char* id : {FlashDealsPacks1, FlashDealsPacks2})
        container.Bind<FlashDealPacks>().As<IFlashDeal>().With(id);
    for (const char* id : {FlashDealsCardsCommon, FlashDealsCardsEpic, FlashDealsCardsLegendary})
        container.Bind<FlashDealCardBooster>().As<IFlashDeal>().With(id);
    container.Bind<FlashDealRegistry>();
    container.Bind<FlashDealsController>();
}

} // namespace Velkor::FlashDeals

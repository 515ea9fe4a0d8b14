/*
 * Keeps a window of card offers in the store's saved data, sells them for gold and swaps single
 * ones. GetCurrentOffers reads the settings and replaces an expired window, while the purchase and
 * the gold check only look at what is stored. An offer is drawn in two steps: a kind by weight,
 * then a card of that kind's rarity. A purchase, a reroll and a new window each save the store
 * data.
 */
#include "Game/Meta/DailyOffers/DailyOffersController.h"

#include "Game/Core/Database/DeckDataProcessor.h"
#include "Game/Core/Database/PlayerDataProcessor.h"
#include "Game/Core/RemoteConfig/IRemoteConfig.h"
#include "Game/Core/Signals/StoreSignals.h"
#include "Game/Core/TimeTools/TimeUtils.h"
#include "Game/Core/Utils/RandomUtils.h"
#include "Game/Meta/PackSystem/CardIdProvider.h"
#include "Game/Services/Analytics/EventLoggers.h"

namespace Velkor {

void DailyOfferConfig::Check() const {
    for (const DailyOfferReward& offer : PossibleOffers)
        RequireAmounts(std::array{offer.Quantity, offer.GoldCost}, "an offer's qty and gold_cost");
}

const std::vector<DailyOfferRewardData>& DailyOffersController::GetCurrentOffers() {
    // Read again at each call and kept, because CreateNewOffers and RerollOffer draw from this
    // copy.
    _config = _remoteConfig.GetClass<DailyOfferConfig>(RemoteConfigKeys::DailyOfferConfig);
    // Strictly less, so at the exact reset time the old window still stands.
    if (_storeData.Data().offerResetTime < TimeUtils::GetCurrentTime())
        CreateNewOffers();
    return Offers();
}

bool DailyOffersController::IsGoldEnoughForOffer(int index) const {
    const DailyOfferRewardData* offer = FindOffer(index);
    // An index without an offer counts as not affordable. A claimed offer can still give true
    // here; TryPurchaseOffer is what turns it down.
    return offer && _player.Gold().Value() >= offer->goldCost;
}

bool DailyOffersController::TryPurchaseOffer(int index) {
    const DailyOfferRewardData* shown = FindOffer(index);
    if (!shown || shown->isClaimed || _player.Gold().Value() < shown->goldCost)
        return false;

    // Claimed before the gold moves: whoever watches the gold may ask for the offers again.
    const DailyOfferRewardData offer = *shown;
    _storeData.MarkOfferAsClaimed(*shown);
    _storeData.Process();
    // From here on only the copy is used: a watcher that asks for the offers may bring in a new
    // window, and the pointer into the old one would dangle.
    _player.RemoveGold(offer.goldCost);
    _player.Process();
    _deck.AddAnyCard(offer.cardId.value_or(""), offer.quantity);
    _deck.Process();

    // A card id of frost and a quantity of 10 give daily_offer_buy_frost_10.
    _analytics.LogEventAll(
        fmt::format("daily_offer_buy_{}", fmt::format("{}_{}", offer.cardId.value_or(""), offer.quantity)));
    _signalBus.Fire(DailyOfferBoughtSignal{});
    return true;
}

std::optional<DailyOfferRewardData> DailyOffersController::RerollOffer(int index) {
    // With the settings as they are now; an ad watched past the mark swaps an offer of the new window.
    GetCurrentOffers();
    // Looked up only after GetCurrentOffers, since a new window replaces the list and would
    // invalidate an earlier pointer.
    const DailyOfferRewardData* current = FindOffer(index);
    std::vector<const DailyOfferReward*> kinds;
    for (const DailyOfferReward& kind : _config.PossibleOffers)
        kinds.push_back(&kind);
    const DailyOfferReward* kind = DrawOffer(kinds);
    if (!current || !kind) {
        Log::Warning("Daily offer {} cannot be rerolled: there is nothing to draw.", index);
        return std::nullopt;
    }

    // Only the card being replaced is avoided, so the new one may match another slot.
    const DailyOfferRewardData offer{.cardId = DrawCard(kind->CardRarity, {current->cardId.value_or("")}),
                                     .quantity = kind->Quantity,
                                     .goldCost = kind->GoldCost};
    // FindOffer has already checked the index, which this unchecked access relies on.
    Offers()[static_cast<size_t>(index)] = offer;
    _storeData.Process();
    return offer;
}

void DailyOffersController::CreateNewOffers() {
    std::vector<const DailyOfferReward*> candidates;
    for (const DailyOfferReward& kind : _config.PossibleOffers)
        if (_cardIdProvider.IsRarityAvailable(kind.CardRarity))
            candidates.push_back(&kind);
    if (candidates.empty())
        Log::Warning("No daily offer can be drawn: none is of a rarity that the player can find.");

    std::vector<DailyOfferRewardData> offers;
    std::vector<std::string> taken;
    for (int slot = 0; slot < OffersPerWindow; ++slot) {
        // Kinds may repeat between slots, while the growing list of taken cards steers each draw
        // away from the earlier ones. If no kind can be drawn the window ends up shorter, or
        // empty.
        const DailyOfferReward* kind = DrawOffer(candidates);
        if (!kind)
            break;
        offers.push_back(
            {.cardId = DrawCard(kind->CardRarity, taken), .quantity = kind->Quantity, .goldCost = kind->GoldCost});
        taken.push_back(*offers.back().cardId);
    }

    StoreData& data = _storeData.Data();
    // The allowance of gold rewards and the noticed flag belong to the window, so they start over
    // together with the offers.
    data.goldRewardsLeft = GoldRewardsPerWindow;
    data.offersNoticed = false;
    data.currentRewards = std::move(offers);
    // Set even when nothing was drawn, so an empty window lasts until the next mark instead of
    // being drawn again at each call.
    data.offerResetTime = TimeUtils::GetNext6thHour();
    _storeData.Process();
    // Raised after the new reset time is stored, so a listener that calls GetCurrentOffers gets
    // this window and does not start another.
    OnOffersGenerated.Raise();
}

const DailyOfferReward* DailyOffersController::DrawOffer(const std::vector<const DailyOfferReward*>& candidates) const {
    std::vector<float> weights;
    for (const DailyOfferReward* kind : candidates)
        weights.push_back(kind->Weight);
    // The result is a position in the weights, which were filled in the order of the candidates; a
    // negative one means that nothing was drawn.
    const int drawn = RandomUtils::GetRandomByWeight(weights);
    return drawn < 0 ? nullptr : candidates[static_cast<size_t>(drawn)];
}

std::string DailyOffersController::DrawCard(CardRarity rarity, const std::vector<std::string>& taken) const {
    std::string card = _cardIdProvider.GetRandomOwnedCard(rarity);
    // The limit keeps a rarity with few cards from looping forever. Once it is used up, a card
    // that is already taken is accepted.
    for (int redraw = 0; redraw < MaxRedraws && std::ranges::count(taken, card) > 0; ++redraw)
        card = _cardIdProvider.GetRandomOwnedCard(rarity);
    return card;
}

const DailyOfferRewardData* DailyOffersController::FindOffer(int index) const {
    const auto& offers = _storeData.Data().currentRewards;
    if (!offers || index < 0 || static_cast<size_t>(index) >= offers->size())
        return nullptr;
    // Points into the stored list, so it holds only until the offers are replaced.
    return &(*offers)[static_cast<size_t>(index)];
}

std::vector<DailyOfferRewardData>& DailyOffersController::Offers() {
    auto& offers = _storeData.Data().currentRewards;
    // The list may not have been set yet; an empty one is put in so that there is something to
    // refer to.
    if (!offers)
        offers.emplace();
    return *offers;
}

void DailyOffersInstaller::Install(Container& container) {
    container.Bind<DailyOffersController>();
}

} // namespace Velkor

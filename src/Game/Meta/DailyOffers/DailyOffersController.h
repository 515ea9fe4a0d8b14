#pragma once

#include "Engine/Inject/Container.h"
#include "Game/Core/CardSystem/CardRarity.h"
#include "Game/Core/Database/StoreDataProcessor.h"

namespace Velkor {

class CardIdProvider;
class DeckDataProcessor;
class IAnalyticsLogger;
class IRemoteConfig;
class PlayerDataProcessor;

/// One kind of card offer that a window may draw.
struct DailyOfferReward {
    CardRarity CardRarity = CardRarity::Common;
    int Quantity = 0;
    int GoldCost = 0;
    float Weight = 0;

    void Describe(auto& fields) {
        fields.Add("card_rarity", CardRarity);
        fields.Add("qty", Quantity);
        fields.Add("gold_cost", GoldCost);
        fields.Add("weight", Weight);
    }
};

struct DailyOfferConfig {
    std::vector<DailyOfferReward> PossibleOffers;

    void Describe(auto& fields) { fields.Add("offers", PossibleOffers); }
    /// The weights' odd sums have a rule of their own.
    void Check() const;
};

/// The two card offers for gold that change every six hours, and the free gold of the same window. A window begins
/// when someone asks after the last one has ended, so a player away for a day finds one fresh window.
class DailyOffersController : public Service {
public:
    static constexpr int OffersPerWindow = 2;
    static constexpr int GoldRewardsPerWindow = 5;
    /// Redraws of a card that another offer already has, or that a reroll would keep, before the last one stands.
    static constexpr int MaxRedraws = 500;

    uint64_t ResetTime() const { return _storeData.Data().offerResetTime; }
    /// Starts a new window first when the last has ended. Fewer than two when the settings offer too little.
    const std::vector<DailyOfferRewardData>& GetCurrentOffers();
    bool IsGoldEnoughForOffer(int index) const;
    /// Buys the offer as it was shown: a window that has just ended is not replaced under the player's finger.
    bool TryPurchaseOffer(int index);
    /// The offer in that place as it stands, with no new window; null when there is none.
    const DailyOfferRewardData* FindOffer(int index) const;
    /// Swaps one offer for a new draw, starting a new window first when the last has ended; nothing when there is no
    /// such offer.
    std::optional<DailyOfferRewardData> RerollOffer(int index);

    Event<> OnOffersGenerated;

private:
    void CreateNewOffers();
    /// Draws by weight; null when there is nothing to draw.
    const DailyOfferReward* DrawOffer(const std::vector<const DailyOfferReward*>& candidates) const;
    /// Draws an owned card of that rarity until it differs from all of `taken`, or the redraws run out.
    std::string DrawCard(CardRarity rarity, const std::vector<std::string>& taken) const;
    std::vector<DailyOfferRewardData>& Offers();

    SignalBus& _signalBus = Inject();
    IRemoteConfig& _remoteConfig = Inject();
    CardIdProvider& _cardIdProvider = Inject();
    IAnalyticsLogger& _analytics = Inject();
    DeckDataProcessor& _deck = Inject();
    StoreDataProcessor& _storeData = Inject();
    PlayerDataProcessor& _player = Inject();
    DailyOfferConfig _config;
};

struct DailyOffersInstaller {
    static void Install(Container& container);
};

} // namespace Velkor

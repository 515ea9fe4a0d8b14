#pragma once

#include "Engine/Inject/Container.h"
#include "Game/Core/Database/FlashDealsDataProcessor.h"
#include "Game/Meta/Purchasing/GoodsProducts.h"

namespace Velkor {
class DeckDataProcessor;
class GoldCurrencyScaling;
class IPlayerSegment;
class IRemoteConfig;
class StoreProductsController;
} // namespace Velkor

// One real-money offer at a time, drawn for the player's segment, that lasts a few hours and survives restarts.
namespace Velkor::FlashDeals {

struct FlashDealSet {
    /// None serves the players of no segment.
    std::optional<std::string> Segment;
    std::vector<std::string> Deals;
    void Describe(auto& fields) { fields.AddAll("segment, deals", Segment, Deals); }
};

struct FlashDealConfig {
    int RefreshHours = 0;
    std::vector<FlashDealSet> FlashDealSets;
    /// The contents of each deal before they are scaled to the player.
    OrderedMap<std::string, ProductData> Offers;
    void Describe(auto& fields) {
        fields.AddAll("refresh_hours, deal_sets, offers", RefreshHours, FlashDealSets, Offers);
    }
    /// The offers are checked as the catalogue's products are; negative hours give a deal that has already ended.
    void Check() const;
};

enum class FlashDealType { Golds, SkipAds, Packs, CardBooster };

/// A deal's product, whose contents are made when it is drawn rather than read from the catalogue.
class IFlashDeal {
public:
    virtual ~IFlashDeal() = default;

    /// Nothing, logged, when the configured contents cannot make a deal.
    virtual std::shared_ptr<ProductData> CreateDeal(const ProductData& base) = 0;
    virtual FlashDealType DealType() const = 0;
    /// What a purchase will grant from now on.
    virtual void Arm(std::shared_ptr<ProductData> contents) = 0;
    virtual IPurchasable& Product() = 0;
};

template <class Base, FlashDealType Type>
class FlashDeal : public Base, public IFlashDeal {
public:
    /// A deal's contents come from its draw alone.
    void Fetch() override {}
    FlashDealType DealType() const override { return Type; }
    void Arm(std::shared_ptr<ProductData> contents) override { this->_productData = std::move(contents); }
    IPurchasable& Product() override { return *this; }
};

class FlashDealGold : public FlashDeal<GoldInAppProduct, FlashDealType::Golds> {
    std::shared_ptr<Velkor::ProductData> CreateDeal(const Velkor::ProductData& base) override;

    GoldCurrencyScaling& _goldScaling = Inject();
};

class FlashDealSkips : public FlashDeal<SkipAdsInAppProduct, FlashDealType::SkipAds> {
    std::shared_ptr<Velkor::ProductData> CreateDeal(const Velkor::ProductData& base) override;
};

class FlashDealPacks : public FlashDeal<PackInAppProduct, FlashDealType::Packs> {
    std::shared_ptr<Velkor::ProductData> CreateDeal(const Velkor::ProductData& base) override;
};

/// Copies of the player's best card, and some gold.
class FlashDealCardBooster : public FlashDeal<BundleInAppProduct, FlashDealType::CardBooster> {
    std::shared_ptr<Velkor::ProductData> CreateDeal(const Velkor::ProductData& base) override;

    GoldCurrencyScaling& _goldScaling = Inject();
    DeckDataProcessor& _deckData = Inject();
};

/// The nine deal products by id.
class FlashDealRegistry : public Service {
public:
    /// Null for an id that is none of them.
    IFlashDeal* Find(std::string_view productId) const;

private:
    std::vector<IFlashDeal*> _deals = Inject();
};

class FlashDealsController : public Service {
public:
    /// The running deal, or a new one when it has ended; null when none can be drawn.
    std::shared_ptr<FlashDealOfferData> GetActiveOffer();
    /// Buys that deal as it was shown. False, and nothing bought, once it has ended.
    bool PurchaseOffer(const std::shared_ptr<FlashDealOfferData>& offer);
    /// Marks that deal bought.
    void CleanOffer(const std::shared_ptr<FlashDealOfferData>& offer);

private:
    void Initialize() override;
    void FetchConfig();
    void RefreshDeal();
    /// Runs for the configured hours from now, and is saved.
    void SetActiveOffer(const std::shared_ptr<FlashDealOfferData>& offer);
    /// Makes the deal's product grant the saved contents, and the catalogue show them.
    IFlashDeal* Arm(const FlashDealOfferData& offer);

    SignalBus& _signalBus = Inject();
    FlashDealsDataProcessor& _data = Inject();
    IRemoteConfig& _remoteConfig = Inject();
    IPlayerSegment& _playerSegment = Inject();
    FlashDealRegistry& _registry = Inject();
    StoreProductsController& _catalogue = Inject();
    FlashDealConfig _config;
};

struct FlashDealsInstaller {
    static void Install(Container& container);
};

} // namespace Velkor::FlashDeals

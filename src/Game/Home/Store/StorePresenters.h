#pragma once

#include "Game/Store/Products/ProductListPresenter.h"
#include "Game/Store/Products/StoreProductView.h"

namespace Velkor {

class AllCardConfigRegistry;
class ICurrentLevel;
class IMembership;
class IRemoveAds;
class IRemoteConfig;
class StrongholdAccessHandler;
class VipOfferPagePresenter;
struct CardViewTemplateSettings;

/// Rebuilds the catalogue and asks the store for prices at each visit, before any list reads them.
class StorePresenter : public Service {
    void Initialize() override;

    StoreProductsController& _catalogue = Inject();
    PurchasableController& _products = Inject();
};

using SingleProductViews = std::vector<Ref<SingleProductView>>;

class GoldProductsPresenter : public ProductListPresenter {
    void Initialize() override;
    void UpdateView() override;

    const SingleProductViews& _views = Inject();
};

class SkipAdsProductsPresenter : public ProductListPresenter {
    void Initialize() override;
    void UpdateView() override;

    const SingleProductViews& _views = Inject();
};

class PackProductsPresenter : public ProductListPresenter {
    void Initialize() override;
    void UpdateView() override;

    const std::vector<Ref<PackProductView>>& _views = Inject();
};

/// Only for a player who can enter the stronghold, and only until it is bought.
class StrongholdBundleProductPresenter : public ProductListPresenter {
    void Initialize() override;
    void UpdateView() override;

    Ref<StrongholdBundleProductView> _view = Inject();
    StrongholdAccessHandler& _strongholdAccess = Inject();
};

class RemoveAdsProductPresenter : public ProductListPresenter {
public:
    struct Settings {
        Ref<SceneObject> removeAdsParent;
        Ref<Home::RemoveAdsProductView> productView;
        FIELDS(removeAdsParent, productView)
    };

private:
    void Initialize() override;
    void UpdateView() override;

    const Settings& _settings = Inject();
    IRemoveAds& _removeAds = Inject();
};

/// Copies of single cards. A member has the double tube already, so its offer makes way for the perk.
class CardProductsPresenter : public ProductListPresenter {
public:
    struct Settings {
        std::vector<Ref<CardProductView>> productViews;
        Ref<SceneObject> vipDoubleTubeProductView;
        FIELDS(productViews, vipDoubleTubeProductView)
    };

private:
    void Initialize() override;
    void UpdateView() override;

    const Settings& _settings = Inject();
    AllCardConfigRegistry& _cards = Inject();
    const CardViewTemplateSettings& _templates = Inject();
    IMembership& _membership = Inject();
};

/// Several cards at once; the third bundle holds trap cards, which need the stronghold.
class CardBundleProductsPresenter : public ProductListPresenter {
public:
    struct Settings {
        std::vector<Ref<CardBundleProductView>> bundleProductViews;
        FIELDS(bundleProductViews)
    };

private:
    void Initialize() override;
    void UpdateView() override {}

    const Settings& _settings = Inject();
    AllCardConfigRegistry& _cards = Inject();
    const CardViewTemplateSettings& _templates = Inject();
    StrongholdAccessHandler& _strongholdAccess = Inject();
};

struct CardPackProductParameters {
    int quantity = 0;
    int unlock_stage = 0;
    FIELDS(quantity, unlock_stage)
};

struct CardPackProductSettings {
    CardPackProductParameters common_pack, epic_pack, legendary_pack;
    FIELDS(common_pack, epic_pack, legendary_pack)
    void Check() const;

    const CardPackProductParameters& Of(CardRarity rarity) const;
};

/// Packs for money, each rarity from its stage.
class CardPackProductPresenter : public ProductListPresenter {
    void Initialize() override;
    void UpdateView() override;

    const std::vector<Ref<CardPackProductView>>& _views = Inject();
    IRemoteConfig& _remoteConfig = Inject();
    ICurrentLevel& _currentLevel = Inject();
    CardPackProductSettings _parameters;
};

/// The club's button opens its offer; a member sees that it is theirs.
class VipProductPresenter : public Service {
public:
    struct Settings {
        Ref<Button> vipButton;
        Ref<SceneObject> vipPurchasedButton;
        FIELDS(vipButton, vipPurchasedButton)
    };

private:
    void Initialize() override;
    void UpdateView();

    const Settings& _settings = Inject();
    SignalBus& _signalBus = Inject();
    IMembership& _membership = Inject();
    VipOfferPagePresenter& _offerPage = Inject();
};

} // namespace Velkor

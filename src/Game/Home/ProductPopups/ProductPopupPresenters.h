#pragma once

#include "Game/Core/Home/IHomeLaunchTrigger.h"
#include "Game/Home/ProductPopups/ProductPopupViews.h"

namespace Velkor {
class AllCardConfigRegistry;
class ICurrentLevel;
class IPopupPresenter;
class IPurchasable;
class IRemoteConfig;
class IMembership;
class PurchasableController;
class StoreDataProcessor;
class StoreProductsController;
class StrongholdAccessHandler;
class TabsController;
struct CardViewTemplateSettings;
struct StoreProductInfo;
} // namespace Velkor

namespace Velkor::Home::ProductPopups {

/// One product that home may offer: its button in the strip and its popup.
class IProductPopupPresenter {
public:
    virtual ~IProductPopupPresenter() = default;

    /// Whether the product may be offered now.
    virtual bool CanPurchase() const = 0;
    virtual void Present() = 0;
    virtual View::ProductPopupButton& CreateButton(SceneObject& parent) = 0;

    /// When its popup goes, bought or not.
    Event<> OnClose;
};

/// The popup's price, its purchase and its way out. A purchase closes the popup however it ends.
class ProductPopupPresenter : public Service, public IProductPopupPresenter {
public:
    bool CanPurchase() const override;

protected:
    virtual const std::string& ProductId() const = 0;
    /// The catalogue's contents of the product, held by the caller: one that the catalogue lacks is an empty record
    /// made for the call.
    std::shared_ptr<const ProductData> Contents() const;
    void InitializePopup(View::ProductPopupView& view);
    void InitializeButton(View::ProductPopupButton& button);
    template <class T>
    T& MakeButton(std::string_view resourcePath, SceneObject& parent);

    StoreProductsController& _catalogue = Inject();
    IPopupPresenter& _popupPresenter = Inject();

private:
    void OnPurchaseProcess(bool success, const StoreProductInfo& product);
    void ClosePopup();

    PurchasableController& _purchasables = Inject();
    IPurchasable* _product = nullptr;
    Ref<View::ProductPopupView> _popupView;
};

/// The three large packs; the pack's number says which.
class PackProductPopupPresenter : public ProductPopupPresenter {
public:
    bool CanPurchase() const override;
    void Present() override;
    View::ProductPopupButton& CreateButton(SceneObject& parent) override;

private:
    const std::string& ProductId() const override { return _productId; }
    /// Its popup and its button, or empty for a pack that home does not offer.
    std::pair<std::string, std::string> Names() const;

    const std::string& _productId = Inject();
};

/// Copies of a single card.
class InstantCardPopupPresenter : public ProductPopupPresenter {
public:
    bool CanPurchase() const override;
    void Present() override;
    View::ProductPopupButton& CreateButton(SceneObject& parent) override;

private:
    const std::string& ProductId() const override { return _productId; }
    /// The product's first card, when the game knows it.
    const CardConfig* Card() const;

    const std::string& _productId = Inject();
    AllCardConfigRegistry& _cards = Inject();
    const CardViewTemplateSettings& _templates = Inject();
};

/// The double tube's cards are for members alone.
class DoubleTubeInstantCardPopupPresenter : public InstantCardPopupPresenter {
public:
    bool CanPurchase() const override;

private:
    IMembership& _membership = Inject();
};

class CardBundlePopupPresenter : public ProductPopupPresenter {
public:
    bool CanPurchase() const override;
    void Present() override;
    View::ProductPopupButton& CreateButton(SceneObject& parent) override;

private:
    const std::string& ProductId() const override { return _productId; }
    /// Every card of the bundle, or none when the game lacks one of them.
    std::vector<const CardConfig*> Cards() const;

    const std::string& _productId = Inject();
    AllCardConfigRegistry& _cards = Inject();
    const CardViewTemplateSettings& _templates = Inject();
};

/// The builder's bundle, for a player who can enter the stronghold.
class StrongholdBundlePopupPresenter : public ProductPopupPresenter {
public:
    bool CanPurchase() const override;
    void Present() override;
    View::ProductPopupButton& CreateButton(SceneObject& parent) override;

private:
    const std::string& ProductId() const override;

    StrongholdAccessHandler& _strongholdAccess = Inject();
};

/// Puts the products' buttons in the strip, and at the start of a home visit opens one of their popups at random.
/// A popup so opened holds back the flash deal's and the next one for three minutes.
class ProductPopupsPresenter : public Service, public IHomeLaunchTrigger {
public:
    bool TryLaunch() override;
    HomeLaunchTriggerAttribute LaunchAttribute() const override { return {HomeLaunchPriority::ProductPopup, true}; }

private:
    void Initialize() override;
    void ShowRandomPopup();
    void OnPopupClose();

    std::vector<IProductPopupPresenter*> _presenters = Inject();
    Ref<View::ProductButtonRotationView> _rotationView = Inject();
    ICurrentLevel& _currentLevel = Inject();
    StoreDataProcessor& _storeData = Inject();
    TabsController& _tabsController = Inject();
    IRemoteConfig& _remoteConfig = Inject();
    bool _opensAtStart = false;
};

} // namespace Velkor::Home::ProductPopups

#pragma once

#include "Engine/UI/UI.h"
#include "Game/Core/Purchasing/ProductData.h"
#include "Game/Store/Products/ProductItemView.h"
#include "Game/Toolkit/Buttons/CommonButton.h"
#include "Game/Toolkit/Popups/PopupView.h"

namespace Velkor {

class BlobCurrencyParticle;
class GoldCurrencyParticle;
class IAdTimerManager;
class IAlertPresenter;
class IAudioService;
class IPurchasable;
class IRemoveAds;
class IVibrationManager;
class PurchasableController;
class PurchasingDataProcessor;
class SkipAdsCurrencyParticle;
class StoreProductsController;

namespace Store {

/// Buys for the popup: it keeps the screen under "PROCESSING" while the store works.
class StoreController : public Service {
public:
    void PurchaseProduct(IPurchasable& product);

private:
    void OnPurchaseProcess(bool success);

    IAlertPresenter& _alertPresenter = Inject();
};

/// A price button of the popup, which goes once a single purchase is made, wherever that was.
class ProductView : public Component {
public:
    struct ProductSettings {
        std::string productId;
        Ref<Button> button;
        Ref<Label> costLabel;
        OptionalRef<SceneObject> loadingView;
        FIELDS(productId, button, costLabel, loadingView)
    };

    ProductSettings productSettings;
    FIELDS(productSettings)

    const std::string& ProductID() const { return productSettings.productId; }

protected:
    void HandleStarted() override;
    virtual void UpdateView();
    virtual void OnPurchaseClick();
    virtual void OnProductPurchased(const std::string& productId);
    /// Destroys the view when its product was a single purchase that has been made.
    bool RemoveIfBought();
    void SetCostText(const std::string& text);

    /// The product's own contents once it is known, as the home store shows them: gold grows with the stage there.
    const ProductData& Data() const;

private:
    Injected<SignalBus> _signalBus{this};
    Injected<StoreProductsController> _catalogue{this};
    Injected<PurchasableController> _products{this};
    Injected<PurchasingDataProcessor> _purchasing{this};
    Injected<StoreController> _storeController{this};
    /// Held, so that a catalogue rebuilt meanwhile leaves this one whole.
    std::shared_ptr<ProductData> _productData = std::make_shared<ProductData>();
    IPurchasable* _product = nullptr;
};

class GoldProductView : public ProductView {
public:
    Ref<Label> qtyLabel;
    FIELDS_WITH_BASE(ProductView, qtyLabel)

private:
    void UpdateView() override;
};

class SkipAdsProductView : public ProductView {
public:
    Ref<Label> qtyLabel;
    FIELDS_WITH_BASE(ProductView, qtyLabel)

private:
    void UpdateView() override;
};

/// Its lines stay as laid out, but those of the bonuses it holds.
class BundleProductView : public ProductView {
public:
    Ref<ProductItemView> mainItemView, skipAdsItemView;
    OptionalRef<TimedProductItemView> gateX2ItemView, doubleEarningsItemView;
    OptionalRef<ProductItemView> bricksItemView;
    FIELDS_WITH_BASE(ProductView, mainItemView, skipAdsItemView, gateX2ItemView, doubleEarningsItemView, bricksItemView)

private:
    void UpdateView() override;
};

class RemoveAdsProductView : public ProductView {
    void HandleCreated() override;
    void HandleStarted() override;
    void OnProductPurchased(const std::string& productId) override;

    Injected<IRemoveAds> _removeAds{this};
};

class StorePopupView : public PopupView {
public:
    struct Settings {
        Ref<Button> closeButton;
        FIELDS(closeButton)
    };

    Settings settings;
    FIELDS_WITH_BASE(PopupView, settings)

    void Show() override;
    void Hide() override;

private:
    void HandleCreated() override;

    Injected<IAudioService> _audioService{this};
    OptionallyInjected<IAdTimerManager> _adTimers{this};
};

class StoreMenuButton : public CommonButton {
public:
    Ref<StorePopupView> storePopupView;
    FIELDS_WITH_BASE(CommonButton, storePopupView)

private:
    void OnClick() override { storePopupView->Show(); }
};

/// The popup's own thanks, which flies the goods to their counters.
class PurchaseSuccessView : public Component {
public:
    struct Components {
        Ref<CanvasGroup> canvasGroup;
        Ref<RectTransform> ribbon;
        Ref<Button> continueButton;
        Ref<ProductItemView> goldView, blobsView, skipAdsView, noAdsView;
        Ref<TimedProductItemView> gateX2View, doubleEarningsView;
        /// It fades in over `fadeSeconds` while the ribbon widens over `ribbonSeconds`; after `revealDelay` each line
        /// that it shows, then the button, pops in over `popSeconds`.
        float fadeSeconds = 0, ribbonSeconds = 0, revealDelay = 0, popSeconds = 0;
        FIELDS(canvasGroup, ribbon, continueButton, goldView, blobsView, skipAdsView, noAdsView, gateX2View,
               doubleEarningsView, fadeSeconds, ribbonSeconds, revealDelay, popSeconds)
    };

    Components components;
    FIELDS(components)

private:
    void HandleCreated() override;
    void Present(const std::string& productId);
    void Fill(const ProductData& data);
    void Animate();
    Task Continue();

    Injected<SignalBus> _signalBus{this};
    Injected<StoreProductsController> _catalogue{this};
    Injected<IAudioService> _audioService{this};
    Injected<IVibrationManager> _vibration{this};
    Injected<BlobCurrencyParticle> _blobParticle{this};
    Injected<GoldCurrencyParticle> _goldParticle{this};
    Injected<SkipAdsCurrencyParticle> _skipAdsParticle{this};
    Injected<PurchasableController> _products{this};
    ProductData _data;
    float _ribbonWidth = -1;
};

} // namespace Store
} // namespace Velkor

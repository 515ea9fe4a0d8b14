/*
 * Sells the remove-ads pack on a full page that opens from a button. A click on the button makes
 * the presenter look up the product, fill the page with its contents and price, and show it; the
 * page's purchase button hands over to the same product. The presenter then waits for the purchase
 * signal to take page and button away.
 */
#include "Engine/UI/UI.h"
#include "Game/Core/Extensions/NumberExtensions.h"
#include "Game/Core/Purchasing/InAppProducts.h"
#include "Game/Core/RemoveAds/IRemoveAds.h"
#include "Game/Core/Signals/StoreSignals.h"
#include "Game/Meta/Purchasing/IPurchasable.h"
#include "Game/Meta/Purchasing/PurchasableController.h"
#include "Game/Toolkit/Views/HomeScreenView.h"

namespace Velkor {

/// The remove-ads pack as a whole page.
class RemoveAdsPackOfferView : public HomeScreenView {
public:
    struct Settings {
        Ref<Button> purchaseButton, closeButton;
        Ref<Label> blobsLabel, goldLabel, costLabel;
        FIELDS(purchaseButton, closeButton, blobsLabel, goldLabel, costLabel)
    };

    Settings settings;
    FIELDS_WITH_BASE(HomeScreenView, settings)

    const Event<>& OnPurchaseClick() const { return settings.purchaseButton->OnClick; }
    const Event<>& OnCloseClick() const { return settings.closeButton->OnClick; }

    void SetView(LargeNumber blobs, LargeNumber gold, std::string_view cost) {
        settings.blobsLabel->SetText(LargeNumberExtensions::ToFormattedNumberString(blobs));
        settings.goldLabel->SetText(LargeNumberExtensions::ToFormattedNumberString(gold));
        settings.costLabel->SetText(cost);
    }
};

class RemoveAdsPackPresenter : public Service {
    void Initialize() override {
        // Set in both directions, so it does not matter how the scene left the button. For an
        // owner nothing is subscribed after this.
        _offerButton->Object().SetActive(!_removeAds.IsActive());
        if (_removeAds.IsActive())
            return;

        _offerButton->OnClick.Subscribe(*this, &RemoveAdsPackPresenter::Present);
        _view->OnCloseClick().Subscribe(*this, [this] { _view->Hide(); });
        _view->OnPurchaseClick().Subscribe(*this, [this] { Pack().Purchase(); });
        _signalBus.Subscribe<ProductPurchasedSignal>(*this, &RemoveAdsPackPresenter::WithdrawOnceOwned);
    }

    // Looked up afresh at each call and dereferenced at once, so the catalogue must hold the pack
    // by the time the page is opened.
    IPurchasable& Pack() const { return *_products.GetPurchasable(InAppProducts::RemoveAdsPack); }

    void Present() {
        // Read at every opening rather than once, so the page shows the contents and price of that
        // moment.
        const ProductData& contents = Pack().ProductData();
        _view->SetView(contents.Blobs, contents.Golds, Pack().GetPriceString());
        _view->Show();
    }

    // Runs after a purchase of any product, so it asks whether ads are now removed: buying
    // something else leaves page and button as they are. The remove-ads state must already be set
    // when the signal arrives.
    void WithdrawOnceOwned() {
        if (!_removeAds.IsActive())
            return;
        _view->Hide();
        _offerButton->Object().SetActive(false);
    }

    Ref<RemoveAdsPackOfferView> _view = Inject();
    Ref<Button> _offerButton = Inject();
    PurchasableController& _products = Inject();
    IRemoveAds& _removeAds = Inject();
    SignalBus& _signalBus = Inject();
};

class RemoveAdsPackInstaller : public Installer {
public:
    Ref<Button> offerButton;
    Ref<RemoveAdsPackOfferView> removeAdsPackOfferView;
    FIELDS(offerButton, removeAdsPackOfferView)

    void InstallBindings(Container& container) override {
        container.Bind<RemoveAdsPackPresenter>().With(removeAdsPackOfferView, offerButton);
    }
};

REGISTER_COMPONENT(RemoveAdsPackOfferView)
REGISTER_COMPONENT(RemoveAdsPackInstaller)

} // namespace Velkor

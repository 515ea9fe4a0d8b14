/*
 * Registers the in-app products with the container. Every id gets its own binding of the class
 * that knows how to grant it, exposed as IPurchasable, and the services around the products are
 * bound next to them. At run time a product fires ProductPurchasedSignal after its grant, and the
 * listener here records the id.
 */
#include "Game/Meta/Purchasing/ProductsInstaller.h"
#include "Game/Core/Database/PurchasingDataProcessor.h"
#include "Game/Core/Signals/StoreSignals.h"
#include "Game/Meta/Currencies/GoldCurrencyScaling.h"
#include "Game/Meta/Purchasing/GoodsProducts.h"
#include "Game/Meta/Purchasing/LastingProducts.h"
#include "Game/Meta/Purchasing/PurchasableController.h"
#include "Game/Meta/Purchasing/PurchasingErrorHandler.h"
#include "Game/Meta/Purchasing/StoreProductsController.h"

namespace Velkor {

namespace {

/// Records the id of every purchase.
class PurchasingDataListener : public Service {
    void Initialize() override {
        // InAppProduct fires this only on success and after the grant, so a failed attempt leaves
        // no id behind.
        _signalBus.Subscribe<ProductPurchasedSignal>(*this, [this](const ProductPurchasedSignal& signal) {
            _purchasing.MarkProductAsPurchased(signal.ProductId);
            _purchasing.Process();
        });
    }

    SignalBus& _signalBus = Inject();
    PurchasingDataProcessor& _purchasing = Inject();
};

// Binds Product once for each id, which lets one class serve many products; the id given to With
// becomes the product's _productId. The word `template` is required because the type that Bind
// returns depends on Product.
template <class Product>
void BindProducts(Container& container, std::initializer_list<const char*> ids) {
    for (const char* id : ids)
        container.Bind<Product>().template As<IPurchasable>().With(id);
}

} // namespace

void ProductsInstaller::Install(Container& container) {
    using namespace InAppProducts;

    container.Bind<GoldCurrencyScaling>();
    // The catalogue is not a Service: start-up calls its Initialize, and has to do so before the
    // products are fetched, or they get empty records.
    container.Bind<StoreProductsController>();

    BindProducts<RemoveAdsInAppProduct>(container, {RemoveAds});
    BindProducts<GoldInAppProduct>(container, {Gold1, Gold2, Gold3, Gold4, Gold5, Gold6});
    BindProducts<SkipAdsInAppProduct>(container, {SkipAds1, SkipAds2, SkipAds3, SkipAds4, SkipAds5, SkipAds6});
    BindProducts<BundleInAppProduct>(container,
                                     {StarterPack, BasicPack, GreatPack, MegaPack, LegendaryPack, MastersPack});
    BindProducts<RemoveAdsPackInAppProduct>(container, {RemoveAdsPack});
    BindProducts<VipLifetimeProduct>(container, {VipLifetime});
    BindProducts<VipWeeklyProduct>(container, {VipWeekly});
    BindProducts<CardsInAppProduct>(container, {BlackHoleCards, GoldenTouchCards, ShotgunTubeCards, DoubleTubeCards,
                                                BlackHoleCardBundle, GoldenTouchCardBundle});
    BindProducts<PackInAppProduct>(container, {CommonPackBundle, EpicPackBundle, LegendaryPackBundle});
    BindProducts<SeasonPassInAppProduct>(container, {SeasonPass});
    BindProducts<SeasonBoostInAppProduct>(container, {SeasonBoost1, SeasonBoost2, SeasonBoost3});
    // A second call for the same class only adds further ids to those bound above.
    BindProducts<BundleInAppProduct>(container, {StrongholdBundle1});
    BindProducts<CardsInAppProduct>(container, {TrapCardsBundle});

    container.Bind<PurchasingDataListener>();
    // Receives the bound products as one list of IPurchasable. A product that is not bound under
    // that interface can be neither found by its id nor restored.
    container.Bind<PurchasableController>();
    container.Bind<PurchasingErrorHandler>();
}

} // namespace Velkor

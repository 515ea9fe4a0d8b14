/*
 * Sells the store's products and thanks the player for them. A product view looks up its
 * purchasable, shows the price and passes a tap to StoreController, which keeps an alert up until
 * the purchase answers. What follows a success comes by ProductPurchasedSignal instead: views of
 * one-time products remove themselves, and PurchaseSuccessView lists what was bought and sends the
 * currencies off as particles when the player continues. The derived product views let the base
 * write the price and then add their own amounts.
 */
#include "Game/Store/Popup/StorePopup.h"

#include "Engine/Core/NumberFormat.h"
#include "Engine/UI/Input.h"
#include "Game/Core/Audio/GameAudio.h"
#include "Game/Core/Audio/IAudioService.h"
#include "Game/Core/Audio/IVibrationManager.h"
#include "Game/Core/Database/PurchasingDataProcessor.h"
#include "Game/Core/Extensions/CanvasGroupExtensions.h"
#include "Game/Core/Extensions/NumberExtensions.h"
#include "Game/Core/Purchasing/InAppProducts.h"
#include "Game/Core/RemoveAds/IRemoveAds.h"
#include "Game/Core/Signals/StoreSignals.h"
#include "Game/Meta/Purchasing/PurchasableController.h"
#include "Game/Meta/Purchasing/StoreProductsController.h"
#include "Game/Services/Advertisement/IAdTimerManager.h"
#include "Game/Toolkit/Popups/IAlertPresenter.h"
#include "Game/Toolkit/VFX/CurrencyParticles.h"

namespace Velkor {

REGISTER_COMPONENT(Store::ProductView)
REGISTER_COMPONENT(Store::GoldProductView)
REGISTER_COMPONENT(Store::SkipAdsProductView)
REGISTER_COMPONENT(Store::BundleProductView)
REGISTER_COMPONENT(Store::RemoveAdsProductView)
REGISTER_COMPONENT(Store::StorePopupView)
REGISTER_COMPONENT(Store::StoreMenuButton)
REGISTER_COMPONENT(Store::PurchaseSuccessView)

namespace Store {

namespace {

/// Every digit, however large the amount.
std::string Separated(int amount) {
    return FormatGrouped(amount);
}

/// The duration of a bonus, as the home store writes it. Only bonuses that end are written here.
std::string DurationText(float hours) {
    return TimedProductItemView::DurationText(hours, {});
}

} // namespace

void StoreController::PurchaseProduct(IPurchasable& product) {
    // Only the controller's own answer is replaced: others who listen to the product keep theirs.
    product.OnPurchaseProcess.Unsubscribe(*this);
    product.OnPurchaseProcess.Subscribe(*this,
                                        [this](bool success, const StoreProductInfo&) { OnPurchaseProcess(success); });
    // Shown before the purchase starts, because an answer given within Purchase would otherwise
    // find no alert to dismiss and leave this one standing.
    _alertPresenter.ShowAlert({.Title = "PROCESSING", .Message = "Purchase in progress", .Loading = true});
    product.Purchase();
}

void StoreController::OnPurchaseProcess(bool success) {
    _alertPresenter.DismissAlert();
    // Only a failure is told here; PurchaseSuccessView answers a success.
    if (!success)
        _alertPresenter.ShowAlert("ERROR", "Failed to purchase product.");
}

void ProductView::HandleStarted() {
    // Fetched first, because RemoveIfBought reads Data(), which has only the catalogue's entry
    // until _product is set.
    _productData = _catalogue->GetProduct(ProductID());
    if (RemoveIfBought())
        return;
    _product = _products->GetPurchasable(ProductID());
    if (!_product) {
        Log::Error("No product is registered as '{}'.", ProductID());
        return;
    }
    // Wired only once _product is known, so OnPurchaseClick can use it without a check. A product
    // that is not registered leaves its button without an action.
    productSettings.button->OnClick.Subscribe(*this, [this] { OnPurchaseClick(); });
    UpdateView();
    _signalBus->Subscribe<ProductPurchasedSignal>(
        *this, [this](const ProductPurchasedSignal& signal) { OnProductPurchased(signal.ProductId); });
}

void ProductView::UpdateView() {
    SetCostText(_product->GetPriceString());
}

void ProductView::OnPurchaseClick() {
    _storeController->PurchaseProduct(*_product);
}

void ProductView::OnProductPurchased(const std::string&) {
    // The id is not compared: each view asks after its own product, so a purchase of another one
    // changes nothing here.
    RemoveIfBought();
}

const ProductData& ProductView::Data() const {
    // The purchasable's data comes first, since it can differ from the catalogue's, as with gold
    // worked out by the stage.
    return _product ? _product->ProductData() : *_productData;
}

bool ProductView::RemoveIfBought() {
    // A product that can be bought again stays in the store however often it was bought. True
    // tells the caller that the object is being destroyed and needs no more setting up.
    if (!Data().IsSinglePurchase || !_purchasing->IsProductPurchased(ProductID()))
        return false;
    Object().Destroy();
    return true;
}

void ProductView::SetCostText(const std::string& text) {
    productSettings.costLabel->SetEnabled(true);
    productSettings.costLabel->SetText(text);
    if (productSettings.loadingView)
        productSettings.loadingView->SetActive(false);
}

void GoldProductView::UpdateView() {
    ProductView::UpdateView();
    qtyLabel->SetText(Separated(Data().Golds));
}

void SkipAdsProductView::UpdateView() {
    ProductView::UpdateView();
    qtyLabel->SetText(Separated(Data().SkipAds));
}

void BundleProductView::UpdateView() {
    ProductView::UpdateView();
    const ProductData& data = Data();
    // These two lines must be present in every bundle's layout; the three below may be left out.
    mainItemView->SetText(IntegerExtensions::ToFormattedNumberString2(data.Golds));
    skipAdsItemView->SetText(fmt::format("{}", data.SkipAds));
    // Only what lasts a while is shown; a bonus for ever keeps the line as it was laid out.
    if (gateX2ItemView && data.GateX2 > 0) {
        gateX2ItemView->Toggle(true);
        gateX2ItemView->SetText(DurationText(data.GateX2));
    }
    if (doubleEarningsItemView && data.DoubleEarnings > 0) {
        doubleEarningsItemView->Toggle(true);
        doubleEarningsItemView->SetText(DurationText(data.DoubleEarnings));
    }
    if (bricksItemView && data.Bricks > 0) {
        bricksItemView->Toggle(true);
        bricksItemView->SetText(IntegerExtensions::ToFormattedNumberString2(data.Bricks));
    }
}

void RemoveAdsProductView::HandleCreated() {
    ProductView::HandleCreated();
    if (_removeAds->IsActive())
        Object().Destroy();
}

void RemoveAdsProductView::HandleStarted() {
    // Gone already: there are no ads to remove.
    if (!Object().IsDoomed())
        ProductView::HandleStarted();
}

void RemoveAdsProductView::OnProductPurchased(const std::string& productId) {
    ProductView::OnProductPurchased(productId);
    // Asked after any purchase, so the offer also goes when some other product has switched the
    // ads off.
    if (_removeAds->IsActive())
        Object().Destroy();
}

void StorePopupView::HandleCreated() {
    PopupView::HandleCreated();
    settings.closeButton->OnClick.Subscribe(*this, [this] { Hide(); });
}

void StorePopupView::Show() {
    PopupView::Show();
    // The ad timer stands still while the store is open and is switched on again in Hide, so each
    // Show needs its Hide. Not every scene need have a timer.
    if (_adTimers)
        _adTimers->ToggleTimer(false);
    _audioService->Play(GameAudio::UI::ShopEnter);
}

void StorePopupView::Hide() {
    PopupView::Hide();
    if (_adTimers)
        _adTimers->ToggleTimer(true);
}

void PurchaseSuccessView::HandleCreated() {
    _signalBus->Subscribe<ProductPurchasedSignal>(
        *this, [this](const ProductPurchasedSignal& signal) { Present(signal.ProductId); });
    components.continueButton->OnClick.Subscribe(*this, [this] { Continue(); });
    // Comes after the subscription, which is what brings the object back when a purchase goes
    // through.
    Object().SetActive(false);
}

void PurchaseSuccessView::Present(const std::string& productId) {
    // The two VIP products get no thanks here.
    if (productId == InAppProducts::VipLifetime || productId == InAppProducts::VipWeekly)
        return;
    Object().SetActive(true);
    // What was paid: a product works its gold out by the stage, and a flash deal, in no list, stands in the catalogue.
    if (const IPurchasable* product = _products->GetPurchasable(productId))
        Fill(product->ProductData());
    else
        Fill(*_catalogue->GetProduct(productId));
    CanvasGroupExtensions::Show(components.canvasGroup);
    Object().SetAsLastSibling();
    _audioService->Play(GameAudio::UI::PurchaseSuccess2);
    _vibration->Vibrate(VibrationMode::Medium);
}

void PurchaseSuccessView::Fill(const ProductData& data) {
    // Kept for Continue, which sends off the same amounts that are listed here.
    _data = data;
    components.goldView->SetText(Separated(data.Golds));
    components.skipAdsView->SetText(Separated(data.SkipAds));
    components.blobsView->SetText(LargeNumberExtensions::ToFormattedNumberString(data.Blobs));
    components.gateX2View->SetDuration(data.GateX2);
    components.doubleEarningsView->SetDuration(data.DoubleEarnings);
    components.goldView->Toggle(data.Golds > 0);
    components.skipAdsView->Toggle(data.SkipAds > 0);
    components.blobsView->Toggle(data.Blobs > 0);
    components.noAdsView->Toggle(data.RemoveAds);
    // Unlike the amounts above, a duration below zero is shown as well; only zero leaves the line
    // out.
    components.gateX2View->Toggle(data.GateX2 != 0);
    components.doubleEarningsView->Toggle(data.DoubleEarnings != 0);
    _blobParticle->SetMinusAmount(data.Blobs);
    _goldParticle->SetMinusAmount(data.Golds);
    _skipAdsParticle->SetMinusAmount(data.SkipAds);
    // Last, because the reveal goes by which lines were switched on above.
    Animate();
}

void PurchaseSuccessView::Animate() {
    Tween::Alpha(components.canvasGroup, 1, components.fadeSeconds).From(0.0f);
    RectTransform& ribbon = *components.ribbon;
    // The laid-out width is read once, before the ribbon is first set to 0. Were it read each
    // time, a second purchase during the tween would take a half-open width, say 350 of 600, as
    // the full one.
    if (_ribbonWidth < 0)
        _ribbonWidth = ribbon.Size().x;
    ribbon.SetWidth(0);
    Tween::Size(components.ribbon, {_ribbonWidth, ribbon.Size().y}, components.ribbonSeconds, Ease::OutBack);

    const std::vector<SceneObject*> lines = {
        &components.goldView->Object(),   &components.skipAdsView->Object(),        &components.blobsView->Object(),
        &components.gateX2View->Object(), &components.doubleEarningsView->Object(), &components.noAdsView->Object()};
    for (SceneObject* line : lines)
        line->SetLocalScale(0);
    components.continueButton->Object().SetLocalScale(0);
    Sequence reveal(*this);
    reveal.Wait(components.revealDelay);
    // Lines that are off take no time in the sequence. With gold and skip-ads alone, the button
    // starts to appear after the delay and two pops, and it comes last so that the list is seen
    // first.
    for (SceneObject* line : lines)
        if (line->IsActive())
            reveal.Then(Tween::Scale(*line, 1, components.popSeconds, Ease::OutBack));
    reveal.Then(Tween::Scale(components.continueButton->Object(), 1, components.popSeconds, Ease::OutBack));
}

Task PurchaseSuccessView::Continue() {
    Tween::Alpha(components.canvasGroup, 0, 0.33f);
    _audioService->Play(GameAudio::UI::PurchaseClaim);
    _vibration->Vibrate(VibrationMode::Medium);
    // Copied because the waits below leave time for another purchase to refill _data.
    const ProductData data = _data;
    // Taken at the tap, before the waits, so that each burst starts from the same point wherever
    // the pointer has gone since.
    const Vec2 from = Input::Current().Position();
    if (data.Blobs > 0) {
        _blobParticle->EmitParticles(from, data.Blobs);
        // Each currency bought has two seconds to itself: gold and skip-ads without blobs take
        // four in all.
        co_await Delay(2);
    }
    if (data.Golds > 0) {
        _goldParticle->EmitParticles(from, data.Golds);
        co_await Delay(2);
    }
    if (data.SkipAds > 0) {
        _skipAdsParticle->EmitParticles(from, data.SkipAds);
        co_await Delay(2);
    }
    // Switched off only after the last burst, though the panel has faded out long before.
    Object().SetActive(false);
}

/// Wires the popup and its thanks into whichever scene holds them.
class StoreInstaller : public Installer {
public:
    Ref<StorePopupView> storePopupView;
    Ref<PurchaseSuccessView> purchaseSuccessView;
    FIELDS(storePopupView, purchaseSuccessView)

    void InstallBindings(Container& container) override {
        container.Bind<StoreController>();
        // The views already stand in the scene and are bound as they are, while the controller
        // above is bound by its type.
        container.BindInstance(storePopupView);
        container.BindInstance(purchaseSuccessView);
    }
};

} // namespace Store

REGISTER_COMPONENT(Store::StoreInstaller)

} // namespace Velkor

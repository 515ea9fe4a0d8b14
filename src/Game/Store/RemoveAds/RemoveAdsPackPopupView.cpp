/*
 * Fills the popup once, when it is created, and carries a press of its purchase button through to
 * the product. An alert covers the wait, and the product's own event takes down both alert and
 * popup. The button that opens the popup checks at its start whether it has a place on the screen,
 * and after that follows the purchase signal.
 */
#include "Game/Store/RemoveAds/RemoveAdsPackPopupView.h"

#include "Game/Core/Audio/GameAudio.h"
#include "Game/Core/Audio/IAudioService.h"
#include "Game/Core/Extensions/NumberExtensions.h"
#include "Game/Core/Purchasing/InAppProducts.h"
#include "Game/Core/RemoveAds/IRemoveAds.h"
#include "Game/Core/Signals/StoreSignals.h"
#include "Game/Meta/Purchasing/IPurchasable.h"
#include "Game/Meta/Purchasing/PurchasableController.h"
#include "Game/Services/Advertisement/IGracePeriod.h"
#include "Game/Toolkit/Popups/IAlertPresenter.h"
#include "Game/Toolkit/Popups/IPopupPresenter.h"

namespace Velkor {

REGISTER_COMPONENT(RemoveAdsPackPopupView)
REGISTER_COMPONENT(RemoveAdsPackButton)

void RemoveAdsPackPopupView::HandleCreated() {
    // This handler takes down the alert that Purchase() raises, so it is in place before the
    // button can be pressed.
    Pack().OnPurchaseProcess.Subscribe(*this, [this] {
        _alertPresenter->DismissAlert();
        Hide();
    });

    const ProductData& contents = Pack().ProductData();
    settings.blobsLabel->SetText(LargeNumberExtensions::ToFormattedNumberString(contents.Blobs));
    settings.goldLabel->SetText(IntegerExtensions::ToFormattedNumberString(contents.Golds));
    settings.costLabel->SetText(Pack().GetPriceString());
    settings.purchaseButton->OnClick.Subscribe(*this, &RemoveAdsPackPopupView::Purchase);
}

void RemoveAdsPackPopupView::Show() {
    PopupView::Show();
    _audioService->Play(GameAudio::UI::Reveal);
}

IPurchasable& RemoveAdsPackPopupView::Pack() const {
    return *_products->GetPurchasable(InAppProducts::RemoveAdsPack);
}

void RemoveAdsPackPopupView::Purchase() {
    // The alert goes up first: if the purchase reported back within the call, an alert shown after
    // it would have no event left to dismiss it.
    _alertPresenter->ShowAlert({.Title = "PROCESSING", .Message = "Purchase in progress", .Loading = true});
    Pack().Purchase();
}

void RemoveAdsPackButton::HandleStarted() {
    if (_removeAds->IsActive() || _gracePeriod->IsOnGrace()) {
        Object().SetActive(false);
        return;
    }
    // The signal comes for any product, so the button goes only once ads are really removed.
    _signalBus->Subscribe<ProductPurchasedSignal>(*this, [this] {
        if (_removeAds->IsActive())
            Object().Destroy();
    });
}

void RemoveAdsPackButton::OnClick() {
    _popupPresenter->ShowPopup(RemoveAdsPackPopupView::ResourcePath);
}

} // namespace Velkor

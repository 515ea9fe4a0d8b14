/*
 * Runs two membership pages, one that offers the weekly and lifetime products and one that
 * welcomes the buyer. Each page is created at its first showing and kept for the next, so its
 * buttons are wired once. Both presenters hear the same purchase signal and act on it separately:
 * for a membership the offer hides and the welcome appears.
 */
#include "Game/Store/VipClub/VipOfferPagePresenter.h"

#include "Game/Core/Audio/GameAudio.h"
#include "Game/Core/Audio/IAudioService.h"
#include "Game/Core/Purchasing/InAppProducts.h"
#include "Game/Core/Settings/GameSettings.h"
#include "Game/Core/Signals/StoreSignals.h"
#include "Game/Meta/Purchasing/IPurchasable.h"
#include "Game/Meta/Purchasing/PurchasableController.h"
#include "Game/Store/VipClub/VipViews.h"
#include "Game/Widgets/Pages/PageService.h"
#include "Platform/UrlOpener.h"

namespace Velkor {

REGISTER_COMPONENT(VipOfferView)
REGISTER_COMPONENT(VipBoughtView)

namespace {

bool IsMembership(const ProductPurchasedSignal& purchase) {
    return purchase.ProductId == InAppProducts::VipLifetime || purchase.ProductId == InAppProducts::VipWeekly;
}

} // namespace

void VipOfferPagePresenter::Initialize() {
    _signalBus.Subscribe<ProductPurchasedSignal>(*this, [this](const ProductPurchasedSignal& purchase) {
        // A membership can be bought before this page was ever created, so the view is checked
        // first.
        if (_view && IsMembership(purchase))
            _view->Hide();
    });
}

void VipOfferPagePresenter::Present() {
    _audioService.Play(GameAudio::VIP::VIPReveal);
    if (!_view)
        CreatePage();
    _view->Show();
}

void VipOfferPagePresenter::CreatePage() {
    // The click handlers below keep these plain pointers, so both products must exist and outlive
    // the page.
    IPurchasable* weekly = _products.GetPurchasable(InAppProducts::VipWeekly);
    IPurchasable* lifetime = _products.GetPurchasable(InAppProducts::VipLifetime);

    _view = _pagePresenter.ShowPage<VipOfferView>("VIPOfferPage");
    _view->OnSubscribeClick().Subscribe(*this, [weekly] { weekly->Purchase(); });
    _view->OnLifetimeClick().Subscribe(*this, [lifetime] { lifetime->Purchase(); });
    _view->OnCloseClick().Subscribe(*this, [this] { _view->Hide(); });
    _view->OnPrivacyClick().Subscribe(*this, [this] { _urlOpener.OpenUrl(_privacySettings.privacyPolicyUrl); });
    _view->OnTermsClick().Subscribe(*this, [this] { _urlOpener.OpenUrl(_privacySettings.subscriptionTermsUrl); });
    // Costs are written only here, at creation; a later Present() shows the same page with the
    // same text.
    _view->SetSubscribeCost(weekly->GetPriceString());
    _view->SetLifetimeCost(lifetime->GetPriceString());
}

void VipBoughtPresenter::Initialize() {
    _signalBus.Subscribe<ProductPurchasedSignal>(*this, [this](const ProductPurchasedSignal& purchase) {
        if (IsMembership(purchase))
            Present();
    });
}

void VipBoughtPresenter::Present() {
    _audioService.Play(GameAudio::VIP::VIPPurchase);
    // Wiring the button inside this check keeps a second purchase from adding a second handler.
    if (!_view) {
        _view = _pagePresenter.ShowPage<VipBoughtView>("VIPBoughtPage");
        _view->continueButton->OnClick.Subscribe(*this, [this] { _view->Hide(); });
    }
    _view->Show();
}

} // namespace Velkor

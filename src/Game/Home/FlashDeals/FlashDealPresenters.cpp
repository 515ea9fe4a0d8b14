/*
 * Shows the running flash deal at home as a button and a popup. `FlashDealsPresenter` takes the
 * active offer, has the factory make a presenter for its kind, and hands it the offer before
 * asking whether it can be shown. The base presenter owns the shared flow of button, countdown,
 * popup and purchase, while the derived ones choose templates and fill in their own views. Closing
 * the popup travels back through `OnPopupHide` to `OnHomeLaunchComplete`, which lets the next home
 * trigger run.
 */
#include "Game/Home/FlashDeals/FlashDealPresenters.h"

#include "Engine/Inject/SignalBus.h"
#include "Engine/Scene/InstallerOf.h"
#include "Engine/Scene/Instantiate.h"
#include "Game/Core/Audio/GameAudio.h"
#include "Game/Core/Audio/IAudioService.h"
#include "Game/Core/Audio/IVibrationManager.h"
#include "Game/Core/CardSystem/CardConfig.h"
#include "Game/Core/CardSystem/CardConfigRegistry.h"
#include "Game/Core/Database/StoreDataProcessor.h"
#include "Game/Core/Signals/StoreSignals.h"
#include "Game/Core/TimeTools/TimeUtils.h"
#include "Game/Services/Analytics/EventLoggers.h"
#include "Game/Store/FlashDeals/FlashDeals.h"
#include "Game/Toolkit/Popups/IPopupPresenter.h"
#include "Game/Widgets/Cards/CardRewardView.h"

namespace Velkor::Home::FlashDeals {

// Must come before the other calls: `Contents`, `CreateButton` and `PresentPopup` all dereference
// `_offer`.
void FlashDealPresenterBase::SetOfferData(std::shared_ptr<FlashDealOfferData> offer, std::string priceString) {
    _offer = std::move(offer);
    _priceString = std::move(priceString);
}

void FlashDealPresenterBase::CreateButton(SceneObject& parent) {
    _buttonView = Instantiate<Views::FlashDealButton>(Template(ButtonResourcePath()), {.parent = &parent});
    _buttonView->StartTimer(_offer->endTime);
    // A deal that runs out at home goes with its button and its popup.
    _buttonView->timerView->OnFinished = {*this, &FlashDealPresenterBase::HideOffer};
    _buttonView->OnClicked().Subscribe(*this, &FlashDealPresenterBase::PresentPopup);
}

void FlashDealPresenterBase::PresentPopup() {
    // The deal that the button shows, never one drawn since.
    auto& view = _popupPresenter.ShowPopup<Views::FlashDealView>(PopupResourcePath());
    // Kept so that `HideOffer` can close the popup later, from the timer or from a purchase.
    _popupView = view;
    view.SetView(*_offer);
    SetPopupView(view);
    InitializePopup(view);
}

void FlashDealPresenterBase::InitializePopup(Views::FlashDealView& view) {
    view.OnToggle.Subscribe(*this, &FlashDealPresenterBase::OnTogglePopup);
    view.OnPurchaseClick().Subscribe(*this, &FlashDealPresenterBase::PurchaseOffer);
    view.SetPriceString(_priceString);
    _audioService.Play(GameAudio::UI::Reveal);
    _vibrationManager.Vibrate(VibrationMode::Medium);
}

// Only hiding is passed on; the toggle that reports the popup as shown is ignored.
void FlashDealPresenterBase::OnTogglePopup(bool shown) {
    if (!shown)
        OnPopupHide();
}

// A refused purchase takes the deal off the screen. Otherwise the views stay up until
// `OnProductPurchased` hears of this product.
void FlashDealPresenterBase::PurchaseOffer() {
    if (!_flashDeals.PurchaseOffer(_offer))
        HideOffer();
}

void FlashDealPresenterBase::HideOffer() {
    // The popup may never have been opened, as `TryLaunch` can stop after making the button.
    if (_popupView)
        _popupView->Hide();
    if (_buttonView)
        _buttonView->Object().Destroy();
}

// Any common pack makes the deal common: 0 common and 2 epic is epic, but 1 common and 2 epic is
// not.
bool PacksFlashDealPresenter::IsEpic() const {
    return Contents().CommonPacks <= 0 && Contents().EpicPacks > 0;
}

std::string PacksFlashDealPresenter::ButtonResourcePath() const {
    return IsEpic() ? "Store/FlashDeals/PacksDealButton_Epic" : "Store/FlashDeals/PacksDealButton_Common";
}

std::string PacksFlashDealPresenter::PopupResourcePath() const {
    return IsEpic() ? "Store/FlashDeals/PacksDeal_Epic" : "Store/FlashDeals/PacksDeal_Common";
}

// `Card` reads the front of the list unchecked, so a missing or empty list and an unknown card
// must be turned away here, before any view is made.
bool CardBoosterFlashDealPresenter::CanShow() const {
    const auto& cards = Contents().Cards;
    if (cards && !cards->empty() && _cards.FindCardConfig(cards->front().Id))
        return true;
    Log::Warning("The card booster {} offers no card that the game knows.", Offer()->productId);
    return false;
}

const CardConfig& CardBoosterFlashDealPresenter::Card() const {
    return _cards.GetCardConfig(Contents().Cards->front().Id);
}

void CardBoosterFlashDealPresenter::CreateButton(SceneObject& parent) {
    FlashDealPresenterBase::CreateButton(parent);
    // A template whose button is of another type still works as a plain deal button, without the
    // card picture.
    if (auto* button = dynamic_cast<Views::CardBoosterFlashDealButton*>(ButtonView()))
        button->SetCardView(Card().backgroundSprite, _templates.GetCardRarityFrameSprite(Card().rarity));
}

std::string CardBoosterFlashDealPresenter::PopupResourcePath() const {
    switch (Card().rarity) {
    case CardRarity::Legendary: return "Store/FlashDeals/CardDeal_Legendary";
    case CardRarity::Epic: return "Store/FlashDeals/CardDeal_Epic";
    default: return "Store/FlashDeals/CardDeal_Common";
    }
}

void CardBoosterFlashDealPresenter::SetPopupView(Views::FlashDealView& view) {
    if (auto* booster = dynamic_cast<Views::CardBoosterFlashDealView*>(&view))
        booster->SetCardBoostView(_templates.GetCardProductView(Card().rarity), Card(),
                                  Contents().Cards->front().Quantity, Contents().Golds);
}

void FlashDealsPresenter::Initialize() {
    _signalBus.Subscribe<ProductPurchasedSignal>(
        *this, [this](const ProductPurchasedSignal& signal) { OnProductPurchased(signal.ProductId); });
}

// The button goes up even when the popup may not. If the next show time is 10:30 and it is now
// 10:00, the button appears, but false is returned, so the home screen passes to the next trigger.
bool FlashDealsPresenter::TryLaunch() {
    if (!TryInitializePresenter())
        return false;
    if (TimeUtils::GetCurrentTime() < _storeData.Data().nextFlashDealShowTime)
        return false;
    _presenter->PresentPopup();
    return true;
}

// Every check that can fail comes before `CreateButton`, so a false result leaves no button
// behind.
bool FlashDealsPresenter::TryInitializePresenter() {
    std::shared_ptr<FlashDealOfferData> offer = _flashDeals.GetActiveOffer();
    // An ended deal stays saved when the player's set offers nothing to draw in its place; it is not shown.
    if (!offer || offer->isPurchased || offer->endTime < TimeUtils::GetCurrentTime())
        return false;
    IFlashDeal* deal = _registry.Find(offer->productId);
    if (!deal)
        return false;
    _presenter = _presenterFactory.CreatePresenter(*deal);
    if (!_presenter)
        return false;
    // `CanShow` reads the offer's contents, so the offer has to be set first.
    _presenter->SetOfferData(offer, deal->Product().GetPriceString());
    if (!_presenter->CanShow()) {
        // Dropped so that `OnProductPurchased` does not act on a deal that was never shown.
        _presenter.reset();
        return false;
    }
    _presenter->CreateButton(*_settings.buttonRoot);
    _presenter->OnPopupHide = {*this, [this] { OnHomeLaunchComplete.Raise(); }};
    _analyticsLogger.LogEventAll(fmt::format("flashdeal_show_{}", offer->productId));
    return true;
}

std::unique_ptr<FlashDealPresenterBase> FlashDealPresenterFactory::CreatePresenter(const IFlashDeal& deal) {
    switch (deal.DealType()) {
    case FlashDealType::Golds: return _container.Create<GoldFlashDealPresenter>();
    case FlashDealType::SkipAds: return _container.Create<SkipAdsFlashDealPresenter>();
    case FlashDealType::Packs: return _container.Create<PacksFlashDealPresenter>();
    case FlashDealType::CardBooster: return _container.Create<CardBoosterFlashDealPresenter>();
    }
    return nullptr;
}

// Purchases of other products, or any made while no deal is up, are ignored. The presenter itself
// stays, still holding its offer, which is why `Offer` can be read after `HideOffer`.
void FlashDealsPresenter::OnProductPurchased(const std::string& productId) {
    if (!_presenter || _presenter->Offer()->productId != productId)
        return;
    _presenter->HideOffer();
    _flashDeals.CleanOffer(_presenter->Offer());
}

class FlashDealsInstaller final : public Installer {
public:
    FlashDealsPresenter::Settings flashDealsSettings;
    FIELDS(flashDealsSettings)

private:
    void InstallBindings(Container& container) override {
        container.Bind<FlashDealPresenterFactory>();
        // Bound as a launch trigger, so that `HomeLaunchCoordinator` can ask it in its turn.
        container.Bind<FlashDealsPresenter>().As<IHomeLaunchTrigger>().With(flashDealsSettings);
    }
};

REGISTER_COMPONENT(FlashDealsInstaller)

} // namespace Velkor::Home::FlashDeals

/*
 * Runs the season's introduction and end pages, the premium pass offer, the pass button and the
 * boost products. The two launch presenters decide in TryLaunch whether their page is due, and
 * finish in OnContinueClick, which changes the season data, processes it and raises
 * OnHomeLaunchComplete. They share noticedSeasonId: the introduction writes it, and the end page
 * appears just for a player who has one. The pass button opens the offer through
 * SeasonPremiumOfferPresenter, and both listen for ProductPurchasedSignal to follow a purchase.
 */
#include "Game/Core/Audio/GameAudio.h"
#include "Game/Core/Audio/IAudioService.h"
#include "Game/Core/Database/SeasonDataProcessor.h"
#include "Game/Core/Extensions/NumberExtensions.h"
#include "Game/Core/LevelSystem/ICurrentLevel.h"
#include "Game/Core/Purchasing/InAppProducts.h"
#include "Game/Core/Purchasing/ProductData.h"
#include "Game/Core/Signals/StoreSignals.h"
#include "Game/Core/TimeTools/TimeUtils.h"
#include "Game/Home/Season/SeasonPresenters.h"
#include "Game/Meta/Purchasing/IPurchasable.h"
#include "Game/Meta/Purchasing/PurchasableController.h"
#include "Game/Meta/SeasonSystem/SeasonAccess.h"
#include "Game/Meta/SeasonSystem/SeasonConfigProvider.h"
#include "Game/Meta/SeasonSystem/SeasonLevelManager.h"
#include "Game/Widgets/Pages/PageService.h"

namespace Velkor {

/// The page templates of the season, which the page presenter spawns.
namespace ResourcePath::Home::Season {

constexpr const char* IntroPage = "SeasonIntroductionPage";
constexpr const char* SeasonEndedPage = "SeasonEndedPage";
constexpr const char* PremiumPassPromoPage = "PremiumPassPromoPage";

} // namespace ResourcePath::Home::Season

// Runs at each enabling, so the reveal sound and the drop from 100 down to 0 come together.
void SeasonIntroductionPageView::HandleEnabled() {
    _audioService->Play(GameAudio::Season::SeasonReveal);
    Tween::AnchoredPositionY(settings.topFrameTransform, 0, 0.33f, Ease::OutBack).From(100.0f);
}

// Mirrors the entry, sliding from 0 back up to 100, and starts before the base hiding is awaited
// so that both overlap.
Task SeasonIntroductionPageView::Hide(float delay) {
    Tween::AnchoredPositionY(settings.topFrameTransform, 100, 0.33f, Ease::OutExpo).From(0.0f);
    co_await HomeScreenView::Hide(delay);
}

// One flag drives all three settings: with the pass active the button stops taking taps and
// exactly one of the two views is on.
void PremiumPassButtonView::SetView(bool isPremiumActive) {
    settings.button->SetInteractable(!isPremiumActive);
    settings.activeView->SetActive(isPremiumActive);
    settings.inactiveView->SetActive(!isPremiumActive);
}

void SeasonBoostProductView::SetView(const ProductData& data) {
    levelBoostLabel->SetText(FormatText(levelBoostFormat, data.SeasonBoost));
    // The gold label is optional, so a product view without one shows just its boost.
    if (extraGoldQuantityLabel)
        extraGoldQuantityLabel->SetText(IntegerExtensions::ToFormattedNumberString(data.Golds));
}

// Shows the page if this season was not noticed yet, has not ended and the player has reached the
// unlock stage. With unlockStage 10, stage 9 is refused and stage 10 passes.
bool SeasonIntroductionPresenter::TryLaunch() {
    const SeasonConfig& config = _configProvider.Config();
    if (_seasonDataProcessor.Data().noticedSeasonId == config.seasonId ||
        config.endDate < TimeUtils::GetCurrentTime() || _currentLevel.Stage() < config.unlockStage)
        return false;
    _page = &_pagePresenter.ShowPage<SeasonIntroductionPageView>(ResourcePath::Home::Season::IntroPage);
    _page->Show();
    _page->OnContinueClick().Subscribe(*this, &SeasonIntroductionPresenter::OnContinueClick);
    return true;
}

// Until this click the season stays unnoticed, so a launch cut short before it can show the
// introduction again.
void SeasonIntroductionPresenter::OnContinueClick() {
    // The id must be set before Process runs, as Process works on this data.
    _seasonDataProcessor.Data().noticedSeasonId = _configProvider.Config().seasonId;
    _seasonDataProcessor.Process();
    OnHomeLaunchComplete.Raise();
    _page->Hide();
}

// Needs a noticed season as well as a passed end date, so a player who never went through an
// introduction gets no end page. The exact moment of endDate already counts as ended here.
bool SeasonEndedPresenter::TryLaunch() {
    const std::optional<std::string>& noticed = _seasonDataProcessor.Data().noticedSeasonId;
    if (TimeUtils::GetCurrentTime() < _seasonConfigProvider.Config().endDate || !noticed || noticed->empty())
        return false;
    _page = &_pagePresenter.ShowPage<SeasonEndedPageView>(ResourcePath::Home::Season::SeasonEndedPage);
    _page->OnContinueClick().Subscribe(*this, &SeasonEndedPresenter::OnContinueClick);
    // The level is read while the season data is still there; OnContinueClick clears that data.
    _page->SetLevelView(_seasonLevel.Level().Value());
    _page->Show();
    return true;
}

void SeasonEndedPresenter::OnContinueClick() {
    _seasonDataProcessor.ClearSeasonData();
    _seasonDataProcessor.Process();
    OnHomeLaunchComplete.Raise();
    _page->Hide();
}

// The lookup is done once and kept; the other methods check the pointer and cope with null.
void SeasonPremiumOfferPresenter::Initialize() {
    _purchasable = _purchasableController.GetPurchasable(InAppProducts::SeasonPass);
    _signalBus.Subscribe<ProductPurchasedSignal>(
        *this, [this](const ProductPurchasedSignal& purchase) { OnProductPurchase(purchase.ProductId); });
}

void SeasonPremiumOfferPresenter::OnPurchaseClick() {
    if (_purchasable)
        _purchasable->Purchase();
}

// Hiding leaves _offerPage set; the page object is destroyed at the next PresentOffer.
void SeasonPremiumOfferPresenter::OnSkipClick() {
    _offerPage->Hide();
}

// Closes the offer once the pass is bought. Purchases of other products leave it open, and before
// the first offer there is no page to close.
void SeasonPremiumOfferPresenter::OnProductPurchase(const std::string& productId) {
    if (_offerPage && productId == InAppProducts::SeasonPass)
        _offerPage->Hide();
}

void SeasonPremiumOfferPresenter::PresentOffer() {
    // Closing an offer merely hides it, so the former page is destroyed here before a new one
    // takes its place in _offerPage.
    if (_offerPage)
        _offerPage->Object().Destroy();
    _offerPage = &_pagePresenter.ShowPage<SeasonPremiumPassOfferPage>(ResourcePath::Home::Season::PremiumPassPromoPage);
    _offerPage->Show();
    // Without a purchasable the page still opens, with an empty price, and OnPurchaseClick then
    // does nothing.
    _offerPage->SetView(_purchasable ? _purchasable->GetPriceString() : "");
    _offerPage->OnPurchaseClick().Subscribe(*this, &SeasonPremiumOfferPresenter::OnPurchaseClick);
    _offerPage->OnSkipClick().Subscribe(*this, &SeasonPremiumOfferPresenter::OnSkipClick);
}

void SeasonPassButtonsPresenter::Initialize() {
    UpdateView();
    _settings.premiumPassButton->OnClick().Subscribe(*this, &SeasonPassButtonsPresenter::OnPremiumPassButtonClick);
    // The signal comes for every product, which does no harm: UpdateView asks the season pass for
    // its state again instead of reading the signal.
    _signalBus.Subscribe<ProductPurchasedSignal>(*this, &SeasonPassButtonsPresenter::UpdateView);
}

void SeasonPassButtonsPresenter::OnPremiumPassButtonClick() {
    _premiumOfferPresenter.PresentOffer();
}

void SeasonPassButtonsPresenter::UpdateView() {
    _settings.premiumPassButton->SetView(_seasonPass.IsPremiumPassActive());
}

void SeasonBoostProductsPresenter::Initialize() {
    ProductListPresenter::Initialize();
    // Each view names its own product, so the order of the list does not matter. The data is set
    // before InitializeProduct gets the view.
    for (const Ref<SeasonBoostProductView>& view : _settings.productViews) {
        view->SetView(GetProductData(view->ProductId()));
        InitializeProduct(*view);
    }
}

void SeasonBoostProductsPresenter::UpdateView() {
    for (const Ref<SeasonBoostProductView>& view : _settings.productViews)
        PresentProduct(*view);
}

REGISTER_COMPONENT(SeasonIntroductionPageView)
REGISTER_COMPONENT(SeasonEndedPageView)
REGISTER_COMPONENT(SeasonPremiumPassOfferPage)
REGISTER_COMPONENT(PremiumPassButtonView)
REGISTER_COMPONENT(SeasonBoostProductView)

} // namespace Velkor

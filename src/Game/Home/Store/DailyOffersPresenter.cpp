/*
 * Runs the store's daily card offers and its free gold. The offers presenter gives each view an
 * index, which ties its clicks, purchases and rerolls to the offer at the same place, and rebuilds
 * the views and the timer through SetupOffersAgain. The gold presenter lets a rewarded ad be
 * watched for each claim left in the window and credits the gold only once the ad reports success.
 * Views are filled first and marked as purchased afterwards, since SetView doesn't touch that
 * mark.
 */
#include "Game/Home/Store/DailyOffersPresenter.h"

#include "Engine/UI/Input.h"
#include "Game/Core/CardSystem/CardConfig.h"
#include "Game/Core/CardSystem/CardConfigRegistry.h"
#include "Game/Core/Database/DeckDataProcessor.h"
#include "Game/Core/Database/PlayerDataProcessor.h"
#include "Game/Core/RemoteConfig/IRemoteConfig.h"
#include "Game/Core/TimeTools/CountdownViews.h"
#include "Game/Meta/Currencies/GoldCurrencyScaling.h"
#include "Game/Meta/DailyOffers/DailyOffersController.h"
#include "Game/Services/Advertisement/RewardedAdsController.h"
#include "Game/Toolkit/Extensions/ScrollViewFocusFunctions.h"
#include "Game/Toolkit/VFX/CurrencyParticles.h"
#include "Game/Widgets/Cards/CardRewardView.h"

namespace Velkor {

REGISTER_COMPONENT(DailyOfferProductView)
REGISTER_COMPONENT(DailyGoldProductView)

void DailyOfferProductView::HandleCreated() {
    // Index is read at the click, not here, so CreateOfferViews can assign it after this handler
    // is in place.
    settings.button->OnClick.Subscribe(*this, [this] { OnClicked.Raise(Index); });
    settings.rerollButton->OnClick.Subscribe(*this, [this] { OnRerollClicked.Raise(Index); });
}

void DailyOfferProductView::SetView(int cost, const CardProductViewData& card, bool isRerollAvailable) {
    ClearCardView();
    settings.costLabel->SetText(fmt::format("{}", cost));
    // The card config is dereferenced on the next line without a test, so callers must pass a
    // known card; SetOfferView checks for that.
    _cardView = Instantiate<CardRewardView>(card.viewTemplate, {.parent = settings.cardRoot});
    _cardView->SetView(*card.cardConfig, card.quantity);
    settings.rerollButton->Object().SetActive(isRerollAvailable);
}

void DailyOfferProductView::TogglePurchased(bool purchased) {
    settings.defaultView->SetActive(!purchased);
    settings.purchasedView->SetActive(purchased);
    settings.button->SetInteractable(!purchased);
}

void DailyOfferProductView::ShowRefreshEffect() {
    // Starting from 1 keeps an effect that begins during an earlier one from growing out of a
    // half-swollen size.
    Object().SetLocalScale(1);
    // Two yoyo cycles go out to 1.1 and back, so the view ends at its normal size; an odd count
    // would leave it enlarged.
    Tween::Scale(Object(), 1.1f, 0.4f, Ease::OutSine).Cycles(2, CycleMode::Yoyo);
}

void DailyOfferProductView::ClearCardView() {
    if (_cardView)
        _cardView->Object().Destroy();
    // Cleared so that a second call has nothing left to destroy.
    _cardView = nullptr;
}

void DailyGoldProductView::SetView(int goldAmount, int rewardsLeft) {
    settings.goldLabel->SetText(fmt::format("{}", goldAmount));
    settings.rewardsLeftLabel->SetText(fmt::format("{}/{}", rewardsLeft, DailyOffersController::GoldRewardsPerWindow));
    settings.defaultView->SetActive(rewardsLeft != 0);
    settings.allClaimedView->SetActive(rewardsLeft == 0);
    settings.button->SetInteractable(rewardsLeft != 0);
}

void DailyOffersPresenter::Initialize() {
    for (const Ref<DailyOfferProductView>& view : _settings.offerProductViews) {
        view->OnClicked.Subscribe(*this, &DailyOffersPresenter::OnOfferClick);
        view->OnRerollClicked.Subscribe(*this, &DailyOffersPresenter::OnRerollClick);
    }
    CreateOfferViews();
    UpdateView();
    // Set before the timer starts, so that it can't finish without a handler.
    _settings.timerView->OnFinished = {*this, &DailyOffersPresenter::OnTimerFinished};
    StartTimer();
}

void DailyOffersPresenter::CreateOfferViews() {
    // A copy: the record may be replaced while the views are made.
    const std::vector<DailyOfferRewardData> offers = _offers.GetCurrentOffers();
    for (size_t i = 0; i < _settings.offerProductViews.size(); ++i) {
        DailyOfferProductView& view = *_settings.offerProductViews[i];
        view.Index = static_cast<int>(i);
        if (i < offers.size()) {
            SetOfferView(view, offers[i]);
        } else {
            Log::Warning("There is no daily offer for place {}.", i);
            view.ClearCardView();
            view.Object().SetActive(false);
        }
    }
}

void DailyOffersPresenter::SetOfferView(DailyOfferProductView& view, const DailyOfferRewardData& offer) {
    const CardConfig* config = _cards.FindCardConfig(offer.cardId.value_or(""));
    if (!config) {
        Log::Warning("The daily offer holds the unknown card '{}'.", offer.cardId.value_or(""));
        view.ClearCardView();
        view.Object().SetActive(false);
        return;
    }
    // Undoes the hiding of a place that had no offer or an unknown card before.
    view.Object().SetActive(true);
    // Rerolling needs at least three cards in the deck: with two the button is hidden.
    const bool canReroll = _deck.Data().Cards.size() > 2;
    view.SetView(offer.goldCost, {_templates.GetCardRewardView(config->rarity), config, offer.quantity}, canReroll);
}

// From the offers as they were shown: a new window waits for its views.
void DailyOffersPresenter::UpdateView() {
    for (size_t i = 0; i < _settings.offerProductViews.size(); ++i)
        if (const DailyOfferRewardData* offer = _offers.FindOffer(static_cast<int>(i)))
            _settings.offerProductViews[i]->TogglePurchased(offer->isClaimed);
}

void DailyOffersPresenter::OnOfferClick(int index) {
    if (!_offers.IsGoldEnoughForOffer(index)) {
        ScrollToGold();
        return;
    }
    const DailyOfferRewardData* offer = _offers.FindOffer(index);
    // The quantity is copied before the purchase, which may change the record behind the pointer.
    // The particles below use the copy.
    const int quantity = offer ? offer->quantity : 0;
    if (!_offers.TryPurchaseOffer(index))
        return;
    const Rect place =
        _settings.offerProductViews[static_cast<size_t>(index)]->Object().Require<RectTransform>().ScreenRect();
    _cardIconParticle.EmitParticles(place.Center(), quantity);
    UpdateView();
}

void DailyOffersPresenter::OnRerollClick(int index) {
    // The index is captured by value because the callback runs after this method may have
    // returned. An ad that wasn't watched, or a reroll that yields nothing, leaves the old offer
    // on show.
    _rewardedAds.ShowRewardedAd(RewardedAdPlacements::DailyOfferRefresh,
                                {*this, [this, index](bool watched) {
                                     if (!watched)
                                         return;
                                     const std::optional<DailyOfferRewardData> offer = _offers.RerollOffer(index);
                                     if (!offer)
                                         return;
                                     DailyOfferProductView& view =
                                         *_settings.offerProductViews[static_cast<size_t>(index)];
                                     SetOfferView(view, *offer);
                                     view.ShowRefreshEffect();
                                 }});
}

void DailyOffersPresenter::StartTimer() {
    _settings.timerView->StartTimer(_offers.ResetTime());
}

Task DailyOffersPresenter::ScrollToGold() {
    ScrollView& scroll = *_settings.storeScroll;
    // Scrolling stays off until the focus has finished, so that a drag can't pull against it.
    scroll.SetEnabled(false);
    co_await ScrollViewFocusFunctions::FocusOnItemAsync(scroll, *_settings.goldProductsView, 3);
    scroll.SetEnabled(true);
}

Task DailyOffersPresenter::SetupOffersAgain() {
    co_await Delay(1);
    // Repeats the last steps of Initialize without subscribing again, which would make each click
    // count twice.
    CreateOfferViews();
    UpdateView();
    StartTimer();
}

void DailyGoldPresenter::Initialize() {
    _view->OnButtonClick().Subscribe(*this, &DailyGoldPresenter::OnGoldClick);
    // A new window refills the claims, also while the store is open.
    _offers.OnOffersGenerated.Subscribe(*this, &DailyGoldPresenter::UpdateView);
    // Truncated, and held within an int: a remote amount beyond it would otherwise come out negative.
    _goldAmount = ClampTo<int>(_remoteConfig.GetFloat(RemoteConfigKeys::DailyFreeGoldAmount));
    // Scaled once, so the label, the particles and the credited gold all use the same amount.
    _goldAmount = _goldScaling.ScaleGold(_goldAmount);
    UpdateView();
}

void DailyGoldPresenter::UpdateView() {
    _view->SetView(_goldAmount, _storeData.Data().goldRewardsLeft);
}

void DailyGoldPresenter::OnGoldClick() {
    const int left = _storeData.Data().goldRewardsLeft;
    if (left <= 0)
        return;
    // Each claim of the window counts apart: the first is 1.
    const int claim = DailyOffersController::GoldRewardsPerWindow - left + 1;
    // If a window grants 5 claims and 3 are left, two have been used and this one is 5 - 3 + 1 =
    // 3, which picks its own ad placement.
    _rewardedAds.ShowRewardedAd(FormatText(RewardedAdPlacements::DailyGold, claim),
                                {*this, &DailyGoldPresenter::OnAdWatched});
}

void DailyGoldPresenter::OnAdWatched(bool watched) {
    // The claims are tested again, as the count may have changed while the ad was running.
    if (!watched || _storeData.Data().goldRewardsLeft <= 0)
        return;
    // Held back before the gold is added below, so that the counter doesn't jump ahead of the
    // particles.
    _goldParticle.SetMinusAmount(_goldAmount);
    _goldParticle.EmitParticles(Input::Current().Position(), _goldAmount);
    // Both the claim count and the gold are changed before either record is processed, so the
    // first Process call doesn't run with only half of the claim applied.
    _storeData.ReduceGoldReward();
    _player.AddGold(_goldAmount);
    _storeData.Process();
    _player.Process();
    UpdateView();
}

} // namespace Velkor

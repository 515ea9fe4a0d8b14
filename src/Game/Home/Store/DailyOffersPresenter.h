/*
 * Declares the daily section of the store as two view and presenter pairs, one for the card offers
 * and one for the gold. The views hold scene references and expose clicks as events, while the
 * presenters inject the views or their settings together with the game's services. Both presenters
 * inject DailyOffersController, but they have no members in common and do not refer to each other.
 * StoreInstaller supplies the scene side of each pair through its bindings.
 */
#pragma once

#include "Engine/UI/ScrollView.h"
#include "Engine/UI/UI.h"
#include "Game/Store/Products/StoreProductView.h"

namespace Velkor {

// Used below only through references, Ref handles and parameters, so a declaration is enough here.
// Code that calls into these types has to include their full headers.
class AllCardConfigRegistry;
class CardIconParticle;
class DailyOffersController;
class DeckDataProcessor;
class GoldCurrencyParticle;
class GoldCurrencyScaling;
class IRemoteConfig;
class PlayerDataProcessor;
class RewardedAdsController;
class StoreDataProcessor;
class TimerViewObsolete;
struct CardViewTemplateSettings;
struct DailyOfferRewardData;

/// One of the two offers of cards for gold.
class DailyOfferProductView : public Component {
public:
    struct Settings {
        Ref<Button> button;
        Ref<Button> rerollButton;
        Ref<Label> costLabel;
        Ref<SceneObject> cardRoot, defaultView, purchasedView;
        FIELDS(button, rerollButton, costLabel, cardRoot, defaultView, purchasedView)
    };

    Settings settings;
    FIELDS(settings)

    Event<int> OnClicked, OnRerollClicked;
    // Not listed in FIELDS, so it stays 0 until code sets it.
    int Index = 0;

    void SetView(int cost, const CardProductViewData& card, bool isRerollAvailable);
    void TogglePurchased(bool purchased);
    void ShowRefreshEffect();
    void ClearCardView();

private:
    void HandleCreated() override;

    Ref<CardRewardView> _cardView;
};

/// Free gold for an ad, a few times in each window.
class DailyGoldProductView : public Component {
public:
    struct Settings {
        Ref<Button> button;
        Ref<Label> goldLabel, rewardsLeftLabel;
        Ref<SceneObject> defaultView, allClaimedView;
        FIELDS(button, goldLabel, rewardsLeftLabel, defaultView, allClaimedView)
    };

    Settings settings;
    FIELDS(settings)

    const Event<>& OnButtonClick() const { return settings.button->OnClick; }
    void SetView(int goldAmount, int rewardsLeft);
};

class DailyOffersPresenter : public Service {
public:
    struct Settings {
        Ref<TimerViewObsolete> timerView;
        Ref<ScrollView> storeScroll;
        Ref<RectTransform> goldProductsView;
        std::vector<Ref<DailyOfferProductView>> offerProductViews;
        FIELDS(timerView, storeScroll, goldProductsView, offerProductViews)
    };

private:
    void Initialize() override;
    void CreateOfferViews();
    void SetOfferView(DailyOfferProductView& view, const DailyOfferRewardData& offer);
    void UpdateView();
    void OnOfferClick(int index);
    void OnRerollClick(int index);
    void StartTimer();
    /// The window is over: the next one comes a second later, so the clock has surely passed the mark.
    void OnTimerFinished() { SetupOffersAgain(); }
    Task ScrollToGold();
    // Returns a Task, and OnTimerFinished starts it without waiting for it to end.
    Task SetupOffersAgain();

    // Held by reference, so the bound settings must outlive the presenter.
    const Settings& _settings = Inject();
    DailyOffersController& _offers = Inject();
    DeckDataProcessor& _deck = Inject();
    AllCardConfigRegistry& _cards = Inject();
    const CardViewTemplateSettings& _templates = Inject();
    RewardedAdsController& _rewardedAds = Inject();
    CardIconParticle& _cardIconParticle = Inject();
};

class DailyGoldPresenter : public Service {
    void Initialize() override;
    void UpdateView();
    void OnGoldClick();
    // The bool lets an ad that was not watched be reported here too, so a call alone does not mean
    // that a reward is due.
    void OnAdWatched(bool watched);

    // Injected as the bare view, since this presenter needs no Settings struct around it.
    Ref<DailyGoldProductView> _view = Inject();
    DailyOffersController& _offers = Inject();
    PlayerDataProcessor& _player = Inject();
    GoldCurrencyParticle& _goldParticle = Inject();
    IRemoteConfig& _remoteConfig = Inject();
    RewardedAdsController& _rewardedAds = Inject();
    StoreDataProcessor& _storeData = Inject();
    GoldCurrencyScaling& _goldScaling = Inject();
    int _goldAmount = 0;
};

} // namespace Velkor

#pragma once

#include "Game/Core/Home/IHomeLaunchTrigger.h"
#include "Game/Toolkit/Popups/PopupView.h"
#include "Game/Zombie/Home/ZombieEventViews.h"

namespace Velkor {

class GoldCurrencyParticle;
class IAudioService;
class IToastPresenter;
class IVibrationManager;
class PlayerDataProcessor;
class ProductItemView;
class SkipAdsCurrencyParticle;
class TimedProductItemView;
class TimerViewObsolete;
class ZombieDataProcessor;
class ZombieOutbreakEvent;
class ZombieOutbreakRewardHandler;

/// Where a stage's reward is claimed: its contents pop in one after another, then the claim button.
class ZombiesRewardPopupView : public PopupView {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<RectTransform> ribbon;
    Ref<CommonButton> claimButton;
    Ref<ProductItemView> goldView, skipAdsView;
    Ref<TimedProductItemView> gateX2View, doubleEarningsView;
    /// It fades in over `fadeSeconds` while the ribbon widens over `ribbonSeconds`; after `revealDelay` each line that
    /// it shows, then the button, pops in over `popSeconds`.
    float fadeSeconds = 0, ribbonSeconds = 0, revealDelay = 0, popSeconds = 0;
    FIELDS_WITH_BASE(PopupView, canvasGroup, ribbon, claimButton, goldView, skipAdsView, gateX2View, doubleEarningsView,
                     fadeSeconds, ribbonSeconds, revealDelay, popSeconds)

    void SetView(int rewardIndex);

private:
    void HandleCreated() override;
    void HandleEnabled() override;
    void Animate(const EventReward& reward);
    Task Claim();

    Injected<ZombieOutbreakRewardHandler> _rewardHandler{this};
    Injected<GoldCurrencyParticle> _goldParticle{this};
    Injected<SkipAdsCurrencyParticle> _skipAdsParticle{this};
    int _rewardIndex = 0;
    bool _isClaimed = false;
    float _ribbonWidth = -1;
};

/// The event on the home screen: its button, its page in each state of the event, and the summary once it is over.
class ZombieOutbreakPresenter : public Service, public IHomeLaunchTrigger {
public:
    struct Settings {
        Ref<ZombieEventButton> eventButton;
        Ref<CanvasGroup> pageGroup;
        Ref<HomeScreenView> defaultScreenView;
        Ref<ZombieEventInfoView> infoScreenView;
        Ref<ZombieEventCompleteView> completeView;
        Ref<ZombiesRewardPopupView> zombiesRewardPopupView;
        Ref<TimerViewObsolete> timerView;
        Ref<RewardPreview> eventRewardPreview;
        Ref<ZombieEventBaseView> baseView;
        Ref<ZombieEventRewardProgressView> rewardProgressView;
        std::vector<Ref<EventRewardView>> eventRewardViews;
        Ref<CommonButton> infoButton, closeButton, joinButton;
        /// What the page shows in place of the base before the player joins.
        OptionalRef<SceneObject> joinIntroView;
        Ref<HomeButton> playButton;
        std::string lockedToastFormat = "Reach Stage {0} to unlock";
        FIELDS(eventButton, pageGroup, defaultScreenView, infoScreenView, completeView, zombiesRewardPopupView,
               timerView, eventRewardPreview, baseView, rewardProgressView, eventRewardViews, infoButton, closeButton,
               joinButton, joinIntroView, playButton, lockedToastFormat)
    };

    /// Bound by the level when it sends the player back to the event.
    struct SceneSettings {
        bool ShowPopupOnStart = false;
    };

    bool TryLaunch() override;
    HomeLaunchTriggerAttribute LaunchAttribute() const override { return {HomeLaunchPriority::ZombieEvent}; }

private:
    void Initialize() override;
    void PresentButton();
    void PresentPage();
    Task ShowPageGroup();
    void PresentJoinView();
    void Join();
    void Play();
    void PresentParticipantView();
    void UpdateBaseView();
    void Upgrade();
    Task Repair();
    void OnRepairTimerEnded();
    void OnRewardClick(int index);
    Task HidePage();
    void ShowInfo();
    void HideInfo();
    void PresentCompleteView();
    Task HideCompleteView();

    const Settings& _settings = Inject();
    const SceneSettings* _sceneSettings = Inject();
    ZombieOutbreakEvent& _event = Inject();
    ZombieOutbreakRewardHandler& _rewardHandler = Inject();
    ZombieDataProcessor& _zombieDataProcessor = Inject();
    PlayerDataProcessor& _playerDataProcessor = Inject();
    IToastPresenter& _toastPresenter = Inject();
    IAudioService& _audioService = Inject();
    IVibrationManager& _vibrationManager = Inject();
    /// The main screen comes in a frame or more after it is asked to, so the summary stops it from coming over it.
    Task _mainScreenShowing;
    /// Both ended when the page is opened again before it has gone, so that it stays.
    TaskSlot _pageHiding, _mainScreenHiding;
};

} // namespace Velkor

#include "Engine/Core/TimeHolds.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/UI.h"
#include "Game/Core/Audio/GameAudio.h"
#include "Game/Core/Audio/IAudioService.h"
#include "Game/Core/Extensions/CanvasGroupExtensions.h"
#include "Game/Core/LevelSystem/ICurrentLevel.h"
#include "Game/Core/Scenes/ISceneLoader.h"
#include "Game/Core/Signals/LiveOpsSignals.h"
#include "Game/Services/Advertisement/InterstitialAdsController.h"
#include "Game/Toolkit/Buttons/CommonButton.h"
#include "Game/Toolkit/Covers/ILoadingPresenter.h"
#include "Game/Toolkit/Popups/PopupView.h"
#include "Game/Toolkit/VFX/CurrencyParticles.h"
#include "Game/Zombie/Home/ZombieOutbreakPresenter.h"
#include "Game/Zombie/StageEnd/GameRewardController.h"

namespace Velkor::ZombieOutbreak {

namespace Groups = CanvasGroupExtensions;

/// The end of a stage, won or lost: the gold it paid, then the way home to the event's page.
class EndOfGamePopupView : public PopupView {
public:
    struct Settings {
        Ref<CanvasGroup> mainView;
        Ref<CanvasGroup> goldRewardView;
        Ref<CommonButton> nextButton;
        Ref<CommonButton> continueButton;
        Ref<Label> goldAmountLabel;
        /// The scene's, switched off while the coins fly home.
        Ref<EventSystem> eventSystem;
        float showDelay = 2;
        float mainFadeSeconds = 0.33f;
        float rewardDelay = 0.75f;
        float rewardFadeSeconds = 1.5f;
        /// Between the coins setting off and the home screen.
        float leaveDelay = 3;
        FIELDS(mainView, goldRewardView, nextButton, continueButton, goldAmountLabel, eventSystem, showDelay,
               mainFadeSeconds, rewardDelay, rewardFadeSeconds, leaveDelay)
    };

    Settings endSettings;
    FIELDS_WITH_BASE(PopupView, endSettings)

    void Show() override { _showing = ShowLater(); }

protected:
    void HandleCreated() override {
        Groups::Hide(endSettings.goldRewardView);
        Groups::ShowAnimated(endSettings.mainView, endSettings.mainFadeSeconds);
        endSettings.nextButton->OnClickEvent.Subscribe(*this, [this] { _flow = ShowReward(); });
        endSettings.continueButton->OnClickEvent.Subscribe(*this, [this] { _flow = Continue(); });
    }

    GameRewardController& Reward() { return *_rewardController; }
    Injected<SignalBus> _signalBus{this};
    Injected<IAudioService> _audioService{this};

private:
    Task ShowLater() {
        co_await Delay(endSettings.showDelay);
        PopupView::Show();
    }

    Task ShowReward() {
        endSettings.nextButton->SetClickable(false);
        endSettings.goldAmountLabel->SetText(std::to_string(Reward().GetGoldReward()));
        Groups::Hide(endSettings.mainView);
        co_await Delay(endSettings.rewardDelay);
        co_await Groups::ShowAnimated(endSettings.goldRewardView, endSettings.rewardFadeSeconds);
    }

    Task Continue() {
        if (std::exchange(_isLeaving, true))
            co_return;
        const Vec2 from = endSettings.continueButton->Rectangle().ScreenRect().Center();
        _goldParticle->EmitParticles(from, Reward().GetGoldReward());
        endSettings.eventSystem->SetEnabled(false);
        co_await Delay(endSettings.leaveDelay);
        _interstitialAds->ShowInterstitial();
        // The load switches scenes at the end of the frame, after this flow has returned.
        _sceneLoader->LoadScene(GameScene::Home, [](Container& scene) {
            scene.BindValue(ZombieOutbreakPresenter::SceneSettings{.ShowPopupOnStart = true});
        });
    }

    Injected<GameRewardController> _rewardController{this};
    Injected<GoldCurrencyParticle> _goldParticle{this};
    Injected<InterstitialAdsController> _interstitialAds{this};
    Injected<ISceneLoader> _sceneLoader{this};
    TaskSlot _showing, _flow;
    bool _isLeaving = false;
};

/// The track of the three stages, with the one just won ticked and the next one popping up.
class StageCompletePopupView final : public EndOfGamePopupView {
public:
    struct Settings {
        Ref<Image> progressFill;
        std::vector<Ref<RectTransform>> progressPoints;
        std::vector<Ref<SceneObject>> progressCheckmarks;
        Ref<Image> giftImage;
        std::vector<Sprite> giftSprites;
        Ref<SceneObject> nextButton;
        Ref<Label> winLabel;
        std::string winFinalText;
        /// After `trackPause` the bar fills over `fillSeconds`, `fillDelay` later, and the next point grows over
        /// `pointSeconds`; `nextPause` after the bar starts (at once on the last stage) the next button grows over
        /// `nextGrowSeconds`.
        float trackPause = 0, fillDelay = 0, fillSeconds = 0, pointSeconds = 0, nextPause = 0, nextGrowSeconds = 0;
        FIELDS(progressFill, progressPoints, progressCheckmarks, giftImage, giftSprites, nextButton, winLabel,
               winFinalText, trackPause, fillDelay, fillSeconds, pointSeconds, nextPause, nextGrowSeconds)
    };

    Settings settings;
    FIELDS_WITH_BASE(EndOfGamePopupView, settings)

    /// The stage just won, from 1 to 3. A player who has won all three may play the last again, which counts as it.
    static int ShownStage(int levelIndex) { return std::clamp(levelIndex + 1, 1, StageCount); }

private:
    static constexpr int StageCount = 3;

    void HandleInjected() override {
        _signalBus->Subscribe<ZombieStageCompleteSignal>(*this, [this] { Show(); });
    }

    void HandleCreated() override {
        EndOfGamePopupView::HandleCreated();
        settings.nextButton->SetActive(false);
    }

    void Show() override {
        EndOfGamePopupView::Show();
        _sequence = Present(ShownStage(_levelController->LevelIndex()));
    }

    Task Present(int stage) {
        const float fill = static_cast<float>(stage - 1) * 0.5f;
        const float targetFill = static_cast<float>(stage) * 0.5f;
        settings.progressFill->SetFillAmount(fill);
        for (int point = 0; point < std::ssize(settings.progressPoints); ++point)
            settings.progressPoints[point]->Object().SetLocalScale(Vec3(point < stage ? 1.0f : 0.0f));
        for (int mark = 0; mark < std::ssize(settings.progressCheckmarks); ++mark)
            settings.progressCheckmarks[mark]->SetActive(mark < stage);
        if (stage - 1 < std::ssize(settings.giftSprites))
            settings.giftImage->SetSprite(settings.giftSprites[stage - 1]);

        co_await Delay(settings.trackPause);
        if (stage > 2) {
            settings.winLabel->SetText(settings.winFinalText);
        } else {
            PopNextPoint(stage, targetFill);
            co_await Delay(settings.nextPause);
        }
        settings.nextButton->SetActive(true);
        Tween::Scale(*settings.nextButton, 1.0f, settings.nextGrowSeconds, Ease::OutBack).From(0.0f);
        _audioService->Play(GameAudio::Zombies::ZombieWin);
    }

    Task PopNextPoint(int stage, float targetFill) {
        co_await Tween::Fill(settings.progressFill, targetFill, settings.fillSeconds, Ease::OutQuart)
            .Delay(settings.fillDelay);
        if (stage < std::ssize(settings.progressPoints))
            co_await Tween::Scale(settings.progressPoints[stage]->Object(), 1.0f, settings.pointSeconds, Ease::OutSine);
    }

    Injected<ILevelController> _levelController{this};
    TaskSlot _sequence;
};

/// A fallen base: the gold is paid all the same.
class StageFailedPopupView final : public EndOfGamePopupView {
    void HandleInjected() override {
        _signalBus->Subscribe<ZombieStageFailedSignal>(*this, [this] {
            // A base that falls after the stage was won changes nothing.
            if (Reward().Outcome() != StageOutcome::Completed)
                Show();
        });
    }

    void Show() override {
        EndOfGamePopupView::Show();
        _audioService->Play(GameAudio::Zombies::ZombieLose);
    }
};

/// Asks before leaving a stage, which pays and saves nothing. The stage stands still meanwhile: the base cannot fall,
/// nor the stage end, while the player makes up their mind.
class LeaveGamePopupView final : public PopupView {
public:
    struct Settings {
        Ref<CommonButton> cancelButton;
        Ref<CommonButton> leaveButton;
        FIELDS(cancelButton, leaveButton)
    };

    Settings settings;
    FIELDS_WITH_BASE(PopupView, settings)

    void Show() override {
        if (IsDismissing() || _isLeaving)
            return;
        PopupView::Show();
        if (!std::exchange(_isPausing, true))
            TimeHolds::HoldWhile(_standingStill);
    }

    void Hide() override {
        PopupView::Hide();
        if (!_isLeaving)
            Resume();
    }

private:
    void Resume() {
        if (std::exchange(_isPausing, false))
            _standingStill.Reset();
    }

    void HandleInjected() override {
        // Once the stage has ended, its end popup is the way out.
        _signalBus->Subscribe<ZombieStageCompleteSignal>(*this, [this] { HideIfShown(); });
        _signalBus->Subscribe<ZombieStageFailedSignal>(*this, [this] { HideIfShown(); });
    }

    void HideIfShown() {
        if (Object().IsActiveInHierarchy() && !_isLeaving)
            Hide();
    }

    void HandleCreated() override {
        settings.cancelButton->OnClickEvent.Subscribe(*this, [this] { Hide(); });
        settings.leaveButton->OnClickEvent.Subscribe(*this, [this] { _leaving = Leave(); });
    }

    Task Leave() {
        if (std::exchange(_isLeaving, true))
            co_return;
        _loadingPresenter->Show();
        // Still standing still behind the loading screen, which the home screen must not inherit.
        co_await RealDelay(0.33f);
        Resume();
        _sceneLoader->LoadScene(GameScene::Home);
    }

    Injected<ISceneLoader> _sceneLoader{this};
    Injected<ILoadingPresenter> _loadingPresenter{this};
    Injected<SignalBus> _signalBus{this};
    TaskSlot _leaving;
    bool _isLeaving = false;
    bool _isPausing = false;
    /// The stage stands still for as long as it lives, and no longer than the popup.
    Scope _standingStill{*this};
};

REGISTER_COMPONENT(StageCompletePopupView)
REGISTER_COMPONENT(StageFailedPopupView)
REGISTER_COMPONENT(LeaveGamePopupView)

} // namespace Velkor::ZombieOutbreak

namespace Velkor::ZombieOutbreak {

/// The heads-up button that asks before leaving the stage, while it runs.
class OpensLeavePopup final : public CommonButton {
public:
    Ref<LeaveGamePopupView> popup;
    FIELDS_WITH_BASE(CommonButton, popup)

private:
    void OnClick() override {
        if (!_rewardController->IsStageOver())
            popup->Show();
    }

    Injected<GameRewardController> _rewardController{this};
};

REGISTER_COMPONENT(OpensLeavePopup)

} // namespace Velkor::ZombieOutbreak

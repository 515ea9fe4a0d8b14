#pragma once

#include "Engine/UI/UI.h"
#include "Game/Toolkit/Buttons/HomeButton.h"
#include "Game/Toolkit/Views/HomeScreenView.h"
#include "Game/Zombie/Event/ZombieOutbreakConfig.h"

// The zombie outbreak's views on the home screen: its button, and the parts of its page.

namespace Velkor {

class CountdownView;
class ParticleSystem;

/// A look that the button's icon takes.
struct IconEffectPreset {
    float grey = 0;
    float shine = 0;
    FIELDS(grey, shine)
};

/// The event's button on the play page: the time left, or the stage that opens it.
class ZombieEventButton : public Component {
public:
    Ref<CommonButton> button;
    Ref<CountdownView> timerView;
    Ref<SceneObject> lockedView;
    Ref<Label> stageReqLabel;
    std::string stageReqTextFormat = "Reach Stage {0}";
    Ref<UIEffect> iconUiEffect;
    IconEffectPreset defaultEffect, lockedEffect;
    FIELDS(button, timerView, lockedView, stageReqLabel, stageReqTextFormat, iconUiEffect, defaultEffect, lockedEffect)

    /// On every click, locked or not: the lock is a look.
    Event<> OnClick;

    void SetTimer(uint64_t endTime);
    void ToggleLock(bool locked);
    void SetUnlockStage(int stage);

private:
    void HandleCreated() override;
};

/// One of the three rewards along the event's track.
class EventRewardView : public Component {
public:
    int index = 0;
    Ref<CommonButton> button;
    Ref<SceneObject> claimedView, claimableView;
    FIELDS(index, button, claimedView, claimableView)

    EventReward Reward;
    Event<int> OnClick;

    void ToggleClaimableView(bool shown) { claimableView->SetActive(shown); }
    void ToggleClaimedView(bool shown) { claimedView->SetActive(shown); }

private:
    void HandleCreated() override;
};

/// The bubble that lists what a reward holds, over the tile that was tapped.
class RewardPreview : public Component {
public:
    Ref<SceneObject> goldView, gateX2View, doubleEarningsView, skipAdsView;
    Ref<Label> goldLabel, gateX2Label, doubleEarningsLabel, skipAdsLabel;
    FIELDS(goldView, gateX2View, doubleEarningsView, skipAdsView, goldLabel, gateX2Label, doubleEarningsLabel,
           skipAdsLabel)

    bool IsPresent() const { return _isPresent; }
    void Show(const EventReward& reward, const SceneObject& over);
    void Hide();

private:
    void HandleCreated() override;
    void Tick() override;

    Tween _scaling;
    bool _isPresent = false;
};

/// The base between stages: its level and health and what the next level costs, or its repair.
class ZombieEventBaseView : public Component {
public:
    struct Settings {
        Ref<Label> startingMeatLabel, baseLevelLabel, baseHealthLabel, upgradeCostLabel;
        Ref<CountdownView> repairTimerView;
        Ref<CommonButton> repairButton;
        Ref<HomeButton> upgradeButton;
        Ref<SceneObject> healthView, repairView;
        Ref<ParticleSystem> upgradeParticle;
        std::string baseLevelTextFormat = "Base Lv.{0}";
        FIELDS(startingMeatLabel, baseLevelLabel, baseHealthLabel, upgradeCostLabel, repairTimerView, repairButton,
               upgradeButton, healthView, repairView, upgradeParticle, baseLevelTextFormat)
    };

    Settings settings;
    FIELDS(settings)

    Event<> OnRepairButtonClick;
    Event<> OnRepairTimerEnded;

    HomeButton& UpgradeButton() const { return *settings.upgradeButton; }
    void SetBaseView(int meats);
    void SetHealthView(int baseLevel, int baseHealth, const LargeNumber& upgradeCost);
    void SetRepairView(uint64_t endTime);
    void ShowHealth();
    void ShowRepair();
    void ShowUpgradeParticle();

private:
    void HandleCreated() override;
};

/// The three stages and their rewards.
class ZombieEventRewardProgressView : public Component {
public:
    struct Settings {
        Ref<Image> fillImage;
        std::vector<Ref<SceneObject>> checkPoints;
        std::vector<Ref<EventRewardView>> eventRewardViews;
        FIELDS(fillImage, checkPoints, eventRewardViews)
    };

    Settings settings;
    FIELDS(settings)

    Event<int> OnRewardClick;

    void SetProgress(int currentArea);

private:
    void HandleCreated() override;
};

/// The summary once the event is over.
class ZombieEventCompleteView : public HomeScreenView {
public:
    struct Settings {
        Ref<CommonButton> continueButton;
        Ref<Label> meatLabel, goldLabel;
        FIELDS(continueButton, meatLabel, goldLabel)
    };

    Settings settings;
    FIELDS_WITH_BASE(HomeScreenView, settings)

    Event<> OnContinueClick;

    void SetView(const LargeNumber& meats, const LargeNumber& gold);

private:
    void HandleCreated() override;
};

/// How the event goes.
class ZombieEventInfoView : public HomeScreenView {
public:
    Ref<CommonButton> hideButton;
    FIELDS_WITH_BASE(HomeScreenView, hideButton)

    Event<> OnContinueClick;

private:
    void HandleCreated() override;
};

} // namespace Velkor

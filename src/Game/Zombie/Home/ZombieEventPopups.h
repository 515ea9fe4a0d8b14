#pragma once

#include "Game/Core/TimeTools/CountdownViews.h"
#include "Game/Toolkit/Buttons/LockableMenuButton.h"
#include "Game/Toolkit/Popups/PopupView.h"
#include "Game/Zombie/Home/ZombieEventViews.h"

// The event told in popups: a menu button, a popup to join, one for the player who has joined and one for the end.
// Each sets itself up in whatever scene holds it, on the same event as the home page.

namespace Velkor {

class GoldCurrencyController;
class IAdTimerManager;
class IAudioService;
class ZombieDataProcessor;
class ZombieOutbreakEvent;
class ZombieOutbreakRewardHandler;

/// The countdown to the event's end, as the popups show it.
class ZombieEventTimerView : public EventTimerView {};

/// What both event popups share: the time left, the three stages with their rewards, and one action. Other ads wait
/// while it exists.
class ZombieEventPopupView : public PopupView {
public:
    struct EventSettings {
        Ref<CommonButton> actionButton;
        Ref<CountdownView> eventTimerView;
        Ref<Image> rewardProgressFill;
        /// One a stage.
        std::vector<Ref<SceneObject>> areaPoints;
        Ref<RewardPreview> rewardPreview;
        std::vector<Ref<EventRewardView>> eventRewardViews;
        FIELDS(actionButton, eventTimerView, rewardProgressFill, areaPoints, rewardPreview, eventRewardViews)
    };

    EventSettings eventSettings;
    FIELDS_WITH_BASE(PopupView, eventSettings)

    /// Brings the view up to date first.
    void Show() override;

protected:
    virtual void UpdateView() {}
    /// The tiles only show what they hold.
    virtual void OnRewardClick(int index);
    virtual void OnActionClick() = 0;

    void HandleCreated() override;
    void HandleDestroyed() override;

    Injected<ZombieOutbreakEvent> _event{this};

private:
    OptionallyInjected<IAdTimerManager> _adTimerManager{this};
};

/// Asks the player in.
class ZombieEventJoinPopup : public ZombieEventPopupView {
private:
    void HandleCreated() override;
    void OnActionClick() override;
};

/// The joined player's base, their stages and the way into the next one.
class ZombieEventParticipantPopup : public ZombieEventPopupView {
public:
    struct Settings {
        Ref<Image> baseImage;
        /// Standing, then under repair.
        std::vector<Sprite> baseSprites;
        Ref<Label> meatLabel, levelLabel, healthLabel;
        Ref<CommonButton> upgradeButton;
        Ref<Label> upgradeCostLabel;
        Ref<CountdownView> baseTimerView;
        Ref<ParticleSystem> baseUpgradeParticle;
        Ref<SceneObject> baseRepairView, baseHealthView;
        Ref<CommonButton> baseRepairButton;
        std::string levelTextFormat = "Base Lv.{0}";
        std::string maxCostText = "MAX";
        FIELDS(baseImage, baseSprites, meatLabel, levelLabel, healthLabel, upgradeButton, upgradeCostLabel,
               baseTimerView, baseUpgradeParticle, baseRepairView, baseHealthView, baseRepairButton, levelTextFormat,
               maxCostText)
    };

    /// Past this level the base is not sold any further here.
    static constexpr int MaxUpgradeLevel = 13;

    Settings settings;
    FIELDS_WITH_BASE(ZombieEventPopupView, settings)

private:
    void HandleCreated() override;
    void UpdateView() override;
    void OnActionClick() override;
    void UpdateStatsView();
    void UpdateBaseView();
    void UpdateRewardsView();
    void Upgrade();
    Task Repair();

    Injected<GoldCurrencyController> _goldCurrency{this};
    Injected<ZombieDataProcessor> _zombieDataProcessor{this};
    Injected<ZombieOutbreakRewardHandler> _rewardHandler{this};
    Injected<IAudioService> _audioService{this};
};

/// What the player gathered over the whole event. Continuing clears the event from the record.
class ZombieCompletePopup : public PopupView {
public:
    Ref<Label> meatLabel, goldLabel;
    Ref<CommonButton> continueButton;
    FIELDS_WITH_BASE(PopupView, meatLabel, goldLabel, continueButton)

    void Show() override;

private:
    void HandleCreated() override;

    Injected<ZombieDataProcessor> _zombieDataProcessor{this};
};

/// Gone once the event is over or out of sight; locked, with the stage that opens it, until the player may enter.
class ZombieEventMenuButton : public LockableMenuButton {
private:
    void HandleStarted() override;

    Injected<ZombieOutbreakEvent> _event{this};
};

} // namespace Velkor

#pragma once

#include "Engine/UI/UI.h"
#include "Game/Core/SeasonSystem/SeasonMissionData.h"
#include "Game/Core/TimeTools/CountdownViews.h"
#include "Game/Store/Products/StoreProductView.h"
#include "Game/Toolkit/Factory/ParentedTemplateFactory.h"
#include "Game/Toolkit/Popups/PopupView.h"
#include "Game/Toolkit/Views/HomeScreenView.h"

// The views of the season page. They know how to look; the presenters decide what they show.

namespace Velkor {

class IAudioService;
class ISeasonLevel;
class SeasonTokenCurrency;

enum class SeasonTab { Missions = 0, Rewards = 1 };
/// What the page shows in place of its tabs.
enum class SeasonPage { Main = 0, Tutorial = 1, LevelBoost = 2 };
enum class SeasonRewardStatus { NotCompleted = 0, ReadyToClaim = 1, Claimed = 2 };

/// The whole page, with the season's end counting down at its top.
class SeasonPageView : public HomeScreenView {
public:
    struct Settings {
        Ref<EventTimerView> endTimer;
        Ref<SceneObject> topFrameTransform, pageTransform;
        FIELDS(endTimer, topFrameTransform, pageTransform)
    };
    Settings settings;
    FIELDS_WITH_BASE(HomeScreenView, settings)

    void StartEndTimer(uint64_t endDate) { settings.endTimer->StartTimer(endDate); }
    Task Show(float delay = 0) override;
    Task Hide(float delay = 0) override;

private:
    void HandleCreated() override;
    void HandleEnabled() override;
    void SlideIn();

    /// Where they rest, which the slides start and end at.
    float _topFrameY = 0, _pageY = 0;
};

class SeasonTabButtonsView : public Component {
public:
    struct Settings {
        Ref<Button> missionsButton, rewardsButton;
        Sprite activeSprite, inactiveSprite;
        FIELDS(missionsButton, rewardsButton, activeSprite, inactiveSprite)
    };
    Settings settings;
    FIELDS(settings)

    Event<SeasonTab> OnTabClick;

    void ChangeTab(SeasonTab tab);

private:
    void HandleCreated() override;
    void OnMissionsClick();
    void OnRewardClick();
    void UpdateView();

    SeasonTab _activeTab = SeasonTab::Missions;
};

/// A sub-page of the season page with a way back.
class SeasonSubPageView : public HomeScreenView {
public:
    Ref<Button> backButton;
    FIELDS_WITH_BASE(HomeScreenView, backButton)

    const Event<>& OnBackClick() const { return backButton->OnClick; }
};

/// How the season works.
class SeasonTutorialPageView : public SeasonSubPageView {};

/// The level boosts for sale.
class SeasonLevelBoostPageView : public SeasonSubPageView {};

/// Tokens towards the next level.
class SeasonLevelProgressView : public Component {
public:
    struct Settings {
        Ref<Label> progressLabel, levelLabel;
        Ref<Image> progressFill;
        FIELDS(progressLabel, levelLabel, progressFill)
    };
    Settings settings;
    FIELDS(settings)

    void UpdateView();
    /// With nothing to require, there is no progress to show.
    void SetView(int currentTokens, int requiredTokens, int level);

private:
    void HandleStarted() override;
    void OnTokensChange() { UpdateView(); }

    Injected<ISeasonLevel> _seasonLevel{this};
    Injected<SeasonTokenCurrency> _seasonTokenCurrency{this};
};

/// The season's button on the play page.
class SeasonMenuButtonView : public Component {
public:
    struct Settings {
        Ref<Button> button;
        Ref<Label> stageLabel;
        Ref<SceneObject> lockView, timerView;
        Ref<SeasonLevelProgressView> levelProgressView;
        Ref<EventTimerView> endTimerView;
        Ref<SceneObject> alertIcon;
        std::string unlockFormat = "Reach Stage {0}";
        FIELDS(button, stageLabel, lockView, timerView, levelProgressView, endTimerView, alertIcon, unlockFormat)
    };
    Settings settings;
    FIELDS(settings)

    void SetUnlockStage(int stage);
    void StartTimer(uint64_t endTime) { settings.endTimerView->StartTimer(endTime); }
    void ToggleLock(bool isLocked);
    void ToggleAlertIcon(bool value) { settings.alertIcon->SetActive(value); }
};

class SeasonRewardView : public Component {
public:
    struct Settings {
        Ref<Button> button;
        Ref<Label> qtyLabel;
        Ref<SceneObject> rewardViewRoot, readyToClaimView, claimedView;
        FIELDS(button, qtyLabel, rewardViewRoot, readyToClaimView, claimedView)
    };
    Settings settings;
    FIELDS(settings)

    const Event<>& OnButtonClick() const { return settings.button->OnClick; }
    Ref<SceneObject> RewardIconRoot() const { return settings.rewardViewRoot; }

    /// Replaces the icon that it held.
    void SetView(SceneObject& iconInstance, int quantity);
    void SetStatusView(SeasonRewardStatus status);

private:
    Ref<SceneObject> _iconInstance;
};

class SeasonPremiumRewardView : public SeasonRewardView {
public:
    Ref<SceneObject> lockedView;
    FIELDS_WITH_BASE(SeasonRewardView, lockedView)

    /// A locked reward shows neither mark, and can be tapped for the pass.
    void ToggleLock(bool isLocked);
};

/// One level of the track, with a reward on each side.
class SeasonRewardLevelView : public Component {
public:
    struct Settings {
        Ref<Image> levelImage;
        Ref<Label> levelLabel;
        Ref<SeasonRewardView> freeRewardView;
        Ref<SeasonPremiumRewardView> premiumRewardView;
        Sprite currentLevelSprite, nextLevelSprite;
        TextStyle levelLockedTextStyle, levelCurrentTextStyle;
        FIELDS(levelImage, levelLabel, freeRewardView, premiumRewardView, currentLevelSprite, nextLevelSprite,
               levelLockedTextStyle, levelCurrentTextStyle)
    };
    Settings settings;
    FIELDS(settings)

    using Factory = ParentedTemplateFactory<SeasonRewardLevelView>;

    void SetLevelView(int level) { settings.levelLabel->SetText(std::to_string(level)); }
    void SetLevelStatus(bool isReached);
    SeasonRewardView& FreeRewardView() const { return *settings.freeRewardView; }
    SeasonPremiumRewardView& PremiumRewardView() const { return *settings.premiumRewardView; }
};

/// The last row, for every level past the table.
class SeasonRewardLevelEndlessView : public SeasonRewardLevelView {
public:
    Ref<SceneObject> infinitySymbol;
    FIELDS_WITH_BASE(SeasonRewardLevelView, infinitySymbol)

    void SetEndlessNumber(int value);
};

class SeasonRewardProgressBarView : public Component {
public:
    Ref<RectTransform> rectTransform;
    float heightPerProgress = 300;
    /// Where the bar starts, above the first row.
    float baseHeight = 0;
    FIELDS(rectTransform, heightPerProgress, baseHeight)

    void SetLevel(int level);
};

/// A card as a reward's icon.
class SeasonCardIconView : public Component {
public:
    Ref<Image> backgroundImage;
    FIELDS(backgroundImage)
};

/// One thing that the pass brings, with its amount.
class SeasonPassRewardPreviewItem : public Component {
public:
    struct Settings {
        Ref<Label> qtyLabel;
        FIELDS(qtyLabel)
    };
    Settings settings;
    FIELDS(settings)

    void SetQuantity(std::string_view amountText) { settings.qtyLabel->SetText(amountText); }
};

/// What the pass brings, for a page that wants to show it.
class SeasonPassRewardPreviewPopup : public PopupView {
public:
    struct Settings {
        Ref<SeasonPassRewardPreviewItem> goldItem, skipAdsItem;
        FIELDS(goldItem, skipAdsItem)
    };
    Settings settings;
    FIELDS_WITH_BASE(PopupView, settings)
};

struct MissionViewData {
    Sprite iconSprite;
    std::string goalText;
    std::string progressText;
    float progress = 0;
    int reward = 0;
};

class SeasonMission;

/// One mission's row.
class SeasonMissionView : public Component {
public:
    struct Settings {
        Ref<Image> iconImage, progressFill;
        Ref<Label> goalLabel, progressLabel, rewardLabel;
        Ref<SceneObject> defaultView, completedView, rewardClaimedView;
        Ref<Button> rerollMenuButton, keepButton, rerollButton;
        Ref<CanvasGroup> rerollView;
        std::string rewardFormat = "x{0}";
        /// The reroll menu slides `rerollSlide` up into place over `rerollSlideSeconds` while it fades over
        /// `rerollFadeSeconds`; a reroll swells the row to `rerollEffectScale` and back, each way over
        /// `rerollEffectSeconds`.
        float rerollSlide = 0, rerollSlideSeconds = 0, rerollFadeSeconds = 0, rerollEffectScale = 1,
              rerollEffectSeconds = 0;
        FIELDS(iconImage, progressFill, goalLabel, progressLabel, rewardLabel, defaultView, completedView,
               rewardClaimedView, rerollMenuButton, keepButton, rerollButton, rerollView, rewardFormat, rerollSlide,
               rerollSlideSeconds, rerollFadeSeconds, rerollEffectScale, rerollEffectSeconds)
    };
    Settings settings;
    FIELDS(settings)

    using Factory = ParentedTemplateFactory<SeasonMissionView>;

    /// The mission that it shows, which it keeps even when the period's missions are replaced.
    std::shared_ptr<SeasonMission> Mission;

    const Event<>& OnRerollClick() const { return settings.rerollButton->OnClick; }

    void SetView(const MissionViewData& data);
    void SetStatusView(SeasonMissionStatus status);
    void HideRerollView();
    void ShowRerollEffect();

private:
    void HandleStarted() override;
    void OnRerollMenuClick();
    void OnKeepButtonClick() { HideRerollView(); }
};

/// One period's missions, with its claim buttons and its reset time.
class SeasonMissionListView : public Component {
public:
    struct Settings {
        Ref<Button> rewardClaimButton, rewardClaimDoubleButton, refreshMissionsButton;
        Ref<SceneObject> rewardClaimButtonsView, rowsRoot;
        Ref<TimerViewObsolete> resetTimeView;
        FIELDS(rewardClaimButton, rewardClaimDoubleButton, refreshMissionsButton, rewardClaimButtonsView, rowsRoot,
               resetTimeView)
    };
    Settings settings;
    FIELDS(settings)

    const Event<>& OnClaimButtonClick() const { return settings.rewardClaimButton->OnClick; }
    const Event<>& OnDoubleClaimButtonClick() const { return settings.rewardClaimDoubleButton->OnClick; }
    const Event<>& OnRefreshMissionsButtonClick() const { return settings.refreshMissionsButton->OnClick; }

    /// Below the rows.
    void ToggleRewardClaimButtonsView(bool value);
    void ToggleRefreshButton(bool value);
    void SetMissionResetTime(uint64_t resetTime) { settings.resetTimeView->StartTimer(resetTime); }
};

class SeasonIntroductionPageView : public HomeScreenView {
public:
    struct Settings {
        Ref<Button> continueButton;
        Ref<SceneObject> topFrameTransform;
        FIELDS(continueButton, topFrameTransform)
    };
    Settings settings;
    FIELDS_WITH_BASE(HomeScreenView, settings)

    const Event<>& OnContinueClick() const { return settings.continueButton->OnClick; }
    Task Hide(float delay = 0) override;

private:
    void HandleEnabled() override;

    Injected<IAudioService> _audioService{this};
};

class SeasonEndedPageView : public HomeScreenView {
public:
    struct Settings {
        Ref<Label> levelLabel;
        Ref<Button> continueButton;
        FIELDS(levelLabel, continueButton)
    };
    Settings settings;
    FIELDS_WITH_BASE(HomeScreenView, settings)

    const Event<>& OnContinueClick() const { return settings.continueButton->OnClick; }
    void SetLevelView(int level) { settings.levelLabel->SetText(std::to_string(level)); }
};

class SeasonPremiumPassOfferPage : public HomeScreenView {
public:
    struct Settings {
        Ref<Label> priceLabel;
        Ref<Button> purchaseButton, skipButton;
        FIELDS(priceLabel, purchaseButton, skipButton)
    };
    Settings settings;
    FIELDS_WITH_BASE(HomeScreenView, settings)

    const Event<>& OnPurchaseClick() const { return settings.purchaseButton->OnClick; }
    const Event<>& OnSkipClick() const { return settings.skipButton->OnClick; }
    void SetView(std::string_view priceText) { settings.priceLabel->SetText(priceText); }
};

class PremiumPassButtonView : public Component {
public:
    struct Settings {
        Ref<Button> button;
        Ref<SceneObject> inactiveView, activeView;
        FIELDS(button, inactiveView, activeView)
    };
    Settings settings;
    FIELDS(settings)

    const Event<>& OnClick() const { return settings.button->OnClick; }
    void SetView(bool isPremiumActive);
};

/// A level boost for sale.
class SeasonBoostProductView : public StoreProductView {
public:
    Ref<Label> levelBoostLabel;
    OptionalRef<Label> extraGoldQuantityLabel;
    std::string levelBoostFormat = "{0} Level Boost";
    FIELDS_WITH_BASE(StoreProductView, levelBoostLabel, extraGoldQuantityLabel, levelBoostFormat)

    void SetView(const ProductData& data);
};

} // namespace Velkor

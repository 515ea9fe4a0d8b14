/*
 * Declares the services behind the season page and its offers, with the scene references and
 * dependencies each one needs. Dependencies are filled through Inject, and scene references come
 * as nested Settings structs or single Refs. The presenters meet through a few shared objects:
 * SeasonPageTabsController for the active tab, SeasonPagePresenter for page openings,
 * SeasonClaimables for waiting rewards and SeasonPremiumOfferPresenter for the pass offer. Two
 * further presenters act as home launch triggers and show a page of their own.
 */
#pragma once

#include "Engine/Engine.h"
#include "Game/Core/Home/IHomeLaunchTrigger.h"
#include "Game/Core/SeasonSystem/SeasonRewardData.h"
#include "Game/Home/Season/SeasonViews.h"
#include "Game/Store/Products/ProductListPresenter.h"
#include "Game/Toolkit/VFX/CurrencyParticle.h"

// The presenters of the season page, which read the season's services and pass the player's taps on.

namespace Velkor {

// Forward declarations are enough for types used here by reference, pointer or Ref; a source file
// that calls into one includes its header. SeasonMissionView cannot join this list, because its
// nested Factory is named below and that needs the full class.
class CardIconParticle;
class AllCardConfigRegistry;
class DailyMissionsManager;
class FreeSeasonRewardManager;
class GoldCurrencyParticle;
class IAudioService;
class ICurrentLevel;
class IPagePresenter;
class IPurchasable;
class ISeasonConfigProvider;
class ISeasonLevel;
class ISeasonMissionManager;
class ISeasonPass;
class IVibrationManager;
class PremiumSeasonRewardManager;
class PurchasableController;
class RewardedAdsController;
class ScrollView;
class SeasonalMissionsManager;
class SeasonDataProcessor;
class SeasonMissionsManager;
class SeasonRewardView;
class SeasonTokenCurrency;
class SkipAdsCurrencyParticle;
class TabsController;
class WeeklyMissionsManager;

// The flying season token, tied to the int currency SeasonTokenCurrency; it adds just its own
// sound to the base.
class SeasonTokenParticle : public CurrencyParticle<int, SeasonTokenCurrency> {
    std::string_view SfxName() const override;
};

// Holds the tab open inside the season page, apart from the home tab bar that TabsController runs.
// Presenters change it through ChangeTab and react by subscribing to ActiveTab, so they need not
// know each other.
class SeasonPageTabsController {
public:
    Reactive<SeasonTab> ActiveTab{SeasonTab::Missions};

    void ChangeTab(SeasonTab tab) { ActiveTab.Set(tab); }
};

// Opens and closes the season page and keeps it in step with the home tabs. Leaving by the close
// button or by another tab ends in the same hiding.
class SeasonPagePresenter : public Service {
public:
    struct Settings {
        Ref<Button> seasonButton, seasonCloseButton;
        Ref<SeasonPageView> seasonPageView;
        FIELDS(seasonButton, seasonCloseButton, seasonPageView)
    };

    /// At every opening: the cue to build what is shown only on the page.
    Event<> OnPageOpen;

    // May be called while the page is open: it then skips the slide but still raises OnPageOpen.
    void ShowSeasonPage();
    // Asks for the Play tab; the hiding itself follows from the tab change, so it relies on the
    // subscription made in Initialize.
    void HideSeasonPage();

private:
    void Initialize() override;

    // These references are bound while the object is being constructed, in the order of
    // declaration, so what they name must be available by then.
    const Settings& _settings = Inject();
    IAudioService& _audioService = Inject();
    TabsController& _tabsController = Inject();
    ISeasonConfigProvider& _seasonConfigProvider = Inject();
    // Tells whether the page is meant to be open, not whether it can be seen: it is already false
    // while the page slides away.
    bool _isShown = false;
    /// Ended when the page is opened again before it has gone.
    TaskSlot _hiding;
};

// Links the tab buttons, the tab contents and SeasonPageTabsController. A tap changes the
// controller, and the controller's change then updates the contents and the buttons.
class SeasonPageTabsPresenter : public Service {
public:
    struct Settings {
        Ref<SeasonTabButtonsView> tabButtonsView;
        Ref<SceneObject> missionTab, rewardsTab;
        FIELDS(tabButtonsView, missionTab, rewardsTab)
    };

private:
    void Initialize() override;
    void OnTabChange(SeasonTab tab);
    void OnTabClick(SeasonTab tab);

    const Settings& _settings = Inject();
    SeasonPageTabsController& _tabsController = Inject();
    IAudioService& _audioService = Inject();
    IVibrationManager& _vibrationManager = Inject();
};

// Switches between the tabs and the two sub-pages, tutorial and level boost, with at most one
// sub-page open at a time.
class SeasonPagesPresenter : public Service {
public:
    struct Settings {
        Ref<Button> tutorialButton, levelBoostButton;
        Ref<HomeScreenView> tabsView;
        Ref<SeasonTutorialPageView> tutorialPage;
        Ref<SeasonLevelBoostPageView> levelBoostPage;
        FIELDS(tutorialButton, levelBoostButton, tabsView, tutorialPage, levelBoostPage)
    };

private:
    void Initialize() override;
    // The four click handlers just name their page, so that Open and Back hold the switching in
    // one place.
    void OnTutorialClick() { Open(SeasonPage::Tutorial); }
    void OnLevelBoostClick() { Open(SeasonPage::LevelBoost); }
    void OnTutorialBackClick() { Back(SeasonPage::Tutorial); }
    void OnLevelBoostBackClick() { Back(SeasonPage::LevelBoost); }
    void Open(SeasonPage page);
    void Back(SeasonPage page);

    const Settings& _settings = Inject();
    // Main stands for no sub-page. Open compares against it to ignore repeats, and Back returns to
    // it.
    SeasonPage _currentPage = SeasonPage::Main;
};

/// Whether anything waits to be claimed: a reward up to the current level, or a finished mission.
class SeasonClaimables {
public:
    bool HasClaimableReward() const;
    bool HasClaimableMission() const;

private:
    // The answers are worked out from these services at each call and nothing is cached, so
    // callers must ask again after a change.
    ISeasonLevel& _seasonLevel = Inject();
    ISeasonConfigProvider& _seasonConfigProvider = Inject();
    FreeSeasonRewardManager& _freeRewardManager = Inject();
    PremiumSeasonRewardManager& _premiumRewardManager = Inject();
    // All mission managers together, as plain pointers that this class does not delete.
    std::vector<ISeasonMissionManager*> _missionManagers = Inject();
};

// Keeps the warning icons on the two tabs current. Rewards are rechecked on reward claims and
// token changes, missions on mission token claims.
class SeasonPageTabsWarningPresenter : public Service {
public:
    struct Settings {
        Ref<SceneObject> missionsWarningIcon, rewardsWarningIcon;
        FIELDS(missionsWarningIcon, rewardsWarningIcon)
    };

private:
    void Initialize() override;
    // The new amount is not needed, since the check reads the season level itself.
    void OnTokenUpdate(int /*value*/) { UpdateRewardsWarning(); }
    void UpdateRewardsWarning();
    void UpdateMissionsWarning();

    const Settings& _settings = Inject();
    SignalBus& _signalBus = Inject();
    SeasonTokenCurrency& _seasonTokenCurrency = Inject();
    SeasonClaimables& _claimables = Inject();
};

// Controls the home button that leads to the season: hidden, locked or open, and with an alert
// when something can be claimed.
class SeasonMenuButtonPresenter : public Service {
private:
    void Initialize() override;
    void OnRewardClaim() { UpdateAlertIconView(); }
    void UpdateAlertIconView();

    SignalBus& _signalBus = Inject();
    ISeasonLevel& _seasonLevel = Inject();
    ICurrentLevel& _currentLevel = Inject();
    Ref<SeasonMenuButtonView> _seasonMenuButtonView = Inject();
    ISeasonConfigProvider& _seasonConfigProvider = Inject();
    SeasonClaimables& _claimables = Inject();
    // Worked out once in Initialize. It keeps the alert off on a locked button even if rewards
    // wait.
    bool _isLocked = false;
};

// Holds the icon and card templates for season rewards and puts a reward's picture into a given
// reward view.
class SeasonRewardIconPresenter {
public:
    struct Settings {
        Template goldIcon, skipsIcon, commonPackIcon, epicPackIcon, legendaryPackIcon;
        Template commonCardView, epicCardView, legendaryCardView;
        FIELDS(goldIcon, skipsIcon, commonPackIcon, epicPackIcon, legendaryPackIcon, commonCardView, epicCardView,
               legendaryCardView)
    };

    void PresentIntoIcon(SeasonRewardView& view, const SeasonRewardData& reward);

private:
    const Settings& _settings = Inject();
    AllCardConfigRegistry& _cardConfigRegistry = Inject();
    Container& _container = Inject();
};

// Shows the premium pass offer on request and closes it after a skip or a purchase. It can be
// called from several places, as both the pass button and the rewards presenter inject it.
class SeasonPremiumOfferPresenter : public Service {
public:
    void PresentOffer();

private:
    void Initialize() override;
    void OnPurchaseClick();
    void OnSkipClick();
    void OnProductPurchase(const std::string& productId);

    SignalBus& _signalBus = Inject();
    IPagePresenter& _pagePresenter = Inject();
    PurchasableController& _purchasableController = Inject();
    // Null until Initialize, and possibly after it, so each use checks it first. It is not owned
    // here.
    IPurchasable* _purchasable = nullptr;
    // Empty until the first PresentOffer; after that it keeps the latest page, even a hidden one,
    // until the next offer replaces it.
    Ref<SeasonPremiumPassOfferPage> _offerPage;
};

// Presents the reward levels of both tracks, free and premium, with their claims and effects. It
// draws on the season level, the pass and both reward managers.
class SeasonRewardsPresenter : public Service {
public:
    struct Settings {
        Ref<SceneObject> rewardsRoot;
        Ref<ScrollView> rewardsScroll;
        Ref<SceneObject> initialLevelView;
        Template rewardLevelViewTemplate;
        Ref<SeasonRewardLevelEndlessView> endlessLevelView;
        Ref<SeasonRewardProgressBarView> rewardProgressBarView;
        FIELDS(rewardsRoot, rewardsScroll, initialLevelView, rewardLevelViewTemplate, endlessLevelView,
               rewardProgressBarView)
    };

private:
    void Initialize() override;
    // The reward levels are rendered from the page's opening, not from Initialize.
    void OnSeasonPageOpen() { RenderRewardLevelViews(); }
    void OnProductPurchase(const std::string& productId);
    void OnTabChange(SeasonTab tab);
    void RenderRewardLevelViews();
    void UpdateView();
    void UpdateEndlessView();
    Task FocusOnActiveLevel();
    void ClaimFree(int level);
    void ClaimPremium(int level);
    void Claimed(const SeasonRewardData& reward);
    void ShowCurrencyParticle(const SeasonRewardData& reward);
    void PlayRewardEffect();

    const Settings& _settings = Inject();
    SignalBus& _signalBus = Inject();
    ISeasonPass& _seasonPass = Inject();
    ISeasonLevel& _seasonLevel = Inject();
    IAudioService& _audioService = Inject();
    IVibrationManager& _vibrationManager = Inject();
    SeasonPagePresenter& _seasonPagePresenter = Inject();
    ISeasonConfigProvider& _seasonConfigProvider = Inject();
    SeasonPageTabsController& _tabsController = Inject();
    FreeSeasonRewardManager& _freeRewardManager = Inject();
    PremiumSeasonRewardManager& _premiumRewardManager = Inject();
    SeasonPremiumOfferPresenter& _premiumOfferPresenter = Inject();
    SeasonRewardIconPresenter& _seasonRewardIconPresenter = Inject();
    CardIconParticle& _cardIconParticle = Inject();
    GoldCurrencyParticle& _goldCurrencyParticle = Inject();
    SkipAdsCurrencyParticle& _skipAdsCurrencyParticle = Inject();
    Container& _container = Inject();
    // The views of the single levels; the endless level has its own view in Settings.
    std::vector<Ref<SeasonRewardLevelView>> _rewardLevelViews;
    bool _isRewardViewRendered = false;
    TaskSlot _focus;
};

/// One period's list of missions.
class MissionsPresenter : public Service {
private:
    void Initialize() override;
    void InitializeView();
    void UpdateView();
    // The plain claim shares ClaimAll with the doubled one and differs just in the flag.
    void OnClaimButtonClick() { ClaimAll(false); }
    void OnDoubleClaimButtonClick();
    void OnRefreshMissionsButtonClick();
    void ClaimAll(bool doubled);
    void Reroll(const std::shared_ptr<SeasonMission>& mission, SeasonMissionView& row);
    void RerollMission(const std::string& missionId);
    void AddRow();
    static MissionViewData DataOf(const SeasonMission& mission);

    // The two points where the periods differ. Each subclass names its manager and its reset time,
    // and the list, claim and reroll code stays common. Being pure virtual, they must not be
    // called while the base is being constructed.
    virtual SeasonMissionsManager& MissionsManager() = 0;
    virtual uint64_t ResetTime() = 0;
    const std::vector<std::shared_ptr<SeasonMission>>& TargetMissions();

    // The list view and the row template below come from the installer, separately for each
    // period's presenter.
    Ref<SeasonMissionListView> _missionListView = Inject();
    SeasonPagePresenter& _seasonPagePresenter = Inject();
    SeasonTokenParticle& _tokenParticle = Inject();
    RewardedAdsController& _rewardedAdsController = Inject();
    SeasonMissionView::Factory& _missionViewFactory = Inject();
    Template _missionViewTemplate = Inject();
    std::vector<Ref<SeasonMissionView>> _missionViews;
    bool _isViewInitialized = false;
};

// Supplies the daily manager and reset time to the common mission list.
class DailyMissionsPresenter : public MissionsPresenter {
    SeasonMissionsManager& MissionsManager() override;
    uint64_t ResetTime() override;

    DailyMissionsManager& _manager = Inject();
    SeasonDataProcessor& _seasonDataProcessor = Inject();
};

// The weekly counterpart, with its own manager and the same season data processor.
class WeeklyMissionsPresenter : public MissionsPresenter {
    SeasonMissionsManager& MissionsManager() override;
    uint64_t ResetTime() override;

    WeeklyMissionsManager& _manager = Inject();
    SeasonDataProcessor& _seasonDataProcessor = Inject();
};

// Differs from the other two in its source: it takes the season config provider in place of the
// season data processor.
class SeasonalMissionsPresenter : public MissionsPresenter {
    SeasonMissionsManager& MissionsManager() override;
    uint64_t ResetTime() override;

    SeasonalMissionsManager& _manager = Inject();
    ISeasonConfigProvider& _seasonConfigProvider = Inject();
};

// Keeps the premium pass button in step with the pass and opens the offer on a tap. It does not
// buy anything itself.
class SeasonPassButtonsPresenter : public Service {
public:
    struct Settings {
        Ref<PremiumPassButtonView> premiumPassButton;
        FIELDS(premiumPassButton)
    };

private:
    void Initialize() override;
    void UpdateView();
    void OnPremiumPassButtonClick();

    const Settings& _settings = Inject();
    SignalBus& _signalBus = Inject();
    ISeasonPass& _seasonPass = Inject();
    SeasonPremiumOfferPresenter& _premiumOfferPresenter = Inject();
};

/// The level boosts on sale. Each view names its product.
class SeasonBoostProductsPresenter : public ProductListPresenter {
public:
    struct Settings {
        // One entry for each boost on sale. Initialize and UpdateView walk through this list, so
        // adding a product means adding a view that names it.
        std::vector<Ref<SeasonBoostProductView>> productViews;
        FIELDS(productViews)
    };

private:
    void Initialize() override;
    void UpdateView() override;

    const Settings& _settings = Inject();
};

// Introduces a new season when the home screen launches. It shows the page once for a season, as
// the player's click stores the season's id.
class SeasonIntroductionPresenter : public Service, public IHomeLaunchTrigger {
public:
    HomeLaunchTriggerAttribute LaunchAttribute() const override {
        return {HomeLaunchPriority::SeasonIntroduction, false};
    }
    // Returns true when the page was shown. The launch step then stays open until the player
    // continues, which raises OnHomeLaunchComplete; on false nothing was shown and no event
    // follows.
    bool TryLaunch() override;

private:
    void OnContinueClick();

    ICurrentLevel& _currentLevel = Inject();
    IPagePresenter& _pagePresenter = Inject();
    ISeasonConfigProvider& _configProvider = Inject();
    SeasonDataProcessor& _seasonDataProcessor = Inject();
    // Set by TryLaunch just before the click is subscribed, so OnContinueClick can rely on it.
    Ref<SeasonIntroductionPageView> _page;
};

// Shows the end of a season that the player had noticed, together with the level reached. The
// season data is cleared when the player continues, not when the page appears.
class SeasonEndedPresenter : public Service, public IHomeLaunchTrigger {
public:
    HomeLaunchTriggerAttribute LaunchAttribute() const override { return {HomeLaunchPriority::SeasonEnd, false}; }
    bool TryLaunch() override;

private:
    void OnContinueClick();

    ISeasonLevel& _seasonLevel = Inject();
    IPagePresenter& _pagePresenter = Inject();
    SeasonDataProcessor& _seasonDataProcessor = Inject();
    ISeasonConfigProvider& _seasonConfigProvider = Inject();
    // Filled by a successful TryLaunch and hidden as the last step of OnContinueClick.
    Ref<SeasonEndedPageView> _page;
};

} // namespace Velkor

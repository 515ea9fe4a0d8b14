/*
 * Drives the season page: its opening and closing, its tabs and sub-pages, the level progress, the
 * warning icons and the home button that leads to it. Views raise clicks, presenters turn them
 * into state changes, and the state's subscribers update the views. Whether the page is open
 * follows the home tab bar, while the tab inside the page lives in SeasonPageTabsController.
 * SeasonClaimables answers for both the tab warnings and the home button's alert. The installer at
 * the end binds the presenters to their scene references.
 */
#include "Game/Core/Audio/GameAudio.h"
#include "Game/Core/Audio/IAudioService.h"
#include "Game/Core/Audio/IVibrationManager.h"
#include "Game/Core/Extensions/NumberExtensions.h"
#include "Game/Core/LevelSystem/ICurrentLevel.h"
#include "Game/Core/Signals/LiveOpsSignals.h"
#include "Game/Core/TimeTools/TimeUtils.h"
#include "Game/Home/Season/SeasonPresenters.h"
#include "Game/Home/Tabs/TabsController.h"
#include "Game/Meta/SeasonSystem/SeasonConfigProvider.h"
#include "Game/Meta/SeasonSystem/SeasonLevelManager.h"
#include "Game/Meta/SeasonSystem/SeasonMissionsManager.h"
#include "Game/Meta/SeasonSystem/SeasonRewardManager.h"
#include "Game/Meta/SeasonSystem/SeasonTokenCurrency.h"
#include "Game/Toolkit/VFX/CurrencyParticles.h"
#include "Game/Widgets/Currencies/CurrencyView.h"

namespace Velkor {

namespace {

// Shared by the slide in and the slide out, so both cover the same path in the same time.
constexpr float SlideSeconds = 0.33f;
constexpr float SlideDistance = 100;

} // namespace

// The resting positions are read once, before any slide moves the frames. Reading them later could
// catch a frame in mid-slide and shift the page for good.
void SeasonPageView::HandleCreated() {
    _topFrameY = settings.topFrameTransform->AnchoredPosition().y;
    _pageY = settings.pageTransform->AnchoredPosition().y;
}

// Covers the usual opening, where showing the page activates its object. Show handles the case
// where the object is already active and no enabling follows.
void SeasonPageView::HandleEnabled() {
    SlideIn();
}

Task SeasonPageView::Show(float delay) {
    // Shown again while it was still sliding away, before its hiding deactivated it.
    if (Object().IsActive())
        SlideIn();
    co_await HomeScreenView::Show(delay);
}

// Brings the top frame down and the page up to their resting places. With _topFrameY at -40 the
// frame starts at 60 and ends at -40; with _pageY at 0 the page starts at -100. Both ends are
// absolute, so repeated or interrupted slides do not add up.
void SeasonPageView::SlideIn() {
    Tween::AnchoredPositionY(settings.topFrameTransform, _topFrameY, SlideSeconds, Ease::OutBack)
        .From(_topFrameY + SlideDistance);
    Tween::AnchoredPositionY(settings.pageTransform, _pageY, SlideSeconds, Ease::OutBack).From(_pageY - SlideDistance);
}

// Runs the slide backwards, from the resting places outwards, then waits for the base to finish
// hiding.
Task SeasonPageView::Hide(float delay) {
    Tween::AnchoredPositionY(settings.topFrameTransform, _topFrameY + SlideDistance, SlideSeconds, Ease::OutExpo)
        .From(_topFrameY);
    Tween::AnchoredPositionY(settings.pageTransform, _pageY - SlideDistance, SlideSeconds, Ease::OutExpo).From(_pageY);
    co_await HomeScreenView::Hide(delay);
}

void SeasonTabButtonsView::HandleCreated() {
    settings.missionsButton->OnClick.Subscribe(*this, &SeasonTabButtonsView::OnMissionsClick);
    settings.rewardsButton->OnClick.Subscribe(*this, &SeasonTabButtonsView::OnRewardClick);
    // Paints the buttons from the initial _activeTab, as no click has done it yet.
    UpdateView();
}

// The button is repainted before the event is raised. A listener may call ChangeTab in return,
// which sets the same tab again and ends there.
void SeasonTabButtonsView::OnMissionsClick() {
    _activeTab = SeasonTab::Missions;
    UpdateView();
    OnTabClick.Raise(SeasonTab::Missions);
}

void SeasonTabButtonsView::OnRewardClick() {
    _activeTab = SeasonTab::Rewards;
    UpdateView();
    OnTabClick.Raise(SeasonTab::Rewards);
}

// Sets the tab from outside without raising OnTabClick; raising it here would send the change back
// to the presenter that made it.
void SeasonTabButtonsView::ChangeTab(SeasonTab tab) {
    _activeTab = tab;
    UpdateView();
}

// Exactly one button gets the active sprite: any tab other than Missions lights the rewards
// button.
void SeasonTabButtonsView::UpdateView() {
    const bool missions = _activeTab == SeasonTab::Missions;
    settings.missionsButton->Object().Require<Image>().SetSprite(missions ? settings.activeSprite
                                                                          : settings.inactiveSprite);
    settings.rewardsButton->Object().Require<Image>().SetSprite(missions ? settings.inactiveSprite
                                                                         : settings.activeSprite);
}

// Subscribes to tokens alone, since UpdateView reads the level and both requirements afresh at
// each change.
void SeasonLevelProgressView::HandleStarted() {
    _seasonTokenCurrency->OnValueChange.Subscribe(*this, &SeasonLevelProgressView::OnTokensChange);
    UpdateView();
}

// Turns the season's running token total into progress within the level. With requirements of 100
// and 250 and 180 tokens held, it shows 80/150 and fills the bar to about 0.53. A total below the
// current requirement counts as 0.
void SeasonLevelProgressView::UpdateView() {
    const int current = _seasonLevel->GetTokenRequirementForCurrentLevel();
    const int next = _seasonLevel->GetTokenRequirementForNextLevel();
    SetView(std::max(_seasonTokenCurrency->Value() - current, 0), next - current, _seasonLevel->Level().Value());
}

// The check for a requirement of zero or less also keeps the division below from dividing by zero.
void SeasonLevelProgressView::SetView(int currentTokens, int requiredTokens, int level) {
    settings.levelLabel->SetText(std::to_string(level));
    if (requiredTokens <= 0) {
        // The last level of a season without endless levels: nothing more to earn.
        settings.progressLabel->SetText("");
        settings.progressFill->SetFillAmount(1);
        return;
    }
    settings.progressLabel->SetText(fmt::format("{}/{}", currentTokens, requiredTokens));
    settings.progressFill->SetFillAmount(static_cast<float>(currentTokens) / static_cast<float>(requiredTokens));
}

void SeasonMenuButtonView::SetUnlockStage(int stage) {
    settings.stageLabel->SetText(FormatText(settings.unlockFormat, stage));
}

// A locked button shows the lock in place of the timer and the level progress, and takes no taps.
void SeasonMenuButtonView::ToggleLock(bool isLocked) {
    settings.lockView->SetActive(isLocked);
    settings.timerView->SetActive(!isLocked);
    settings.levelProgressView->Object().SetActive(!isLocked);
    settings.button->SetInteractable(!isLocked);
}

/// The season's token counter.
class SeasonTokensView final : public CurrencyView<int> {
    // Names the currency that the base view shows; OnCurrencyUpdate then formats its value for the
    // label.
    ICurrency<int>& TargetCurrency() const override { return *_tokens; }
    void OnCurrencyUpdate(int value) override { UpdateText(IntegerExtensions::ToFormattedNumberString2(value)); }

    Injected<SeasonTokenCurrency> _tokens{this};
};

std::string_view SeasonTokenParticle::SfxName() const {
    return GameAudio::Season::CandyPop;
}

// Starts the end timer from the config at hand and restarts it whenever a config becomes ready, so
// a later end date replaces the first.
void SeasonPagePresenter::Initialize() {
    _settings.seasonPageView->StartEndTimer(_seasonConfigProvider.Config().endDate);
    _seasonConfigProvider.OnConfigReady.Subscribe(
        *this, [this](const SeasonConfig& config) { _settings.seasonPageView->StartEndTimer(config.endDate); });
    _settings.seasonButton->OnClick.Subscribe(*this, &SeasonPagePresenter::ShowSeasonPage);
    _settings.seasonCloseButton->OnClick.Subscribe(*this, &SeasonPagePresenter::HideSeasonPage);
    // The tab bar stays below the page, and any of its tabs takes the player away from it.
    _tabsController.CurrentTab.Changed().Subscribe(*this, [this](TabPage tab) {
        // The order of the checks matters: on the Season tab the exchange is not reached and
        // _isShown stays true. On any other tab it clears the flag, and the page is hidden just
        // once however many tabs follow.
        if (tab != TabPage::Season && std::exchange(_isShown, false))
            _hiding = _settings.seasonPageView->Hide();
    });
}

// Slides the page in unless it is already open. The event, the tab change and the sound come at
// every call, open or not.
void SeasonPagePresenter::ShowSeasonPage() {
    if (!std::exchange(_isShown, true)) {
        // Opened again while it slides away: it stays, rather than going once its hiding ends.
        _hiding.Cancel();
        _settings.seasonPageView->Show();
    }
    OnPageOpen.Raise();
    // By now _isShown is true, and the tab handler ignores the Season tab, so this change does not
    // hide the page.
    _tabsController.ChangeTab(TabPage::Season);
    _audioService.Play(GameAudio::Season::SeasonPageOpen);
}

// Closes the page by way of the tab bar: the change to Play reaches the handler set up in
// Initialize, which does the hiding. The close button and a tap on another tab thus take the same
// path.
void SeasonPagePresenter::HideSeasonPage() {
    _tabsController.ChangeTab(TabPage::Play);
}

void SeasonPageTabsPresenter::Initialize() {
    _settings.tabButtonsView->OnTabClick.Subscribe(*this, &SeasonPageTabsPresenter::OnTabClick);
    _tabsController.ActiveTab.Subscribe(*this, &SeasonPageTabsPresenter::OnTabChange);
}

// Follows the active tab whatever changed it, so a switch made in code moves the contents and the
// buttons as a tap does.
void SeasonPageTabsPresenter::OnTabChange(SeasonTab tab) {
    _settings.missionTab->SetActive(tab == SeasonTab::Missions);
    _settings.rewardsTab->SetActive(tab == SeasonTab::Rewards);
    _settings.tabButtonsView->ChangeTab(tab);
}

void SeasonPageTabsPresenter::OnTabClick(SeasonTab tab) {
    // A tap on the tab already open gives no change, sound or vibration.
    if (tab == _tabsController.ActiveTab.Value())
        return;
    _tabsController.ChangeTab(tab);
    _audioService.Play(GameAudio::UI::HomeTabSwitch);
    _vibrationManager.Vibrate(VibrationMode::Selection);
}

void SeasonPagesPresenter::Initialize() {
    _settings.tutorialButton->OnClick.Subscribe(*this, &SeasonPagesPresenter::OnTutorialClick);
    _settings.levelBoostButton->OnClick.Subscribe(*this, &SeasonPagesPresenter::OnLevelBoostClick);
    _settings.tutorialPage->OnBackClick().Subscribe(*this, &SeasonPagesPresenter::OnTutorialBackClick);
    _settings.levelBoostPage->OnBackClick().Subscribe(*this, &SeasonPagesPresenter::OnLevelBoostBackClick);
}

// Shows one sub-page in place of the tabs or of the other sub-page. Going from Tutorial to
// LevelBoost hides the tutorial and the tabs, then shows the boost page.
void SeasonPagesPresenter::Open(SeasonPage page) {
    // A repeated tap for the open page must not run its showing again.
    if (_currentPage == page)
        return;
    _currentPage = page;
    SeasonSubPageView& tutorial = *_settings.tutorialPage;
    SeasonSubPageView& levelBoost = *_settings.levelBoostPage;
    SeasonSubPageView& shown = page == SeasonPage::Tutorial ? tutorial : levelBoost;
    SeasonSubPageView& other = page == SeasonPage::Tutorial ? levelBoost : tutorial;
    _settings.tabsView->Hide();
    other.Hide();
    shown.Show();
}

void SeasonPagesPresenter::Back(SeasonPage page) {
    // Without this reset, the guard in Open would refuse to open the same page a second time.
    _currentPage = SeasonPage::Main;
    SeasonSubPageView& tutorial = *_settings.tutorialPage;
    SeasonSubPageView& levelBoost = *_settings.levelBoostPage;
    (page == SeasonPage::Tutorial ? tutorial : levelBoost).Hide();
    // The tabs return with a delay of 0.25, while the sub-page is told to hide without one.
    _settings.tabsView->Show(0.25f);
}

// Looks through the levels reached so far in both reward tracks. With a table of 30 levels, level
// 12 checks 1 to 12; level 33 checks 1 to 30 and then 33 alone. At level 0 nothing is checked and
// the answer is no.
bool SeasonClaimables::HasClaimableReward() const {
    const int level = _seasonLevel.Level().Value();
    const auto claimable = [this](int at) {
        return _premiumRewardManager.CanClaimReward(at) || _freeRewardManager.CanClaimReward(at);
    };
    // Past the table one endless claim takes every level that waits, so the current level speaks for them all.
    const int length = static_cast<int>(_seasonConfigProvider.Config().levelTokenRequirements.size());
    for (int at = 1; at <= std::min(level, length); ++at)
        if (claimable(at))
            return true;
    return level > length && claimable(level);
}

// A mission counts when its progress has reached 1 and its reward is not yet claimed. Missions
// without MissionData are passed over, and that check must come before the status is read.
bool SeasonClaimables::HasClaimableMission() const {
    for (const ISeasonMissionManager* manager : _missionManagers)
        for (const std::shared_ptr<SeasonMission>& mission : manager->Missions())
            if (mission->Progress.Value() >= 1 && mission->MissionData &&
                mission->MissionData->status != SeasonMissionStatus::RewardClaimed)
                return true;
    return false;
}

void SeasonPageTabsWarningPresenter::Initialize() {
    _signalBus.Subscribe<SeasonRewardClaimSignal>(*this, &SeasonPageTabsWarningPresenter::UpdateRewardsWarning);
    _signalBus.Subscribe<SeasonMissionTokenClaimSignal>(*this, &SeasonPageTabsWarningPresenter::UpdateMissionsWarning);
    // Tokens can raise the level and so open a reward, which no claim signal would announce.
    _seasonTokenCurrency.OnValueChange.Subscribe(*this, &SeasonPageTabsWarningPresenter::OnTokenUpdate);
    // The signals tell of changes alone, so both icons are set once here.
    UpdateRewardsWarning();
    UpdateMissionsWarning();
}

void SeasonPageTabsWarningPresenter::UpdateRewardsWarning() {
    _settings.rewardsWarningIcon->SetActive(_claimables.HasClaimableReward());
}

void SeasonPageTabsWarningPresenter::UpdateMissionsWarning() {
    _settings.missionsWarningIcon->SetActive(_claimables.HasClaimableMission());
}

// Decides the button's state once: hidden after the season's end, locked below the unlock stage,
// otherwise open with a timer.
void SeasonMenuButtonPresenter::Initialize() {
    const SeasonConfig& config = _seasonConfigProvider.Config();
    if (config.endDate < TimeUtils::GetCurrentTime()) {
        _seasonMenuButtonView->Object().SetActive(false);
        // Leaving here also skips the subscriptions, so a hidden button gets no alert updates.
        return;
    }
    // The field is set before the subscriptions below, because UpdateAlertIconView reads it. With
    // unlockStage 10, stage 9 is locked and stage 10 is open.
    const bool isLocked = _isLocked = _currentLevel.Stage() < config.unlockStage;
    if (isLocked)
        _seasonMenuButtonView->SetUnlockStage(config.unlockStage);
    else
        _seasonMenuButtonView->StartTimer(config.endDate);
    _seasonMenuButtonView->ToggleLock(isLocked);

    // A new level can open a reward, and the two claim signals below can take the last one away,
    // so all three recheck the alert.
    _seasonLevel.Level().Subscribe(*this, &SeasonMenuButtonPresenter::UpdateAlertIconView);
    _signalBus.Subscribe<SeasonRewardClaimSignal>(*this, &SeasonMenuButtonPresenter::OnRewardClaim);
    _signalBus.Subscribe<SeasonMissionTokenClaimSignal>(*this, &SeasonMenuButtonPresenter::OnRewardClaim);
}

void SeasonMenuButtonPresenter::UpdateAlertIconView() {
    // A button that cannot be pressed calls for nothing.
    _seasonMenuButtonView->ToggleAlertIcon(!_isLocked &&
                                           (_claimables.HasClaimableReward() || _claimables.HasClaimableMission()));
}

/// Everything of the season page, which the home scene includes.
class SeasonPageInstaller : public Installer {
public:
    // Scene references for the bindings below. The three mission lists have their own views but
    // share one row template.
    Ref<SeasonMissionListView> dailyMissionsView, weeklyMissionsView, seasonalMissionsView;
    Template missionViewTemplate;
    SeasonPagePresenter::Settings seasonPageSettings;
    Ref<SeasonMenuButtonView> seasonMenuButtonView;
    SeasonPageTabsPresenter::Settings seasonTabSettings;
    SeasonRewardsPresenter::Settings seasonRewardsSettings;
    SeasonRewardIconPresenter::Settings seasonRewardIconsSettings;
    SeasonBoostProductsPresenter::Settings seasonBoostProducts;
    SeasonPagesPresenter::Settings seasonPagesSettings;
    SeasonPassButtonsPresenter::Settings passButtonsSettings;
    Ref<ParticleAttraction> seasonTokenParticle;
    SeasonPageTabsWarningPresenter::Settings tabWarningSettings;
    /// Where claimed gold and cards fly.
    Ref<ParticleAttraction> goldParticle, cardParticle;
    // Names every field above; a new scene reference has to be added here as well as declared.
    FIELDS(dailyMissionsView, weeklyMissionsView, seasonalMissionsView, missionViewTemplate, seasonPageSettings,
           seasonMenuButtonView, seasonTabSettings, seasonRewardsSettings, seasonRewardIconsSettings,
           seasonBoostProducts, seasonPagesSettings, passButtonsSettings, seasonTokenParticle, tabWarningSettings,
           goldParticle, cardParticle)

    void InstallBindings(Container& container) override {
        // The values given to With match what the bound class takes by Inject.
        // DailyMissionsPresenter, for one, receives its list view and the row template that
        // MissionsPresenter declares. A new scene reference in a presenter therefore needs a
        // matching argument here.
        container.Bind<SeasonMissionView::Factory>();
        container.Bind<SeasonTokenParticle>().With(seasonTokenParticle);
        container.Bind<SeasonClaimables>();
        container.Bind<GoldCurrencyParticle>().With(goldParticle);
        container.Bind<CardIconParticle>().With(cardParticle);
        container.Bind<DailyMissionsPresenter>().With(dailyMissionsView, missionViewTemplate);
        container.Bind<WeeklyMissionsPresenter>().With(weeklyMissionsView, missionViewTemplate);
        container.Bind<SeasonalMissionsPresenter>().With(seasonalMissionsView, missionViewTemplate);
        container.Bind<SeasonMenuButtonPresenter>().With(seasonMenuButtonView);
        container.Bind<SeasonPageTabsPresenter>().With(seasonTabSettings);
        container.Bind<SeasonRewardsPresenter>().With(seasonRewardsSettings);
        container.Bind<SeasonBoostProductsPresenter>().With(seasonBoostProducts);
        container.Bind<SeasonPagesPresenter>().With(seasonPagesSettings);
        container.Bind<SeasonPassButtonsPresenter>().With(passButtonsSettings);
        container.Bind<SeasonPageTabsWarningPresenter>().With(tabWarningSettings);
        container.Bind<SeasonPremiumOfferPresenter>();
        container.Bind<SeasonPagePresenter>().With(seasonPageSettings);
        container.Bind<SeasonRewardIconPresenter>().With(seasonRewardIconsSettings);
        // Takes no scene reference: it holds just the active tab, which the tabs presenter and the
        // rewards presenter both inject.
        container.Bind<SeasonPageTabsController>();
    }
};

REGISTER_COMPONENT(SeasonTokensView)
REGISTER_COMPONENT(SeasonPageView)
REGISTER_COMPONENT(SeasonTabButtonsView)
REGISTER_COMPONENT(SeasonSubPageView)
REGISTER_COMPONENT(SeasonTutorialPageView)
REGISTER_COMPONENT(SeasonLevelBoostPageView)
REGISTER_COMPONENT(SeasonLevelProgressView)
REGISTER_COMPONENT(SeasonMenuButtonView)
REGISTER_COMPONENT(SeasonPageInstaller)

} // namespace Velkor

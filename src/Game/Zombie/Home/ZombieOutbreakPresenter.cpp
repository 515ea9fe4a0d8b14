/*
 * Shows the zombie event on the home screen and pays out its stage rewards in a popup. TryLaunch
 * decides at launch whether the page or the closing summary comes up; after that, clicks and
 * timers wired in Initialize drive the page. PresentPage picks the join or participant view from
 * the event's state, and the participant view is filled from the stored record. A claimable tile
 * hands its index to the popup through SetView, while the page hides behind it. Showing and hiding
 * run as tasks, some of them held in fields so that a later call can cancel them.
 */
#include "Game/Zombie/Home/ZombieOutbreakPresenter.h"

#include "Engine/Scene/InstallerOf.h"
#include "Engine/UI/Input.h"
#include "Game/Core/Audio/GameAudio.h"
#include "Game/Core/Audio/IAudioService.h"
#include "Game/Core/Audio/IVibrationManager.h"
#include "Game/Core/Database/PlayerDataProcessor.h"
#include "Game/Core/Database/ZombieDataProcessor.h"
#include "Game/Core/Extensions/CanvasGroupExtensions.h"
#include "Game/Core/Extensions/NumberExtensions.h"
#include "Game/Core/Formulas/IdleUtils.h"
#include "Game/Core/TimeTools/CountdownViews.h"
#include "Game/Core/TimeTools/TimeUtils.h"
#include "Game/Store/Products/ProductItemView.h"
#include "Game/Toolkit/Popups/IToastPresenter.h"
#include "Game/Toolkit/VFX/CurrencyParticles.h"
#include "Game/Zombie/Event/ZombieOutbreakEvent.h"

namespace Velkor {

REGISTER_COMPONENT(ZombiesRewardPopupView)

void ZombiesRewardPopupView::HandleCreated() {
    claimButton->OnClickEvent.Subscribe(*this, [this] { Claim(); });
    Object().SetAsLastSibling();
}

// Claim shuts the popup to input and leaves `_isClaimed` set, so both are reset here whenever the
// popup is enabled again. OnRewardClick calls SetView before Show, which is why nothing here
// touches the reward index or the alpha that Animate is fading.
void ZombiesRewardPopupView::HandleEnabled() {
    _isClaimed = false;
    canvasGroup->SetInteractable(true);
    canvasGroup->SetBlocksRaycasts(true);
}

// The index is kept because Claim looks the reward up again by it. A reward of gold alone leaves
// the other three lines toggled off, and Animate gives them no turn.
void ZombiesRewardPopupView::SetView(int rewardIndex) {
    _rewardIndex = rewardIndex;
    const EventReward reward = _rewardHandler->GetReward(rewardIndex);
    // Every digit, grouped by thousands: the popup is where the player learns exactly what they get.
    goldView->SetText(FormatGrouped(reward.Gold));
    skipAdsView->SetText(FormatGrouped(reward.SkipAds));
    gateX2View->SetDuration(reward.GateX2);
    doubleEarningsView->SetDuration(reward.DoubleEarnings);
    goldView->Toggle(reward.Gold > 0);
    skipAdsView->Toggle(reward.SkipAds > 0);
    gateX2View->Toggle(reward.GateX2 > 0);
    doubleEarningsView->Toggle(reward.DoubleEarnings > 0);
    Animate(reward);
}

// Fades the popup in, widens the ribbon and reveals the lines, with the fade and the ribbon
// running alongside the reveal.
void ZombiesRewardPopupView::Animate(const EventReward& reward) {
    Tween::Alpha(canvasGroup, 1, fadeSeconds).From(0.0f);
    // The ribbon's full width is measured once, before it is first set to 0; -1 means not measured
    // yet. Measured again on a later showing, it could be a width caught in the middle of a tween,
    // and the ribbon would then grow to the wrong size.
    if (_ribbonWidth < 0)
        _ribbonWidth = ribbon->Size().x;
    ribbon->SetWidth(0);
    Tween::Size(ribbon, {_ribbonWidth, ribbon->Size().y}, ribbonSeconds, Ease::OutBack);

    // All five start from nothing, since those that popped in for an earlier reward were left at
    // full scale.
    for (SceneObject* line : {&goldView->Object(), &skipAdsView->Object(), &gateX2View->Object(),
                              &doubleEarningsView->Object(), &claimButton->Object()})
        line->SetLocalScale(0);
    // Only the lines of what the reward holds take a turn, one after another, and the button comes last.
    Sequence reveal(*this);
    // With a `revealDelay` of 0.3, `popSeconds` of 0.2 and a reward of gold and skipped ads, gold
    // pops from 0.3 to 0.5, the ads from 0.5 to 0.7 and the button from 0.7 to 0.9. Lines that are
    // left out cost no time.
    reveal.Wait(revealDelay);
    if (reward.Gold > 0)
        reveal.Then(Tween::Scale(goldView->Object(), 1, popSeconds, Ease::OutBack));
    if (reward.SkipAds > 0)
        reveal.Then(Tween::Scale(skipAdsView->Object(), 1, popSeconds, Ease::OutBack));
    if (reward.GateX2 != 0)
        reveal.Then(Tween::Scale(gateX2View->Object(), 1, popSeconds, Ease::OutBack));
    if (reward.DoubleEarnings != 0)
        reveal.Then(Tween::Scale(doubleEarningsView->Object(), 1, popSeconds, Ease::OutBack));
    // Added whatever the reward holds, so the popup can still be claimed and closed when no line
    // is shown.
    reveal.Then(Tween::Scale(claimButton->Object(), 1, popSeconds, Ease::OutBack));
}

// Claims first and animates afterwards, so the reward does not depend on the fade running to its
// end.
Task ZombiesRewardPopupView::Claim() {
    // The flag is tested and set in one step, before anything is paid: a second click during the
    // fade finds it true and returns.
    if (std::exchange(_isClaimed, true))
        co_return;
    const EventReward reward = _rewardHandler->GetReward(_rewardIndex);
    _rewardHandler->ClaimReward(_rewardIndex);
    _goldParticle->SetMinusAmount(reward.Gold);
    _skipAdsParticle->SetMinusAmount(reward.SkipAds);

    canvasGroup->SetInteractable(false);
    canvasGroup->SetBlocksRaycasts(false);
    // Read before the wait below, while the pointer is still where the claim was made, so the
    // particles start from there.
    const Vec2 from = Input::Current().Position();
    if (reward.Gold > 0)
        _goldParticle->EmitParticles(from, reward.Gold);
    if (reward.SkipAds > 0)
        _skipAdsParticle->EmitParticles(from, reward.SkipAds);
    co_await Tween::Alpha(canvasGroup, 0, 0.33f);
    // Deactivated only once the fade has ended; sooner, the popup would vanish at once.
    Object().SetActive(false);
}

// True tells the caller that the event has taken the launch, by its page or by its summary. When
// both apply, the page is presented first and the summary then replaces its main screen.
bool ZombieOutbreakPresenter::TryLaunch() {
    const bool showPopupOnStart = _sceneSettings && _sceneSettings->ShowPopupOnStart;
    if (showPopupOnStart)
        PresentPage();
    // An event that was never served has not ended: what a player joined stays theirs until the real end is known.
    if (!_event.IsConfigured() || !_event.IsEventEnded() || !_event.HasJoinedEvent())
        return showPopupOnStart;

    // The summary reads its totals from the record, so it has to be filled before CleanEventData
    // empties that record.
    PresentCompleteView();
    _zombieDataProcessor.CleanEventData();
    _zombieDataProcessor.Process();
    return true;
}

void ZombieOutbreakPresenter::Initialize() {
    if (_event.CanViewEvent())
        PresentButton();
    else
        _settings.eventButton->Object().SetActive(false);

    _settings.playButton->OnClickEvent.Subscribe(*this, &ZombieOutbreakPresenter::Play);
    _settings.eventButton->OnClick.Subscribe(*this, &ZombieOutbreakPresenter::PresentPage);
    _settings.baseView->UpgradeButton().OnClickEvent.Subscribe(*this, &ZombieOutbreakPresenter::Upgrade);
    _settings.baseView->OnRepairButtonClick.Subscribe(*this, [this] { Repair(); });
    _settings.baseView->OnRepairTimerEnded.Subscribe(*this, &ZombieOutbreakPresenter::OnRepairTimerEnded);
    _settings.rewardProgressView->OnRewardClick.Subscribe(*this, &ZombieOutbreakPresenter::OnRewardClick);
    _settings.joinButton->OnClickEvent.Subscribe(*this, &ZombieOutbreakPresenter::Join);
    // The page counts down to the end, where joining and playing stop.
    _settings.timerView->OnFinished = {*this, [this] {
                                           if (!_event.HasJoinedEvent())
                                               _settings.joinButton->Object().SetActive(false);
                                           else
                                               _settings.playButton->Object().SetActive(false);
                                       }};
    _settings.closeButton->OnClickEvent.Subscribe(*this, [this] { _pageHiding = HidePage(); });
    _settings.infoButton->OnClickEvent.Subscribe(*this, &ZombieOutbreakPresenter::ShowInfo);
    _settings.infoScreenView->OnContinueClick.Subscribe(*this, &ZombieOutbreakPresenter::HideInfo);
    _settings.completeView->OnContinueClick.Subscribe(*this, [this] { HideCompleteView(); });
}

// Initialize calls this only for an event that can be viewed. That alone does not mean it is still
// running, hence the separate check for its end.
void ZombieOutbreakPresenter::PresentButton() {
    ZombieEventButton& button = *_settings.eventButton;
    if (_event.IsEventEnded()) {
        button.Object().SetActive(false);
        return;
    }
    button.Object().SetActive(true);
    button.SetTimer(_event.EndDate());
    // A locked button still opens PresentPage on a click, which answers with a toast when the
    // stage is too low.
    const bool locked = !_event.CanParticipateEvent();
    button.ToggleLock(locked);
    if (locked)
        button.SetUnlockStage(_event.StageRequirement());
}

void ZombieOutbreakPresenter::PresentPage() {
    if (!_event.IsStageConditionMet()) {
        _toastPresenter.ShowMessage(FormatText(_settings.lockedToastFormat, _event.StageRequirement()), 1);
        return;
    }
    // Opened again while it closes: it stays, rather than going once its hiding ends.
    _pageHiding.Cancel();
    _mainScreenHiding.Cancel();
    ShowPageGroup();
    _mainScreenShowing = _settings.defaultScreenView->Show();

    if (_event.HasJoinedEvent())
        PresentParticipantView();
    else if (!_event.IsEventEnded())
        PresentJoinView();
    else
        _settings.joinButton->Object().SetActive(false);
}

void ZombieOutbreakPresenter::Join() {
    // The page may have stayed open, or been shown before, until after the end: an event that is over is not joined.
    if (_event.IsEventEnded()) {
        _settings.joinButton->Object().SetActive(false);
        return;
    }
    _event.JoinEvent();
}

void ZombieOutbreakPresenter::Play() {
    // A stage of an event that is over would be won for a reward that its summary then clears away.
    if (_event.IsEventEnded()) {
        _settings.playButton->Object().SetActive(false);
        return;
    }
    _event.PlayEvent();
}

// Sets the same buttons and views as PresentParticipantView, the opposite way round, so neither
// depends on which was shown before. A view added to one needs its counterpart in the other.
void ZombieOutbreakPresenter::PresentJoinView() {
    _settings.joinButton->Object().SetActive(true);
    if (_settings.joinIntroView)
        _settings.joinIntroView->SetActive(true);
    _settings.baseView->Object().SetActive(false);
    _settings.playButton->Object().SetActive(false);
    _settings.timerView->StartTimer(_event.EndDate());
}

void ZombieOutbreakPresenter::PresentParticipantView() {
    _settings.baseView->Object().SetActive(true);
    _settings.playButton->Object().SetActive(!_event.IsEventEnded());
    _settings.joinButton->Object().SetActive(false);
    if (_settings.joinIntroView)
        _settings.joinIntroView->SetActive(false);
    _settings.timerView->StartTimer(_event.EndDate());
    _settings.rewardProgressView->SetProgress(_zombieDataProcessor.Data().currentStage);
    UpdateBaseView();

    for (size_t index = 0; index < _settings.eventRewardViews.size(); ++index) {
        EventRewardView& reward = *_settings.eventRewardViews[index];
        // A tile shows one mark at most: claimed wins over claimable, and a reward that is neither
        // shows none.
        const bool claimed = _rewardHandler.IsClaimed(static_cast<int>(index));
        const bool claimable = !claimed && _rewardHandler.CanClaim(static_cast<int>(index));
        reward.ToggleClaimedView(claimed);
        reward.ToggleClaimableView(claimable);
    }

    // A repair date equal to the current time counts as finished, and OnRepairTimerEnded draws the
    // line at the same point.
    const bool isRepairing = TimeUtils::GetCurrentTime() < _zombieDataProcessor.Data().baseRepairDate;
    _settings.playButton->SetClickable(!isRepairing);
    if (isRepairing)
        _settings.baseView->ShowRepair();
    else
        _settings.baseView->ShowHealth();
}

// Health, starting meat and upgrade cost all follow from the stored base level, so calling this
// again after the level or the gold changes is enough to bring the view up to date.
void ZombieOutbreakPresenter::UpdateBaseView() {
    const ZombieOutbreakData& data = _zombieDataProcessor.Data();
    const int level = data.baseHealthLevel;
    const int health = IdleUtils::ZombieEvent::GetBaseHealth(level);
    const LargeNumber cost = IdleUtils::ZombieEvent::GetBaseUpgradeCost(level);
    ZombieEventBaseView& base = *_settings.baseView;
    base.SetRepairView(data.baseRepairDate);
    base.SetHealthView(level, health, cost);
    base.SetBaseView(IdleUtils::ZombieEvent::GetStartingMeat(level));
    // Gold equal to the cost is enough: at a cost of 500, 500 enables the button and 499 does not.
    base.UpgradeButton().SetClickable(_playerDataProcessor.Gold().Value() >= cost);
}

void ZombieOutbreakPresenter::Upgrade() {
    _event.TryUpgradeBase();
    _settings.baseView->ShowUpgradeParticle();
    _audioService.Play(GameAudio::Zombies::BaseUpgrade);
    _vibrationManager.Vibrate(VibrationMode::Light);
    // Comes after TryUpgradeBase so that it reads the level and gold as that call left them.
    UpdateBaseView();
}

// The result of the skip is not passed along. The whole view is presented again, and the stored
// repair date decides whether the base shows health or stays under repair.
Task ZombieOutbreakPresenter::Repair() {
    co_await _event.SkipBaseRepairAsync();
    PresentParticipantView();
}

void ZombieOutbreakPresenter::OnRepairTimerEnded() {
    // A repair that ends while the page is open frees the base there and then, rather than leave it under repair with
    // its play button off and its ad still offered until the page opens again.
    if (!_event.HasJoinedEvent() || TimeUtils::GetCurrentTime() < _zombieDataProcessor.Data().baseRepairDate)
        return;
    _settings.playButton->SetClickable(true);
    _settings.baseView->ShowHealth();
}

void ZombieOutbreakPresenter::OnRewardClick(int index) {
    // A record short of rewards leaves the tiles of the missing ones with nothing to show or claim.
    const size_t rewards = _event.EventConfig().CompletionRewards.size();
    // The sign is tested before the cast, which would turn -1 into a huge unsigned number. With
    // two rewards, index 2 is refused and logged as reward 3, counting from one.
    if (index < 0 || static_cast<size_t>(index) >= rewards) {
        Log::Warning("[ZombieOutbreak] There is no reward {} to show: the event has {}.", index + 1, rewards);
        return;
    }
    if (_rewardHandler.CanClaim(index)) {
        _settings.zombiesRewardPopupView->SetView(index);
        _settings.zombiesRewardPopupView->Show();
        _pageHiding = HidePage();
        return;
    }
    _settings.eventRewardPreview->Show(_rewardHandler.GetReward(index), _settings.eventRewardViews.at(index)->Object());
}

// Hides the screen, then fades the group, then deactivates it. PresentPage can cancel this at
// either wait, and then the group stays active and the launch is not reported as complete.
Task ZombieOutbreakPresenter::HidePage() {
    _mainScreenHiding = _settings.defaultScreenView->Hide();
    co_await _mainScreenHiding.Current();
    co_await CanvasGroupExtensions::HideAnimated(_settings.pageGroup, 0.2f);
    _settings.pageGroup->Object().SetActive(false);
    OnHomeLaunchComplete.Raise();
}

void ZombieOutbreakPresenter::ShowInfo() {
    _settings.defaultScreenView->Hide();
    _settings.infoScreenView->Show(0.4f);
}

void ZombieOutbreakPresenter::HideInfo() {
    _settings.defaultScreenView->Show(0.4f);
    _settings.infoScreenView->Hide();
}

// Callers go on without awaiting this, so they may be filling the page's views while the group is
// still waiting to appear.
Task ZombieOutbreakPresenter::ShowPageGroup() {
    // As its screens do, the page waits for a finger that is down to let go.
    co_await Until(*this, [] { return !Input::Current().IsDown(); });
    _settings.pageGroup->Object().SetActive(true);
    CanvasGroupExtensions::ShowAnimated(_settings.pageGroup, 0.33f);
}

void ZombieOutbreakPresenter::PresentCompleteView() {
    ShowPageGroup();
    // Matters when TryLaunch has just opened the page: the main screen asked for there may still
    // be on its way in.
    _mainScreenShowing.Cancel();
    _settings.defaultScreenView->Object().SetActive(false);
    _settings.completeView->Show();
    const ZombieOutbreakData& data = _zombieDataProcessor.Data();
    _settings.completeView->SetView(data.totalMeatCollected, data.totalGoldCollected);
}

Task ZombieOutbreakPresenter::HideCompleteView() {
    co_await _settings.completeView->Hide();
    co_await CanvasGroupExtensions::HideAnimated(_settings.pageGroup, 0.33f);
}

using ZombiesInstaller = InstallerOf<ZombieOutbreakPresenter, IHomeLaunchTrigger>;
// The alias is needed because the comma between the template's arguments would otherwise split
// them into two macro arguments.
REGISTER_COMPONENT(ZombiesInstaller)

} // namespace Velkor

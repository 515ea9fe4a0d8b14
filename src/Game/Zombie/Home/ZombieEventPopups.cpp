/*
 * Runs the outbreak's popups and its menu button on top of ZombieOutbreakEvent. The shared base
 * wires the action button and reward tiles when it is created and refreshes the view before each
 * showing; the derived popups supply the action and, where needed, the refresh. The participant
 * popup draws from the zombie record in three parts, and after an upgrade or a repair redraws just
 * the part that changed. The menu button decides its state once, when it starts.
 */
#include "Game/Zombie/Home/ZombieEventPopups.h"

#include "Engine/Particles/ParticleSystem.h"
#include "Game/Core/Audio/GameAudio.h"
#include "Game/Core/Audio/IAudioService.h"
#include "Game/Core/Currencies/Currencies.h"
#include "Game/Core/Database/ZombieDataProcessor.h"
#include "Game/Core/Extensions/NumberExtensions.h"
#include "Game/Core/Formulas/IdleUtils.h"
#include "Game/Core/TimeTools/TimeUtils.h"
#include "Game/Services/Advertisement/IAdTimerManager.h"
#include "Game/Zombie/Event/ZombieOutbreakEvent.h"

namespace Velkor {

REGISTER_COMPONENT(ZombieEventTimerView)
REGISTER_COMPONENT(ZombieEventJoinPopup)
REGISTER_COMPONENT(ZombieEventParticipantPopup)
REGISTER_COMPONENT(ZombieCompletePopup)
REGISTER_COMPONENT(ZombieEventMenuButton)

namespace {

/// Owned by the event, so that the level still loads when the popup goes with its hiding.
Task PlayAfterHiding(Owner&, ZombieOutbreakEvent& event) {
    // PlayEvent waits as long again under its loading cover, so about 0.66 seconds pass between
    // the tap and the start of the load.
    co_await Delay(0.33f);
    event.PlayEvent();
}

} // namespace

void ZombieEventPopupView::Show() {
    UpdateView();
    PopupView::Show();
}

// Overrides must call this, or the action button and tiles do nothing and the ad timers are not
// paused. Tiles are filled here and not again in Show, so a configuration read later does not
// refill them in an existing popup.
void ZombieEventPopupView::HandleCreated() {
    eventSettings.actionButton->OnClickEvent.Subscribe(*this, [this] { OnActionClick(); });
    const std::vector<EventReward>& rewards = _event->EventConfig().CompletionRewards;
    for (size_t tile = 0; tile < eventSettings.eventRewardViews.size(); ++tile) {
        EventRewardView& view = *eventSettings.eventRewardViews[tile];
        // A record short of rewards leaves its tiles empty rather than failing the popup.
        if (tile < rewards.size())
            view.Reward = rewards[tile];
        view.OnClick.Subscribe(*this, [this](int index) { OnRewardClick(index); });
    }
    if (_adTimerManager)
        _adTimerManager->ToggleTimer(false);
}

void ZombieEventPopupView::HandleDestroyed() {
    // The tiles' clicks end with the popup by themselves; the ad timers need telling.
    if (_adTimerManager)
        _adTimerManager->ToggleTimer(true);
}

// Looks the tile up by the index it holds, which need not be its place in the list. An index that
// no tile holds shows nothing.
void ZombieEventPopupView::OnRewardClick(int index) {
    const auto tile = std::ranges::find_if(eventSettings.eventRewardViews,
                                           [index](const Ref<EventRewardView>& view) { return view->index == index; });
    if (tile != eventSettings.eventRewardViews.end())
        eventSettings.rewardPreview->Show((*tile)->Reward, (*tile)->Object());
}

void ZombieEventJoinPopup::HandleCreated() {
    ZombieEventPopupView::HandleCreated();
    eventSettings.eventTimerView->StartTimer(_event->EndDate());
}

void ZombieEventJoinPopup::OnActionClick() {
    _event->JoinEvent();
    Hide();
}

void ZombieEventParticipantPopup::HandleCreated() {
    ZombieEventPopupView::HandleCreated();
    settings.upgradeButton->OnClickEvent.Subscribe(*this, &ZombieEventParticipantPopup::Upgrade);
    settings.baseRepairButton->OnClickEvent.Subscribe(*this, [this] { Repair(); });
    eventSettings.eventTimerView->StartTimer(_event->EndDate());
    // The base shows the end of its repair, and of the event, as soon as either comes.
    eventSettings.eventTimerView->OnFinished = {*this, [this] { UpdateBaseView(); }};
    settings.baseTimerView->OnFinished = {*this, [this] { UpdateBaseView(); }};
}

void ZombieEventParticipantPopup::UpdateView() {
    UpdateStatsView();
    UpdateBaseView();
    UpdateRewardsView();
}

void ZombieEventParticipantPopup::UpdateStatsView() {
    const int level = _zombieDataProcessor->Data().baseHealthLevel;
    const int health = IdleUtils::ZombieEvent::GetBaseHealth(level);
    const LargeNumber cost = IdleUtils::ZombieEvent::GetBaseUpgradeCost(level);
    settings.healthLabel->SetText(fmt::format("{0}/{1}", health, health));
    // Levels are stored from 0 and shown from 1; the sum is made in 64 bits because the stored
    // level may be the largest int.
    settings.levelLabel->SetText(FormatText(settings.levelTextFormat, int64_t{level} + 1));
    settings.meatLabel->SetText(std::to_string(IdleUtils::ZombieEvent::GetStartingMeat(level)));
    // A stored level of 13, shown as 14, can still be upgraded; at 14, shown as 15, the button
    // closes and the cost gives way to the maximum text.
    if (level > MaxUpgradeLevel) {
        settings.upgradeButton->SetClickable(false);
        settings.upgradeCostLabel->SetText(settings.maxCostText);
        return;
    }
    settings.upgradeCostLabel->SetText(LargeNumberExtensions::ToFormattedNumberString(cost));
    // Set only when this method runs; TryUpgradeBase compares the gold again at the tap.
    settings.upgradeButton->SetClickable(_goldCurrency->Value() >= cost);
}

void ZombieEventParticipantPopup::UpdateBaseView() {
    const uint64_t repairDate = _zombieDataProcessor->Data().baseRepairDate;
    // Reads the clock afresh instead of relying on the caller, so the same method serves a
    // showing, a finished countdown and a skipped repair.
    const bool isRepairing = TimeUtils::GetCurrentTime() < repairDate;
    const size_t sprite = isRepairing ? 1 : 0;
    // A list too short for the state keeps the picture it had.
    if (sprite < settings.baseSprites.size())
        settings.baseImage->SetSprite(settings.baseSprites[sprite]);
    settings.baseRepairView->SetActive(isRepairing);
    settings.baseHealthView->SetActive(!isRepairing);
    if (isRepairing)
        settings.baseTimerView->StartTimer(repairDate);
    eventSettings.actionButton->SetClickable(!isRepairing);
}

void ZombieEventParticipantPopup::UpdateRewardsView() {
    ZombieDataProcessor& record = *_zombieDataProcessor;
    const int stage = record.Data().currentStage;
    for (size_t point = 0; point < eventSettings.areaPoints.size(); ++point)
        eventSettings.areaPoints[point]->SetActive(static_cast<int>(point) < stage);
    // The three stages span two gaps: stage 1 gives an empty bar, stage 2 half and stage 3 a full
    // one.
    eventSettings.rewardProgressFill->SetFillAmount((static_cast<float>(stage) - 1) * 0.5f);

    const std::array claimable{record.CanClaimReward1(), record.CanClaimReward2(), record.CanClaimReward3()};
    const std::array claimed{record.Data().isClaimedReward1, record.Data().isClaimedReward2,
                             record.Data().isClaimedReward3};
    for (size_t tile = 0; tile < std::min(eventSettings.eventRewardViews.size(), claimed.size()); ++tile) {
        EventRewardView& view = *eventSettings.eventRewardViews[tile];
        view.ToggleClaimableView(claimable[tile]);
        view.ToggleClaimedView(claimed[tile]);
    }
}

void ZombieEventParticipantPopup::OnActionClick() {
    Hide();
    PlayAfterHiding(*_event, *_event);
}

void ZombieEventParticipantPopup::Upgrade() {
    if (!_event->TryUpgradeBase())
        return;
    _audioService->Play(GameAudio::Zombies::BaseUpgrade);
    settings.baseUpgradeParticle->Emit(1);
    UpdateStatsView();
}

Task ZombieEventParticipantPopup::Repair() {
    // The event has already set the repair date to 0 when this resumes with true, so the redraw
    // finds the base standing. A refusal leaves the view as it is.
    if (co_await _event->SkipBaseRepairAsync())
        UpdateBaseView();
}

void ZombieCompletePopup::HandleCreated() {
    continueButton->OnClickEvent.Subscribe(*this, [this] { _zombieDataProcessor->CleanEventData(); });
}

void ZombieCompletePopup::Show() {
    PopupView::Show();
    const ZombieOutbreakData& record = _zombieDataProcessor->Data();
    meatLabel->SetText(LargeNumberExtensions::ToFormattedNumberString(record.totalMeatCollected));
    goldLabel->SetText(LargeNumberExtensions::ToFormattedNumberString(record.totalGoldCollected));
}

void ZombieEventMenuButton::HandleStarted() {
    // Comes first because CanParticipateEvent ignores the end, and returns because the button is
    // being destroyed. Past this point the lock holds in the day before the start as well as below
    // the unlock stage.
    if (_event->IsEventEnded() || !_event->CanViewEvent()) {
        Object().Destroy();
        return;
    }
    if (_event->CanParticipateEvent()) {
        Unlock();
        return;
    }
    Lock();
    SetLevelRequirement(_event->StageRequirement());
}

} // namespace Velkor

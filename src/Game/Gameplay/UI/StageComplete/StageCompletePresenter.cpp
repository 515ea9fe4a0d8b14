/*
 * Runs the end of a stage from the completion signals to the move home. The rewards are read once
 * at the start, shown, perhaps multiplied after an ad, and granted on leaving. The state goes from
 * Idle through WaitingForAd and Counting to Leaving, and the checks on it keep late ad results and
 * second clicks from paying twice.
 */
#include "Game/Gameplay/UI/StageComplete/StageCompletePresenter.h"

#include "Engine/Core/Saturating.h"
#include "Game/Core/Database/PlayerDataProcessor.h"
#include "Game/Core/LevelSystem/ICurrentLevel.h"
#include "Game/Core/Signals/GameplaySignals.h"
#include "Game/Gameplay/StatSystem/PlayerStats.h"
#include "Game/Gameplay/UI/StageComplete/NextStageTransition.h"
#include "Game/Gameplay/UI/StageComplete/StageCompleteView.h"
#include "Game/Services/Advertisement/IAdTimerManager.h"
#include "Game/Services/Advertisement/RewardedAdPlacements.h"
#include "Game/Services/Advertisement/RewardedAdsController.h"
#include "Game/Services/Analytics/EventLoggers.h"

namespace Velkor {
namespace {

// Rounds to a whole amount: 7 at a rate of 1.2 is 8.4 and becomes 8.
int Multiplied(int amount, float multiplier) {
    return RoundToInt(multiplier * static_cast<float>(amount));
}

} // namespace

void StageCompletePresenter::Initialize() {
    // This signal only brings up the button, so a stage finished before does not open the screen
    // by itself.
    _signalBus.Subscribe<StageCompleteSignal>(*this, [this] { _settings.nextStageButton->Object().SetActive(true); });
    _signalBus.Subscribe<StageCompleteFirstTimeSignal>(*this, &StageCompletePresenter::OnStageCompleteFirstTime);
    _settings.nextStageButton->Object().SetActive(false);
    _settings.nextStageButton->OnClickEvent.Subscribe(*this, &StageCompletePresenter::ShowStageCompleteView);

    const StageCompleteView& view = *_settings.stageCompleteView;
    view.OnNextStageClick().Subscribe(*this, &StageCompletePresenter::EnterNextStage);
    view.OnLaterClick().Subscribe(*this, &StageCompletePresenter::HideStageCompleteView);
    view.OnMultiplyClick().Subscribe(*this, [this] { StartMultiplyFlow(); });
    ReadRewards();
}

void StageCompletePresenter::ReadRewards() {
    // A level's rewards are paid for reaching it.
    const LevelData nextLevel = _levelRegistry.GetLevelData(_levelController.LevelIndex() + 1);
    // On level index 3 these are the rewards of index 4. They are fixed here, so a brick boost
    // gained later in the stage does not change them.
    _goldReward = nextLevel.goldReward.ToInt();
    _bricksReward = Multiplied(nextLevel.bricksReward, _brickBoostStat.BrickBoostMultiplier().Value());
    _packRewards = nextLevel.packRewards;
}

void StageCompletePresenter::OnStageCompleteFirstTime() {
    // Not awaited: the parts are collapsed before its first wait, so the screen opens without them
    // and they pop in afterwards. Opening from the button skips this.
    _settings.stageCompleteView->StartAnimation();
    ShowStageCompleteView();
}

void StageCompletePresenter::ShowStageCompleteView() {
    _settings.stageCompleteView->SetView(_goldReward, _bricksReward, _packRewards);
    _settings.stageCompleteView->Show();
    _isShown = true;
    ToggleAdTimers(false);
}

void StageCompletePresenter::HideStageCompleteView() {
    // Nothing is granted on closing for later; the rewards stay in their fields until the screen
    // is opened again.
    _isShown = false;
    ToggleAdTimers(true);
    _settings.stageCompleteView->Hide();
}

Task StageCompletePresenter::StartMultiplyFlow() {
    _state = State::WaitingForAd;
    // Input goes off before the pause, so no other button can be pressed while the ad is on its
    // way.
    _eventSystem->SetEnabled(false);
    // The rate is fixed at the click and captured by value, so the result and the log use the same
    // one.
    const float multiplier = _settings.stageCompleteView->RewardMeterView().StopAndReadMeter();
    co_await Delay(0.5f);
    // The reward of an earlier ad may have come in meanwhile.
    if (_state != State::WaitingForAd)
        co_return;
    // No placement is named: this screen logs an event of its own, with the rate.
    _rewardedAdsController.ShowRewardedAd(
        "", {*this, [this, multiplier](bool isRewarded) { OnAdResult(isRewarded, multiplier); }},
        {*this, [this, multiplier] { LogAdWatched(multiplier); }});
}

void StageCompletePresenter::OnAdResult(bool isRewarded, float multiplier) {
    // Once the rewards are being counted or the level is being left, another result must neither
    // multiply again nor turn input back on.
    if (_state == State::Counting || _state == State::Leaving)
        return;
    if (isRewarded) {
        MultiplyAndNextStage(multiplier);
    } else {
        // Without a reward everything returns to how it was before the click, and the player may
        // try again.
        _state = State::Idle;
        _eventSystem->SetEnabled(true);
        _settings.stageCompleteView->RewardMeterView().RestartMeter();
    }
}

void StageCompletePresenter::LogAdWatched(float multiplier) {
    _advancedEventsLogger.LogEvent(
        RewardedAdPlacements::StageRewardMultiply,
        {{"level", _levelController.LevelIndex() + 1}, {"reward_multiplier", double{multiplier}}});
}

Task StageCompletePresenter::MultiplyAndNextStage(float multiplier) {
    _state = State::Counting;
    // A reward can also arrive in the Idle state, after a failed result has turned input back on.
    _eventSystem->SetEnabled(false);
    // The fields themselves are multiplied, because EnterNextStage grants from them: 200 gold at
    // 1.5 becomes 300.
    _goldReward = Multiplied(_goldReward, multiplier);
    _bricksReward = Multiplied(_bricksReward, multiplier);
    _packRewards.MultiplyAll(multiplier);
    _settings.stageCompleteView->SetView(_goldReward, _bricksReward, _packRewards);
    _settings.stageCompleteView->ShowIncreaseAnimation();
    // Leaves time to see the raised amounts before the scene goes.
    co_await Delay(2);
    EnterNextStage();
}

void StageCompletePresenter::EnterNextStage() {
    // Both the next button and the multiply flow end here; the exchange lets only the first call
    // grant the rewards.
    if (std::exchange(_state, State::Leaving) == State::Leaving)
        return;
    PlayerData& player = _playerDataProcessor.Data();
    Increase(player.commonPacks, _packRewards.commonPacks);
    Increase(player.epicPacks, _packRewards.epicPacks);
    Increase(player.legendaryPacks, _packRewards.legendaryPacks);
    _playerDataProcessor.AddGold(_goldReward);
    _playerDataProcessor.AddBricks(_bricksReward);
    _playerDataProcessor.Process();
    ToggleAdTimers(true);
    // The rewards are added first, and the stage moves on before the transition, which reads the
    // new index.
    _levelController.NextStage();
    _transition.ReloadScene();
}

void StageCompletePresenter::ToggleAdTimers(bool value) {
    // The manager may be absent, and then there are no timers to switch.
    if (_adTimerManager)
        _adTimerManager->ToggleTimer(value);
}

} // namespace Velkor

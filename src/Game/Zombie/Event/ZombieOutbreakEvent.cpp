/*
 * Decides from the remote record, the clock and the player's level when the outbreak can be seen,
 * joined or is over, and carries out joining, playing, upgrading and repairing. Progress is kept
 * in the zombie record, which both classes change and then hand to Process. A lost stage sets the
 * repair date, which the popups compare with the clock. The reward handler takes its amounts from
 * the event's configuration and pays them into the player's and the bonus records.
 */
#include "Game/Zombie/Event/ZombieOutbreakEvent.h"

#include "Game/Core/Database/BonusDataProcessor.h"
#include "Game/Core/Database/LevelDataProcessor.h"
#include "Game/Core/Database/PlayerDataProcessor.h"
#include "Game/Core/Database/ZombieDataProcessor.h"
#include "Game/Core/Formulas/IdleUtils.h"
#include "Game/Core/RemoteConfig/IRemoteConfig.h"
#include "Game/Core/Scenes/ISceneLoader.h"
#include "Game/Core/Signals/AppSignals.h"
#include "Game/Core/Signals/LiveOpsSignals.h"
#include "Game/Core/TimeTools/TimeUtils.h"
#include "Game/Services/Advertisement/RewardedAdPlacements.h"
#include "Game/Services/Advertisement/RewardedAdsController.h"
#include "Game/Toolkit/Covers/ILoadingPresenter.h"
#include "Game/Zombie/Home/ZombieOutbreakPresenter.h"

namespace Velkor {

// The hours of GateX2 and DoubleEarnings are left out of the amounts check, since a value below 0
// has a meaning there.
void ZombieOutbreakConfig::Check() const {
    RequireAmounts(std::array{Duration, RepairDuration}, "the event's duration and repair_duration");
    for (const EventReward& reward : CompletionRewards)
        RequireAmounts(std::array{reward.Gold, reward.SkipAds}, "a completion reward's gold and skipads");
}

// Days become hours first: a duration of 3 ends the event 72 hours after its start.
uint64_t ZombieOutbreakEvent::EndDate() const {
    return _config.StartDate + TimeUtils::HoursToEpoch(static_cast<float>(_config.Duration) * 24);
}

bool ZombieOutbreakEvent::CanViewEvent() const {
    // Unsigned on purpose: a start before the second day of the epoch, as in an empty record, is never in view.
    return TimeUtils::GetCurrentTime() >= _config.StartDate - TimeUtils::HoursToEpoch(24) &&
           PlayerStage() >= _config.RevealStage;
}

// Says nothing of the end, so a caller must ask IsEventEnded as well.
bool ZombieOutbreakEvent::CanParticipateEvent() const {
    return TimeUtils::GetCurrentTime() >= _config.StartDate && IsStageConditionMet();
}

bool ZombieOutbreakEvent::IsStageConditionMet() const {
    return PlayerStage() >= _config.UnlockStage;
}

// The moment of the end still belongs to the event. An empty record ends at 0 and so counts as
// over; IsConfigured tells that case from a run that has finished.
bool ZombieOutbreakEvent::IsEventEnded() const {
    return EndDate() < TimeUtils::GetCurrentTime();
}

bool ZombieOutbreakEvent::HasJoinedEvent() const {
    return _zombieDataProcessor.HasJoinedEvent();
}

// Clears before it writes the id, so the id belongs to the fresh record, and fires the signal
// after the record has been processed, so listeners find the new run in it.
void ZombieOutbreakEvent::JoinEvent() {
    _zombieDataProcessor.CleanEventData();
    _zombieDataProcessor.SetEventId(_config.Id);
    _zombieDataProcessor.Process();
    _signalBus.Fire(ZombieEventJoinSignal{});
    _sceneLoader.LoadScene(GameScene::EventPreview);
}

void ZombieOutbreakEvent::PlayEvent() {
    LoadLevel();
}

Task ZombieOutbreakEvent::LoadLevel() {
    _loadingPresenter.Show();
    co_await Delay(0.33f);
    // A build without the level sends the player back to the event's page rather than under a loading screen for a
    // scene that never comes; so does a level that fails to load, which the loader logs.
    const bool hasLevel = Runtime::Get<Resources>().Contains(ScenePath(EnumName(GameScene::ZombieGameplay)), ".xml");
    if (!hasLevel)
        Log::Warning("[ZombieOutbreak] This build has no level for the event.");
    if (hasLevel && co_await _sceneLoader.LoadSceneAsync(GameScene::ZombieGameplay))
        co_return;
    _sceneLoader.LoadScene(GameScene::Home, [](Container& scene) {
        scene.BindValue(ZombieOutbreakPresenter::SceneSettings{.ShowPopupOnStart = true});
    });
}

bool ZombieOutbreakEvent::TryUpgradeBase() {
    int& level = _zombieDataProcessor.Data().baseHealthLevel;
    // Priced at the level before the increment and kept, because level refers to the record itself
    // and the price is needed again after it has changed.
    const LargeNumber cost = IdleUtils::ZombieEvent::GetBaseUpgradeCost(level);
    // A saved level may be the largest int, past which there is no level to buy.
    if (_playerDataProcessor.Gold().Value() < cost || level == std::numeric_limits<int>::max())
        return false;

    ++level;
    _playerDataProcessor.RemoveGold(cost);
    _zombieDataProcessor.Process();
    _playerDataProcessor.Process();
    return true;
}

TaskOf<bool> ZombieOutbreakEvent::SkipBaseRepairAsync() {
    // Each call gets a fresh source, and its task is taken before the ad is asked for, so that an
    // answer given at once still reaches the caller.
    _repairSkip = {};
    TaskOf<bool> answer = _repairSkip.GetTask();
    _rewardedAdsController.ShowRewardedAd(RewardedAdPlacements::BaseRepair,
                                          {*this, [this](bool rewarded) {
                                               // A reward that comes after a refusal was still earned, so it ends the
                                               // repair all the same.
                                               if (rewarded) {
                                                   // A date of 0 is already past, so the base stands
                                                   // again. It is set before the task completes, so the
                                                   // waiting popup reads the repaired base.
                                                   _zombieDataProcessor.SetRepairDate(0);
                                                   _zombieDataProcessor.Process();
                                               }
                                               _repairSkip.Complete(rewarded);
                                           }});
    return answer;
}

void ZombieOutbreakEvent::Initialize() {
    // The configuration may be ready before this service or after it; reading it here and on the
    // signal covers both. The signal replaces the whole record, so no reference into its rewards
    // may be kept across it.
    if (_remoteConfig.Initialized())
        _config = _remoteConfig.GetClass<ZombieOutbreakConfig>(RemoteConfigKeys::ZombieOutbreakConfig);
    _signalBus.Subscribe<RemoteConfigReadySignal>(*this, [this](const RemoteConfigReadySignal& ready) {
        _config = ready.RemoteConfig->GetClass<ZombieOutbreakConfig>(RemoteConfigKeys::ZombieOutbreakConfig);
    });
    _signalBus.Subscribe<ZombieStageFailedSignal>(*this, [this] {
        // With a RepairDuration of 30 the base is out of use for half an hour. A negative one
        // counts as 0, which makes the repair date the present moment, and so already reached.
        _zombieDataProcessor.SetRepairDate(TimeUtils::GetCurrentTime() +
                                           TimeUtils::Minutes(std::max(_config.RepairDuration, 0)));
        _zombieDataProcessor.Process();
    });
}

int ZombieOutbreakEvent::PlayerStage() const {
    return _levelDataProcessor.Data().currentLevel;
}

EventReward ZombieOutbreakRewardHandler::GetReward(int index) const {
    return _event.EventConfig().CompletionRewards.at(index);
}

bool ZombieOutbreakRewardHandler::IsClaimed(int index) const {
    const ZombieOutbreakData& data = _zombieDataProcessor.Data();
    switch (index) {
    case 0: return data.isClaimedReward1;
    case 1: return data.isClaimedReward2;
    case 2: return data.isClaimedReward3;
    default: return false;
    }
}

bool ZombieOutbreakRewardHandler::CanClaim(int index) const {
    // The stage must be behind the player: reward 0 needs currentStage 2, reward 2 needs 4.
    return !IsClaimed(index) && index + 1 < _zombieDataProcessor.Data().currentStage;
}

void ZombieOutbreakRewardHandler::ClaimReward(int index) {
    const std::vector<EventReward>& rewards = _event.EventConfig().CompletionRewards;
    // The smaller of the two counts rules: with two rewards configured, index 2 is refused
    // although the record has a flag for it.
    if (index < 0 || index >= std::min<int>(rewards.size(), ZombieOutbreakConfig::RewardCount)) {
        Log::Warning("[ZombieOutbreak] There is no reward {} to claim: the event has {}.", index + 1, rewards.size());
        return;
    }

    ZombieOutbreakData& data = _zombieDataProcessor.Data();
    (index == 0 ? data.isClaimedReward1 : index == 1 ? data.isClaimedReward2 : data.isClaimedReward3) = true;
    const EventReward& reward = rewards[index];
    _playerDataProcessor.AddGold(reward.Gold);
    _playerDataProcessor.AddSkipAds(reward.SkipAds);
    _bonusDataProcessor.ActivateGateX2(reward.GateX2);
    _bonusDataProcessor.ActivateDoubleEarnings(reward.DoubleEarnings);
    _playerDataProcessor.Process();
    _bonusDataProcessor.Process();
    _zombieDataProcessor.Process();
}

} // namespace Velkor

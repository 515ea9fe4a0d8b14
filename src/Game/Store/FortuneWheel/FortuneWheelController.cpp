/*
 * Runs a spin from the request to the granted prize. SpinWheel starts the day's first spin at once
 * and later ones after an ad; StartSpinning draws the slot, saves the count and raises
 * OnWheelSpin. The spin stays open until EndSpin is called, which raises OnWheelSpinEnded; the
 * reward handler listens to that and then accepts one claim, plain or doubled. A claim made when
 * the count is at SpinsBeforeGolden has the controller rebuild its slots as the golden wheel.
 */
#include "Game/Store/FortuneWheel/FortuneWheelController.h"

#include "Engine/Core/Saturating.h"
#include "Engine/Inject/SignalBus.h"
#include "Game/Core/Database/BonusDataProcessor.h"
#include "Game/Core/Database/FortuneWheelDataProcessor.h"
#include "Game/Core/Database/LevelDataProcessor.h"
#include "Game/Core/Database/PlayerDataProcessor.h"
#include "Game/Core/RemoteConfig/IRemoteConfig.h"
#include "Game/Core/Signals/StoreSignals.h"
#include "Game/Core/TimeTools/TimeUtils.h"
#include "Game/Core/Utils/RandomUtils.h"
#include "Game/Services/Advertisement/RewardedAdPlacements.h"
#include "Game/Services/Advertisement/RewardedAdsController.h"
#include "Game/Services/Analytics/EventLoggers.h"
#include "Game/Store/FortuneWheel/FortuneWheelManager.h"

namespace Velkor::FortuneWheel {

void FortuneWheelController::Initialize() {
    _totalSpins = _wheelData.Data().totalSpins;
    _config = _remoteConfig.GetClass<FortuneWheelConfig>(RemoteConfigKeys::FortuneWheelSettings);
    // A visit that begins with the count already at SpinsBeforeGolden starts golden, without
    // waiting for a claim to call PrepareGolden.
    _isGolden = _totalSpins == SpinsBeforeGolden;
    GenerateRewards();
}

void FortuneWheelController::PrepareGolden() {
    _isGolden = true;
    GenerateRewards();
}

void FortuneWheelController::GenerateRewards() {
    const FortuneWheelRewardPool* pool = FindPoolOrWarn(_config, _levelDataProcessor.Data().currentLevel);
    const std::vector<FortuneWheelReward> none;
    // Without a pool the slots end up empty, and SpinWheel refuses to spin.
    const std::vector<FortuneWheelReward>& rewards = pool ? pool->Rewards : none;
    if (pool && rewards.size() < FortuneWheelConfig::SlotCount)
        Log::Warning("The fortune wheel's pool for stage {} has {} of its 6 rewards.", pool->StageRequirement,
                     rewards.size());

    std::vector<FortuneWheelReward> slots;
    if (!_isGolden) {
        slots.assign(rewards.begin(),
                     rewards.begin() + std::min<size_t>(rewards.size(), FortuneWheelConfig::SlotCount));
    } else {
        // The golden wheel keeps the better half of the pool, and doubles three of its slots.
        constexpr std::pair<size_t, int> Golden[] = {{2, 1}, {5, 1}, {2, 2}, {3, 1}, {5, 2}, {3, 2}};
        // Each pair is an index into the pool and a multiplier: amounts 10, 20, 30, 40, 50, 60
        // give slots of 30, 60, 60, 40, 120, 80. Weights are not multiplied.
        for (const auto& [index, multiplier] : Golden) {
            // Stopping keeps the filled slots in their places, where skipping would shift them: a
            // pool of five rewards fills one slot, as the second pair needs index 5.
            if (index >= rewards.size())
                break;
            slots.push_back(rewards[index].MultiplyAmount(multiplier));
        }
    }
    _rewards.Set(std::move(slots));
}

void FortuneWheelController::ScheduleNextFreeSpin() {
    _wheelData.SetNextSpinTime(TimeUtils::GetNextDayMorning());
    _wheelData.Process();
}

void FortuneWheelController::SpinWheel() {
    if (_isSpinning || _totalSpins >= SpinsPerDay || _rewards.Value().empty())
        return;
    if (_totalSpins == 0) {
        StartSpinning();
        ScheduleNextFreeSpin();
        return;
    }
    _rewardedAdsController.ShowRewardedAd("",
                                          {*this,
                                           [this](bool earned) {
                                               if (earned)
                                                   StartSpinning();
                                           }},
                                          {*this, &FortuneWheelController::LogAdSpin});
}

void FortuneWheelController::LogAdSpin() {
    _eventsLogger.LogEvent(RewardedAdPlacements::FortuneWheelSpin,
                           {{"spins", _totalSpins}, {"level", _levelDataProcessor.Data().currentLevel}});
}

void FortuneWheelController::StartSpinning() {
    // An ad may report its reward late, over a spin that is already turning.
    if (_isSpinning || _totalSpins >= SpinsPerDay)
        return;
    const std::vector<FortuneWheelReward>& rewards = _rewards.Value();
    std::vector<float> weights;
    for (const FortuneWheelReward& reward : rewards)
        weights.push_back(reward.Weight);
    // Weights are listed in slot order, so the index drawn is also the slot's. A negative one ends
    // the attempt before any spin is counted.
    const int index = RandomUtils::GetRandomByWeight(weights);
    if (index < 0)
        return;

    _activeIndex = index;
    // A copy, since PrepareGolden replaces the slots that it was taken from.
    _activeReward = rewards[index];
    _isSpinning = true;
    ++_totalSpins;
    _wheelData.IncrementSpin();
    _wheelData.Process();
    // Raised once the state above is set, so listeners that ask the controller see this spin.
    OnWheelSpin.Raise(index);
    // The count already includes this spin: the day's first sends 1.
    _signalBus.Fire(FortuneWheelSpinSignal{_totalSpins});
}

void FortuneWheelController::EndSpin() {
    // A second call, or one without a spin, ends here and raises nothing.
    if (!std::exchange(_isSpinning, false))
        return;
    OnWheelSpinEnded.Raise(_activeReward);
}

void FortuneWheelRewardHandler::Initialize() {
    _controller.OnWheelSpinEnded.Subscribe(*this, [this] { _isClaimed = false; });
}

void FortuneWheelRewardHandler::ClaimReward(std::optional<FortuneWheelReward> reward) {
    // Marked before granting, so a repeated claim, or one made from an OnRewardClaimed listener,
    // grants nothing more.
    if (std::exchange(_isClaimed, true))
        return;
    const FortuneWheelReward granted = reward.value_or(_controller.ActiveReward());
    Grant(granted);
    OnRewardClaimed.Raise(granted);
    // The golden slots wait for the claim, so the wheel keeps the slots that were spun until the
    // prize is taken.
    if (_controller.TotalSpins() == SpinsBeforeGolden)
        _controller.PrepareGolden();
}

void FortuneWheelRewardHandler::ClaimDoubleReward() {
    if (_isClaimed)
        return;
    // Copied now, because the ad reports later. _isClaimed is left alone until then, so an ad that
    // earns nothing still allows the plain claim.
    const FortuneWheelReward active = _controller.ActiveReward();
    _rewardedAdsController.ShowRewardedAd("",
                                          {*this,
                                           [this, active](bool earned) {
                                               if (earned)
                                                   ClaimReward(active.MultiplyAmount(2));
                                           }},
                                          {*this, [this, active] {
                                               _eventsLogger.LogEvent(
                                                   RewardedAdPlacements::FortuneWheelDoubleReward,
                                                   {{"reward_type", std::string(EnumName(active.Type))},
                                                    {"amount", active.Amount},
                                                    {"level", _levelDataProcessor.Data().currentLevel}});
                                           }});
}

void FortuneWheelRewardHandler::Grant(const FortuneWheelReward& reward) {
    PlayerData& player = _playerDataProcessor.Data();
    // Amount counts minutes for the two bonuses, which are activated in hours: 90 becomes 1.5.
    // Integer division would drop the half.
    const float hours = static_cast<float>(reward.Amount) / 60.0f;
    switch (reward.Type) {
    case RewardType::Gold: _playerDataProcessor.AddGold(reward.Amount); break;
    case RewardType::SkipAds: _playerDataProcessor.AddSkipAds(reward.Amount); break;
    case RewardType::GateX2: _bonusDataProcessor.ActivateGateX2(hours); break;
    case RewardType::DoubleBlobs: _bonusDataProcessor.ActivateDoubleEarnings(hours); break;
    case RewardType::CommonPack: Increase(player.commonPacks, reward.Amount); break;
    case RewardType::EpicPack: Increase(player.epicPacks, reward.Amount); break;
    case RewardType::LegendaryPack: Increase(player.legendaryPacks, reward.Amount); break;
    case RewardType::Bricks: _playerDataProcessor.AddBricks(reward.Amount); break;
    }
    _playerDataProcessor.Process();
    _bonusDataProcessor.Process();
}

} // namespace Velkor::FortuneWheel

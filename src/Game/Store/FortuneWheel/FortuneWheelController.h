#pragma once

#include "Engine/Core/Reactive.h"
#include "Engine/Inject/Inject.h"
#include "Game/Store/FortuneWheel/FortuneWheelConfig.h"

namespace Velkor {
class BonusDataProcessor;
class FortuneWheelDataProcessor;
class IAdvancedEventsLogger;
class IRemoteConfig;
class LevelDataProcessor;
class PlayerDataProcessor;
class RewardedAdsController;
class SignalBus;
} // namespace Velkor

namespace Velkor::FortuneWheel {

/// The wheel of one visit: its slots, the day's spins and the golden last spin.
class FortuneWheelController : public Service {
public:
    int TotalSpins() const { return _totalSpins; }
    const FortuneWheelReward& ActiveReward() const { return _activeReward; }
    int ActiveIndex() const { return _activeIndex; }
    bool IsGolden() const { return _isGolden; }
    /// Fewer than six only when the settings are short of rewards; the missing slots stay empty.
    const Reactive<std::vector<FortuneWheelReward>>& Rewards() const { return _rewards; }

    /// The first spin of the day is free; the others cost an ad.
    void SpinWheel();
    /// The wheel has stopped: the prize may be presented and claimed.
    void EndSpin();
    /// The day's fifth spin turns the wheel golden.
    void PrepareGolden();

    /// The slot that will win, as the spin starts.
    Event<int> OnWheelSpin;
    Event<FortuneWheelReward> OnWheelSpinEnded;

private:
    void Initialize() override;
    void GenerateRewards();
    void StartSpinning();
    void ScheduleNextFreeSpin();
    void LogAdSpin();

    IRemoteConfig& _remoteConfig = Inject();
    LevelDataProcessor& _levelDataProcessor = Inject();
    RewardedAdsController& _rewardedAdsController = Inject();
    FortuneWheelDataProcessor& _wheelData = Inject();
    SignalBus& _signalBus = Inject();
    IAdvancedEventsLogger& _eventsLogger = Inject();

    FortuneWheelConfig _config;
    int _totalSpins = 0;
    bool _isGolden = false;
    bool _isSpinning = false;
    int _activeIndex = -1;
    FortuneWheelReward _activeReward;
    Reactive<std::vector<FortuneWheelReward>> _rewards;
};

/// Grants the prize of a spin once, plain or doubled for an ad.
class FortuneWheelRewardHandler : public Service {
public:
    /// The active reward when none is given.
    void ClaimReward(std::optional<FortuneWheelReward> reward = std::nullopt);
    void ClaimDoubleReward();
    bool IsClaimed() const { return _isClaimed; }

    Event<FortuneWheelReward> OnRewardClaimed;

private:
    void Initialize() override;
    void Grant(const FortuneWheelReward& reward);

    FortuneWheelController& _controller = Inject();
    BonusDataProcessor& _bonusDataProcessor = Inject();
    PlayerDataProcessor& _playerDataProcessor = Inject();
    RewardedAdsController& _rewardedAdsController = Inject();
    IAdvancedEventsLogger& _eventsLogger = Inject();
    LevelDataProcessor& _levelDataProcessor = Inject();

    // Set until a spin ends, so that nothing is granted before there is a prize.
    bool _isClaimed = true;
};

} // namespace Velkor::FortuneWheel

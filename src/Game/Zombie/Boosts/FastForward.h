#pragma once

#include "Engine/Engine.h"

namespace Velkor {

class RewardedAdsController;

/// The pace of the level's action, 1 or 2. The engine's own time stays at 1, so waits, bonus countdowns and popups
/// keep their seconds; whatever should hurry multiplies this into its rate.
class ITimeScale {
public:
    virtual ~ITimeScale() = default;
    virtual const Reactive<float>& CurrentTimeScale() const = 0;
};

/// Doubles the pace. The first use in a level costs a rewarded ad, and none is asked for once the stage is over; from
/// then on it toggles freely.
class FastForwardController final : public Service, public ITimeScale {
public:
    const Reactive<float>& CurrentTimeScale() const override { return _currentTimeScale; }
    const Reactive<bool>& FastForwardActive() const { return _fastForwardActive; }
    bool IsClaimed() const { return _isClaimed; }

    void ToggleFastForward();

private:
    void Initialize() override;
    void OnAdResult(bool earned);

    RewardedAdsController& _rewardedAdsController = Inject();
    SignalBus& _signalBus = Inject();
    Reactive<float> _currentTimeScale{1.0f};
    Reactive<bool> _fastForwardActive{false};
    bool _isClaimed = false;
    bool _isStageOver = false;
};

} // namespace Velkor

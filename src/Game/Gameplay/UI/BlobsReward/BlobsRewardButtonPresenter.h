#pragma once

#include "Engine/Engine.h"

namespace Velkor {

class BlobsRewardButtonView;
class ICurrentLevel;
class IGracePeriod;
class IRemoteConfig;
class LevelDataProcessor;
class PlayerUpgradesController;
class RewardedAdsController;
class RewardPayer;

/// The remote "blobs_rw_settings".
struct BlobsRewardSettings {
    bool Enabled = true;
    /// At the stage's target, before the income skill.
    int RewardAmount = 500;
    int MinValue = 100;
    int MaxValue = 5000;
    float CooldownSeconds = 300;

    void Describe(auto& fields) {
        fields.AddAll("enabled, reward_amount, min_value, max_value, cooldown_seconds", Enabled, RewardAmount, MinValue,
                      MaxValue, CooldownSeconds);
    }

    int SafeRewardAmount() const { return std::max(0, RewardAmount); }
    int SafeMinValue() const { return std::max(0, MinValue); }
    int SafeMaxValue() const { return std::max({0, MaxValue, MinValue}); }
    float SafeCooldownSeconds() const { return std::max(0.0f, CooldownSeconds); }
};

/// Offers a lump of blobs for an ad, and then rests for a cooldown that outlasts the scene and the stage.
class BlobsRewardButtonPresenter final : public Service {
public:
    /// Grows with the stage's progress and with the income skill.
    LargeNumber RewardAmount() const;
    /// In seconds of the wall clock.
    float CooldownLeft() const;
    bool CanClaim(LargeNumber amount) const;

private:
    static constexpr float AvailabilityCheckInterval = 10;

    void Initialize() override;
    void Tick() override;
    void UpdateView(bool immediateHide = false);
    void OnClicked();
    void HandleAdResult(bool rewarded);
    void ClaimReward();

    Ref<BlobsRewardButtonView> _view = Inject();
    IRemoteConfig& _remoteConfig = Inject();
    LevelDataProcessor& _levelDataProcessor = Inject();
    RewardPayer& _rewardPayer = Inject();
    RewardedAdsController& _rewardedAdsController = Inject();
    ICurrentLevel& _currentLevel = Inject();
    PlayerUpgradesController& _playerUpgradesController = Inject();
    IGracePeriod& _gracePeriod = Inject();

    BlobsRewardSettings _settings{.RewardAmount = 0, .MinValue = 0};
    bool _adInProgress = false;
    double _nextAvailabilityCheckTime = 0;
};

} // namespace Velkor
